// Every bomb on the real physics, thrown by the player and by the computer: aimed at the other fighter
// it hurts one of its body parts, paints a wound and takes health; dropped at the thrower's feet, flung
// at the wall or gone below the map (where no ground is under it) it still ends the turn.
#include <cmath>

#include "artillery_fixture.h"
#include "engine/graphics/sprite_renderer.h"

namespace artillery_testing {
namespace {

/// Opaque pixels of every body part's own texture that are no longer what the drawing had.
int paintedPixels(RagdollControlerTavrik& fighter) {
  int changed = 0;
  for (RagdollBodyPartTavrik* part : fighter.node().getAllInChildren<RagdollBodyPartTavrik>(true)) {
    if (!part->textureSprite || !part->spriteOrigin) continue;
    const engine::Image original = part->spriteOrigin->pixels();
    const engine::Image& now = part->textureSprite->image();
    for (int y = 0; y < now.height(); ++y)
      for (int x = 0; x < now.width(); ++x)
        if (!(now.pixel(x, y) == original.pixel(x, y))) ++changed;
  }
  return changed;
}

enum class Throw { AtTheOther, AtOwnFeet, AtTheWall, BelowTheMap };

struct Case {
  int bomb;
  int thrower;  // 1 the player, 2 the computer
  Throw how;
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
  const char* how[] = {"AtTheOther", "AtOwnFeet", "AtTheWall", "BelowTheMap"};
  return std::string(kBombNames[info.param.bomb]) + (info.param.thrower == 1 ? "_Player_" : "_Computer_") +
         how[static_cast<int>(info.param.how)];
}

class BombThrows : public ArtilleryTest, public testing::WithParamInterface<Case> {};

TEST_P(BombThrows, HurtsWhatItHitsAndEndsTheTurn) {
  const Case c = GetParam();
  startMatch();
  arm(c.bomb);
  match().turn = c.thrower;
  match().attackPos = c.thrower == 1 ? match().playerHolderWeapon : match().enemyHolderWeapon;
  RagdollControlerTavrik& thrower = c.thrower == 1 ? player() : enemy();
  RagdollControlerTavrik& target = c.thrower == 1 ? enemy() : player();
  engine::Vec2 from = match().attackPos->position();
  engine::Vec2 velocity;
  switch (c.how) {
    case Throw::AtTheOther:
      velocity = ballistic(from, target.GetBodyPos(), 1.3f);
      break;
    case Throw::AtOwnFeet:
      velocity = {};
      break;
    case Throw::AtTheWall:
      velocity = {thrower.teamIndex == 1 ? -30.0f : 30.0f, 14};
      break;
    case Throw::BelowTheMap:
      from = {from.x, match().MapBounds().y - 3};
      velocity = {0, -2};
      break;
  }
  launcher().ThrowBomb(from, velocity, true);
  EXPECT_FALSE(match().readyForAttack);
  const int turnBefore = match().turn;
  const bool ended = runUntil([&] { return match().turn != turnBefore || TavrikGameManager::gameOver; }, 20);
  EXPECT_TRUE(ended) << "the turn never ended";
  if (c.how == Throw::AtTheOther) {
    EXPECT_LT(target.heath, target.maxHeath) << "the target was not hurt";
    EXPECT_GT(paintedPixels(target), 0) << "no wound was painted";
    EXPECT_EQ(thrower.heath, thrower.maxHeath) << "the thrower's own side was hurt";
  } else if (c.how != Throw::AtOwnFeet) {
    EXPECT_EQ(target.heath, target.maxHeath);
  }
}

std::vector<Case> allCases() {
  std::vector<Case> out;
  for (int bomb = 0; bomb < kBombCount; ++bomb)
    for (int thrower : {1, 2})
      for (Throw how : {Throw::AtTheOther, Throw::AtOwnFeet, Throw::AtTheWall, Throw::BelowTheMap})
        out.push_back({bomb, thrower, how});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Artillery, BombThrows, testing::ValuesIn(allCases()), caseName);

TEST_F(ArtilleryTest, ABlastHurtsOneBodyPartOfTheTargetTeamOnlyByHalfToOneAndAHalfTimesItsDamage) {
  startMatch();
  auto& grenade = launcher().bombsPool[kGrenade]->require<TavrikBombBase>();
  // Over the enemy's chest, with both fighters' parts in reach only of the enemy's team.
  for (int i = 0; i < 20; ++i) {
    enemy().heath = enemy().maxHeath = 1000;
    grenade.node().setActive(true);
    grenade.targetTo = 2;
    grenade.node().setPosition(enemy().GetBodyPos() + engine::Vec2{0, 0.3f});
    grenade.OnCollisionDame();
    const int damage = 1000 - enemy().heath;
    EXPECT_GE(damage, grenade.dameExplode / 2);
    EXPECT_LE(damage, grenade.dameExplode * 3 / 2);
    frames(1);
  }
  EXPECT_EQ(player().heath, player().maxHeath);
  grenade.node().setActive(true);
  grenade.targetTo = 1;  // the player's team, far away: nobody in reach
  grenade.node().setPosition(enemy().GetBodyPos());
  grenade.OnCollisionDame();
  EXPECT_EQ(player().heath, player().maxHeath);
}

// The computer's throw, as the match makes it, at a player standing still on flat ground.
class ComputerAim : public ArtilleryTest, public testing::WithParamInterface<int> {};

TEST_P(ComputerAim, HitsAStillPlayerInMostOfItsTurns) {
  constexpr int kTurns = 12;
  int hits = 0;
  lobby().OnButtonPlayGame();
  // Play until the wanted map comes up: matches alternate between the two.
  for (int tries = 0; match().lastMapIndex != GetParam() && tries < 4; ++tries) match().ReloadGame();
  ASSERT_EQ(match().lastMapIndex, GetParam());
  ASSERT_TRUE(runUntil([&] { return hudOf().uiInGame->activeSelf(); }, 10));
  for (int turn = 0; turn < kTurns; ++turn) {
    arm(kGrenade);
    player().heath = player().maxHeath;
    const int before = player().heath;
    match().turn = 1;
    TavrikCamera::instance->StopFollow();  // as the player's throw takes the camera off the player
    match().ChangerTurn();                 // the computer's turn: its camera glide, its pick and its throw
    ASSERT_TRUE(runUntil([&] { return match().turn == 1 && match().readyForAttack; }, 25)) << "turn " << turn;
    if (player().heath < before) ++hits;
    ASSERT_FALSE(TavrikGameManager::gameOver);
  }
  RecordProperty("hits", hits);
  std::printf("map %d: the computer hit %d of %d turns\n", GetParam(), hits, kTurns);
  EXPECT_GT(hits, kTurns / 2);
}

INSTANTIATE_TEST_SUITE_P(Artillery, ComputerAim, testing::Values(0, 1));

}  // namespace
}  // namespace artillery_testing
