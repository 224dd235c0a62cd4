// The guns that do more than fire a round, on the real physics with their shipped templates and rows:
// each does its own job on a crate and on a human 3 units off, facing either way; the gravity gun gives
// back all it took however its catch ends; a pause, a deletion or a clearing mid-action leaves nothing
// running.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/effects/animator.h"
#include "weapons/bullets/guided_bullets.h"
#include "weapons/gun_fixture.h"
#include "weapons/guns/bow_controller.h"
#include "weapons/guns/flame_thrower.h"
#include "weapons/guns/special_guns.h"
#include "world/breakables/breakable_object.h"

using namespace gun_testing;
using Bramwick::GravityGunController;

namespace {

// Runs each special gun against a target with the physics stepping, then compares the target with
// values noted before the shot. The target is dropped first, because the gun's place is worked out
// from its aim point; the gun is then turned, held and set going, and time is run before its
// effect is read. Cases share one map, so it is cleared and given two frames between them.
// References to nodes and controllers hold only until that clearing; an engine::Ref can be tested
// afterwards to see whether its node is gone.
class SpecialGunTest : public GunTest {
 protected:
  /// What a gun is pointed at: a wooden crate resting on the ground, or a standing human.
  struct Target {
    engine::Ref<Node> node;
    HumanController* human = nullptr;
    Vec2 aim;
    float health = 0;
    Vec2 at;

