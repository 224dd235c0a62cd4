#pragma once
// Flags and values that hold for the whole run.
#include <functional>

#include "engine/core/object.h"
#include "framework/config/enums.h"

namespace PyxenFramework {

class GameMgr;

class GeneralVariables {
 public:
  /// Stamps the time of entering the game with the game clock.
  explicit GeneralVariables(GameMgr& gameMgr);

  engine::Ref<GameMgr> gameMgr;
  bool isPauseGame = false;
  bool isSlowMotion = false;
  /// The time scale the two flags ask for: 0 while paused, slow motion's scale while that is on, else 1.
  float TimeScaleOfFlags() const;
  /// The main camera's view in world units, taken when loading ends.
  float screenWidth = 0, screenHeight = 0;
  int mapSelected = 0;
  bool isAdsShowOverlay = false;
  float markTimeEnterGame = 0;  // seconds of game time
  bool isShowRateInSession = false;
  /// Why the app is about to go to the background; anything but None keeps the app-open ad back on return.
  CauseLeaveGame causeLeaveGame = CauseLeaveGame::None;
  /// Set by a screen that holds work the player has not saved: while it answers true, the escape key does
  /// not quit from the home view.
  std::function<bool()> holdsUnsavedWork;
  bool MayQuit() const { return !holdsUnsavedWork || !holdsUnsavedWork(); }
};

}  // namespace PyxenFramework
