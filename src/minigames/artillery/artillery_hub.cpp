/*
 * Forwards the artillery game's requests to the app's GameContext, which it looks up in the scene
 * on each call and may not find.
 */
#include "minigames/artillery/artillery_hub.h"

#include "framework/utils/ultils_funtion.h"
#include "framework/views/scene_mgr.h"
#include "sandbox/game_context.h"

namespace TopLane::AAtrox {

void ArtilleryHub::LeaveToMainScene(engine::Scene& scene) {
  // Comes before the context lookup, so the time scale returns to 1 even when the method leaves
  // early.
  ChangeTimeScale(scene, 1);
  Bramwick::GameContext* game = scene.service<Bramwick::GameContext>();
  if (!game) return;  // the mini game's scene alone, as a test may build it
  game->views().ReturnToMainScene();
  RequestInterstitial(scene);
}

void ArtilleryHub::RequestInterstitial(engine::Scene& scene) {
  if (Bramwick::GameContext* game = scene.service<Bramwick::GameContext>()) game->ShowInterstitial();
}

void ArtilleryHub::ChangeTimeScale(engine::Scene& scene, float timeScale) {
  PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, timeScale);
}

}  // namespace TopLane::AAtrox
