// The creatures and syringes on the real physics: the zombie and the alien bug find a human and hurt it,
// the bug's pin and its clearing, a syringe's needle injecting what it holds, and the pumpkin head
// breaking into its pieces. Deleting anything in the middle of it counts no fault.
#include "characters/pumpkin_head_controller.h"
#include "characters/zombie_man_controller.h"
#include "engine/physics/joints.h"
#include "humans/alien_bug_controller.h"
#include "humans/base_syringe.h"
#include "humans/sandbox_fixture.h"

namespace humans_test {
namespace {

using Bramwick::AlienBugController;
using Bramwick::BaseSyringe;
using PyxenFramework::ActionObjectType;

// Drives creatures and syringes by stepping the simulation and then reading the state they have
// reached. The tests share the fixture's scene and its living list, which some of them fill by
// hand or cut down to one human. Where a contact comes at no fixed moment, a test polls in short
// steps up to a limit and asserts afterwards, so a contact that never comes ends in a failed check
// and not a hang. Lost health and wounds are measured apart, because a bite can leave a wound
// without costing health.
class Creatures : public BodySandboxTest {
 protected:
  float hurt(HumanController& h) { return h.maxHealth - h.Health(); }
  int wounds(HumanController& h) {
    int n = 0;
    for (auto& p : h.bodyParts) n += p->cntPosBleeding;
    return n;
  }
};

TEST_F(Creatures, TheZombieLandsHuntsAndBitesAHuman) {
  HumanController& victim = standingHuman(ObjectID::TomatoMan2, 1.2f);
  // The cast is unchecked: it relies on the ZombieMan template carrying this controller.
  auto& zombie = static_cast<Bramwick::ZombieManController&>(standingHuman(ObjectID::ZombieMan, 0, 1));
  run(0.5f);
  EXPECT_TRUE(limb(zombie, "Head").GetStateAction(ActionObjectType::AutoAttack));  // it set off by itself
  // It shoves the human along and bites when its mouth gets there; one bite in seven or so also hurts.
  for (int i = 0; i < 120 && hurt(victim) == 0; ++i) run(0.5f);
  EXPECT_GT(wounds(victim), 0) << "the zombie's mouth reached the human";
  EXPECT_GT(hurt(victim), 0);
  // The zombie goes while its victim still stands, and the run afterwards steps the scene without
  // either of them.
  zombie.node().destroy();
  victim.node().destroy();
  run(1);
}

TEST_F(Creatures, TheBugStartsHuntingOnItsFirstTouchLeapsAndBites) {
  HumanController& victim = standingHuman(ObjectID::TomatoMan2, 1);
  engine::Node& bugNode = item(ObjectID::AlienBug, {-0.5f, 0.3f});
  auto& bug = bugNode.require<AlienBugController>();
  // The bug is made by item, so the test enters it in the living list itself.
  sandbox->living.push_back(&bugNode);
  run(1);
  EXPECT_TRUE(bug.GetStateAction(ActionObjectType::AutoAttack));
  EXPECT_GT(bug.totalLegTrigger, 0);
  // Stops at the first wound, after at most 60 x 0.5 = 30 of run time. The health check below
  // therefore needs that wounding bite to hurt as well.
  for (int i = 0; i < 60 && wounds(victim) == 0; ++i) run(0.5f);
  EXPECT_GT(wounds(victim), 0);
  EXPECT_GT(hurt(victim), 0);
  EXPECT_FALSE(bug.isDied);

  // A wound kills it; a sword's damage alone does not.
  bug.TakeDamage(50, bugNode.position(), PyxenFramework::SourceTakeDamage::Trigger);
  EXPECT_FALSE(bug.isDied);
  bug.BleedingEffect(bugNode.position(), 3, 0.6f);
  EXPECT_TRUE(bug.isDied);
  EXPECT_EQ(bugNode.layer(), scene.layers().require("TriggerGround"));
  bugNode.destroy();
  run(1);
}

TEST_F(Creatures, TheBugKeepsOnePinAndItsClearingRemovesIt) {
  engine::Node& bugNode = item(ObjectID::AlienBug, {0, 0.3f});
  auto& bug = bugNode.require<AlienBugController>();
  run(0.5f);
  auto pins = [&] {
    int n = 0;
    // A joint marked for destruction can still be listed, so it is left out; this lets the count
    // be right straight after Clear, with no step between.
    for (auto* j : bugNode.getAll<engine::FixedJoint>()) n += !j->destroying();
    return n;
  };
  bug.Pin(true);
  // The second call must find the first pin and add no other.
  bug.Pin(true);
  EXPECT_EQ(pins(), 1);
  EXPECT_FLOAT_EQ(bug.mAnimator->speed, 0);
  bug.Clear();
  EXPECT_EQ(pins(), 0);
  EXPECT_FALSE(bug.GetStateAction(ActionObjectType::Freeze));
  EXPECT_FLOAT_EQ(bug.mAnimator->speed, 1);
}

TEST_F(Creatures, ASyringeStuckInALimbInjectsWhatItHolds) {
  struct Case {
    ObjectID syringe;
    bool dies;
  };
  float x = -4;
  for (Case c : {Case{ObjectID::SyringeDead, true}, Case{ObjectID::SyringeAcid, true},
                 Case{ObjectID::SyringeZombie, false}}) {
    SCOPED_TRACE(engine::enumName(c.syringe));
    // Puts the humans at x = -1, 2 and 5, since those of earlier rounds are not destroyed and
    // would otherwise stand in the way.
    x += 3;
    HumanController& h = standingHuman(ObjectID::TomatoMan2, x, static_cast<int>(x + 5));
    run(1);
    // Needle first onto the shoulder, as a throw brings it.
    engine::Node& s = item(c.syringe, limb(h, "UpperBody").node().position() + Vec2{0.3f, 0});
    auto& syringe = s.require<BaseSyringe>();
    // Leaves this round's human as the sole entry, so the ones from earlier rounds are no longer
    // listed.
    sandbox->living.clear();
    sandbox->living.push_back(&h.node());
    syringe.Active();
    // Steps finely, for 50 x 0.02 = 1 at most, and stops once the needle has made a slider joint.
    for (int i = 0; i < 50 && syringe.dictSliderJoints.empty(); ++i) run(0.02f);
    EXPECT_TRUE(syringe.isPierce);
    EXPECT_FALSE(syringe.IsHumanCanHold());
    run(1);
    EXPECT_EQ(h.isDied, c.dies);
    if (c.syringe == ObjectID::SyringeZombie) {
      // Either sign is enough: a wound anywhere on the body or a changed pixel on the head.
      EXPECT_GT(wounds(h) + changedPixels(limb(h, "Head")), 0);
    }
    s.destroy();
    run(0.5f);
  }
}

TEST_F(Creatures, TheReviveSyringeRaisesADeadHuman) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  run(1);
  h.Dead();
  run(3);
  engine::Node& s = item(ObjectID::SyringeRevive, limb(h, "UpperBody").node().position() + Vec2{0, 0.5f});
  auto& syringe = s.require<BaseSyringe>();
  syringe.Active();
  for (int i = 0; i < 50 && !syringe.isPierce; ++i) run(0.02f);
  // Checked with no further run, so the revival has to come with the piercing itself; getting up
  // is given the long run below.
  EXPECT_FALSE(h.isDied);
  run(20);
  EXPECT_TRUE(upright(h));
}

TEST_F(Creatures, APumpkinHeadBreaksIntoItsPiecesOnAHitOfItsHealth) {
  engine::Node& p = item(ObjectID::PumpkinHaloween, {0, 0.3f});
  auto& pumpkin = p.require<Bramwick::PumpkinHeadController>();
  run(0.5f);
  pumpkin.Active();
  const float x = p.position().x;
  run(2);
  EXPECT_NE(p.position().x, x);  // it shuffles along while it touches the ground
  pumpkin.TakeDamage(pumpkin.maxHealth - 1, p.position(), PyxenFramework::SourceTakeDamage::Bullet);
  EXPECT_FALSE(p.destroying());
  pumpkin.TakeDamage(1, p.position(), PyxenFramework::SourceTakeDamage::Bullet);
  // The hits add up to maxHealth - 1, maxHealth and maxHealth + 1. This last one lands on a
  // pumpkin already breaking, and the count of four below shows that it brings out no second set
  // of pieces.
  pumpkin.TakeDamage(1, p.position(), PyxenFramework::SourceTakeDamage::Bullet);
  EXPECT_TRUE(p.destroying());
  run(0.1f);
  int pieces = 0;
  // The pieces are looked for among the scene's roots, as they have to outlive the pumpkin's node.
  for (const auto& root : scene.roots()) pieces += root->name().starts_with("piece");
  EXPECT_EQ(pieces, 4);
}

}  // namespace
TEST_F(Creatures, AResizedSyringeKeepsItsNeedleRangeToTheSizeItTakes) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  run(1);
  engine::Node& s = item(ObjectID::SyringeDead, limb(h, "UpperBody").node().position() + Vec2{0.3f, 0});
  auto& syringe = s.require<BaseSyringe>();
  sandbox->living.clear();
  sandbox->living.push_back(&h.node());
  syringe.Active();
  for (int i = 0; i < 50 && syringe.dictSliderJoints.empty(); ++i) run(0.02f);
  // Must end the test here, because the next line dereferences begin(), which is undefined on an
  // empty map.
  ASSERT_FALSE(syringe.dictSliderJoints.empty());
  engine::SliderJoint& joint = *syringe.dictSliderJoints.begin()->second;
  // A request of 10 is held to 5 and one of 0.1 raised to 0.3. Both go to the same joint in turn,
  // and the second expects the limits times 0.3, not times 5 x 0.3 = 1.5.
  for (auto [asked, taken] : {std::pair{10.0f, 5.0f}, {0.1f, 0.3f}}) {
    SCOPED_TRACE(asked);
    syringe.Resize(asked);
    EXPECT_NEAR(joint.lowerTranslation, syringe.minLimitSlider * taken, 1e-5f);
    EXPECT_NEAR(joint.upperTranslation, syringe.maxLimitSlider * taken, 1e-5f);
  }
}

}  // namespace humans_test
