/*
 * Keeps the pause flag and the scene's time scale in step: the constructor subscribes one handler
 * each for pause, resume and restart, and the handlers write both. They reach the managers through
 * the hub when an event is raised, not when they subscribe.
 */
#include "framework/events/game_events.h"

#include "framework/ads/ads_mgr.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/utils/ultils_funtion.h"

namespace PyxenFramework {

GameEvents::GameEvents(GameMgr& hub) : gameMgr(hub) { AddDefaulEvent(); }

void GameEvents::AddDefaulEvent() {
  // Owned by nobody: they last as long as the hub's events.
  onPauseGame.subscribe(nullptr, [this] { PauseGame(); });
  onResumeGame.subscribe(nullptr, [this] { ResumeGame(); });
  onRestart.subscribe(nullptr, [this] { Restart(); });
}

void GameEvents::PauseGame() {
  gameMgr->generalVariables->isPauseGame = true;
  UltilsFuntion::ChangeTimeScale(gameMgr->scene(), 0);
}

void GameEvents::ResumeGame() {
  gameMgr->generalVariables->isPauseGame = false;
  UltilsFuntion::ChangeTimeScale(gameMgr->scene(), 1);
}

// A restart may be raised while paused, so it undoes the pause itself instead of counting on a
// resume event before it.
void GameEvents::Restart() {
  gameMgr->generalVariables->isPauseGame = false;
  UltilsFuntion::ChangeTimeScale(gameMgr->scene(), 1);
  gameMgr->adsMgr->ShowAds(AdsNetwork::Applovin, AdsType::Banner, AdditionAdsType::General);
}

}  // namespace PyxenFramework
