// The match around the bombs: the lobby's choices, maps that alternate, the turn handed back and forth,
// the result, a restart that leaves nothing behind, the camera's rules, the pause popup and the ways home,
// after which the sandbox works as before.
#include <cmath>

#include "artillery_fixture.h"
#include "engine/physics/joints.h"
#include "engine/templates/templates.h"
#include "engine/ui/widgets/button.h"
#include "framework/hub/general_variables.h"
#include "sandbox/gameplay/gameplay_mgr.h"

namespace artillery_testing {
namespace {

TEST_F(ArtilleryTest, TheLobbyKeepsFourDistinctBombsOldestFirstAndTheChosenFighter) {
  EXPECT_TRUE(lobby().node().activeSelf()) << "the lobby shows when the scene opens";
  EXPECT_EQ(lobby().weaponsSlected, (std::vector<int>{0, 1, 2, 3}));
  lobby().OnButtonSelectWeapon(2);  // already chosen: nothing changes
  EXPECT_EQ(lobby().weaponsSlected, (std::vector<int>{0, 1, 2, 3}));
  lobby().OnButtonSelectWeapon(5);  // a fifth drops the oldest
  EXPECT_EQ(lobby().weaponsSlected, (std::vector<int>{1, 2, 3, 5}));
  EXPECT_FALSE(lobby().weaponActive[0]->activeSelf());
  EXPECT_TRUE(lobby().weaponActive[5]->activeSelf());
  lobby().OnButtonSelectRagdoll(2, match().allRagdoll[2]);
  startMatch();
  EXPECT_EQ(launcher().playerSlot, (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(player().node().name(), "Gunner");
  EXPECT_EQ(match().turn, 1);
  EXPECT_TRUE(match().readyForAttack);
  EXPECT_EQ(launcher().playerBombInPool, 1) << "slot 0 is in hand";
  // The computer's four bombs differ from each other.
  std::vector<int> enemy = launcher().enemySlot;
  std::sort(enemy.begin(), enemy.end());
  EXPECT_EQ(std::unique(enemy.begin(), enemy.end()), enemy.end());
}

TEST_F(ArtilleryTest, TwoMatchesInARowNeverShareAMapAndTheEnemyFacesLeftWithMirroredHinges) {
  startMatch();
  for (int i = 0; i < 6; ++i) {
    const int last = match().lastMapIndex;
    match().ReloadGame();
    EXPECT_NE(match().lastMapIndex, last);
  }
  frames(2);
  EXPECT_LT(enemy().node().localScale().x, 0);
  // Each of the enemy's hinges has its drawing's limits turned the other way.
  engine::Node& asDrawn =
      templates->instantiate("MiniGame/Fighters/" + enemy().node().name(), nullptr, {0, 5}, 0);
  for (const char* part : {"UpperBody", "HandFront", "FootFront"}) {
    auto* mine = asDrawn.find(part)->get<engine::HingeJoint>();
    auto* theirs = enemy().node().find(part)->get<engine::HingeJoint>();
    ASSERT_LT(mine->lowerAngle, mine->upperAngle);
    EXPECT_FLOAT_EQ(theirs->lowerAngle, -mine->upperAngle) << part;
    EXPECT_FLOAT_EQ(theirs->upperAngle, -mine->lowerAngle) << part;
  }
}

TEST_F(ArtilleryTest, ADistanceMarkerReadsOnOneLine) {
  // "10 m" broke after its number on a 2400 x 1080 screen: drawn in that screen's pixels, its box took
  // two small lines. Measured as it is drawn, at the canvas scales from 4:3 to 20:9.
  for (engine::UiText* text : {hudOf().playerDistanceText.get(), hudOf().enemyDistanceText.get()})
    for (const char* reading : {"7 m", "10 m", "99 m"})
      for (float scale : {1.0f, 1.2f, 1.28f, 1.8f}) {
        text->setText(reading);
        const float width = text->rectTransform().size().x * scale;
        const auto lines =
            text->breakLines(static_cast<int>(std::lround(text->fittedFontSize() * scale)), width + 0.5f);
        EXPECT_EQ(lines.lines.size(), 1u) << reading << " at " << scale;
        EXPECT_LE(lines.widest(), width + 2) << reading << " at " << scale;
      }
}

TEST_F(ArtilleryTest, AKillingBlowEndsTheMatchForTheOtherSideAndTheTurnNeverPasses) {
  startMatch();
  arm(kGrenade);
  enemy().heath = 1;
  launcher().ThrowBomb(match().attackPos->position(),
                       ballistic(match().attackPos->position(), enemy().GetBodyPos(), 1.3f), true);
  ASSERT_TRUE(runUntil([] { return TavrikGameManager::gameOver; }, 10));
  EXPECT_EQ(enemy().heath, 0);
  EXPECT_FALSE(enemy().node().activeSelf());
  EXPECT_TRUE(hudOf().gameOverPanel->activeSelf());
  EXPECT_EQ(hudOf().winTMP->text, "You win!");
  EXPECT_FLOAT_EQ(hudOf().enemyHeathBar->fillAmount, 0);
  // The result takes the screen: no control of the match stays under its cover, seen but dead.
  EXPECT_FALSE(hudOf().uiInGame->activeSelf());
  EXPECT_FALSE(hudOf().playerDistanceImage->node().activeSelf());
  EXPECT_FALSE(hudOf().enemyDistanceImage->node().activeSelf());
  runUntil([] { return false; }, 4);
  EXPECT_EQ(match().turn, 1) << "no turn passes after the end";
  EXPECT_TRUE(hudOf().gameOverBoard->activeSelf()) << "the board shows 3 s after the end";
}

TEST_F(ArtilleryTest, ARestartShowsTheLobbyAndTheNextMatchStartsClean) {
  startMatch();
  // A mine on the ground, a robot walking, fires burning, slot 2 lit: then the match ends and restarts.
  arm(kLandMine);
  const engine::Vec2 from = match().attackPos->position();
  launcher().ThrowBomb(from, ballistic(from, {0, -4.5f}, 1.2f), true);
  ASSERT_TRUE(runUntil(
      [] {
        return !TavrikLandMine::cloneLaneMinePool.empty() &&
               TavrikLandMine::cloneLaneMinePool.front()->activeSelf();
      },
      5));
  hudOf().OnButtonSelectItem(2);
  match().GameOver(2);
  EXPECT_EQ(hudOf().winTMP->text, "You lose!");
  match().Restart();
  EXPECT_TRUE(lobby().node().activeSelf());
  EXPECT_FALSE(hudOf().gameOverPanel->activeSelf());
  EXPECT_EQ(lobby().weaponsSlected, (std::vector<int>{0, 1, 2, 3})) << "the lobby keeps its choices";
  startMatch();
  for (auto& mine : TavrikLandMine::cloneLaneMinePool) EXPECT_FALSE(mine->activeSelf()) << "a mine stayed";
  EXPECT_TRUE(hudOf().itemActive[0]->activeSelf());
  for (size_t i = 1; i < hudOf().itemActive.size(); ++i) EXPECT_FALSE(hudOf().itemActive[i]->activeSelf());
  EXPECT_FALSE(TavrikGameManager::gameOver);
  EXPECT_EQ(player().heath, player().maxHeath);
}

TEST_F(ArtilleryTest, AGlideThatOnlyLooksNeverReplacesOneThatSomethingWaitsFor) {
  startMatch();
  TavrikCamera& camera = *TavrikCamera::instance;
  bool arrived = false;
  camera.ClampToThis(&enemy().node(), [&arrived] { arrived = true; });
  camera.ClampToThis(&player().node(), {});  // a hit's look at a body part
  ASSERT_TRUE(runUntil([&] { return arrived; }, 5)) << "the waiting glide was dropped";
  // A glide to a target already in reach completes at once.
  bool atOnce = false;
  camera.ClampToThis(&camera.node(), [&atOnce] { atOnce = true; });
  EXPECT_TRUE(atOnce);
}

TEST_F(ArtilleryTest, WhilePausedTheCameraStandsStillAndStaysFinite) {
  startMatch();
  TavrikCamera& camera = *TavrikCamera::instance;
  camera.FollowToThis(&enemy().node());
  hudOf().OnButtonPauseGame();
  EXPECT_FLOAT_EQ(scene.time().timeScale, 0);
  const engine::Vec2 before = camera.node().position();
  frames(30);
  EXPECT_EQ(camera.node().position(), before);
  EXPECT_TRUE(std::isfinite(camera.node().position().x) && std::isfinite(camera.node().position().y));
  // Continue: back to the match's own scale, not to 1.
  auto& popup = *hudOf().settingPanel;
  popup.find("panel/bt_continue")->require<engine::Button>().onClick.raise();
  EXPECT_FLOAT_EQ(scene.time().timeScale, TavrikGameManager::timeScaleInTavrik);
  EXPECT_FALSE(popup.activeSelf());
}

TEST_F(ArtilleryTest, PinchingApartZoomsInByTheRuleAndNeverPastTheLimits) {
  startMatch();
  TavrikCamera& camera = *TavrikCamera::instance;
  camera.zoomable = true;
  camera.LerpCameraSize(1);
  EXPECT_FLOAT_EQ(camera.mainCam->orthographicSize, 3);
  input.fingerDown(1, {500, 300});
  input.fingerDown(2, {600, 300});
  frames(1);
  input.fingerMove(2, {610, 300});
  frames(1);
  EXPECT_NEAR(camera.mainCam->orthographicSize, 3 - 0.65f, 1e-3f);
  input.fingerMove(2, {700, 300});
  frames(1);
  EXPECT_FLOAT_EQ(camera.mainCam->orthographicSize, 2);
  input.fingerUp(1, {500, 300});
  input.fingerUp(2, {700, 300});
  frames(1);
}

class WaysHome : public ArtilleryTest, public testing::WithParamInterface<int> {};

// From the lobby, while aiming, with a bomb in flight, in the computer's turn and at the result; then the
// sandbox works as it did: entered, an item dropped, and the mini game opened again.
TEST_P(WaysHome, LeaveTheSandboxAsUsableAsBefore) {
  const int state = GetParam();
  if (state > 0) startMatch();
  if (state == 2) {
    arm(kTimeBomb);
    launcher().ThrowBomb(match().attackPos->position(), {3, 3}, true);
    frames(20);
  } else if (state == 3) {
    TavrikCamera::instance->StopFollow();
    match().ChangerTurn();
    runUntil([] { return false; }, 3.5f);
  } else if (state == 4) {
    match().GameOver(1);
  }
  if (state == 0) {
    lobby().OnButtonHome();
  } else {
    hudOf().OnButtonPauseGame();
    hudOf().settingPanel->find("panel/bt_quit")->require<engine::Button>().onClick.raise();
  }
  frames(2);
  EXPECT_FALSE(TavrikGameManager::instance) << "the mini game's scene is gone";
  EXPECT_FLOAT_EQ(scene.time().timeScale, 1);
  EXPECT_TRUE(hub().popupMgr->CheckPopupActive(PyxenFramework::UIName::UIHome));
  // Into the sandbox: an empty map at the normal pace (the play script drops an item there).
  hub().generalVariables->mapSelected = 1;
  hub().sceneMgr->LoadGameplay();
  frames(5);
  ASSERT_TRUE(hub().gameplayMgr);
  EXPECT_EQ(hub().gameplayMgr->allObjects.size(), 0u);
  EXPECT_FLOAT_EQ(scene.time().timeScale, 1);
  EXPECT_FLOAT_EQ(scene.time().fixedDeltaTime, 0.02f);
  // Back into the mini game for a second match.
  hub().sceneMgr->LoadSceneHome();
  hub().sceneMgr->LoadSceneMiniGame();
  frames(2);
  ASSERT_TRUE(ChoiceItemManager::instance);
  startMatch();
  EXPECT_EQ(match().turn, 1);
  EXPECT_EQ(player().heath, player().maxHeath);
}

INSTANTIATE_TEST_SUITE_P(Artillery, WaysHome, testing::Values(0, 1, 2, 3, 4));

}  // namespace
}  // namespace artillery_testing
