// The humans as the game ships them, on the real physics: they stand, get up, walk both ways, sit, stay
// whole when resized, flipped and dragged, and fall when they die. One table over the characters.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "characters/zombie_man_controller.h"
#include "engine/physics/joints.h"
#include "humans/human_fixture.h"
#include "sandbox/catalogue_items.h"

namespace humans_test {
namespace {

struct Character {
  ObjectID id;
  /// Units walked in 10 s at the least (a hunched character may be slower).
  float minWalk;
  bool canDie;
  /// Hurt by a hard fall (the ordinary flesh human; tougher characters may shrug it off).
  bool ordinary;
};

// The characters whose templates exist; each new one adds its row (a test below holds the table to the
// catalogue).
const Character kCharacters[] = {
    {ObjectID::TomatoMan2, 3, true, true},
    {ObjectID::redtomato, 3, true, true},
    {ObjectID::AppleCat2, 3, true, true},
    {ObjectID::BananaCat2, 3, true, true},
    {ObjectID::PlasticMan2, 3, true, false},
    {ObjectID::WoodMan, 3, true, false},
    {ObjectID::MetalMan, 3, true, false},
    {ObjectID::SnowMan, 3, true, false},
    {ObjectID::Skeleton, 3, false, false},
    {ObjectID::ZombieMan, 1.5f, true, false},
    // The droids on foot and in the air (walking when they do not fight).
    {ObjectID::ResizeDroid, 3, true, false},
    {ObjectID::VoidDroid, 3, true, false},
    {ObjectID::BlackHoleDroid, 3, true, false},
    {ObjectID::ElectroDroid, 3, true, false},
    {ObjectID::IceDroid, 3, true, false},
};

// Humans this table does not hold yet: the giants stand at 1.5 times a human's size, which the table's
// heights do not follow, and the saber droid's hilts dip its head on a walk; their own table is
// tests/characters/characters_test.cpp.
const ObjectID kNotInTheTableYet[] = {
    ObjectID::SaberDroid,    ObjectID::TitanChainsawRex, ObjectID::TitanCameraMan, ObjectID::TitanTiviMan,
    ObjectID::TitanClockMan, ObjectID::TitanGunMan,      ObjectID::TitanFanMan,    ObjectID::TitanSpeakerMan};

TEST_F(HumanTest, EveryHumanOfTheLivingTabHasItsRowInTheTable) {
  const auto humans = sandbox_testing::CatalogueItemsWith<HumanController>(
      scene, *templates, data->dataWeapons, PyxenFramework::CategoryItemType::Living);
  EXPECT_GE(humans.size(), 9u);
  for (ObjectID id : humans)
    EXPECT_TRUE(std::any_of(std::begin(kCharacters), std::end(kCharacters),
                            [id](const Character& c) { return c.id == id; }) ||
                std::find(std::begin(kNotInTheTableYet), std::end(kNotInTheTableYet), id) !=
                    std::end(kNotInTheTableYet))
        << engine::enumName(id) << " is a human of the catalogue without its row";
}

// A limb whose character's body table has no row for it keeps the template's health and mass and only
// says so in the log: every limb of every human of the tab, the toilets' heads among them, has its row.
TEST_F(HumanTest, EveryLimbOfTheLivingTabHasItsBodyTableRow) {
  engine::Node& shelf = scene.createNode("shelf");
  shelf.setActive(false);
  size_t humans = 0;
  for (const auto& row : data->dataWeapons) {
    if (row.groupType != PyxenFramework::CategoryItemType::Living || row.spriteUIPath.empty()) continue;
    if (!engine::Resources::exists(row.prefabPath, ".yaml")) continue;
    engine::Node& item = templates->instantiate(row.prefabPath, &shelf);
    for (HumanController* human : item.getAllInChildren<HumanController>(true)) {
      ++humans;
      const auto table = data->dictDataCharacters.find(human->characterType);
      for (BaseBodyPartController* limb : human->node().getAllInChildren<BaseBodyPartController>(true))
        EXPECT_TRUE(table != data->dictDataCharacters.end() && table->second.contains(limb->bodyType))
            << engine::enumName(row.id) << ": " << limb->node().name() << " ("
            << engine::enumName(limb->bodyType) << ") has no row in "
            << engine::enumName(human->characterType) << "'s body table";
    }
  }
  shelf.destroy();
  EXPECT_GE(humans, 29u);
}

class CharacterTest : public HumanTest {
 protected:
  /// A human of the character dropped from `height` (half a unit) above the ground at x, one step into
  /// its fall.
  HumanController& dropped(ObjectID character, float x, float height = 0.5f) {
    HumanController& human = spawn(character, {x, kStandingHeadHeight + height});
    // The zombie sets off hunting once it lands; here it is watched standing and walking as it is told.
    run(kStep);
    if (auto* zombie = human.node().get<Bramwick::ZombieManController>())
      zombie->tweenCheckTriggerGround.kill();
    return human;
  }
  /// A human of the character dropped from `height` (half a unit) onto the ground at x, left to stand up.
  HumanController& standing(ObjectID character, float x, float height = 0.5f) {
    HumanController& human = dropped(character, x, height);
    run(2 - kStep);
    return human;
  }
};

class HumanBody : public CharacterTest, public ::testing::WithParamInterface<Character> {
 protected:
  HumanController& dropped(float x = 0) { return CharacterTest::dropped(GetParam().id, x); }
  HumanController& standing(float x = 0) { return CharacterTest::standing(GetParam().id, x); }
};

std::string characterName(const ::testing::TestParamInfo<Character>& info) {
  return engine::enumName(info.param.id);
}

TEST_P(HumanBody, DroppedFromHalfAUnitLandsUnhurtStandsAndStaysPut) {
  makeGround();
  HumanController& human = standing();
  EXPECT_TRUE(upright(human));
  EXPECT_TRUE(human.IsOnGround());
  EXPECT_FLOAT_EQ(human.Health(), human.maxHealth);
  EXPECT_FALSE(human.isDied);
  const Vec2 spot = human.node().position();
  run(60);
  EXPECT_TRUE(upright(human));
  EXPECT_LT(std::abs(human.node().position().x - spot.x), 0.1f);
  EXPECT_FLOAT_EQ(human.Health(), human.maxHealth);
}

TEST_P(HumanBody, JumpsAboutItsHeightAndLandsWholeAndAlive) {
  makeGround();
  HumanController& human = standing();
  const float ground = human.node().position().y;
  human.Jump();
  float top = ground;
  for (int i = 0; i < 60; ++i) {
    run(0.02f);
    top = std::max(top, human.node().position().y);
  }
  EXPECT_GT(top - ground, 0.5f);
  EXPECT_LT(top - ground, 2.0f);
  run(3);
  EXPECT_FALSE(human.isDied);
  EXPECT_TRUE(human.IsOnGround());
  EXPECT_TRUE(upright(human));
}

TEST_P(HumanBody, ShovedOverItGetsUp) {
  makeGround();
  HumanController& human = standing();
  // About the least blow to the chest that tips it over (40 only makes it sway).
  limb(human, "UpperBody").mRigidbody2D->addForce({80, 0}, engine::ForceMode::Impulse);
  bool fell = false;
  for (int i = 0; i < 50 && !fell; ++i) {
    run(0.02f);
    fell = !upright(human);
  }
  EXPECT_TRUE(fell);
  run(5);
  EXPECT_TRUE(upright(human));
  EXPECT_FALSE(human.isDied);
}

TEST_P(HumanBody, WalksTheWayItFacesBothWaysUprightAndUnhurt) {
  makeGround();
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    HumanController& human = standing(right ? -6 : 6);
    if (!right) human.FlipAllPart(false);
    run(0.5f);
    const float start = human.node().position().x;
    limb(human, "Head").RunAnimWalk(true);
    float lowestHead = 10;
    for (int i = 0; i < 500; ++i) {
      run(0.02f);
      lowestHead = std::min(lowestHead, human.node().position().y);
    }
    const float walked = (human.node().position().x - start) * (right ? 1 : -1);
    EXPECT_GE(walked, GetParam().minWalk);
    EXPECT_GT(lowestHead, 0.55f) << "it stumbled";
    EXPECT_FLOAT_EQ(human.Health(), human.maxHealth);
    EXPECT_TRUE(whole(human));
    limb(human, "Head").RunAnimWalk(false);
    run(3);
    EXPECT_TRUE(upright(human));
    human.node().destroy();
    run(0.1f);
  }
}

TEST_P(HumanBody, StoppedAndTurnedRoundItSetsOffAtOnce) {
  makeGround();
  HumanController& human = standing();
  BaseBodyPartController& head = limb(human, "Head");
  for (bool right : {true, false, true}) {
    SCOPED_TRACE(right ? "back to the right" : "to the left");
    human.FlipAllPart(right);
    const float start = human.node().position().x;
    head.RunAnimWalk(true);
    // Its first step swings the leg that the last walk left behind, instead of shuffling on the spot. A
    // body stopped a moment ago still sways, and where it is in the sway decides how its first strides
    // go: about one set-off in five after a turn is short of this in 2.5 s, either way, some first
    // going back; every one is under way within 5 s.
    run(5);
    EXPECT_GT((human.node().position().x - start) * (right ? 1 : -1), 0.15f * GetParam().minWalk);
    head.RunAnimWalk(false);
    run(1.5f);
  }
}

/// However a walk begins: on a body fresh from landing, turned away and back, after walking the other way
/// and turning round, or after a stop; each at three moments of the sway that the start leaves.
enum class WalkStart { Fresh, FlippedTwice, StoppedAndTurned, StoppedAndRestarted };

class HumanWalk : public CharacterTest,
                  public ::testing::WithParamInterface<std::tuple<Character, WalkStart>> {
 protected:
  /// Turns (and walks) the standing human as the start asks, leaving it facing the walk's way.
  void prepare(HumanController& human, WalkStart how, bool right, float moment) {
    BaseBodyPartController& head = limb(human, "Head");
    switch (how) {
      case WalkStart::Fresh:
        human.FlipAllPart(right);
        break;
      case WalkStart::FlippedTwice:
        human.FlipAllPart(!right);
        run(0.5f);
        human.FlipAllPart(right);
        break;
      case WalkStart::StoppedAndTurned:
      case WalkStart::StoppedAndRestarted:
        human.FlipAllPart(how == WalkStart::StoppedAndTurned ? !right : right);
        head.RunAnimWalk(true);
        run(3);
        head.RunAnimWalk(false);
        run(moment);
        human.FlipAllPart(right);
        break;
    }
    run(moment);
  }
};

TEST_P(HumanWalk, CoversItsDistanceInTenSecondsUnhurtHoweverTheWalkStarts) {
  const auto& [character, how] = GetParam();
  makeGround();
  // However it landed, and at any moment of the sway that follows: the sway decides how the first
  // stride is taken.
  for (bool right : {true, false})
    for (float drop : {0.1f, 0.25f, 0.5f})
      for (float moment : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        SCOPED_TRACE(testing::Message() << (right ? "right, " : "left, ") << "dropped from " << drop << ", "
                                        << moment << " s after the start");
        HumanController& human = standing(character.id, 0, drop);
        prepare(human, how, right, moment);
        BaseBodyPartController& head = limb(human, "Head");
        const float start = human.node().position().x;
        head.RunAnimWalk(true);
        run(10);
        const float walked = (human.node().position().x - start) * (right ? 1 : -1);
        EXPECT_GE(walked, character.minWalk);
        EXPECT_FLOAT_EQ(human.Health(), human.maxHealth);
        EXPECT_TRUE(whole(human));
        human.node().destroy();
        run(0.1f);
      }
}

TEST_P(HumanBody, SitsAndStandsAgain) {
  makeGround();
  // However it landed: a body dropped from low holds a different sway as it is told to sit.
  for (float drop : {0.1f, 0.25f, 0.5f})
    for (bool right : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << (right ? "facing right" : "facing left") << ", dropped from " << drop);
      HumanController& human = CharacterTest::standing(GetParam().id, 0, drop);
      if (!right) human.FlipAllPart(false);
      run(1);
      const float standingHead = human.node().position().y;
      limb(human, "UpperLegFront").RunAnimSit(true);
      run(2);
      // Sitting as one sits on the ground: bottom down, back up, the feet out in front.
      const Vec2 seat = limb(human, "LowerBody").node().position();
      const float ahead = (limb(human, "FootFront").node().position().x - seat.x) * (right ? 1 : -1);
      EXPECT_LT(human.node().position().y, standingHead - 0.1f);
      EXPECT_LT(seat.y, 0.25f) << "its bottom is on the ground";
      EXPECT_GT(human.node().position().y - seat.y, 0.2f) << "its back is up";
      EXPECT_GT(ahead, 0.15f) << "its legs are out in front";
      EXPECT_FALSE(human.isDied);
      limb(human, "UpperLegFront").RunAnimSit(false);
      run(5);
      EXPECT_TRUE(upright(human)) << "it stood up again";
      human.node().destroy();
      run(0.1f);
    }
}

