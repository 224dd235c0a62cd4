// Vehicles in the game as it starts: a bomb dropped beside one tears parts off, and a saved map brings it
// back at its size with the same parts torn off.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/physics/collider.h"
#include "framework/catalogue/game_data_mgr.h"
#include "sandbox/sandbox_fixture.h"
#include "support/temp_folder.h"
#include "weapons/explosives/blast.h"
#include "world/vehicles/vehicles.h"

namespace {

using Bramwick::BaseVehicleController;
using Bramwick::VehiclePart;
using engine::Vec2;
using PyxenFramework::ObjectID;

// Fixture on the whole sandbox game. The helpers look at the live registry again at every call, so
// a test can ask the same question before a save and after a load. Vehicle pointers taken before a
// clear must not be used after it.
class VehicleMaps : public sandbox_testing::SandboxTest {
 protected:
  VehicleMaps() { enter(1); }
  std::vector<BaseVehicleController*> vehicles() {
    std::vector<BaseVehicleController*> out;
    for (auto& e : gameplay().allObjects.existing())
      if (auto* v = e.object->get<BaseVehicleController>()) out.push_back(v);
    return out;
  }
  // A part counts as off when it is flagged broken or when its link to the vehicle is gone; either
  // sign alone is enough. Names are collected because the part objects themselves are different
  // ones after a load.
  static std::set<std::string> partsOff(BaseVehicleController& v) {
    std::set<std::string> out;
    for (VehiclePart* part : v.existingParts())
      if (part->isBreaked || !part->IsConnectedMainVehicle()) out.insert(part->node().name());
    return out;
  }
  /// The world x of the vehicle's front: the right edge of what it collides with.
  static float front(BaseVehicleController& v) {
    // Starting from the body's own x gives a usable answer even when no collider is enabled.
    float x = v.node().position().x;
    for (engine::Collider* c : v.node().getAllInChildren<engine::Collider>())
      if (c->enabled()) x = std::max(x, c->bounds().max().x);
    return x;
  }
  /// Saves the sandbox into a slot, clears it and loads it back.
  void saveClearLoad(int slot) {
    // ASSERT macros return from the function they stand in, so this helper has to be void.
    ASSERT_TRUE(gameplay().SavecurrentMap(slot));
    gameplay().ClearEverything();
    frames(2);
    ASSERT_TRUE(vehicles().empty());
    ASSERT_TRUE(gameplay().LoadMap(slot));
    frames(2);
  }
};

TEST_F(VehicleMaps, EachLandsWholeFromATapAndFromAUnitHigher) {
  for (ObjectID id : {ObjectID::Motobike, ObjectID::PickupTruck, ObjectID::Jeep, ObjectID::Bus})
    for (float y : {1.3f, 2.3f}) {
      SCOPED_TRACE(engine::enumName(id) + " from " + std::to_string(y));
      engine::Node* node = tap(id, {0, y});
      ASSERT_TRUE(node);
      frames(150);
      EXPECT_TRUE(partsOff(node->require<BaseVehicleController>()).empty());
      gameplay().ClearEverything();
      frames(2);
    }
}

TEST_F(VehicleMaps, ABombDroppedBesideAVehicleTearsPartsOffThatStayOffInASavedMap) {
  for (ObjectID id : {ObjectID::Motobike, ObjectID::PickupTruck, ObjectID::Jeep, ObjectID::Bus}) {
    SCOPED_TRACE(engine::enumName(id));
    engine::Node* node = tap(id, {0, 1.3f});
    ASSERT_TRUE(node);
    auto& vehicle = node->require<BaseVehicleController>();
    frames(60);
    ASSERT_TRUE(partsOff(vehicle).empty()) << "landing from the tap tears nothing";
    testing_support::LogRecorder log;
    // The Ref reads false once the bomb's node is gone, which is how the test sees that it went
    // off. With the front at x 1.2, the bomb falls from y 7 at x 1.5.
    const engine::Ref<engine::Node> bomb(tap(ObjectID::Bomb, {front(vehicle) + 0.3f, 7}));
    ASSERT_TRUE(bomb);
    frames(180);
    EXPECT_FALSE(bomb) << "the bomb went off on its nose";
    EXPECT_FALSE(log.contains("spawned from a pool"));
    // Taken by value before the save, since the clear does away with the vehicle it was read from.
    const std::set<std::string> off = partsOff(vehicle);
    EXPECT_FALSE(off.empty());

    saveClearLoad(5);
    ASSERT_EQ(vehicles().size(), 1u);
    EXPECT_EQ(partsOff(*vehicles().front()), off);
    gameplay().ClearEverything();
    frames(2);
  }
}

TEST_F(VehicleMaps, EachComesBackAtItsSizeWithTheSamePartsMissing) {
  const ObjectID ids[] = {ObjectID::Motobike, ObjectID::PickupTruck, ObjectID::Jeep, ObjectID::Bus};
  float x = -9;
  for (ObjectID id : ids) {
    // Adding before use places the four at x -5, -1, 3 and 7, so the blasts below at -3, 1 and 4.5
    // each fall between two neighbours.
    engine::Node* node = tap(id, {x += 4, 1});
    ASSERT_TRUE(node);
  }
  frames(60);
  // A bomb between the pickup and the jeep, and another beside the bus and the bike.
  for (Vec2 at : {Vec2{-3, 0.3f}, Vec2{1, 0.3f}, Vec2{4.5f, 0.3f}}) {
    Bramwick::Blast bomb;
    bomb.centre = at;
    bomb.radius = 4.5f;
    bomb.damage = 120;
    bomb.maxForce = 26000;
    bomb.lift = 5000;
    Bramwick::Detonate(scene, bomb);
  }
  frames(120);
  std::vector<BaseVehicleController*> before = vehicles();
  ASSERT_EQ(before.size(), 4u);
  // Resized before the torn parts are listed, so whatever the resize changes is already in the
  // list the loaded map is held to.
  before[0]->Resize(0.7f);
  std::vector<std::set<std::string>> missing;
  size_t torn = 0;
  for (BaseVehicleController* v : before) {
    missing.push_back(partsOff(*v));
    torn += missing.back().size();
  }
  EXPECT_GT(torn, 0u);

  ASSERT_TRUE(gameplay().SavecurrentMap(4));
  gameplay().ClearEverything();
  frames(2);
  ASSERT_TRUE(vehicles().empty());
  ASSERT_TRUE(gameplay().LoadMap(4));
  frames(2);
  std::vector<BaseVehicleController*> after = vehicles();
  // The sizes must match first, because the loop below pairs old and new vehicles by their place
  // in the list.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(engine::enumName(after[i]->objectID));
    EXPECT_EQ(partsOff(*after[i]), missing[i]);
  }
  EXPECT_NEAR(after[0]->node().localScale().y, 0.7f, 1e-4f);
  EXPECT_GT(after[0]->forceActive, after[0]->defForceActive);
  frames(60);  // the torn parts stay off, the others on
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(partsOff(*after[i]), missing[i]);
}

}  // namespace
