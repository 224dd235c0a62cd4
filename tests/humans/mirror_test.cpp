// A human facing left is the mirror image of one facing right, whether it was made facing left or turned
// round: every limb's place and angle, its joint's angle and limits, the forces on it and the held item's
// pose, standing, holding a gun, swinging its fists and walking. One that turned away and back is the one
// never turned.
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "humans/sandbox_fixture.h"

namespace humans_test {
namespace {

/// How far a body strayed from the image of another, at worst over the steps compared.
struct Strayed {
  float place = 0;   // units, a limb or the held item
  float angle = 0;   // degrees, a limb's or the held item's world angle
  float joint = 0;   // degrees, a hinge's angle
  float limits = 0;  // degrees, a hinge's limits
  float force = 0;   // newtons: world and own-axes forces
  float torque = 0;  // newton metres
  int ground = 0;    // steps on which one stood on the ground and the other did not
  void take(const Strayed& o) {
    place = std::max(place, o.place);
    angle = std::max(angle, o.angle);
    joint = std::max(joint, o.joint);
    limits = std::max(limits, o.limits);
    force = std::max(force, o.force);
    torque = std::max(torque, o.torque);
    ground += o.ground;
  }
};

class Mirror : public BodySandboxTest {
 protected:
  struct Body {
    HumanController* h;
    float x;       // where it was made
    float facing;  // +1: compared as it is; -1: as the mirror image
  };

  /// The pose and forces of `b` against those of `ref`, mirrored when b's facing is -1.
  Strayed compare(const Body& ref, const Body& b) {
    Strayed s;
    const float m = b.facing;
    for (size_t i = 0; i < ref.h->bodyParts.size(); ++i) {
      BaseBodyPartController& r = *ref.h->bodyParts[i];
      BaseBodyPartController& o = *b.h->bodyParts[i];
      const Vec2 pr = r.node().position() - Vec2{ref.x, 0};
      const Vec2 po = o.node().position() - Vec2{b.x, 0};
      s.place = std::max(s.place, engine::distance(po, {m * pr.x, pr.y}));
      s.angle = std::max(s.angle, std::abs(engine::deltaAngle(m * r.node().rotation(), o.node().rotation())));
      if (r.hingeJoint2d && o.hingeJoint2d) {
        const auto& jr = *r.hingeJoint2d;
        const auto& jo = *o.hingeJoint2d;
        s.joint = std::max(s.joint, std::abs(m * jr.jointAngle() - jo.jointAngle()));
        const float lo = m > 0 ? jr.lowerAngle : -jr.upperAngle, hi = m > 0 ? jr.upperAngle : -jr.lowerAngle;
        s.limits = std::max({s.limits, std::abs(lo - jo.lowerAngle), std::abs(hi - jo.upperAngle)});
      }
      const auto* fr = r.node().get<engine::ConstantForce>();
      const auto* fo = o.node().get<engine::ConstantForce>();
      if (fr && fo) {
        s.force =
            std::max({s.force, engine::distance(fo->force, {m * fr->force.x, fr->force.y}),
                      engine::distance(fo->relativeForce, {m * fr->relativeForce.x, fr->relativeForce.y})});
        s.torque = std::max(s.torque, std::abs(m * fr->torque - fo->torque));
      }
    }
    s.ground += ref.h->IsOnGround() != b.h->IsOnGround();
    engine::Node* wr = ref.h->holdingWeapon.get();
    engine::Node* wo = b.h->holdingWeapon.get();
    EXPECT_EQ(wr == nullptr, wo == nullptr);
    if (wr && wo) {
      const Vec2 pr = wr->position() - Vec2{ref.x, 0};
      const Vec2 po = wo->position() - Vec2{b.x, 0};
      s.place = std::max(s.place, engine::distance(po, {m * pr.x, pr.y}));
      s.angle = std::max(s.angle, std::abs(engine::deltaAngle(m * wr->rotation(), wo->rotation())));
      EXPECT_EQ(wr->lossyScale().x * m > 0, wo->lossyScale().x > 0) << "the held item is mirrored";
    }
    return s;
  }
};

/// What the bodies do while they are compared, and for how long: a stride is chaotic (the solver meets
/// a foot and its mirror image in the opposite order), so a walk is compared over its first steps only.
struct Doing {
  const char* name;
  bool holdsAGun, walks, swings;
  int steps;
};

// Made facing left, turned round after standing a while, or turned away and back: each is compared with
// one made facing right beside it, mirrored or as it is. Forces, torques, limits and the ground test agree
// exactly; poses within a few degrees, which the solver leaves as it meets a foot's contacts and their
// mirror image in the opposite order (the feet land about 1.5 degrees apart). A weapon gripped at a
// point that follows the hands' pose left a holder's front arm 23 degrees off once turned, 41 turned back.
TEST_F(Mirror, AHumanFacingLeftIsTheMirrorImageOfOneFacingRight) {
  const Doing table[] = {{"standing", false, false, false, 150},
                         {"holding a shotgun", true, false, false, 150},
                         {"swinging its fists", false, false, true, 150},
                         {"walking", false, true, false, 20}};
  for (const Doing& doing : table) {
    SCOPED_TRACE(doing.name);
    // Far apart, each on a layer of its own.
    const Body right{&standingHuman(ObjectID::TomatoMan2, -15, 1), -15, 1};
    const Body madeLeft{&standingHuman(ObjectID::TomatoMan2, 15, 2), 15, -1};
    const Body turned{&standingHuman(ObjectID::TomatoMan2, 5, 3), 5, -1};
    const Body turnedBack{&standingHuman(ObjectID::TomatoMan2, -5, 4), -5, 1};
    madeLeft.h->FlipAllPart(false);
    const Body all[] = {right, madeLeft, turned, turnedBack};
    run(1);
    if (doing.holdsAGun)
      for (const Body& b : all) {
        engine::Node& gun = item(ObjectID::Shotgun, b.h->node().position() + Vec2{0, 1});
        b.h->HoldWeapon(gun.require<engine::Rigidbody>());
      }
    run(0.5f);
    turned.h->FlipAllPart(false);
    turnedBack.h->FlipAllPart(false);
    run(0.3f);
    turnedBack.h->FlipAllPart(true);
    for (const Body& b : all) {
      if (doing.walks) b.h->RunAnimWalk();
      if (doing.swings) b.h->HandAttackAnim();
    }
    Strayed worst[3];
    for (int i = 0; i < doing.steps; ++i) {
      run(kStep);
      for (int k = 0; k < 3; ++k) worst[k].take(compare(right, all[k + 1]));
    }
    const char* who[] = {"made facing left", "turned round", "turned away and back"};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(who[k]);
      const Strayed& s = worst[k];
      EXPECT_LT(s.place, 0.05f);
      EXPECT_LT(s.angle, 10);
      EXPECT_LT(s.joint, 10);
      EXPECT_LT(s.limits, 0.01f);
      EXPECT_LT(s.force, 0.01f);
      EXPECT_LT(s.torque, 0.01f);
      EXPECT_EQ(s.ground, 0) << "steps on which one of them stood and the other did not";
    }
    sandbox->living.clear();
    for (const Body& b : all) {
      if (b.h->holdingWeapon) b.h->holdingWeapon->destroy();
      b.h->node().destroy();
    }
    run(0.1f);
  }
}

}  // namespace
}  // namespace humans_test
