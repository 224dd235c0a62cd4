/*
 * Builds the managers when the hub is created, wires them to one another and runs the start-up.
 * Two routines then run side by side: one waits for the network and sets up consent, remote values
 * and ads, the other waits for an app-open ad or a time limit and opens the home view. The
 * callbacks handed to the managers look up the hub's pointers when they run, so they may name a
 * manager that is created later. The cause noted for leaving the app links the ad and consent
 * callbacks to the handler that runs on return.
 */
#include "framework/hub/game_mgr.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/services/ads.h"
#include "engine/services/consent.h"
#include "engine/services/files.h"
#include "engine/services/remote_config.h"
#include "engine/templates/templates.h"
#include "framework/ads/ads_mgr.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/events/game_events.h"
#include "framework/hub/general_variables.h"
#include "framework/hub/ui_mgr.h"
#include "framework/managers/audio_mgr.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/managers/sprite_mgr.h"
#include "framework/maps/save_load_map_mgr.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/prefs/time_mgr.h"
#include "framework/services/gdpr_mgr.h"
#include "framework/services/remote_config_mgr.h"
#include "framework/views/popup_mgr.h"
#include "framework/views/scene_mgr.h"

namespace PyxenFramework {

namespace {
/// The tutorial pages that every launch with the tutorial flag set marks done, in this order.
constexpr TutorialType kTutorialsDoneOnLaunch[] = {
    TutorialType::DropItem,        TutorialType::HoldAndUseMiniBar, TutorialType::ShowMenuAction,
    TutorialType::HumanHoldWeapon, TutorialType::MultilSelect,      TutorialType::HumanAutoAttack,
    TutorialType::UseConnectTool,  TutorialType::ResizeObject,      TutorialType::UsePower};
}  // namespace

GeneralVariables::GeneralVariables(GameMgr& hub)
    : gameMgr(hub), markTimeEnterGame(static_cast<float>(hub.scene().time().time)) {}

// Pause wins over slow motion: with both flags set the result is 0.
float GeneralVariables::TimeScaleOfFlags() const {
  if (isPauseGame) return 0;
  return isSlowMotion ? GameConfig::TimeScaleSlowMotion : 1;
}

UIMgr::UIMgr(GameMgr& hub) : gameMgr(hub) {}

GameMgr& GameMgr::Instance() {
  if (!instance) engine::fault("there is no GameMgr: the main scene is not loaded");
  return *instance;
}

void GameMgr::OnCreate() {
  if (instance && instance.get() != this) {
    node().destroy();  // the main scene was loaded again; the first hub carries on
    return;
  }
  // Set before the managers are made, so that code they run can already reach the hub through the
  // static reference. The managers themselves are still null until CreateManagers assigns them.
  instance = this;
  const auto& dataFolder = engine::Files::dataFolder();
  if (!dataFolder.empty()) GameConfig::PathSaveModFile = dataFolder.string() + "/ModFiles/";
  node().root().setKeepOnLoad(true);
  CreateManagers();
  WireTimers();
  Setresolution(1.0f);
  scene().routines().start(this, ieCheckInitADS_REMOTE());
  if (PrefsMgr::IsShowTutorial())
    for (TutorialType page : kTutorialsDoneOnLaunch) PrefsMgr::ShowTutDone(page);
  // One load is pending from here on; ieEnterGame reports 0 when its wait is over, and that opens
  // the home view.
  _totalLoadAsync = 1;
  PrefsMgr::AddValue<int>(PrefKeyDeclare::SessionPlay, 1);
  popupMgr->ObjectLoading->setActive(true);
  scene().routines().start(this, ieEnterGame(GameConfig::DelayEnterGame));
  // Needs both the template manager and the catalogue, so it has to come after CreateManagers.
  prefabMgr->Init(gameDataMgr->dataWeapons);
  if (gameplayObject) gameplayObject->setActive(true);
  scene().tweens().reserve(kReservedTweens);

  if (auto* app = scene().service<engine::Application>()) {
    app->resumed.subscribe(this, [this] { OnApplicationResumed(); });
    app->quitting.subscribe(this, [this] { OnApplicationQuit(); });
  }
}

void GameMgr::CreateManagers() {
  engine::Scene& s = scene();
  // The callbacks below capture this reference by value, since they outlive this call.
  engine::Ref<GameMgr> hub(this);
  generalVariables = std::make_shared<GeneralVariables>(*this);
  audioMgr = std::make_shared<AudioMgr>(s);
  popupMgr = std::make_shared<PopupMgr>(*this);
  prefabMgr = std::make_shared<PrefabsMgr>(s.require<engine::Templates>(), s.random());
  sceneMgr = std::make_shared<SceneMgr>(*this);
  gameEvents = std::make_shared<GameEvents>(*this);

  Applovin::Hooks ads;
  ads.ads = s.service<engine::Ads>();
  ads.gameClock = [hub] { return hub->scene().time().time; };
  ads.delayGameTime = [hub](float seconds, std::function<void()> action) {
    hub->DelayActionUseCoroutine(seconds, std::move(action));
  };
  ads.onAdOverlayShown = [hub] { hub->generalVariables->isAdsShowOverlay = true; };
  ads.onLeaveForAd = [hub] { hub->generalVariables->causeLeaveGame = CauseLeaveGame::ShowAds; };
  adsMgr = std::make_shared<AdsMgr>(std::move(ads));

  GameDataMgr::Sources data;
  // The remote manager is created further down, so this callback and the next must not be called
  // before CreateManagers has reached it.
  data.remoteText = [hub](RemoteKey key) {
    return hub->remoteConfigMgr->GetValueRemoteConfig<std::string>(key);
  };
  data.remoteNumber = [hub](RemoteKey key) {
    return hub->remoteConfigMgr->GetValueRemoteConfig<double>(key);
  };
  data.gameClock = [hub] { return static_cast<float>(hub->scene().time().time); };
  data.onUnlockItem = [hub](ObjectID id) { hub->gameEvents->onUnlockItem.raise(id); };
  data.random = &s.random();
  gameDataMgr = std::make_shared<GameDataMgr>(std::move(data));

  uiMgr = std::make_shared<UIMgr>(*this);
  remoteConfigMgr = std::make_shared<RemoteConfigMgr>(s.require<engine::RemoteConfig>());
  // The adapter gets a plain pointer that does not keep the remote manager alive, which is why
  // ReleaseServices lets go of the ads first.
  static_cast<Applovin&>(adsMgr->adapter(AdsNetwork::Applovin)).setRemote(remoteConfigMgr.get());
  spriteMgr = std::make_shared<SpriteMgr>();
  saveLoadMapMgr = std::make_shared<SaveLoadMapMgr>(*this);
  // The callback marks the leave as caused by an ad, so that coming back from it does not bring up
  // an app-open ad.
  gdprMgr = std::make_shared<GDPRMgr>(s.require<engine::Consent>(), [hub] {
    hub->generalVariables->causeLeaveGame = CauseLeaveGame::ShowAds;
  });
}

void GameMgr::ReleaseServices() {
  gdprMgr.reset();
  adsMgr.reset();
  remoteConfigMgr.reset();
}

void GameMgr::WireTimers() {
  engine::Ref<GameMgr> hub(this);
  TimeMgr::Sources timers;
  timers.startCountdown = [hub](float interval, float step, TimeMgr::StepFn onStep, TimeMgr::DoneFn onDone) {
    return hub->StartCountDownt(interval, step, std::move(onStep), std::move(onDone));
  };
  // The unlock time is read from the catalogue at each call, so a countdown sees the item's
  // current value.
  timers.unlockTime = [hub](ObjectID id) { return hub->gameDataMgr->GetDataItem(id).timeUnlock; };
  TimeMgr::setSources(std::move(timers));
  TimeMgr::resetStamps();
}

// ---- start-up routines

engine::Routine GameMgr::ieCheckInitADS_REMOTE() {
  // Waits for the network without a limit; the home view opens meanwhile.
  for (;;) {
    const engine::Network* network = scene().service<engine::Network>();
    // Without a network service there is nothing to wait for, and the set-up goes on at once.
    if (!network || network->reachable()) break;
    co_await engine::NextFrame();
  }
  gdprMgr->RequestConsendForm();
  remoteConfigMgr->UpdateConfig();
  adsMgr->InitAds(AdsNetwork::Applovin);
  engine::logInfo("init asd");
  // The remote lists as the remote configuration holds them now, before this run's fetch answers.
  gameDataMgr->LoadDataItemNew();
  gameDataMgr->LoadDataItemLock();
  // Each new item gets the present time as its own stamp, stored under its identifier.
  for (ObjectID id : gameDataMgr->newItems)
    PrefsMgr::SetValue(PrefKeyDeclare::MarkTimeCountdownItem, TimeStamp::now(), PrefsMgr::arg(id));
}

engine::Routine GameMgr::ieEnterGame(float delayEnter) {
  // OnCreate registers the templates after it starts this routine; waiting a frame lets it finish
  // before the home view can open.
  co_await engine::NextFrame();
  float elapsed = 0;
  for (;;) {
    co_await engine::NextFrame();
    // Whichever comes first ends the wait: a loaded ad or the time limit. With a limit of 3 and
    // frames of 0.5 seconds, the sixth pass reaches 3.0 and goes on, and the seventh reaches 3.5
    // and leaves.
    if (adsMgr->CheckAdsLoaded(AdsNetwork::Applovin, AdsType::OpenApp, AdditionAdsType::General)) break;
    elapsed += scene().time().deltaTime;
    if (elapsed > delayEnter) break;
  }
  // The home view is opened while the loading object still covers it, and the ad is asked for
  // last, loaded or not.
  ReportLoadAsyncDone(0);
  popupMgr->ObjectLoading->setActive(false);
  adsMgr->ShowAds(AdsNetwork::Applovin, AdsType::OpenApp, AdditionAdsType::General);
}

void GameMgr::ReportLoadAsyncDone(int value) {
  _totalLoadAsync = value;
  // Any other value is only recorded; each call with 0 runs the steps below again.
  if (value != 0) return;
  if (gameplayObject) gameplayObject->setActive(true);
  const engine::Screen* screen = scene().service<engine::Screen>();
  // The height is a divisor below, so it must be above 0. Without a camera or a screen the view
  // size keeps its earlier value.
  if (mainCamera && screen && screen->height() > 0) {
    // The orthographic size is half the view's height: a size of 5 on a 1080 by 1920 screen gives
    // a view 10 high and 10 * 1080 / 1920 = 5.625 wide.
    generalVariables->screenHeight = 2 * mainCamera->orthographicSize;
    generalVariables->screenWidth = generalVariables->screenHeight * screen->size().x / screen->size().y;
  }
  sceneMgr->LoadSceneHome();
}

// ---- render size

std::pair<int, int> GameMgr::RenderSizeFor(int screenWidth, int screenHeight, float fraction) {
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  // Starts from the capped size, which keeps the screen's proportions: 1440 by 3200 at fraction 1
  // gives 1080 by 3200 * 1080 / 1440 = 2400. A scaled width below the cap replaces it: 720 by 1280
  // at 0.5 gives 360 by 640.
  float width = kMaxRenderWidth, height = h * kMaxRenderWidth / w;
  if (w * fraction < kMaxRenderWidth) {
    width = w * fraction;
    height = h * fraction;
  }
  // The default rounding mode takes halves to the even neighbour.
  return {static_cast<int>(std::nearbyint(width)), static_cast<int>(std::nearbyint(height))};
}

void GameMgr::Setresolution(float fraction) {
  // The frame rate does not depend on the screen, so it is set even when there is none and the
  // method returns early.
  if (auto* app = scene().service<engine::Application>()) app->setTargetFrameRate(kTargetFrameRate);
  engine::Screen* screen = scene().service<engine::Screen>();
  if (!screen) return;
  const auto [width, height] = RenderSizeFor(screen->width(), screen->height(), fraction);
  screen->setResolution(width, height, true);
}

// ---- leaving and coming back

void GameMgr::OnApplicationResumed() {
  if (generalVariables->causeLeaveGame == CauseLeaveGame::None) {
    // The app-open ad on return is a courtesy: whatever goes wrong with it, the game goes on.
    try {
      adsMgr->ShowAds(AdsNetwork::Applovin, AdsType::OpenApp, AdditionAdsType::General);
    } catch (const std::exception& e) {
      engine::logWarning("app-open ad on return: {}", e.what());
    }
  }
  // Cleared on every return, so a noted cause holds back the ad for one return only.
  generalVariables->causeLeaveGame = CauseLeaveGame::None;
}

void GameMgr::OnApplicationQuit() {
  // Only this run's share is added to the stored total: entering at 2 and quitting at 62 on the
  // game clock adds 60.
  const float playTime = static_cast<float>(scene().time().time) - generalVariables->markTimeEnterGame;
  engine::logInfo("{}", playTime);
  PrefsMgr::AddValue<float>(PrefKeyDeclare::TotalTimePlay, playTime);
}

}  // namespace PyxenFramework