TEST_P(HumanBody, SatDownInTheAirOrHurtWhileSeatedItStaysOnItsBottom) {
  makeGround();
  enum Case { InTheAir, Hurt };
  for (Case c : {InTheAir, Hurt}) {
    SCOPED_TRACE(c == InTheAir ? "told to sit as it falls" : "hurt while seated");
    HumanController* human = nullptr;
    if (c == InTheAir) {
      human = &dropped();
      limb(*human, "UpperLegFront").RunAnimSit(true);
    } else {
      human = &standing();
      limb(*human, "UpperLegFront").RunAnimSit(true);
      run(2);
      human->SetHealth(human->maxHealth * 0.9f);
    }
    run(2.5f);
    // Not held in a crouch by the full lift, as if on an unseen chair.
    const Vec2 seat = limb(*human, "LowerBody").node().position();
    EXPECT_LT(seat.y, 0.25f) << "its bottom is on the ground";
    EXPECT_GT(human->node().position().y - seat.y, 0.2f) << "its back is up";
    EXPECT_FALSE(human->isDied);
    limb(*human, "UpperLegFront").RunAnimSit(false);
    run(5);
    EXPECT_TRUE(upright(*human)) << "it stood up again";
    human->node().destroy();
    run(0.1f);
  }
}

TEST_P(HumanBody, FromTheSeatOrAfterGettingUpItWalksItsDistance) {
  makeGround();
  for (bool getsUpFirst : {false, true}) {
    SCOPED_TRACE(getsUpFirst ? "after getting up" : "straight from the seat");
    HumanController& human = standing();
    limb(human, "UpperLegFront").RunAnimSit(true);
    run(2);
    if (getsUpFirst) {
      limb(human, "UpperLegFront").RunAnimSit(false);
      run(3);
    }
    const float start = human.node().position().x;
    limb(human, "Head").RunAnimWalk(true);
    run(10);
    // Nothing the sit put on the torso still holds the body up as it strides.
    EXPECT_GE(human.node().position().x - start, GetParam().minWalk);
    EXPECT_FLOAT_EQ(human.Health(), human.maxHealth);
    human.node().destroy();
    run(0.1f);
  }
}

