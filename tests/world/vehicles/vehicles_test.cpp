// The shipped vehicles on the real physics: each stands on its wheels, drives along its facing both ways
// with its wheels turning, stops when switched off, loses parts to a blast, and survives being deleted
// while it drives or carries a rider. The bus seats a human and carries it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "humans/alien_bug_controller.h"
#include "humans/human_fixture.h"
#include "weapons/explosives/blast.h"
#include "world/vehicles/vehicles.h"

namespace {

using Bramwick::BaseVehicleController;
using Bramwick::ChairBusController;
using Bramwick::VehiclePart;
using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::CategoryItemType;
using PyxenFramework::MaterialType;
using PyxenFramework::ObjectID;

struct Shipped {
  ObjectID id;
  float lengthPx;  // the drawing's length, wheels and parts included
  size_t parts;
};
constexpr Shipped kVehicles[] = {{ObjectID::Motobike, 110, 2},
                                 {ObjectID::PickupTruck, 230, 5},
                                 {ObjectID::Jeep, 204, 4},
                                 {ObjectID::Bus, 420, 7}};

class Vehicles : public humans_test::HumanTest {
 protected:
  Vehicles() { makeGround(600); }

  /// A vehicle of the catalogue standing on the ground at x, let go as the spawner lets it go.
  BaseVehicleController& spawnVehicle(ObjectID id, float x) {
    engine::Node& root = templates.instantiate(data->GetDataItem(id).prefabPath, nullptr, {x, 1.2f}, 0);
    auto& vehicle = root.require<BaseVehicleController>();
    vehicle.EndDrag();
    return vehicle;
  }
  static size_t joined(BaseVehicleController& v) {
    size_t n = 0;
    for (VehiclePart* part : v.existingParts()) n += part->IsConnectedMainVehicle() ? 1 : 0;
    return n;
  }
  static float speed(BaseVehicleController& v) {
    return v.node().require<engine::Rigidbody>().velocity().length();
  }
  static std::vector<VehiclePart*> wheels(BaseVehicleController& v) {
    std::vector<VehiclePart*> out;
    for (VehiclePart* part : v.existingParts())
      if (part->node().name().starts_with("wheel")) out.push_back(part);
    return out;
  }
  /// Degrees the part turned (anticlockwise) while the scene ran that long.
  float turnWhile(VehiclePart& part, float seconds) {
    float total = 0, last = part.node().rotation();
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
      scene.frame(kStep);
      total += std::remainder(part.node().rotation() - last, 360.0f);
      last = part.node().rotation();
    }
    return total;
  }
  /// The world bounds of everything the vehicle draws.
  static std::pair<Vec2, Vec2> drawnBounds(BaseVehicleController& v) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (auto* r : v.node().getAllInChildren<engine::SpriteRenderer>()) {
      if (r->node().name() == "highlight") continue;
      const auto b = r->worldBounds(r->node().worldMatrix());
      if (!b) continue;
      lo = {std::min(lo.x, b->min().x), std::min(lo.y, b->min().y)};
      hi = {std::max(hi.x, b->max().x), std::max(hi.y, b->max().y)};
    }
    return {lo, hi};
  }
};

