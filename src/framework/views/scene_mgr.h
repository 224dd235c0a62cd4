#pragma once
// The three views of the main scene: home, sandbox and the launch of the mini game, switched by turning
// objects and canvases on and off and by opening and hiding their screens.
#include <string_view>

#include "engine/core/object.h"
#include "engine/motion/routine.h"
#include "framework/views/sandbox_view.h"

namespace PyxenFramework {

class GameMgr;

class SceneMgr {
 public:
  static constexpr std::string_view kMainScene = "Scenes/SampleScene";
  static constexpr std::string_view kMiniGameScene = "Scenes/MiniGameScene";
  /// Escape on the home view quits, once the view has stood this long (seconds of game time).
  static constexpr double kHomeEscapeDelay = 0.2;

  explicit SceneMgr(GameMgr& hub);

  void LoadSceneHome();
  void LoadGameplay();
  void LoadSceneMiniGame();
  /// The way back from the mini game: at the end of this frame (the control that asked belongs to the
  /// scene being replaced) the main scene is loaded again and the home view opens.
  void ReturnToMainScene();

  engine::Ref<GameMgr> gameMgr;
  engine::RoutineId corouCheckInputHome = 0;
  /// The sandbox, which sets itself here when it is made.
  engine::Ref<ISandboxView> sandbox;

 private:
  void stopKeyRoutines();
  void setSandboxAndCamera(bool sandbox, bool camera);
};

}  // namespace PyxenFramework