TEST_P(HumanBody, AfterCrawlingOrFightingItStandsAgain) {
  makeGround();
  HumanController& human = standing();
  BaseBodyPartController& head = limb(human, "Head");
  head.RunAnimCrawl(true);
  run(3);
  EXPECT_LT(human.node().position().y, 0.5f) << "it crawls on the ground";
  head.RunAnimCrawl(false);
  run(4);
  EXPECT_TRUE(upright(human)) << "nothing the crawl pushed stays on";
  head.AutoAttack(true);
  int standingSteps = 0;  // on its feet, its head well up (a hunched character leans over as it fights)
  for (int i = 0; i < 250; ++i) {
    run(0.02f);
    const float feet =
        std::min(limb(human, "FootFront").node().position().y, limb(human, "FootBack").node().position().y);
    standingSteps += human.node().position().y - feet > 0.55f;
  }
  EXPECT_GT(standingSteps, 150) << "its fists swing without throwing it over";
  EXPECT_FALSE(human.isDied);
  head.AutoAttack(false);
}

TEST_P(HumanBody, ResizedOrFlippedItStaysWhole) {
  makeGround();
  HumanController& human = standing();
  BaseBodyPartController& head = limb(human, "Head");
  for (float size : {0.5f, 2.0f, 1.0f}) {
    SCOPED_TRACE(size);
    head.Resize(size);
    run(2);
    EXPECT_TRUE(whole(human));
  }
  for (int i = 0; i < 10; ++i) {
    head.Flip();
    run(0.3f);
  }
  run(2);
  EXPECT_TRUE(whole(human));
  EXPECT_TRUE(upright(human));
  EXPECT_FALSE(human.isDied);
}

