// Aiming a held weapon through the aim pad, on the real physics with the shipped templates: the weapon
// turns to point where the finger is, and its holder is neither dragged nor thrown over by it.
#include <gtest/gtest.h>

#include <cmath>

#include "weapons/gun_fixture.h"

using namespace gun_testing;

namespace {

class Aim : public GunTest {
 protected:
  /// The item dropped clear of the human and taken up.
  Node& arm(HumanController& h, ObjectID id) {
    Node* n = tap(id, {h.node().position().x, 3.5f});
    if (!n) throw std::runtime_error("nothing was dropped");
    frames(1);
    h.HoldWeapon(n->require<engine::Rigidbody>());
    return *n;
  }
  /// Degrees between the weapon's barrel (its local x, mirrored with it; the local y of one held upright,
  /// such as a blade or a syringe's needle) and the line from its grip to the point.
  static float offAim(Node& weapon, Vec2 point) {
    const bool upright = weapon.require<Bramwick::IGeneralObject>().IsVerticleObject();
    const Vec2 barrel = weapon.transformDirection(upright ? Vec2{0, 1} : Vec2{1, 0});
    const Vec2 to = point - weapon.position();
    const float a = std::atan2(barrel.y, barrel.x) - std::atan2(to.y, to.x);
    return std::abs(std::remainder(a * 180 / 3.14159265f, 360.0f));
  }
};

TEST_F(Aim, TheWeaponTurnsToTheAimAndItsHolderStaysWhereItStood) {
  // Held upright, the syringe and the knife point their needle and blade, their own y axis.
  const ObjectID weapons[] = {ObjectID::Pistol, ObjectID::Ak47, ObjectID::SyringeAcid, ObjectID::Knife};
  const std::pair<Vec2, const char*> aims[] = {{{1.2f, 0}, "ahead"},           {{-1.2f, 0}, "behind"},
                                               {{0.8f, -0.6f}, "down"},        {{0.4f, 1.2f}, "high"},
                                               {{0.05f, 2.0f}, "straight up"}, {{0.8f, 1.6f}, "high ahead"},
                                               {{0, 4}, "far above"},          {{2, 3}, "far up ahead"}};
  for (ObjectID id : weapons)
    for (bool right : {true, false})
      for (auto [aim, name] : aims) {
        SCOPED_TRACE(std::string(engine::enumName(id)) +
                     (right ? " facing right, aimed " : " facing left, aimed ") + name);
        gameplay().ClearEverything();
        frames(2);
        HumanController& h = human(0, 1);
        Node& w = arm(h, id);
        if (!right) h.FlipAllPart(false);
        run(0.6f);
        const Vec2 stood = h.node().position();
        const Vec2 point = chest(h) + Vec2{right ? aim.x : -aim.x, aim.y};
        h.StartAimTarget();
        int upright = 0, frames = 0;
        float drift = 0;
        for (int i = 0; i < 100; ++i) {
          h.AimTarget(point);
          run(0.02f);
          ++frames;
          if (headHeight(h) > 0.65f && lean(h) < 45) ++upright;
          drift = std::max(drift, std::abs(h.node().position().x - stood.x));
        }
        const float off = offAim(w, point);
        h.StopAimTarget();
        EXPECT_EQ(upright, frames);
        EXPECT_LT(drift, 0.3f);
        EXPECT_LT(off, 20);
      }
}

TEST_F(Aim, ThePlayersAimTakesOverFromAutoAttacksAndLeavesNoPullBehind) {
  HumanController& h = human(0, 1);
  HumanController& enemy = human(2.4f, 0.5f);
  h.ChangeTeam(PyxenFramework::TeamLivingType::Red);
  enemy.ChangeTeam(PyxenFramework::TeamLivingType::Green);
  Node& w = arm(h, ObjectID::Pistol);
  run(0.5f);
  auto pulls = [&] {
    int n = 0;
    for (const auto& c : w.components())
      if (auto* joint = dynamic_cast<engine::TargetJoint*>(c.get()); joint && joint->enabled()) ++n;
    return n;
  };
  h.AutoAttack(true);
  run(0.2f);
  ASSERT_EQ(pulls(), 1) << "auto attack aims the gun at the enemy";
  h.StartAimTarget();
  const Vec2 aimed = chest(h) + Vec2{1.2f, 0.4f};
  h.AimTarget(aimed);
  EXPECT_EQ(pulls(), 1) << "one aim at a time";
  // Auto attack's next steps, at the enemy or with him knocked out of reach, leave the player's aim be.
  run(0.6f);
  ASSERT_TRUE(h.targetJointAim);
  EXPECT_LT(engine::distance(h.targetJointAim->target, aimed), 0.001f);
  enemy.node().require<engine::Rigidbody>().setPosition({12, 1});
  run(0.6f);
  ASSERT_TRUE(h.targetJointAim);
  EXPECT_LT(engine::distance(h.targetJointAim->target, aimed), 0.001f);
  h.AutoAttack(false);
  h.StopAimTarget();
  frames(1);
  EXPECT_EQ(pulls(), 0) << "nothing is left pulling the gun";
}

}  // namespace
