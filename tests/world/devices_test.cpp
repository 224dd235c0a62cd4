// The machines and hazards in the game as it starts, on the real physics with the shipped templates:
// each does its job on a crate or a human, and survives being saved, loaded and deleted, also while it
// acts on something.
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "engine/effects/particle_system.h"
#include "engine/physics/forces.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "world/devices/conveyor_belt_controller.h"
#include "world/devices/gate_teleport_controller.h"
#include "world/devices/hydraulic_ladder_controller.h"
#include "world/devices/jetengine_controller.h"
#include "world/devices/spring_table_controller.h"
#include "world/hazards/tesla_coil_controller.h"
#include "world/hazards/trap_controller.h"

namespace sandbox_testing {
namespace {

using namespace Bramwick;
using engine::Vec2;
using PyxenFramework::ActionObjectType;

// Fixture for the machine tests. Each test starts from enter(1) and finds the ground itself with
// groundAt, so positions are given relative to the floor, not as fixed heights.
class Devices : public SandboxTest {
 protected:
  void SetUp() override { enter(1); }

  /// A tap of the item at a point, then time to settle.
  engine::Node& drop(ObjectID id, Vec2 at, float settle = 0.8f) {
    engine::Node* n = tap(id, at);
    EXPECT_TRUE(n) << engine::enumName(id);
    run(settle);
    return *n;
  }
  /// The height of the map's ground under x: where a ray down from high above meets it.
  float groundAt(float x) {
    // The ray runs from y = 10 down to y = -10 and the mask limits it to ground, so items already
    // dropped at x do not raise the result. A miss reads as 0, the same as ground at height 0.
    auto hit = scene.physics().raycast({x, 10}, {0, -1}, 20, PyxenFramework::LayermaskConfig::maskGround);
    return hit ? hit.point.y : 0;
  }
  // Tests switch, pin, flip and resize machines through this shared interface and fetch the
  // concrete controller just for the state they inspect.
  static IBaseActionObject& act(engine::Node& n) { return n.require<IBaseActionObject>(); }
  static engine::Rigidbody& body(engine::Node& n) { return n.require<engine::Rigidbody>(); }
  HumanController& human(Vec2 at) {
    engine::Node& n = drop(ObjectID::TomatoMan2, at, 1.5f);
    return n.require<HumanController>();
  }
  static bool whole(HumanController& h) {
    // A part that no longer exists counts as lost just like one marked broken, so a limb that was
    // removed outright is noticed too.
    for (auto& part : h.bodyParts)
      if (!part || part->isBreaked) return false;
    return true;
  }
  /// Saves the sandbox into a slot, clears it and loads the slot back.
  void saveClearLoad() {
    // A failed ASSERT leaves this helper alone, and the calling test runs on. Node references
    // taken before the call are stale afterwards, because the map is cleared and rebuilt; look the
    // machines up again with registered().
    ASSERT_TRUE(gameplay().SavecurrentMap(7));
    gameplay().ClearEverything();
    frames(2);
    ASSERT_TRUE(gameplay().LoadMap(7));
    frames(2);
  }
  // Gives the first listed object with this id, or null if there is none, so it suits maps that
  // hold one of a kind. The get before the require skips entries that carry no IGeneralObject.
  engine::Node* registered(ObjectID id) {
    for (const auto& e : gameplay().allObjects.existing())
      if (e.object && e.object->get<IGeneralObject>() &&
          e.object->require<IGeneralObject>().GetObjectId() == id)
        return e.object.get();
    return nullptr;
  }
};

// ---- conveyor belt

TEST_F(Devices, TheBeltCarriesACrateTheWayItFacesAndStopsWhenPinned) {
  const float g = groundAt(0);
  engine::Node& belt = drop(ObjectID::ConveyorBelt, {0, g + 0.2f});
  // The crate starts left of the belt's middle, which leaves it room to travel right for the whole
  // 0.8 s. Moving more than 0.6 in that time means an average above 0.75 units a second.
  engine::Node& crate = drop(ObjectID::BrickCube, {-0.4f, g + 0.6f});
  const float x0 = crate.position().x;
  act(belt).Active();
  run(0.8f);
  EXPECT_GT(crate.position().x - x0, 0.6f) << "carried right";
  auto& controller = belt.require<ConveyorBeltController>();
  const float wheel = belt.require("mainWheel").child(0).localRotation();
  EXPECT_NE(wheel, 0) << "the wheels turn while it runs";

  act(belt).Flip();  // carries the other way at once
  // Measured afresh at the flip, so the earlier ride to the right does not count. The limit is a
  // little looser than before because the crate may still be moving right at this moment.
  const float x1 = crate.position().x;
  run(0.8f);
  EXPECT_LT(crate.position().x - x1, -0.5f);

  act(belt).Pin(true);
  EXPECT_FALSE(controller.IsRunning());
  // Lets the crate lose its remaining speed before x2 is taken; otherwise its coasting would look
  // like a belt that still runs.
  run(0.3f);
  const float x2 = crate.position().x;
  run(0.6f);
  EXPECT_NEAR(crate.position().x, x2, 0.05f) << "a pinned belt stands still";
  act(belt).Pin(false);
  EXPECT_TRUE(controller.IsRunning()) << "let go, it runs again";
  // From here the order is off, pinned, on, let go. It shows that the belt remembers being
  // switched on while pinned and needs both conditions, on and not pinned, to run.
  act(belt).Deactive();
  act(belt).Pin(true);
  act(belt).Active();
  EXPECT_FALSE(controller.IsRunning()) << "switched on while pinned, it waits";
  act(belt).Pin(false);
  EXPECT_TRUE(controller.IsRunning());
}

// ---- teleport gates

class Gates : public Devices {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since groundAt needs a map to cast its ray against.
    Devices::SetUp();
    g = groundAt(0);
    pair = &drop(ObjectID::PairGateTeleport, {0, g + 0.7f}, 1);
    auto& holder = pair->require<PairGateTeleportController>();
    blue = holder.gateBlue.get();
    red = holder.gateRed.get();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may use both gates
    // without checking them. The pointers own nothing and go stale once a test destroys a gate.
    ASSERT_TRUE(blue && red);
  }
  float g = 0;
  engine::Node* pair = nullptr;
  GateTeleportController* blue = nullptr;
  GateTeleportController* red = nullptr;
};

TEST_F(Gates, AHumanWalkingIntoOneGateComesOutOfTheOtherWholeUnhurtAndGoesOn) {
  const float blueX = blue->node().position().x, redX = red->node().position().x;
  HumanController& h = human({blueX - 0.8f, g + 1});
  const float health = h.Health();
  h.node().require<IBaseActionObject>().RunAnimWalk(true);
  float farthest = -100;
  // Stepping one frame at a time stops the loop on the frame the human gets past the red gate,
  // while the exclusion checked below is still fresh. The 300 frames bound the wait if it never
  // arrives.
  for (int i = 0; i < 300 && farthest < redX; ++i) {
    frames(1);
    farthest = std::max(farthest, h.node().position().x);
  }
  ASSERT_GT(h.node().position().x, redX) << "came out beyond the red gate";
  // The gate of arrival ignores the body for a while; without that, appearing inside its trigger
  // would send the human straight back.
  EXPECT_TRUE(red->IsExcluded(h.node().require<engine::Rigidbody>()));
  EXPECT_TRUE(whole(h));
  run(1);
  EXPECT_TRUE(whole(h));
  EXPECT_FALSE(h.isDied);
  EXPECT_GE(h.Health(), health * 0.95f) << "the trip does not hurt";
  EXPECT_GT(h.node().position().x, redX + 0.3f) << "and it walks on the way it went";
  // With the second already run this makes 3.5 s since the arrival, past the 3 s for which a human
  // is ignored.
  run(2.5f);
  EXPECT_TRUE(red->excludeTransports.empty()) << "released after 3 s";
}

TEST_F(Gates, ADroppedCrateComesOutAtRestAtTheFarSideAndIsIgnoredForASecond) {
  // Slightly right of the gate's middle, so the side of entry is clear and the exit point can be
  // predicted: in on the right half, out at the other gate's left point.
  const Vec2 top = blue->node().position() + Vec2{0.1f, 1.0f};
  engine::Node& crate = drop(ObjectID::BrickCube, top, 0);
  // The drop used no settling time so that this loop can catch the very frame of arrival, before
  // the crate falls away from the exit point.
  for (int i = 0; i < 90 && !red->IsExcluded(body(crate)); ++i) frames(1);
  ASSERT_TRUE(red->IsExcluded(body(crate)));
  EXPECT_NEAR(crate.position().x, red->trPointLeft->position().x, 0.05f) << "entered nearer the right side";
  run(1.1f);
  EXPECT_FALSE(red->IsExcluded(body(crate)));
}

TEST_F(Gates, AReleaseDueForADeletedBodyFreesTheStoredListAndADisabledGateForgets) {
  // Deleted while the gate it came out of still ignores it: the release reads nothing of it.
  engine::Node& crate = drop(ObjectID::BrickCube, blue->node().position() + Vec2{0.1f, 1.0f}, 0);
  for (int i = 0; i < 90 && red->excludeTransports.empty(); ++i) frames(1);
  ASSERT_EQ(red->excludeTransports.size(), 1u);
  // Taken off the gameplay list before it is destroyed, so the list keeps no entry for a dead
  // node.
  gameplay().RemoveObjectToList(crate);
  crate.destroy();
  // Longer than the one second a crate is ignored, so the release comes due after the crate is
  // gone and must still clear both containers.
  run(1.2f);
  EXPECT_TRUE(red->excludeTransports.empty());
  EXPECT_TRUE(red->tweenPauseTriggerGate.empty());

  engine::Node& again = drop(ObjectID::BrickCube, blue->node().position() + Vec2{0.1f, 1.0f}, 0);
  for (int i = 0; i < 90 && red->excludeTransports.empty(); ++i) frames(1);
  ASSERT_FALSE(red->excludeTransports.empty());
  // The checks follow with no frame between, so disabling the gate has to empty both containers at
  // once and not wait for the timer.
  red->node().setActive(false);
  EXPECT_TRUE(red->excludeTransports.empty());
  EXPECT_TRUE(red->tweenPauseTriggerGate.empty());
  red->node().setActive(true);
  // Runs past the moment the cancelled release would have come due, with the gate enabled again.
  // Nothing is asserted; getting through is the test.
  run(1.2f);
  (void)again;
}

TEST_F(Gates, AGateWhosePartnerIsGoneLetsAllPassAndTheLastOneTakesThePairAway) {
  // Held by handle: the pair may be gone by the end.
  const engine::Ref<engine::Node> pairRef(pair);
  red->node().destroy();
  frames(2);
  EXPECT_TRUE(gameplay().allObjects.contains(pairRef)) << "one gate left: the pair stays";
  engine::Node& crate = drop(ObjectID::BrickCube, blue->node().position() + Vec2{0, 1.0f}, 1.2f);
  // The gates stand well over 0.3 apart, so a crate this close to the blue one cannot have been
  // sent across.
  EXPECT_NEAR(crate.position().x, blue->node().position().x, 0.3f) << "an inert gate sends nothing";
  blue->node().destroy();
  frames(2);
  EXPECT_FALSE(gameplay().allObjects.contains(pairRef));
  // Either state of the handle is accepted: already cleared, or still pointing at a node marked
  // for destruction.
  EXPECT_TRUE(!pairRef || pairRef->destroying());
}

// ---- scissor lift, spring table, jet engine

TEST_F(Devices, TheLiftRaisesACrateAndReversesFromWhereItIs) {
  const float g = groundAt(0);
  engine::Node& lift = drop(ObjectID::HydraulicLadder, {0, g + 0.1f});
  auto& ladder = lift.require<HydraulicLadderController>();
  EXPECT_NEAR(ladder.Height(), ladder.minHeight, 1e-4f);
  engine::Node& crate = drop(ObjectID::BrickCube, {0, lift.position().y + ladder.minHeight + 0.4f}, 1);
  const float y0 = crate.position().y;
  act(lift).Active();
  run(1);
  const float mid = ladder.Height();
  // One second at kSpeed, 0.4, should add 0.4 to the minimum height.
  EXPECT_NEAR(mid, ladder.minHeight + HydraulicLadderController::kSpeed, 0.05f) << "0.4 units a second";
  act(lift).Deactive();
  run(0.5f);
  // Half a second at the same speed takes off 0.2. A lift that jumped to an end before turning
  // would miss this by far more than the tolerance.
  EXPECT_NEAR(ladder.Height(), mid - 0.2f, 0.05f) << "back down from where it was";
  act(lift).Active();
  // The lift is now about 0.2 above its minimum and 3 s can add 1.2, so it gets to the top as long
  // as the whole travel is no more than about 1.4.
  run(3);
  EXPECT_NEAR(ladder.Height(), ladder.maxHeight, 1e-3f);
  EXPECT_GT(crate.position().y - y0, 0.75f) << "the crate went up with the deck";
  // Pinned before it is switched off, so the order to go down arrives while it may not move.
  // Letting go below must then start that descent: 0.5 s gives about 0.2, and more than 0.1 is
  // asked for.
  act(lift).Pin(true);
  act(lift).Deactive();
  run(0.5f);
  EXPECT_NEAR(ladder.Height(), ladder.maxHeight, 1e-3f) << "pinned, it holds where it is";
  act(lift).Pin(false);
  run(0.5f);
  EXPECT_LT(ladder.Height(), ladder.maxHeight - 0.1f);
}

TEST_F(Devices, TheSpringTableThrowsWhatLandsOnItBackUp) {
  const float g = groundAt(0);
  engine::Node& table = drop(ObjectID::SpringTable, {0, g + 0.1f});
  const float top = table.require("roof").position().y + 0.04f;
  engine::Node& crate = drop(ObjectID::BrickCube, {0, top + 1.2f}, 0);
  // Both start beyond any real height so the first sample replaces them. If the crate never rises,
  // highest stays at -100 and the final difference fails the test.
  float lowest = 100, highest = -100;
  bool landed = false;
  for (int i = 0; i < 200; ++i) {
    frames(1);
    const float y = crate.position().y;
    // Landing is judged by height: the crate's centre within 0.3 of the table top. Samples from
    // the fall before that are left out, or the drop height would pass for a bounce.
    if (!landed && y < top + 0.3f) landed = true;
    if (landed) {
      lowest = std::min(lowest, y);
      // lowest is updated first, so y can exceed it just on the way up. With lowest at 1.0, a
      // sample of 1.005 is ignored as jitter, while 1.4 counts and gives a throw of 0.4.
      if (y > lowest + 0.01f) highest = std::max(highest, y);
    }
  }
  ASSERT_TRUE(landed);
  EXPECT_GT(highest - lowest, 0.3f) << "thrown back up, not stopped dead";
  auto& spring = table.require<SpringTableController>();
  act(table).Resize(2);
  // Resizing scales the spring's travel from the stored default, not from the current limit: a
  // default of -0.2 becomes -0.4 at size 2. The upper limit is zero, so it stays put.
  EXPECT_FLOAT_EQ(spring.sliderJointSpring->lowerTranslation, 2 * spring.defLowerLimit);
  EXPECT_FLOAT_EQ(spring.sliderJointSpring->upperTranslation, 0);
}

TEST_F(Devices, TheJetEnginePushesAlongItsUpAxisWhileItRuns) {
  const float g = groundAt(0);
  engine::Node& jet = drop(ObjectID::Jetengine, {0, g + 0.3f});
  engine::Node& flame = jet.require("engineEffect");
  EXPECT_FALSE(flame.activeSelf());
  const float y0 = jet.position().y;
  act(jet).Active();
  EXPECT_TRUE(flame.activeSelf());
  run(0.5f);
  // From rest, one unit in half a second takes a net acceleration of at least 8 units a second
  // squared, so a weak nudge or a hop does not pass.
  EXPECT_GT(jet.position().y - y0, 1.0f);
  act(jet).Deactive();
  EXPECT_FALSE(flame.activeSelf());
  // Hiding the flame is not enough: a force left on the component would go on pushing the
  // switched-off engine.
  EXPECT_EQ(jet.require<engine::ConstantForce>().relativeForce, Vec2{});
}

// ---- hazards

TEST_F(Devices, TheCoilStrikesMetalAndFleshInReachAndNeverWood) {
  const float g = groundAt(0);
  engine::Node& coil = drop(ObjectID::TeslaCoil, {0, g + 0.5f});
  auto& tesla = coil.require<TeslaCoilController>();
  // The wooden man stands nearer, at 1.2, than the robot will at 1.4. A coil that took the closest
  // body whatever its material would pick the wrong one.
  drop(ObjectID::WoodMan, {-1.2f, g + 1}, 1.5f);
  act(coil).Active();
  EXPECT_FALSE(tesla.FindTarget()) << "wood is never struck";
  engine::Node& robot = drop(ObjectID::MetalMan, {1.4f, g + 1}, 0.5f);
  auto target = tesla.FindTarget();
  ASSERT_TRUE(target);
  // The collider found may sit on a limb, so the target can be any node beneath the robot or the
  // robot itself.
  EXPECT_TRUE(target->object->isChildOf(robot) || target->object.get() == &robot);

  HumanController& h = human({-1.0f, g + 1});
  // With the robot gone, the human is what remains for the coil to strike. Health is read after
  // this, so the loss measured belongs to the two seconds that follow.
  robot.destroy();
  frames(2);
  const float health = h.Health();
  run(2);
  EXPECT_LT(h.Health(), health) << "the bolts hurt";
  act(coil).Deactive();
  EXPECT_FALSE(coil.require("lightningStrike").activeSelf());
  EXPECT_FALSE(coil.require("ElectricSpark").activeSelf());
}

TEST_F(Devices, TheCoilReachesTwiceAsFarWhenTwiceTheSize) {
  const float g = groundAt(0);
  engine::Node& coil = drop(ObjectID::TeslaCoil, {0, g + 0.5f});
  auto& tesla = coil.require<TeslaCoilController>();
  // One and a half times the radius lies outside the normal reach and inside the doubled one. The
  // coil need not be switched on, as FindTarget is asked directly.
  drop(ObjectID::MetalMan, {tesla.radiusAttack * 1.5f, g + 1}, 1);
  EXPECT_FALSE(tesla.FindTarget());
  act(coil).Resize(2);
  run(0.5f);
  EXPECT_TRUE(tesla.FindTarget());
}

TEST_F(Devices, TheTrapSnapsOnAHardLandingAndHurtsEachBodyOncePerSnap) {
  const float g = groundAt(0);
  engine::Node& trap = drop(ObjectID::Trap, {0, g + 0.1f});
  auto& jaws = trap.require<TrapController>();
  EXPECT_FALSE(act(trap).GetStateAction(ActionObjectType::Active)) << "its own landing is too light";
  // No settling time, so the full health is read before the human lands on the trap.
  engine::Node& n = drop(ObjectID::TomatoMan2, {0, g + 1.4f}, 0);
  HumanController& h = n.require<HumanController>();
  const float full = h.Health();
  run(1.5f);
  EXPECT_TRUE(act(trap).GetStateAction(ActionObjectType::Active)) << "a human landing on it snaps it";
  EXPECT_FALSE(jaws.isActiving) << "the spikes are armed only during the snap";
  const float afterFirst = h.Health();
  EXPECT_LT(afterFirst, full) << "the spikes hurt";
  const size_t caught = jaws.listObjectTakedamage.size();
  EXPECT_GE(caught, 1u);
  // A set drops repeats, so equal sizes mean no body is listed twice: three entries with one
  // repeated would leave a set of two.
  EXPECT_EQ(std::unordered_set<engine::Ref<engine::Node>>(jaws.listObjectTakedamage.begin(),
                                                          jaws.listObjectTakedamage.end())
                .size(),
            caught)
      << "each body once per snap";
  // Opening the trap also forgets whom it hurt, which lets the next snap hurt the same bodies
  // again.
  act(trap).Deactive();
  EXPECT_TRUE(jaws.listObjectTakedamage.empty());
  // The first human is removed before the second drop so that it does not lie in the opened jaws.
  // Neither n nor h may be used after this.
  gameplay().multilObjectSelected = {engine::Ref<engine::Node>(&n)};
  gameplay().DestroyObjectSelected();
  run(0.6f);
  EXPECT_FALSE(act(trap).GetStateAction(ActionObjectType::Active));
  // Aimed at where the trap is now, as the first landing may have shifted it.
  HumanController& next =
      drop(ObjectID::TomatoMan2, {trap.position().x, g + 1.4f}, 1.5f).require<HumanController>();
  EXPECT_TRUE(act(trap).GetStateAction(ActionObjectType::Active)) << "opened, it snaps again";
  EXPECT_LT(next.Health(), full);
}

// ---- save, load and deletion of every machine

TEST_F(Devices, EveryMachineComesBackFromASavedMapRunningAsItWas) {
  const float g = groundAt(0);
  engine::Node& belt = drop(ObjectID::ConveyorBelt, {-5, g + 0.2f}, 0.3f);
  engine::Node& lift = drop(ObjectID::HydraulicLadder, {-2.5f, g + 0.1f}, 0.3f);
  engine::Node& coil = drop(ObjectID::TeslaCoil, {2.5f, g + 0.5f}, 0.3f);
  engine::Node& trap = drop(ObjectID::Trap, {4.5f, g + 0.1f}, 0.3f);
  engine::Node& pair = drop(ObjectID::PairGateTeleport, {0, g + 0.7f}, 0.3f);
  drop(ObjectID::SpringTable, {6.5f, g + 0.1f}, 0.3f);
  drop(ObjectID::Jetengine, {8, g + 0.3f}, 0.3f);
  for (engine::Node* n : {&belt, &lift, &coil, &trap}) act(*n).Active();
  // Pinning one gate and not its partner shows whether the state is saved for each gate by itself
  // or for the pair as a whole.
  pair.require<PairGateTeleportController>().gateBlue->Pin(true);  // a child of the pair, pinned alone
  run(0.5f);
  // Counted just before saving, to be compared after loading: a lost or doubled object changes the
  // number.
  const size_t count = gameplay().allObjects.existing().size();
  saveClearLoad();
  EXPECT_EQ(gameplay().allObjects.existing().size(), count);
  engine::Node* belt2 = registered(ObjectID::ConveyorBelt);
  engine::Node* lift2 = registered(ObjectID::HydraulicLadder);
  engine::Node* coil2 = registered(ObjectID::TeslaCoil);
  ASSERT_TRUE(belt2 && lift2 && coil2);
  EXPECT_TRUE(belt2->require<ConveyorBeltController>().IsRunning());
  EXPECT_TRUE(coil2->require<TeslaCoilController>().corouAutoAttack);
  run(1);
  auto& ladder = lift2->require<HydraulicLadderController>();
  // One second of rising gives about 0.4, so 0.2 leaves a margin even for a lift that starts again
  // from the bottom.
  EXPECT_GT(ladder.Height(), ladder.minHeight + 0.2f) << "rising again";
  bool gates = false;
  for (const auto& e : gameplay().allObjects.existing())
    if (e.object && e.object->get<PairGateTeleportController>()) {
      auto& holder = e.object->require<PairGateTeleportController>();
      // Stays false if no pair was loaded, if a gate is missing, or if both were put on nearly the
      // same spot; the check after the loop then fails.
      gates = holder.gateBlue && holder.gateRed &&
              std::abs(holder.gateBlue->node().position().x - holder.gateRed->node().position().x) > 2;
      if (!gates) continue;
      EXPECT_TRUE(holder.gateBlue->GetStateAction(ActionObjectType::Freeze));
      // The state flag and the joint are checked separately, since a gate could be marked frozen
      // and yet have nothing holding it in place.
      EXPECT_TRUE(holder.gateBlue->fixedJointPin) << "the pinned gate comes back pinned";
      EXPECT_FALSE(holder.gateRed->GetStateAction(ActionObjectType::Freeze));
      EXPECT_FALSE(holder.gateRed->fixedJointPin);
    }
  EXPECT_TRUE(gates) << "both gates back, apart as they stood";
}

TEST_F(Devices, DeletingAMachineWhileItActsOnSomethingFaultsNothing) {
  const float g = groundAt(0);
  // Both points are offsets from the ground at x = 0. The victim's is chosen to bring a human onto
  // the machine or within its reach.
  struct Case {
    ObjectID id;
    Vec2 at;
    Vec2 victim;
  };
  for (Case c :
       {Case{ObjectID::ConveyorBelt, {0, 0.2f}, {0, 0.6f}}, Case{ObjectID::TeslaCoil, {0, 0.5f}, {-0.8f, 1}},
        Case{ObjectID::Trap, {0, 0.1f}, {0, 1.3f}}, Case{ObjectID::HydraulicLadder, {0, 0.1f}, {0, 1}},
        Case{ObjectID::SpringTable, {0, 0.1f}, {0, 1.2f}}, Case{ObjectID::Jetengine, {0, 0.3f}, {0.6f, 1}},
        Case{ObjectID::PairGateTeleport, {0, 0.7f}, {-1.2f, 2}}}) {
    // Names the machine in any failure message, as all cases share the same lines.
    SCOPED_TRACE(engine::enumName(c.id));
    engine::Node& machine = drop(c.id, c.at + Vec2{0, g}, 0.3f);
    // Asked for with get because a machine's root may lack the interface; the gates, for one, are
    // children of their pair.
    if (auto* a = machine.get<IBaseActionObject>()) a->Active();
    // A short settling time, so that the deletion falls while the machine and the human may still
    // be in contact.
    engine::Node& victim = drop(ObjectID::TomatoMan2, c.victim + Vec2{0, g}, 0.6f);
    gameplay().multilObjectSelected = {engine::Ref<engine::Node>(&machine)};
    gameplay().DestroyObjectSelected();
    // A second of play with the machine gone and the human still there, where a leftover timer or
    // contact would show itself. The human is deleted afterwards, so its own removal is also tried
    // without the machine.
    run(1);
    gameplay().multilObjectSelected = {engine::Ref<engine::Node>(&victim)};
    gameplay().DestroyObjectSelected();
    frames(2);
  }
}

}  // namespace
}  // namespace sandbox_testing