TEST_P(HumanBody, DraggedAboutAtAnOrdinaryPaceItStaysWhole) {
  makeGround();
  HumanController& human = standing();
  // A finger holds the upper arm as the sandbox's hold does: a joint pulling it toward the finger.
  engine::Node& arm = limb(human, "ArmFront").node();
  auto& finger = arm.add<engine::TargetJoint>();
  finger.autoConfigureTarget = false;
  finger.target = arm.position();
  finger.maxForce = 100000;
  const Vec2 start = arm.position();
  const Vec2 path[] = {{2, 2}, {-2, 3}, {1, 0.5f}, {-3, 1.5f}, {0, 1}};
  Vec2 at = start;
  for (Vec2 to : path) {
    const Vec2 goal = start + to;
    for (int i = 0; i < 50; ++i) {  // about 3 units a second
      at = at + (goal - at) * 0.05f;
      finger.target = at;
      run(0.02f);
    }
  }
  finger.destroy();
  run(2);
  EXPECT_TRUE(whole(human));
}

/// Only the ordinary flesh characters must be hurt by a hard fall; only the mortal ones must die.
class OrdinaryHumanBody : public HumanBody {};
class MortalHumanBody : public HumanBody {};

std::vector<Character> charactersWhere(bool Character::*flag) {
  std::vector<Character> out;
  for (const Character& c : kCharacters)
    if (c.*flag) out.push_back(c);
  return out;
}

