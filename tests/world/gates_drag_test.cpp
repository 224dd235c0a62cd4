// The teleport gates with the player's finger on what goes through: a human or a vehicle dragged into one
// gate comes out of the other whole, the finger letting go, rather than torn between the finger and the
// far gate.
#include <gtest/gtest.h>

#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/gameplay_input_fixture.h"
#include "world/devices/gate_teleport_controller.h"
#include "world/vehicles/vehicle_part.h"

namespace {

using Bramwick::GateTeleportController;
using Bramwick::HumanController;
using engine::Vec2;
using PyxenFramework::ObjectID;

class GatesUnderTheFinger : public testing_support::SandboxInputTest {
 protected:
  void SetUp() override {
    SandboxInputTest::SetUp();
    engine::Node& pair = spawn(ObjectID::PairGateTeleport, {0, 0.7f});
    frames(2);
    auto& holder = pair.require<Bramwick::PairGateTeleportController>();
    ASSERT_TRUE(holder.gateBlue && holder.gateRed);
    blue = holder.gateBlue.get();
    red = holder.gateRed.get();
  }
  /// Grabs `part` and drags it from where it is to just past the blue gate's middle, slowly, then holds.
  void dragIntoBlue(engine::Node& part) {
    down(part.position());
    ASSERT_TRUE(holds());
    move({blue->node().position().x + 0.2f, part.position().y}, 1);
    run(0.3f);
    up();
    run(0.5f);
  }
  /// An item dropped as a tap with it chosen drops it (a human takes its own layer), then nothing chosen.
  engine::Node& drop(ObjectID id, PyxenFramework::CategoryItemType category, Vec2 at) {
    const size_t before = mgr->allObjects.size();
    mgr->ClickItem(category, id);
    mgr->SpawnItemAtPos(at);
    mgr->ClickItem(PyxenFramework::CategoryItemType::Living, ObjectID::None);
    EXPECT_EQ(mgr->allObjects.size(), before + 1);
    return *mgr->allObjects.entries().back().object;
  }
  GateTeleportController* blue = nullptr;
  GateTeleportController* red = nullptr;
};

TEST_F(GatesUnderTheFinger, AHumanDraggedThroughComesOutWhole) {
  const float blueX = blue->node().position().x;
  engine::Node& n =
      drop(ObjectID::TomatoMan2, PyxenFramework::CategoryItemType::Living, {blueX - 1.2f, 1.1f});
  HumanController& h = n.require<HumanController>();
  run(1.5f);
  dragIntoBlue(h.trLowerBody->node());
  EXPECT_TRUE(red->IsExcluded(n.require<engine::Rigidbody>())) << "it went through";
  for (auto& part : h.bodyParts) EXPECT_TRUE(part && !part->isBreaked) << "torn apart";
  EXPECT_FALSE(h.isDied);
  EXPECT_FALSE(holds()) << "the finger let go at the gate";
}

TEST_F(GatesUnderTheFinger, AMotorbikeDraggedThroughKeepsItsWheels) {
  const float blueX = blue->node().position().x;
  engine::Node& bike =
      drop(ObjectID::Motobike, PyxenFramework::CategoryItemType::Vehicle, {blueX - 1.6f, 0.6f});
  run(1.5f);
  dragIntoBlue(bike);
  EXPECT_TRUE(red->IsExcluded(bike.require<engine::Rigidbody>())) << "it went through";
  int parts = 0;
  for (Bramwick::VehiclePart* part : bike.getAllInChildren<Bramwick::VehiclePart>()) {
    ++parts;
    EXPECT_FALSE(part->isBreaked) << part->node().name() << " came off";
  }
  EXPECT_GT(parts, 0);
}

}  // namespace
