/*
 * Freezes the scene's time when the popup is enabled and sets it running again on either way out,
 * so both click handlers set a time scale and despawn the node. The rating check only reads
 * preferences, session flags and remote limits; the quit handler alone records that a rating was
 * shown.
 */
#include "ui/popups/popup_setting_gameplay.h"

#include "engine/scene/scene.h"
#include "framework/ads/ads_mgr.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/services/remote_config_mgr.h"
#include "framework/utils/ultils_funtion.h"
#include "framework/views/find_descendant.h"
#include "framework/views/popup_mgr.h"
#include "framework/views/scene_mgr.h"

namespace Bramwick {

using namespace PyxenFramework;

void PopupSettingGameplay::GetAllComponents() {
  btContinue_ = findDescendant(node(), kContinueButton).require<engine::Button>();
  btQuit_ = findDescendant(node(), kQuitButton).require<engine::Button>();
}

void PopupSettingGameplay::SetUIEvents() {
  btContinue_->onClick.subscribe(this, [this] { OnClickContinue(); });
  btQuit_->onClick.subscribe(this, [this] { OnClickQuit(); });
}

void PopupSettingGameplay::OnEnable() { UltilsFuntion::ChangeTimeScale(scene(), 0); }

void PopupSettingGameplay::OnClickContinue() {
  // The HUD's pause and slow motion still hold: the world goes on as they say, not at full speed.
  UltilsFuntion::ChangeTimeScale(scene(), GameMgr::Instance().generalVariables->TimeScaleOfFlags());
  SimplePool::Despawn(&node());
}

bool PopupSettingGameplay::ShouldShowRate() {
  GameMgr& hub = GameMgr::Instance();
  const GeneralVariables& vars = *hub.generalVariables;
  const RemoteConfigMgr& remote = *hub.remoteConfigMgr;
  if (PrefsMgr::IsRateGame() || vars.isShowRateInSession) return false;
  // The limit itself is already too many: with a limit of 3, stored counts of 0, 1 and 2 pass and
  // 3 does not.
  if (PrefsMgr::TotalShowRate() >= remote.GetValueRemoteConfig<int>(RemoteKey::RateLimit)) return false;
  const float session = static_cast<float>(hub.scene().time().time) - vars.markTimeEnterGame;
  if (session <= remote.GetValueRemoteConfig<float>(RemoteKey::TimeplayInSessionShowrate)) return false;
  // The running session is added to the stored total, so 1000 stored and 300 now pass a limit of
  // 1200.
  return PrefsMgr::TotalTimePlay() + session >
         remote.GetValueRemoteConfig<float>(RemoteKey::TotalTimeplayShowrate);
}

void PopupSettingGameplay::OnClickQuit() {
  GameMgr& hub = GameMgr::Instance();
  if (ShouldShowRate()) {
    // Flag and count are set on showing, whatever the player answers; while the flag is set,
    // another quit fails the first test of ShouldShowRate.
    hub.generalVariables->isShowRateInSession = true;
    PrefsMgr::SetTotalShowRate(PrefsMgr::TotalShowRate() + 1);
    hub.popupMgr->ShowPopup(UIName::PopupRate, CanvasType::CanvasPopupHome);
  }
  hub.sceneMgr->LoadSceneHome();
  // Unlike continue, this ignores the pause and slow-motion flags, so a paused sandbox does not
  // leave the home standing still.
  UltilsFuntion::ChangeTimeScale(scene(), 1);
  SimplePool::Despawn(&node());
  hub.adsMgr->ShowAds(AdsNetwork::Applovin, AdsType::Interstitial, AdditionAdsType::General);
}

}  // namespace Bramwick