    // The node is tested first because a target broken to pieces has no controller left to ask.
    // Otherwise health is compared with the value noted at the drop, so any loss counts, however
    // small.
    bool harmed() const {
      if (!node) return true;  // broken to pieces
      if (human) return human->Health() < health;
      return node->require<Bramwick::BreakableObject>().Health() < health;
    }
    // A target that is gone counts as moved. The 0.05 units keep the small shifts of a resting
    // body from passing as a push.
    bool moved() const { return !node || engine::distance(node->position(), at) > 0.05f; }
  };
  // The crate falls from 0.4 and gets a second to come to rest before its place and health are
  // noted; noted earlier, the end of its own fall could read as a push by the gun.
  Target crate(float x) {
    Node* n = tap(ObjectID::Wood, {x, 0.4f});
    if (!n) throw std::runtime_error("no crate was dropped");
    run(1);
    return {engine::Ref<Node>(*n), nullptr, n->position(), n->require<Bramwick::BreakableObject>().Health(),
            n->position()};
  }
  // The aim is the chest while the place noted for moved() is the human's own node, so the two
  // points differ here, unlike the crate's.
  Target person(float x) {
    HumanController& h = human(x);
    return {engine::Ref<Node>(h.node()), &h, chest(h), h.Health(), h.node().position()};
  }
  /// Any item of the catalogue dropped at `at`, facing right or left, held still in the air. Facing left
  /// it is flipped, or mirrored by its scale alone as a map file brings it back.
  Node& item(ObjectID id, Vec2 at, bool facingRight, bool loaded = false) {
    Node* n = tap(id, at);
    if (!n) throw std::runtime_error("nothing was dropped");
    // Only the scale changes on this path and Flip is not called, so the gun has to find its
    // facing from the mirrored scale. Either way it is turned before it is held.
    if (!facingRight && loaded) n->setLocalScale({-n->localScale().x, n->localScale().y});
    if (!facingRight && !loaded) n->require<Bramwick::IBaseActionObject>().Flip();
    hold(*n);
    return *n;
  }
  /// A finger takes the gravity gun a unit higher and pins it there; what it carries goes with it.
  void lift(GravityGunController& g) {
    // The gun is held again only after the move, so that it stays at the new height. The 1.5 s
    // give the carried body time to catch up, since the gun jumps there in one step.
    g.Pin(false);
    g.node().setPosition(g.node().position() + Vec2{0, 1});
    hold(g.node());
    g.Pin(true);
    run(1.5f);
  }
  int burningLimbs(HumanController& h) {
    int n = 0;
    // The condition adds 1 or 0; an empty entry in bodyParts is passed over without being read.
    for (auto& part : h.bodyParts) n += part && part->isBurning;
    return n;
  }
};

/// How high the guided missile rises off the straight line from where it left to its mark.
float arcOf(const std::vector<Vec2>& path, Vec2 to) {
  // The path must hold at least one point. Starting from 0 means a path that runs wholly below the
  // line gives 0, not a negative height.
  float most = 0;
  const Vec2 from = path.front(), along = (to - from).normalized();
  Vec2 up{-along.y, along.x};
  // The perpendicular points down when the shot goes left: from (3, 0) to (0, 0) the direction is
  // (-1, 0) and up comes out as (0, -1). Turning it over makes a rise count as positive for both
  // facings.
  if (up.y < 0) up = -up;
  for (Vec2 p : path) most = std::max(most, engine::dot(p - from, up));
  return most;
}

// Six guns, two targets and three facings make 36 runs. A failed ASSERT inside one of the
// functions leaves only that function, so the remaining combinations still run.
TEST_F(SpecialGunTest, EachDoesItsOwnJobOnACrateAndOnAHumanThreeUnitsOffFacingEitherWay) {
  struct Case {
    ObjectID id;
    /// Units above the target's middle the gun is held: the launcher's wedge lies below its barrel.
    float above;
    std::function<void(Node& gun, Target& target, bool facingRight)> does;
  };
  const Case cases[] = {
      {ObjectID::GravityGun, 0,
       [this](Node& n, Target& target, bool) {
         auto& g = n.require<GravityGunController>();
         g.Active();
         run(0.5f);
         ASSERT_TRUE(g.IsCarrying()) << "the bolt caught nothing";
         // This refers to the body itself, not to the gun's rigiTarget, so its mass and gravity
         // can still be read after the gun has let go.
         engine::Rigidbody& caught = *g.rigiTarget;
         EXPECT_EQ(caught.gravityScale, 0) << "carried weightless";
         if (!target.human) {
           EXPECT_EQ(caught.mass, Bramwick::BaseObjectController::kLightMass);
         }
         lift(g);
         const float y = caught.node().position().y;
         if (!target.human) {
           EXPECT_GT(y, target.aim.y + 0.5f) << "carried up with the gun";
           run(0.5f);
           EXPECT_NEAR(caught.node().position().y, y, 0.1f) << "it floats there";
           // Turned round, the gun takes it to the point mirrored through its origin.
           const Vec2 from = caught.node().position() - n.position();
           g.Flip();
           run(3);
           EXPECT_LT(engine::distance(caught.node().position() - n.position(), -from), 0.5f);
           // Turning back brings the crate to about the height at which y was taken. Without it
           // the mirrored position could already lie below y, and the fall checked after letting
           // go would prove nothing.
           g.Flip();
           run(2);
         }
         g.Active();  // let go
         EXPECT_FALSE(g.IsCarrying());
         EXPECT_EQ(caught.gravityScale, 1);
         EXPECT_GT(caught.mass, Bramwick::BaseObjectController::kLightMass);
         if (!target.human) {
           run(1);
           EXPECT_LT(caught.node().position().y, y - 0.05f) << "and falls once let go";
         }
       }},
      {ObjectID::Javelin, 0.3f,
       [this](Node& n, Target& target, bool) {
         auto& g = n.require<Bramwick::JavelinController>();
         run(0.2f);
         ASSERT_TRUE(g.trTarget) << "the laser marks nothing";
         EXPECT_TRUE(g.trLaser->activeSelf());
         // The mark is copied before the shot, because the blast may move or break what was marked
         // and the arc is measured against the point aimed at.
         const Vec2 mark = g.trTarget->position();
         g.Active();
         ASSERT_TRUE(g.bulletSpawnTemp);
         engine::Ref<Node> missile = g.bulletSpawnTemp;
         std::vector<Vec2> path;
         // Each position is noted before the frame is stepped, so the first entry is where the
         // missile left. The loop ends when the missile is destroyed or switched off, or after 120
         // frames; the size check below also guards arcOf against an empty path.
         for (int i = 0; i < 120 && missile && missile->activeSelf(); ++i)
           path.push_back(missile->position()), frames(1);
         ASSERT_GT(path.size(), 3u);
         EXPECT_GT(arcOf(path, mark), 0.1f) << "it curves up onto its mark";
         run(0.5f);
         EXPECT_TRUE(target.harmed());
         EXPECT_TRUE(target.moved());
       }},
      {ObjectID::SonicGun, 0,
       [this](Node& n, Target& target, bool facingRight) {
         auto& g = n.require<Bramwick::SonicGunController>();
         g.Active();
         // The counts are read at 0.05, 0.15 and 0.25 s, midway between rings due at 0, 0.1 and
         // 0.2 s, so a frame of rounding does not change them.
         run(0.05f);
         EXPECT_EQ(inFlight(PrefabName::BulletSonicGun), 1);
         run(0.1f);
         EXPECT_EQ(inFlight(PrefabName::BulletSonicGun), 2);
         run(0.1f);
         EXPECT_EQ(inFlight(PrefabName::BulletSonicGun), 3) << "three rings 0.1 s apart";
         if (!target.human) {
           run(0.5f);
           EXPECT_FALSE(target.harmed()) << "rings only throw limbs";
           return;
         }
         // The highest speed over 20 frames is kept, since a limb can be slowed or pulled back by
         // the body soon after the ring hits it. The sign makes away from the gun positive for
         // both facings.
         float push = 0;
         for (int i = 0; i < 20; ++i) {
           frames(1);
           for (auto& part : target.human->bodyParts)
             if (part)
               push = std::max(
                   push, part->node().require<engine::Rigidbody>().velocity().x * (facingRight ? 1 : -1));
         }
         EXPECT_GT(push, 1) << "limbs thrown away from the gun";
         EXPECT_TRUE(target.harmed());
       }},
      {ObjectID::TeslaGun, 0,
       [this](Node& n, Target& target, bool facingRight) {
         auto& g = n.require<Bramwick::TeslaGunController>();
         g.Active();
         // The gun's origin is 3 units from the target's middle, so a bolt that ends on the target
         // reaches a little less or about that. The sign keeps the reach positive when the gun
         // faces left.
         const float reach = (g.BoltEnd() - g.MuzzlePosition()).x * (facingRight ? 1 : -1);
         EXPECT_GT(reach, 2.5f);
         EXPECT_LT(reach, 3.1f) << "the bolt ends where it struck";
         EXPECT_TRUE(target.harmed());
         // No frame runs between the two taps, so any delay between strikes would leave the count
         // at 1. Damage is likewise checked at once, while movement needs the 0.3 s of physics
         // that follow.
         g.Active();  // no cool-down
         EXPECT_EQ(g.Strikes(), 2);
         run(0.3f);
         EXPECT_TRUE(target.moved());
       }},
      {ObjectID::Flamethrowers, 0,
       [this](Node& n, Target& target, bool) {
         auto& flame = n.require<Bramwick::FlameThrower>();
         flame.Active();
         EXPECT_TRUE(flame.GetStateAction(PyxenFramework::ActionObjectType::Active));
         run(1.5f);
         if (target.human) {
           EXPECT_GT(burningLimbs(*target.human), 0) << "the flame sets the human alight";
         } else {
           EXPECT_TRUE(target.harmed()) << "the crate burns";
         }
         flame.Deactive();
         EXPECT_FALSE(flame.IsBurning());
       }},
      {ObjectID::Crossbow, 0,
       [this](Node& n, Target& target, bool facingRight) {
         auto& bow = n.require<Bramwick::CrossbowController>();
         bow.Active();
         frames(2);
         // The size check must come before front(), which needs a bolt in the list.
         const auto bolts = rounds(PrefabName::CrossbowArrow);
         ASSERT_EQ(bolts.size(), 1u) << "the release animation looses one bolt";
         EXPECT_GT(bolts.front()->require<engine::Rigidbody>().velocity().x * (facingRight ? 1 : -1), 5);
         run(1);
         if (target.human) {
           EXPECT_TRUE(target.harmed());
         } else {
           EXPECT_LT(std::abs(bolts.front()->position().x - target.at.x), 0.5f)
               << "the bolt sticks in the crate";
         }
       }},
  };
  enum class Facing { Right, Flipped, LoadedMirrored };
  for (const Case& c : cases)
    for (bool human : {false, true})
      for (Facing facing : {Facing::Right, Facing::Flipped, Facing::LoadedMirrored}) {
        const bool facingRight = facing == Facing::Right;
        SCOPED_TRACE(engine::enumName(c.id) + (human ? " at a human" : " at a crate") +
                     (facingRight                 ? " facing right"
                      : facing == Facing::Flipped ? " flipped"
                                                  : " loaded mirrored"));
        gameplay().ClearEverything();
        frames(2);
        Target target = human ? person(0) : crate(0);
        // The human faces the gun: an arrow in the back is the arrow's own matter.
        if (human && facingRight) {
          // The gun will stand at the left, so the human is turned left to face it. Turning shifts
          // the body, so aim and place are noted again; otherwise the turn itself could count as
          // movement.
          target.human->FlipAllPart(false);
          run(0.5f);
          target.aim = chest(*target.human), target.at = target.human->node().position();
        }
        // With the target's middle at x = 0, a gun facing right stands at -3 and one facing left
        // at 3. The launcher's 0.3 puts that middle at about (3, -0.3) from the gun, a point
        // InWedge accepts, whereas it rejects (3, 0).
        Node& gun = item(c.id, {target.aim.x + (facingRight ? -3.0f : 3.0f), target.aim.y + c.above},
                         facingRight, facing == Facing::LoadedMirrored);
        frames(1);
        c.does(gun, target, facingRight);
      }
}

TEST(GuidedLauncher, ItsLaserMarksOnlyWhatStandsInTheNarrowWedgeAheadOfAndBelowItsBarrel) {
  struct Case {
    Vec2 local;
    bool marked;
  };
  // At 3 units ahead the lower edge lies between 0.89 and 0.91 below the barrel. Exactly level is
  // refused, 0.004 above is accepted and 0.005 above is refused, so one plain range of heights
  // would not pass. Points behind or straight below are refused too.
  const Case cases[] = {{{3, -0.3f}, true},  {{3, -0.89f}, true},  {{3, -0.91f}, false}, {{3, 0}, false},
                        {{3, 0.004f}, true}, {{3, 0.005f}, false}, {{-3, -0.3f}, false}, {{0, -0.1f}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Bramwick::JavelinController::InWedge(c.local), c.marked) << c.local.x << ", " << c.local.y;
}

TEST_F(SpecialGunTest, TheGravityGunGivesBackAllItTookHoweverTheCatchEnds) {
  struct Case {
    const char* how;
    std::function<void(GravityGunController&, Node& crate)> end;
    bool crateStays;
  };
  const Case cases[] = {
      {"the gun is deleted",
       [this](GravityGunController& g, Node&) {
         gameplay().multilObjectSelected = {engine::Ref<Node>(g.node())};
         gameplay().DestroyObjectSelected();
       },
       true},
      {"the map is cleared of the gun", [](GravityGunController& g, Node&) { g.node().setActive(false); },
       true},
      {"another gun takes it over",
       [this](GravityGunController& g, Node& crate) {
         // The second gun hangs 1.5 units over the carried crate and is turned by -90 degrees, so
         // its barrel points down at it.
         Node& other = item(ObjectID::GravityGun, crate.position() + Vec2{0, 1.5f}, true);
         other.setRotation(-90);
         frames(1);
         other.require<GravityGunController>().Active();
         run(0.4f);
         ASSERT_TRUE(other.require<GravityGunController>().IsCarrying());
         EXPECT_FALSE(g.IsCarrying());
         // The second gun lets go as well, so the checks below also cover what it gives back: they
         // would fail if it restored the light mass it found while the first gun was still
         // carrying the crate.
         other.require<GravityGunController>().Active();
       },
       true},
      {"the crate is destroyed", [](GravityGunController&, Node& crate) { crate.destroy(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    gameplay().ClearEverything();
    frames(2);
    Target target = crate(0);
    Node& crateNode = *target.node;
    auto& body = crateNode.require<engine::Rigidbody>();
    // Noted before the catch, because carrying changes the mass. The later comparison is exact:
    // the old value must come back, not one close to it.
    const float mass = body.mass;
    auto& g = item(ObjectID::GravityGun, target.aim - Vec2{3, 0}, true).require<GravityGunController>();
    frames(1);
    g.Active();
    run(0.5f);
    ASSERT_TRUE(g.IsCarrying());
    ASSERT_EQ(body.gravityScale, 0);
    // Lifting the crate off the ground leaves it room to fall, which the last check needs.
    lift(g);
    c.end(g, crateNode);
    frames(2);
    // Once the crate is destroyed, crateNode and body refer to nothing, so this case is checked
    // through the Ref and leaves the loop before either is used.
    if (!c.crateStays) {
      EXPECT_FALSE(target.node);
      if (g.node().activeSelf()) {
        EXPECT_FALSE(g.IsCarrying());
      }
      continue;
    }
    EXPECT_EQ(body.gravityScale, 1);
    EXPECT_EQ(body.mass, mass);
    const float y = crateNode.position().y;
    run(1);
    EXPECT_LT(crateNode.position().y, y - 0.05f) << "it falls again";
  }
}

TEST_F(SpecialGunTest, ATapDuringAPauseStrikesOrFiresItsVolleyOnResume) {
  auto& tesla = item(ObjectID::TeslaGun, {0, 3}, true).require<Bramwick::TeslaGunController>();
  auto& sonic = item(ObjectID::SonicGun, {0, 4}, true).require<Bramwick::SonicGunController>();
  frames(1);
  setPaused(true);
  tesla.Active();
  sonic.Active();
  frames(5);
  EXPECT_EQ(tesla.Strikes(), 0);
  EXPECT_EQ(inFlight(PrefabName::BulletSonicGun), 0);
  setPaused(false);
  // No frame has run since the pause ended, so the strike must happen within the resume itself.
  // The volley is spread over time and is given 0.3 s.
  EXPECT_EQ(tesla.Strikes(), 1);
  run(0.3f);
  EXPECT_EQ(inFlight(PrefabName::BulletSonicGun), 3);
  // Held, the lightning gun strikes once every fire delay of real time, the first at once.
  tesla.HoldActive();
  run(1.02f);
  tesla.StopHoldActive();
  // The first 1 is the strike made on resume, the second the one made as the hold begins, then one
  // for each full delay within a second. A delay of 0.25 s, say, would give 1 + 1 + 4 = 6. The
  // extra 0.02 s of running lets a strike due at exactly 1 s be counted.
  EXPECT_EQ(tesla.Strikes(), 1 + 1 + static_cast<int>(1 / tesla.delaySpawnBullet));
}

TEST_F(SpecialGunTest, DeletingOrClearingAnyMidActionLeavesNothingRunning) {
  const ObjectID ids[] = {ObjectID::GravityGun, ObjectID::Javelin,       ObjectID::SonicGun,
                          ObjectID::TeslaGun,   ObjectID::Flamethrowers, ObjectID::Crossbow};
  for (bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "cleared" : "deleted");
    Target target = crate(0);
    std::vector<engine::Ref<Node>> guns;
    float y = 1;
    for (ObjectID id : ids) {
      // The heights run from 1.5 to 4 in steps of 0.5, so the six guns hang one above another, not
      // in the same spot.
      Node& n = item(id, {-3, y += 0.5f}, true);
      guns.emplace_back(n);
    }
    frames(1);
    for (auto& n : guns) {
      auto& actions = n->require<Bramwick::IBaseActionObject>();
      // Both calls are made so that one-shot actions and hold loops are under way together when
      // the guns go.
      actions.Active();
      actions.HoldActive();
    }
    run(0.15f);  // the volley, the hold loops and the flame are under way
    if (clear) {
      gameplay().ClearEverything();
    } else {
      for (auto& n : guns) {
        gameplay().multilObjectSelected = {n};
        gameplay().DestroyObjectSelected();
      }
    }
    frames(2);
    for (auto& n : guns) EXPECT_FALSE(n);
    // Rounds already loosed may still be flying, so the counts taken after the removal serve as a
    // ceiling rather than zero. A surviving loop that kept firing could push them above it.
    const int rings = inFlight(PrefabName::BulletSonicGun), bolts = inFlight(PrefabName::CrossbowArrow);
    run(2.5f);  // a loop left running would call into a gone gun: a fault fails the test
    EXPECT_LE(inFlight(PrefabName::BulletSonicGun), rings);
    EXPECT_LE(inFlight(PrefabName::CrossbowArrow), bolts);
    // Clearing takes the crate too, so this applies when only the guns were deleted: the crate
    // must have its full weight, whether or not the gravity gun had caught it.
    if (target.node) {
      EXPECT_EQ(target.node->require<engine::Rigidbody>().gravityScale, 1);
    }
    gameplay().ClearEverything();
    frames(2);
  }
}

}  // namespace

namespace {

TEST_F(SpecialGunTest, InAHumansHandsTheFlameSparesItsHolderAndTheCrossbowLoosesABoltEveryTwoSeconds) {
  using PyxenFramework::TeamLivingType;
  // The pair holds references to humans in the map, which the next call clears. Each weapon
  // therefore has its own block, and its names end before the other duel starts. The return type
  // is written out because a braced list alone gives the lambda none to deduce.
  auto duel = [this](ObjectID id) -> std::pair<HumanController&, HumanController&> {
    gameplay().ClearEverything();
    frames(2);
    HumanController& holder = human(0, 0.5f);
    HumanController& enemy = human(1.8f, 0.5f);
    holder.ChangeTeam(TeamLivingType::Red);
    enemy.ChangeTeam(TeamLivingType::Green);
    Node* n = tap(id, {holder.node().position().x, 3.5f});
    if (!n) throw std::runtime_error("nothing was dropped");
    frames(1);
    holder.HoldWeapon(n->require<engine::Rigidbody>());
    run(0.5f);
    return {holder, enemy};
  };
  {
    SCOPED_TRACE("flamethrower");
    auto [holder, enemy] = duel(ObjectID::Flamethrowers);
    ASSERT_TRUE(holder.IsHoldingWeapon());
    auto& flame = holder.holdingWeapon->require<Bramwick::FlameThrower>();
    const auto& layers = flame.fireParticle->collision.layers;
    const std::string own = scene.layers().name(holder.node().layer());
    EXPECT_EQ(std::count(layers.begin(), layers.end(), own), 0) << "the flame passes its holder";
    // An empty list would pass the check above without proving anything, so the flame must still
    // collide with some layer.
    EXPECT_FALSE(layers.empty());
    holder.AutoAttack(true);
    run(2);
    EXPECT_TRUE(flame.IsBurning());
    EXPECT_GT(burningLimbs(enemy), 0);
    // The enemy burnt and dead, with nobody else to fight, it turns back from the burning body rather
    // than walk on into it.
    EXPECT_TRUE(enemy.isDied);
    EXPECT_LT(holder.facingScale(), 0);
    EXPECT_EQ(burningLimbs(holder), 0);
    // Let go, it stays as it was switched; the Active button puts it out.
    holder.DropWeapon();
    // Dropping only ends the hold. The flame is put out by the Deactive call that follows, not by
    // leaving the hand.
    EXPECT_FALSE(flame.isHumanHolding);
    flame.Deactive();
    EXPECT_FALSE(flame.IsBurning());
  }
  {
    SCOPED_TRACE("crossbow");
    auto [holder, enemy] = duel(ObjectID::Crossbow);
    ASSERT_TRUE(holder.IsHoldingWeapon());
    const float health = enemy.Health();
    holder.AutoAttack(true);
    std::vector<double> loosed;
    std::vector<Node*> seen;
    // About 5 s are stepped one frame at a time, so each loosing time is exact to a frame. Bolts
    // are told apart by address, which relies on every shot in this window using a node not yet in
    // seen.
    for (int i = 0; i < static_cast<int>(5 / kFrame); ++i) {
      frames(1);
      for (Node* bolt : rounds(PrefabName::CrossbowArrow))
        if (std::find(seen.begin(), seen.end(), bolt) == seen.end())
          seen.push_back(bolt), loosed.push_back(scene.time().time);
    }
    // Two bolts are the least that give one gap to measure; with fewer, the loop below would check
    // nothing.
    ASSERT_GE(loosed.size(), 2u);
    for (size_t i = 1; i < loosed.size(); ++i)
      EXPECT_NEAR(loosed[i] - loosed[i - 1], 2, 0.1) << "a bolt every 2 s";
    EXPECT_LT(enemy.Health(), health);
    EXPECT_FALSE(holder.isDied);
    // Dropped, it looses no more.
    holder.DropWeapon();
    const size_t before = rounds(PrefabName::CrossbowArrow).size();
    // The wait is longer than the 2 s between bolts, so an attack still running would have loosed
    // another. Older bolts may vanish meanwhile, hence at most the earlier count.
    run(2.5f);
    EXPECT_LE(rounds(PrefabName::CrossbowArrow).size(), before);
  }
}

}  // namespace
