// Every melee weapon in a human's hands, on the real physics: picked up from the ground, held by its grip,
// carried round when its holder turns to an enemy behind it, and, on auto attack, hurting that enemy
// while the holder stays whole and on its feet.
#include <gtest/gtest.h>

#include "humans/base_body_part_controller.h"
#include "weapons/blade_fixture.h"

using namespace weapons_test;
using PyxenFramework::TeamLivingType;

namespace {

struct Held {
  ObjectID id;
  float attackSeconds;  // how long the fight runs before it is judged
};
const Held kWeapons[] = {
    {ObjectID::Knife, 6},    {ObjectID::Katana, 6},   {ObjectID::Needle, 6},
    {ObjectID::IceSword, 6}, {ObjectID::SpikeSaw, 6},
};

class MeleeInHand : public WeaponTest {
 protected:
  /// How far the weapon's grip is from the hand that holds it.
  float gripGap(HumanController& h, engine::Node& weapon) {
    return (weapon.require("pointHandHold").position() - h.trPointBackHoldWeapon->position()).length();
  }
};

TEST_F(MeleeInHand, EachIsPickedUpHeldByItsGripTurnedAndHurtsAnEnemyNotItsHolder) {
  for (const Held& w : kWeapons) {
    SCOPED_TRACE(engine::enumName(w.id));
    HumanController& holder = standingHuman(ObjectID::TomatoMan2, 0, 1);
    HumanController& enemy = standingHuman(ObjectID::TomatoMan2, -0.9f, 2);
    holder.ChangeTeam(TeamLivingType::Red);
    enemy.ChangeTeam(TeamLivingType::Green);
    engine::Node& weapon = this->weapon(w.id, {0.3f, 0.1f});
    run(0.5f);
    holder.PickWeaponNearest(1);
    ASSERT_TRUE(holder.isHoldWeapon);
    ASSERT_EQ(holder.holdingWeapon.get(), &weapon);
    run(0.5f);
    EXPECT_LT(gripGap(holder, weapon), 0.03f) << "held by the grip";

    // The enemy stands behind: the holder turns round to it, the weapon with it.
    holder.AutoAttack(true);
    run(0.3f);
    EXPECT_LT(holder.node().localScale().x, 0) << "turned to face the enemy";
    EXPECT_LT(gripGap(holder, weapon), 0.03f) << "still by the grip after turning";
    const float holderHealth = holder.currentHealth;
    run(w.attackSeconds);
    EXPECT_GT(healthLost(enemy), 0) << "the enemy is hurt";
    EXPECT_FLOAT_EQ(holder.currentHealth, holderHealth) << "the holder is not";
    EXPECT_TRUE(whole(holder));
    EXPECT_TRUE(upright(holder)) << "and stays on its feet";
    EXPECT_EQ(holder.holdingWeapon.get(), &weapon);
    holder.AutoAttack(false);
    holder.node().destroy();
    enemy.node().destroy();
    weapon.destroy();
    run(0.1f);
    sandbox->living.clear();
  }
}

}  // namespace