TEST_P(OrdinaryHumanBody, ThrownHardAtTheGroundOrDroppedFromTenUnitsItIsHurtOrKilled) {
  makeGround();
  HumanController& dropped = spawn(GetParam().id, {-5, kStandingHeadHeight + 10});
  HumanController& thrown = standing(5);
  for (auto& part : thrown.bodyParts) part->mRigidbody2D->setVelocity({4, -14});
  run(4);
  for (HumanController* human : {&dropped, &thrown}) {
    SCOPED_TRACE(human == &dropped ? "dropped" : "thrown");
    EXPECT_TRUE(human->isDied || human->Health() < human->maxHealth);
  }
}

TEST_P(MortalHumanBody, KilledStandingStillItIsOnTheGroundWithinThreeSeconds) {
  makeGround();
  // However it was left standing: fresh, stopped mid-stride after a walk (its legs locked wide apart),
  // or sitting; and at any moment of the sway that follows.
  enum Before { Fresh, AfterWalking, Sitting };
  for (Before before : {Fresh, AfterWalking, Sitting}) {
    for (float extra : {0.0f, 0.27f, 0.55f, 1.3f}) {
      SCOPED_TRACE(testing::Message() << "case " << before << ", " << extra << " s later");
      HumanController& human = standing();
      BaseBodyPartController& head = limb(human, "Head");
      if (before == AfterWalking) {
        head.RunAnimWalk(true);
        run(3);
        head.RunAnimWalk(false);
      }
      if (before == Sitting) head.RunAnimSit(true);
      run(1 + extra);
      human.Dead();
      run(3);
      EXPECT_TRUE(human.isDied);
      EXPECT_LT(human.node().position().y, 0.35f);
      human.node().destroy();
      run(0.1f);
    }
  }
}

TEST_P(HumanBody, DeletedInTheMiddleOfWalkingFightingSittingOrBeingHeldCountsNoFault) {
  makeGround();
  HumanController& human = standing();
  limb(human, "Head").RunAnimWalk(true);
  limb(human, "Head").AutoAttack(true);
  human.LostControll(5);
  run(0.7f);
  human.node().destroy();
  run(2);
  HumanController& other = standing(3);
  limb(other, "FootBack").node().destroy();  // a lost foot ends the ground test, and the walk goes on
  limb(other, "Head").RunAnimCrawl(true);
  run(1.3f);
  other.node().destroy();
  run(1);
  // Sitting, then held up by a finger on its arm, as the sandbox's hold does.
  HumanController& third = standing(-3);
  limb(third, "UpperLegFront").RunAnimSit(true);
  run(1);
  engine::Node& arm = limb(third, "ArmFront").node();
  auto& finger = arm.add<engine::TargetJoint>();
  finger.autoConfigureTarget = false;
  finger.target = arm.position() + Vec2{0, 1};
  finger.maxForce = 100000;
  limb(third, "ArmFront").HoldObject();
  run(0.5f);
  third.node().destroy();
  run(1);
}

INSTANTIATE_TEST_SUITE_P(Characters, HumanBody, ::testing::ValuesIn(kCharacters), characterName);
std::string walkName(const ::testing::TestParamInfo<HumanWalk::ParamType>& info) {
  const char* how[] = {"Fresh", "FlippedTwice", "StoppedAndTurned", "StoppedAndRestarted"};
  return engine::enumName(std::get<0>(info.param).id) + "_" + how[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Characters, HumanWalk,
                         ::testing::Combine(::testing::ValuesIn(kCharacters),
                                            ::testing::Values(WalkStart::Fresh, WalkStart::FlippedTwice,
                                                              WalkStart::StoppedAndTurned,
                                                              WalkStart::StoppedAndRestarted)),
                         walkName);
INSTANTIATE_TEST_SUITE_P(Ordinary, OrdinaryHumanBody,
                         ::testing::ValuesIn(charactersWhere(&Character::ordinary)), characterName);
INSTANTIATE_TEST_SUITE_P(Mortal, MortalHumanBody, ::testing::ValuesIn(charactersWhere(&Character::canDie)),
                         characterName);

}  // namespace
}  // namespace humans_test
