#include "minigames/artillery/artillery_hub.h"

#include "engine/templates/templates.h"
#include "framework/ads/ads_mgr.h"
#include "framework/hub/game_mgr.h"
#include "framework/utils/ultils_funtion.h"
#include "framework/views/scene_mgr.h"

namespace TopLane::AAtrox {

using PyxenFramework::GameMgr;

void ArtilleryHub::LeaveToMainScene(engine::Scene& scene) {
  GameMgr* hub = GameMgr::instance.get();
  if (!hub) {
    ChangeTimeScale(scene, 1);
    return;
  }
  hub->WaitEndOfFrame([] {
    GameMgr* hub = GameMgr::instance.get();
    if (!hub) return;
    engine::Scene& s = hub->scene();
    s.require<engine::Templates>().loadScene(PyxenFramework::SceneMgr::kMainScene);
    hub->sceneMgr->LoadSceneHome();
    ChangeTimeScale(s, 1);
    RequestInterstitial();
  });
}

void ArtilleryHub::RequestInterstitial() {
  GameMgr* hub = GameMgr::instance.get();
  if (!hub || !hub->adsMgr) return;
  hub->adsMgr->ShowAds(PyxenFramework::AdsNetwork::Applovin, PyxenFramework::AdsType::Interstitial,
                       PyxenFramework::AdditionAdsType::General);
}

void ArtilleryHub::ChangeTimeScale(engine::Scene& scene, float timeScale) {
  PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, timeScale);
}

}  // namespace TopLane::AAtrox
