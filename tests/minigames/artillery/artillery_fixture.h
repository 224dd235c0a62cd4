#pragma once
// The artillery game as a player reaches it: the real main scene and hub, then the home screen's way into
// the mini game's own scene, with its real maps, fighters, bombs and HUD.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics.h"
#include "framework/hub_fixture.h"
#include "minigames/artillery/tavrik_bombs.h"
#include "minigames/artillery/tavrik_camera.h"
#include "minigames/artillery/tavrik_fighter.h"
#include "minigames/artillery/tavrik_game_manager.h"
#include "minigames/artillery/tavrik_special_bombs.h"
#include "minigames/artillery/tavrik_ui_manager.h"

namespace artillery_testing {

using namespace TopLane::AAtrox;

/// The bombs of the catalogue, by index, as the scene lists them.
enum Bomb { kGrenade, kEBomb, kCluster, kLandMine, kPetrol, kRobot, kTimeBomb, kBombCount };
inline const char* kBombNames[] = {"Grenade",    "EBomb",     "ClusterBomb", "LandMine",
                                   "PetrolBomb", "RobotBomb", "TimeBomb"};

class ArtilleryTest : public testing_support::HubTest {
 protected:
  void SetUp() override {
    launchToHome();
    hub().sceneMgr->LoadSceneMiniGame();
    frames(2);
    ASSERT_TRUE(TavrikGameManager::instance);
  }

  TavrikGameManager& match() { return *TavrikGameManager::instance; }
  TavrikFireBulletManager& launcher() { return *TavrikFireBulletManager::instance; }
  TavrikUIManager& hudOf() { return *TavrikUIManager::instance; }
  ChoiceItemManager& lobby() { return *ChoiceItemManager::instance; }
  RagdollControlerTavrik& player() { return *match().playerControl; }
  RagdollControlerTavrik& enemy() { return *match().enemyControl; }

  /// Runs game time (the match's own scale) until the condition holds or the seconds are up.
  template <class F>
  bool runUntil(F&& done, float gameSeconds) {
    const double end = scene.time().time + gameSeconds;
    while (!done()) {
      if (scene.time().time > end) return false;
      frames(1);
    }
    return true;
  }

  /// The lobby's play button, then the opening preview over both fighters, to the player's aim.
  void startMatch() {
    lobby().OnButtonPlayGame();
    ASSERT_TRUE(runUntil([&] { return hudOf().uiInGame->activeSelf(); }, 10)) << "the preview never ended";
    // The fighters settle on their feet.
    runUntil([] { return false; }, 0.6f);
  }

  /// The velocity that lands a throw from `from` on `to` in `seconds` under the world's gravity.
  engine::Vec2 ballistic(engine::Vec2 from, engine::Vec2 to, float seconds) {
    const float g = std::abs(scene.physics().gravity().y);
    return {(to.x - from.x) / seconds, (to.y - from.y) / seconds + g * seconds / 2};
  }

  /// Both sides hold that bomb in every slot.
  void arm(int bomb) {
    launcher().playerSlot.assign(4, bomb);
    launcher().enemySlot.assign(4, bomb);
    launcher().playerBombInPool = launcher().enemyBombInPool = bomb;
  }
};

}  // namespace artillery_testing
