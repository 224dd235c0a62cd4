// Every melee weapon in a human's hands, on the real physics: picked up from the ground, held by its grip,
// carried round when its holder turns to an enemy behind it, and, on auto attack, hurting that enemy
// while the holder stays whole and on its feet.
#include <gtest/gtest.h>

#include <algorithm>

#include "humans/base_body_part_controller.h"
#include "sandbox/catalogue_items.h"
#include "weapons/blade_fixture.h"

using namespace weapons_test;
using PyxenFramework::ActionObjectType;
using PyxenFramework::TeamLivingType;

namespace {

enum class Use {
  Swung,   // held by its grip and swung, thrust or run against the enemy
  Thrown,  // the attack throws it at the enemy
  Loose,   // no hand picks it up: the crossbow's bolt lies where it falls
  Flies,   // it hovers by its holder on its own (tests/world/blasters_test.cpp)
};
struct Held {
  ObjectID id;
  Use use = Use::Swung;
};
const Held kWeapons[] = {
    {ObjectID::Knife},
    {ObjectID::Katana},
    {ObjectID::Pike},
    {ObjectID::Trident},
    {ObjectID::Needle},
    {ObjectID::IceSword},
    {ObjectID::Excalibur},
    {ObjectID::LightSaberBlue},
    {ObjectID::LightSaberRed},
    {ObjectID::CrossbowArrow, Use::Loose},
    {ObjectID::Axe},
    {ObjectID::BaseballBat},
    {ObjectID::Aquila, Use::Thrown},
    {ObjectID::PowerHammer},
    {ObjectID::WukongStaff},
    {ObjectID::Chainsaw},
    {ObjectID::SpikeSaw},
    {ObjectID::ThunderBolt, Use::Flies},
    {ObjectID::YonduArrow, Use::Flies},
    {ObjectID::Magicbook, Use::Flies},
};
/// Longest a fight may take to draw blood; how long the holder then goes on attacking and stands still
/// before it is judged.
constexpr float kFightSeconds = 10, kFightOnSeconds = 0.5f, kStandSeconds = 1;

class MeleeInHand : public WeaponTest, public ::testing::WithParamInterface<Held> {
 protected:
  /// How far the weapon's grip is from the hand that holds it.
  float gripGap(HumanController& h, engine::Node& weapon) {
    return (weapon.require("pointHandHold").position() - h.trPointBackHoldWeapon->position()).length();
  }
  /// The world direction from the weapon's grip to its centre: the way it points out of the hand.
  static float pointing(engine::Node& weapon) {
    return (weapon.position() - weapon.require("pointHandHold").position()).x;
  }
  /// Runs until the enemy has lost health or the fight's time is up; true when it was hurt.
  bool fightUntilHurt(const HumanController& enemy) {
    for (float t = 0; t < kFightSeconds; t += kStep) {
      if (healthLost(enemy) > 0) return true;
      run(kStep);
    }
    return healthLost(enemy) > 0;
  }
};

TEST_P(MeleeInHand, IsPickedUpHeldByItsGripTurnedAndHurtsAnEnemyNotItsHolder) {
  const Held& w = GetParam();
  HumanController& holder = standingHuman(ObjectID::TomatoMan2, 0, 1);
  HumanController& enemy = standingHuman(ObjectID::TomatoMan2, -0.7f, 2);
  holder.ChangeTeam(TeamLivingType::Red);
  enemy.ChangeTeam(TeamLivingType::Green);
  engine::Node& weapon = this->weapon(w.id, {0.3f, 0.1f});
  run(0.5f);
  holder.PickWeaponNearest(1);
  if (w.use == Use::Loose) {
    EXPECT_FALSE(holder.isHoldWeapon) << "the bolt is not picked up";
    return;
  }
  ASSERT_TRUE(holder.isHoldWeapon);
  ASSERT_EQ(holder.holdingWeapon.get(), &weapon);
  if (w.use == Use::Flies) {
    EXPECT_FALSE(weapon.get<engine::FixedJoint>()) << "not fixed to the hand";
    return;
  }
  run(0.5f);
  EXPECT_LT(gripGap(holder, weapon), 0.03f) << "held by the grip";
  EXPECT_GE(pointing(weapon), 0) << "pointing the way its holder faces";
  const float holderHealth = holder.currentHealth;
  if (w.use == Use::Thrown) {
    // Turned to the enemy, it is carried round; the attack throws it that way.
    holder.FlipAllPart(false);
    EXPECT_LE(pointing(weapon), 0) << "pointing the new way";
    run(0.3f);
    EXPECT_LT(gripGap(holder, weapon), 0.03f) << "still by the grip after turning";
    holder.AutoAttack(true);
    EXPECT_FALSE(holder.isHoldWeapon) << "thrown out of the hand";
    EXPECT_TRUE(fightUntilHurt(enemy)) << "the enemy is hurt";
  } else {
    // The enemy stands behind: the holder turns round to it, the weapon with it, pointing its way.
    holder.AutoAttack(true);
    EXPECT_LT(holder.node().localScale().x, 0) << "turned to face the enemy";
    EXPECT_LE(pointing(weapon), 0) << "pointing at it, not behind the holder";
    run(0.3f);
    EXPECT_LT(gripGap(holder, weapon), 0.03f) << "still by the grip after turning";
    EXPECT_TRUE(fightUntilHurt(enemy)) << "the enemy is hurt";
    EXPECT_EQ(holder.holdingWeapon.get(), &weapon);
  }
  // The blow struck, the enemy leaves the field: a fire blade's burning victim would set alight whoever
  // walks into it, and the holder is judged on its own blows.
  enemy.node().setActive(false);
  sandbox->living.erase(sandbox->living.begin() + 1);
  run(kFightOnSeconds);
  holder.AutoAttack(false);
  holder.CleanAnim();
  run(kStandSeconds);
  EXPECT_FLOAT_EQ(holder.currentHealth, holderHealth) << "the holder is not hurt";
  EXPECT_TRUE(whole(holder));
  EXPECT_TRUE(upright(holder)) << "and stays on its feet";
}

INSTANTIATE_TEST_SUITE_P(Melee, MeleeInHand, ::testing::ValuesIn(kWeapons),
                         [](const ::testing::TestParamInfo<Held>& info) {
                           return engine::enumName(info.param.id);
                         });

}  // namespace

