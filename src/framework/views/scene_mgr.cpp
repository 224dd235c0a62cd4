/*
 * Switches between the home, sandbox and mini-game views. Each switch sets the sandbox object and
 * camera, the canvases and the screens, and replaces or stops the routine that listens for Escape.
 * Home and sandbox also reset the time scale to 1, which ends a pause left by the previous view,
 * and then notify the sandbox if it has registered itself.
 */
#include "framework/views/scene_mgr.h"

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/prefs/time_mgr.h"
#include "framework/utils/ultils_funtion.h"
#include "framework/views/popup_mgr.h"

namespace PyxenFramework {

namespace {
bool escapePressed(engine::Scene& scene) {
  const engine::Input* input = scene.service<engine::Input>();
  return input && input->keyDown("escape");
}

// Both references are used after every suspension, so the scene and the flags must outlive the
// routine.
engine::Routine homeKeys(engine::Scene& scene, const GeneralVariables& flags) {
  co_await engine::Seconds(SceneMgr::kHomeEscapeDelay);
  for (;;) {
    if (escapePressed(scene) && flags.MayQuit())
      if (auto* app = scene.service<engine::Application>()) app->quit();
    // Gives control back once per frame; without it the loop would never let the frame finish.
    co_await engine::NextFrame();
  }
}
}  // namespace

SceneMgr::SceneMgr(GameMgr& hub) : gameMgr(hub) {}

void SceneMgr::stopKeyRoutines() {
  engine::Routines& routines = gameMgr->scene().routines();
  // Stopping the old routine before a new one starts keeps a repeated LoadSceneHome from leaving
  // two listeners for Escape.
  routines.stop(corouCheckInputHome);
  corouCheckInputHome = 0;
}

void SceneMgr::setSandboxAndCamera(bool sandbox, bool camera) {
  // Either object may be unset, in which case its switch is skipped.
  if (gameMgr->gameplayObject) gameMgr->gameplayObject->setActive(sandbox);
  if (gameMgr->mainCamera) gameMgr->mainCamera->node().setActive(camera);
}

void SceneMgr::LoadSceneHome() {
  GameMgr& hub = *gameMgr;
  PopupMgr& popups = *hub.popupMgr;
  setSandboxAndCamera(false, true);
  UltilsFuntion::ChangeTimeScale(hub.scene(), 1);
  popups.ActiveCanvasHome();
  popups.DeactiveCanvasGameplay();
  popups.ShowPopup(UIName::UIHome, CanvasType::CanvasMainHome);
  popups.HidePopUp(UIName::UIGameplay);
  popups.HidePopUp(UIName::UITutorial);
  popups.HidePopUp(UIName::UISaveLoad);
  stopKeyRoutines();
  corouCheckInputHome = hub.scene().routines().start(&hub, homeKeys(hub.scene(), *hub.generalVariables));
  if (sandbox) sandbox->ResetGame();
}

void SceneMgr::LoadGameplay() {
  GameMgr& hub = *gameMgr;
  PopupMgr& popups = *hub.popupMgr;
  setSandboxAndCamera(true, true);
  UltilsFuntion::ChangeTimeScale(hub.scene(), 1);
  TimeMgr::lastTimeShowInter = hub.scene().time().time;  // the interstitial gap starts anew
  popups.ActiveCanvasGameplay();
  popups.DeactiveCanvasHome();
  popups.HidePopUp(UIName::UIHome);
  popups.HidePopUp(UIName::UIChooseMap);
  popups.ShowPopup(UIName::UIGameplay, CanvasType::CanvasGameplay);
  stopKeyRoutines();  // Escape does nothing in the sandbox
  // Comes last, when the sandbox object is active and the time scale is back to 1.
  if (sandbox) sandbox->EnterGame(hub.generalVariables->mapSelected);
}

void SceneMgr::LoadSceneMiniGame() {
  GameMgr& hub = *gameMgr;
  PopupMgr& popups = *hub.popupMgr;
  popups.HidePopUp(UIName::UIHome);
  popups.HidePopUp(UIName::UIChooseMap);
  popups.DeactiveCanvasGameplay();
  popups.DeactiveCanvasHome();
  setSandboxAndCamera(false, false);
  stopKeyRoutines();
  // The main scene's screens and listener are shut down before the other scene is loaded.
  hub.scene().require<engine::Templates>().loadScene(kMiniGameScene);
}

void SceneMgr::ReturnToMainScene() {
  gameMgr->WaitEndOfFrame([this] {
    gameMgr->scene().require<engine::Templates>().loadScene(kMainScene);
    // Must follow the load in the same callback, so that home is set up on the main scene and not
    // on the one being left.
    LoadSceneHome();
  });
}

}  // namespace PyxenFramework