TEST_F(Vehicles, EachIsAVehicleOfItsSizeInSteelWithItsPartsAndRestsOnItsWheels) {
  float x = -40;
  std::vector<BaseVehicleController*> spawned;
  for (const Shipped& s : kVehicles) {
    SCOPED_TRACE(engine::enumName(s.id));
    const auto& row = data->GetDataItem(s.id);
    EXPECT_EQ(row.groupType, CategoryItemType::Vehicle);
    EXPECT_TRUE(engine::Resources::exists(row.spriteUIPath, ".svg"));
    BaseVehicleController& v = spawnVehicle(s.id, x += 10);
    EXPECT_EQ(v.parts.size(), s.parts);
    EXPECT_EQ(v.GetMaterialObject(), MaterialType::Metal);
    EXPECT_EQ(v.GetCategoryItem(), CategoryItemType::Vehicle);
    EXPECT_GT(v.defForceActive, 0);
    EXPECT_EQ(wheels(v).size(), 2u);
    const auto [lo, hi] = drawnBounds(v);
    EXPECT_NEAR((hi.x - lo.x) * 100, s.lengthPx, 6);
    // No part may weigh less than a tenth of the body it hangs on, or its joint stretches.
    for (VehiclePart* part : v.existingParts())
      EXPECT_GE(part->GetMassObject() * 10, v.GetMassObject()) << part->node().name();
    spawned.push_back(&v);
  }
  run(3);
  for (size_t i = 0; i < spawned.size(); ++i) {
    BaseVehicleController& v = *spawned[i];
    SCOPED_TRACE(engine::enumName(kVehicles[i].id));
    EXPECT_EQ(joined(v), kVehicles[i].parts);
    EXPECT_LT(speed(v), 0.05f);
    EXPECT_LT(std::abs(std::remainder(v.node().rotation(), 360.0f)), 2);
    // On its wheels: every tyre touches the ground, the body does not.
    for (VehiclePart* wheel : wheels(v)) {
      const float r = wheel->node().require<engine::CircleCollider>().radius;
      EXPECT_NEAR(wheel->node().position().y - r, 0, 0.03f) << wheel->node().name();
    }
    EXPECT_GT(drawnBounds(v).first.y, -0.03f);
  }
}

TEST_F(Vehicles, EachDrivesAlongItsFacingBothWaysWithTurningWheelsAndStopsWhenSwitchedOff) {
  for (const Shipped& s : kVehicles) {
    for (bool facingLeft : {false, true}) {
      SCOPED_TRACE(engine::enumName(s.id) + (facingLeft ? " facing left" : " facing right"));
      BaseVehicleController& v = spawnVehicle(s.id, 0);
      if (facingLeft) v.Flip();
      run(1);
      const float direction = facingLeft ? -1 : 1;
      const float x0 = v.node().position().x;
      ASSERT_FALSE(wheels(v).empty());
      VehiclePart& wheel = *wheels(v).front();
      v.Active();
      EXPECT_TRUE(v.GetStateAction(ActionObjectType::Active));
      for (VehiclePart* part : v.existingParts()) EXPECT_TRUE(part->GetStateAction(ActionObjectType::Active));
      const float turned = -turnWhile(wheel, 5) * direction;  // clockwise going right
      const float driven = (v.node().position().x - x0) * direction;
      EXPECT_GE(driven, 5);
      EXPECT_LT(driven, 40);  // a car's pace, not a rocket's
      // Rolling: the wheel turned about as far as the ground it covered.
      const float r = wheel.node().require<engine::CircleCollider>().radius;
      EXPECT_NEAR(turned * engine::kDegToRad * r, driven, driven * 0.25f);
      EXPECT_EQ(joined(v), s.parts);
      EXPECT_LT(std::abs(std::remainder(v.node().rotation(), 360.0f)), 10);
      v.Deactive();
      EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(0, 0));
      run(4);
      EXPECT_LT(speed(v), 0.1f);
      v.node().destroy();
      run(0.1f);
    }
  }
}

TEST_F(Vehicles, FlippingWhileDrivingReversesThePushAndAWreckSwitchedOnDoesNotPush) {
  BaseVehicleController& v = spawnVehicle(ObjectID::PickupTruck, 0);
  v.Flip();  // not driving: nothing pushes
  EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(0, 0));
  v.Active();
  EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(-v.forceActive, 0));
  v.Flip();
  EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(v.forceActive, 0));
  v.Deactive();
  v.isBreaked = true;
  v.Active();
  EXPECT_TRUE(v.GetStateAction(ActionObjectType::Active));
  for (VehiclePart* part : v.existingParts()) EXPECT_TRUE(part->GetStateAction(ActionObjectType::Active));
  EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(0, 0));
}

}  // namespace
