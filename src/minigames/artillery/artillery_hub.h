#pragma once
// What the artillery game asks of the app around it, through the game's context and kept in this one
// place: going back to the main scene's home view, asking for an interstitial and the time scale. Without
// a started game (the mini game's scene alone) the way home only sets the time scale.
#include "engine/scene/scene.h"

namespace TopLane::AAtrox {

struct ArtilleryHub {
  /// The time scale back at 1 and, at the end of this frame, the main scene with its home view; then an
  /// interstitial is asked for.
  static void LeaveToMainScene(engine::Scene& scene);
  /// An interstitial for the general placement.
  static void RequestInterstitial(engine::Scene& scene);
  /// The time scale with the physics step, and all sound paused at 0.
  static void ChangeTimeScale(engine::Scene& scene, float timeScale);
};

}  // namespace TopLane::AAtrox
