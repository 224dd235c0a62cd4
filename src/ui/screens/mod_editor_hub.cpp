// What the mod editor asks of the game, answered here by the screens' layer, which knows the hub: the
// editor itself (src/modeditor/) names only its own editor_hub.h and never the hub.
#include "modeditor/editor_hub.h"

#include "engine/services/files.h"
#include "framework/ads/ads_mgr.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/hub/ui_mgr.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/views/base_ui.h"
#include "framework/views/popup_mgr.h"

namespace Bramwick::editor_hub {

using namespace PyxenFramework;

namespace {
// Looked up on each call and not kept, so the functions below hold no hub state of their own.
GameMgr& hub() { return GameMgr::Instance(); }
}  // namespace

GameDataMgr& catalogue() { return *hub().gameDataMgr; }
const DataItem& row(ObjectID id) { return catalogue().GetDataItem(id); }
GameEvents& events() { return *hub().gameEvents; }
// The caller picks the canvas and gets the shown node back, while toast always uses the general
// popup canvas.
engine::Node& show(UIName screen, CanvasType canvas) { return hub().popupMgr->ShowPopup(screen, canvas); }
void toast(const std::string& text) { hub().popupMgr->ShowPopupText(text, CanvasType::CanvasPopupGeneral); }
void logEvent(const std::string& name) { AnalyticsLogMgr::LogEvent(name); }
const engine::Template* modTemplate(ObjectID id) { return hub().prefabMgr->GetModTemplatePrefab(id); }
// Can be null, since the hub's camera reference may be empty; callers have to test it.
engine::Camera* mainCamera() { return hub().mainCamera.get(); }
void registerEditor(BaseUI* editor) { hub().uiMgr->uiModEditor = editor; }
// Replaces the guard set before. Whatever the function captures must stay alive until another one
// takes its place.
void setQuitGuard(std::function<bool()> holdsUnsavedWork) {
  hub().generalVariables->holdsUnsavedWork = std::move(holdsUnsavedWork);
}
// Only records the reason; leaving is a separate step for the caller.
void markLeavingForPicker() { hub().generalVariables->causeLeaveGame = CauseLeaveGame::ShowAds; }
void requestInterstitial() {
  hub().adsMgr->ShowAds(AdsNetwork::Applovin, AdsType::Interstitial, AdditionAdsType::General);
}
std::filesystem::path modFolder() { return GameConfig::PathSaveModFile; }
// Only builds the path, under the engine's data folder; the folder is not created here.
std::filesystem::path importFolder() { return engine::Files::dataFolder() / "import"; }

}  // namespace Bramwick::editor_hub