// The hands take their rules from what the item says of itself: the staff hangs from the hand on a soft
// joint and the holder's aim leaves it alone; an energy blade stays lit when the aim is let go; a plain
// blade is fixed in the hand, aimed and put out again.
TEST_F(WeaponTest, EveryItemOfTheStabbingTabHasItsCase) {
  const auto items = sandbox_testing::CatalogueItemsWith<Bramwick::BaseObjectController>(
      scene, *templates, data->dataWeapons, PyxenFramework::CategoryItemType::Stabbing);
  EXPECT_GE(items.size(), 17u);
  for (ObjectID id : items)
    EXPECT_TRUE(
        std::any_of(std::begin(kWeapons), std::end(kWeapons), [id](const Held& h) { return h.id == id; }))
        << engine::enumName(id) << " is a melee item of the catalogue without its case";
}

TEST_F(WeaponTest, TheHandsAskTheItemHowItIsHeldAimedAndLetGo) {
  struct Case {
    ObjectID id;
    bool fixed, aimed, litAfterAim;
  };
  const Case cases[] = {
      {ObjectID::Knife, true, true, false},
      {ObjectID::LightSaberBlue, true, true, true},
      {ObjectID::WukongStaff, false, false, false},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.id));
    HumanController& holder = standingHuman(ObjectID::TomatoMan2, x, 1);
    engine::Node& item = weapon(c.id, {x + 0.3f, 0.1f});
    x += 4;
    run(0.5f);
    holder.PickWeaponNearest(1);
    ASSERT_EQ(holder.holdingWeapon.get(), &item);
    EXPECT_EQ(item.get<engine::FixedJoint>() != nullptr, c.fixed);
    EXPECT_EQ(item.get<engine::RelativeJoint>() != nullptr, !c.fixed);
    holder.StartAimTarget();
    EXPECT_EQ(holder.targetJointAim.get() != nullptr, c.aimed);
    holder.AimTarget(holder.node().position() + Vec2{1, 1});
    run(0.2f);
    holder.StopAimTarget();
    EXPECT_FALSE(holder.targetJointAim);
    if (c.litAfterAim) {
      EXPECT_TRUE(item.get<Bramwick::IBaseActionObject>()->GetStateAction(ActionObjectType::Active));
      EXPECT_TRUE(item.require("light_blade").activeSelf());
    }
  }
}
