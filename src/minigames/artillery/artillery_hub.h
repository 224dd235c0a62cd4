#pragma once
// What the artillery game asks of the app around it, kept in this one place: going back to the main
// scene's home view and asking for an interstitial. Without a hub (a test that builds the mini game's
// scene alone) both only do their own part: the way home loads nothing and no advert is asked for.
#include "engine/scene/scene.h"

namespace TopLane::AAtrox {

struct ArtilleryHub {
  /// At the end of this frame (the button that asked is part of the scene being replaced): loads the
  /// main scene, opens the home view with the time scale back at 1, then asks for an interstitial.
  static void LeaveToMainScene(engine::Scene& scene);
  /// An interstitial for the general placement, when the hub and its ads stand.
  static void RequestInterstitial();
  /// The time scale with the physics step, and all sound paused at 0.
  static void ChangeTimeScale(engine::Scene& scene, float timeScale);
};

}  // namespace TopLane::AAtrox
