// The shipped vehicles on the real physics: each stands on its wheels, drives along its facing both ways
// with its wheels turning, stops when switched off, loses parts to a blast, and survives being deleted
// while it drives or carries a rider. The bus seats a human and carries it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "humans/alien_bug_controller.h"
#include "humans/human_fixture.h"
#include "weapons/explosives/blast.h"
#include "world/vehicles/vehicles.h"

namespace {

using Bramwick::BaseVehicleController;
using Bramwick::ChairBusController;
using Bramwick::HumanController;
using Bramwick::VehiclePart;
using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::CategoryItemType;
using PyxenFramework::MaterialType;
using PyxenFramework::ObjectID;

// Lengths are in pixels at 100 to the world unit, so the bus's 420 is 4.2 units on the ground.
struct Shipped {
  ObjectID id;
  float lengthPx;  // the drawing's length, wheels and parts included
  size_t parts;
};
constexpr Shipped kVehicles[] = {{ObjectID::Motobike, 110, 2},
                                 {ObjectID::PickupTruck, 230, 5},
                                 {ObjectID::Jeep, 204, 4},
                                 {ObjectID::Bus, 420, 7}};

// Fixture on a plain ground whose top is y 0, the height the wheels are measured against. Vehicles
// come straight from their templates. Tests that reuse a spot destroy the last vehicle and run a
// few frames before the next one is spawned there.
class Vehicles : public humans_test::HumanTest {
 protected:
  Vehicles() { makeGround(600); }

  /// A vehicle of the catalogue standing on the ground at x, let go as the spawner lets it go.
  BaseVehicleController& spawnVehicle(ObjectID id, float x) {
    engine::Node& root = templates->instantiate(data->GetDataItem(id).prefabPath, nullptr, {x, 1.2f}, 0);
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
    // Adds up the small turn of each frame instead of comparing start with end, since a rolling
    // wheel passes through many full turns. The remainder brings each difference into -180 to 180:
    // going from 170 to -170 is -340, which counts as 20. A wheel turning more than half a turn in
    // one frame would be misread.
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
    // The inverted limits let the first box replace both corners; if nothing is drawn, the result
    // stays inverted. The highlight is skipped because it is not part of the drawing whose length
    // the table gives.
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
    // World units times 100 are pixels: a pickup 2.33 wide reads as 233, within 6 of its 230.
    // Measured straight after the spawn, before the physics can tilt it.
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
      // The centre's height less the radius is the lowest point of the tyre: a centre at 0.31 with
      // radius 0.3 leaves a gap of 0.01, which passes.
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
      // turnWhile also runs the five seconds of the drive, so the distance can only be read after
      // it. Going right the wheel turns by a negative angle, going left by a positive one; the
      // minus sign and the direction make both come out positive.
      const float turned = -turnWhile(wheel, 5) * direction;  // clockwise going right
      const float driven = (v.node().position().x - x0) * direction;
      EXPECT_GE(driven, 5);
      EXPECT_LT(driven, 40);  // a car's pace, not a rocket's
      // Rolling: the wheel turned about as far as the ground it covered.
      const float r = wheel.node().require<engine::CircleCollider>().radius;
      // The ground covered is the angle in radians times the radius: with radius 0.3, 1900 degrees
      // are 33.2 radians and about 9.9 units. A quarter of the distance is allowed for slip, so a
      // wheel that is dragged along or spins on the spot fails.
      EXPECT_NEAR(turned * engine::kDegToRad * r, driven, driven * 0.25f);
      EXPECT_EQ(joined(v), s.parts);
      EXPECT_LT(std::abs(std::remainder(v.node().rotation(), 360.0f)), 10);
      v.Deactive();
      EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(0, 0));
      // The push ends at once, but the vehicle still has its speed, so it gets four seconds to
      // come to rest.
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
  // The flip made while standing still counts, so the first push already goes left. The next flip
  // turns the push round in mid-drive without another Active.
  EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(-v.forceActive, 0));
  v.Flip();
  EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(v.forceActive, 0));
  v.Deactive();
  // Set after Deactive, so the push is zero to begin with and stays so only if Active gives a
  // wreck none. The Active state is still set on the vehicle and its parts: state and push are
  // separate things.
  v.isBreaked = true;
  v.Active();
  EXPECT_TRUE(v.GetStateAction(ActionObjectType::Active));
  for (VehiclePart* part : v.existingParts()) EXPECT_TRUE(part->GetStateAction(ActionObjectType::Active));
  EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(0, 0));
}

TEST_F(Vehicles, TheBusSeatsTheFirstLivingHumanOnEachSeatAndCarriesItFacingEitherWay) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    BaseVehicleController& bus = spawnVehicle(ObjectID::Bus, 0);
    if (left) bus.Flip();
    run(1);
    auto seat = [&](int i) -> ChairBusController& {
      return bus.node().require("seat" + std::to_string(i)).require<ChairBusController>();
    };
    // Just over the seat and slightly off its centre, so that whoever is put there falls onto it.
    // The place is worked out at each call, which is why the bus is given time to settle first.
    auto above = [&](int i) { return seat(i).node().position() + Vec2{0.02f, 1.1f}; };
    // The alien bug is a limb without a human, and a corpse cannot sit: both leave the seat free.
    engine::Node& bug =
        templates->instantiate(data->GetDataItem(ObjectID::AlienBug).prefabPath, nullptr, above(1), 0);
    bug.require<Bramwick::AlienBugController>().EndDrag();
    HumanController& corpse = spawn(ObjectID::TomatoMan2, above(3), 1);
    corpse.Dead();
    run(1.5f);
    EXPECT_TRUE(seat(1).isCanSit);
    EXPECT_TRUE(seat(3).isCanSit);
    EXPECT_FALSE(corpse.isConnectedChair);
    bug.destroy();
    corpse.node().destroy();
    run(0.2f);

    HumanController& rider = spawn(ObjectID::TomatoMan2, above(2), 2);
    run(1.5f);
    ASSERT_TRUE(rider.isConnectedChair);
    EXPECT_FALSE(seat(2).isCanSit);
    EXPECT_TRUE(seat(1).isCanSit);
    // A second human on the taken seat stays a passenger of nothing.
    HumanController& second = spawn(ObjectID::TomatoMan2, above(2) + Vec2{0, 0.6f}, 3);
    run(1.5f);
    EXPECT_FALSE(second.isConnectedChair);
    second.node().destroy();
    run(0.2f);

    // Driven off, the rider goes along on its seat, alive and whole.
    const Vec2 offset = rider.node().position() - seat(2).node().position();
    const float x0 = bus.node().position().x;
    bus.Active();
    run(5);
    EXPECT_GT((bus.node().position().x - x0) * (left ? -1 : 1), 5);
    EXPECT_LT((rider.node().position() - seat(2).node().position() - offset).length(), 0.25f);
    EXPECT_EQ(rider.node().localScale().x < 0, left) << "seated facing the bus's way";
    EXPECT_FALSE(rider.isDied);
    EXPECT_TRUE(whole(rider));
    EXPECT_TRUE(seat(2).IsConnectedMainVehicle());

    // Deleted mid-drive with its rider aboard: the rider drops, nothing faults.
    bus.node().destroy();
    run(2);
    EXPECT_TRUE(rider.node().activeSelf());
    EXPECT_LT(rider.node().position().y, 1.5f);
    rider.node().destroy();
    run(0.2f);
  }
}

// No expectation is written here: the test passes if the frames after the deletion run without a
// fault. Half a second lets the vehicle land, and the second after Active has it moving when it
// goes.
TEST_F(Vehicles, EachSurvivesBeingDeletedWhileItDrives) {
  for (const Shipped& s : kVehicles) {
    SCOPED_TRACE(engine::enumName(s.id));
    BaseVehicleController& v = spawnVehicle(s.id, 0);
    run(0.5f);
    v.Active();
    run(1);
    v.node().destroy();
    run(0.5f);
  }
}

TEST_F(Vehicles, ABombTearsPartsOffThatThenAnswerForThemselves) {
  for (const Shipped& s : kVehicles) {
    SCOPED_TRACE(engine::enumName(s.id));
    BaseVehicleController& v = spawnVehicle(s.id, 0);
    run(1);
    // A bomb's blast (the catalogue bomb's numbers), set off just in front of the vehicle at wheel height.
    Bramwick::Blast bomb;
    // The node's x cancels out, which leaves the drawn right edge plus 0.3: an edge at 1.15 puts
    // the blast at 1.45.
    bomb.centre = {v.node().position().x + drawnBounds(v).second.x - v.node().position().x + 0.3f, 0.2f};
    bomb.radius = 4.5f;
    bomb.damage = 120;
    bomb.maxForce = 26000;
    bomb.lift = 5000;
    Bramwick::Detonate(scene, bomb);
    run(1);
    std::vector<VehiclePart*> off;
    for (VehiclePart* part : v.existingParts())
      if (part->isBreaked) off.push_back(part);
    ASSERT_FALSE(off.empty());
    for (VehiclePart* part : off) {
      EXPECT_FALSE(part->IsConnectedMainVehicle());
      EXPECT_TRUE(part->node().isChildOf(v.node()));  // it keeps its place below the root for the map
      // A joint being destroyed can still be listed until the engine removes it, so the check
      // takes either no joints or joints already marked as going.
      EXPECT_TRUE(
          part->node().getAll<engine::Joint>().empty() ||
          std::ranges::all_of(part->node().getAll<engine::Joint>(), [](auto* j) { return j->destroying(); }));
      if (part->breakCollider) {
        EXPECT_TRUE(part->breakCollider->enabled());
      }
      // Its own object now: its Active drives nothing, its category is its own row's.
      part->Active();
      EXPECT_FALSE(v.GetStateAction(ActionObjectType::Active));
    }
    EXPECT_LT(joined(v), s.parts);
    v.node().destroy();
    run(0.2f);
  }
}

// The steps run in order on one vehicle, and the later ones rest on the first: the force and brake
// expected at 1 and at 1.4 are those left behind by 0.5.
TEST_F(Vehicles, ASmallerVehiclePushesHarderAndBrakesLessAndItsPartsGoBackInPlace) {
  BaseVehicleController& v = spawnVehicle(ObjectID::PickupTruck, 0);
  run(1);
  auto& brake = v.node().require("wheelRear").require<engine::FrictionJoint>();
  const float torque = brake.maxTorque;
  const float f = v.defForceActive;
  struct Step {
    float scale, force, torqueShare;
  };
  // Half size: half again the push and half the brake; growing back keeps both, as does growing beyond.
  for (const Step& s : {Step{0.5f, 1.5f * f, 0.5f}, Step{1, 1.5f * f, 0.5f}, Step{1.4f, 1.5f * f, 0.5f}}) {
    SCOPED_TRACE(s.scale);
    v.node().require("tailgate").setLocalPosition({-3, 2});  // knocked out of place
    // Resize also has to put the parts back where defLocalPosPart has them, so the tailgate moved
    // to (-3, 2) must be home again after it.
    v.Resize(s.scale);
    EXPECT_FLOAT_EQ(v.node().localScale().y, s.scale);
    EXPECT_FLOAT_EQ(v.forceActive, s.force);
    EXPECT_FLOAT_EQ(brake.maxTorque, torque * s.torqueShare);
    for (VehiclePart* part : v.existingParts()) {
      EXPECT_EQ(part->node().localPosition(), v.defLocalPosPart.at(part)) << part->node().name();
      // Mass is reckoned from initMass and not from the last size: a part of 10 weighs 5, then 10,
      // then 14.
      EXPECT_FLOAT_EQ(part->GetMassObject(), part->initMass * s.scale) << part->node().name();
    }
  }
  v.Active();
  EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(1.5f * f, 0));
}

// While a part is joined, its menu calls act on the vehicle. The calls go in through the bull bar,
// and the results are read off the vehicle and its parts.
TEST_F(Vehicles, AJoinedPartPassesTheMenuToItsVehicle) {
  BaseVehicleController& v = spawnVehicle(ObjectID::Jeep, 0);
  run(0.5f);
  VehiclePart& bar = v.node().require("bullBar").require<VehiclePart>();
  EXPECT_EQ(bar.GetParentControll(), &v.node());
  EXPECT_EQ(bar.GetCategoryItem(), CategoryItemType::Vehicle);
  bar.Active();
  EXPECT_TRUE(v.GetStateAction(ActionObjectType::Active));
  EXPECT_NE(v.constanceForce2D->relativeForce, Vec2(0, 0));
  bar.Deactive();
  EXPECT_EQ(v.constanceForce2D->relativeForce, Vec2(0, 0));
  bar.Pin(true);
  // One pin holds the whole vehicle: the joint is made on the body and not on the bar, while the
  // Freeze state shows on the parts as well.
  EXPECT_TRUE(v.fixedJointPin);
  EXPECT_FALSE(bar.fixedJointPin);
  for (VehiclePart* part : v.existingParts()) EXPECT_TRUE(part->GetStateAction(ActionObjectType::Freeze));
  bar.ShowHighLight(engine::Color::white());
  EXPECT_TRUE(v.goHighlight->activeSelf());
  for (VehiclePart* part : v.existingParts()) EXPECT_TRUE(part->goHighlight->activeSelf());
  bar.HideHighLight();
  EXPECT_FALSE(v.goHighlight->activeSelf());
  v.Clear();
  EXPECT_FALSE(v.fixedJointPin);
  EXPECT_FALSE(v.GetStateAction(ActionObjectType::Freeze));
}

// The vehicle's two strings, the broken flag and the scale, are judged one by one, so a bad one
// does not spoil the other: "True" with "-2" breaks the vehicle and leaves its scale at 1.
TEST_F(Vehicles, RestoringTakesOnlyStringsThatReadAndKeepsTheTemplateOtherwise) {
  struct Case {
    std::vector<std::string> vehicle;
    bool broken;
    float scale;
    std::string part;
    bool partOff;
  };
  // Scales that are words, negative, nan or absent are refused, and a decimal comma reads as a
  // point. For a part, "true" in small letters counts as torn off, while "1" and "yes" do not.
  const Case cases[] = {
      {{"True", "0.6"}, true, 0.6f, "True", true},
      {{"False", "1,25"}, false, 1.25f, "False", false},  // a comma region's file
      {{"yes", "big"}, false, 1, "yes", false},
      {{"True", "-2"}, true, 1, "1", false},
      {{"", "nan"}, false, 1, "", false},
      {{}, false, 1, "true", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vehicle.empty() ? "nothing" : c.vehicle.front() + " " + c.vehicle.back());
    BaseVehicleController& v = spawnVehicle(ObjectID::PickupTruck, 0);
    v.SetParasObject(c.vehicle, nullptr);
    EXPECT_EQ(v.isBreaked, c.broken);
    EXPECT_FLOAT_EQ(v.node().localScale().y, c.scale);
    // The vehicle's own flag does not tear its parts off: in the fourth row the vehicle is broken
    // and the door is still joined.
    VehiclePart& door = v.node().require("door").require<VehiclePart>();
    door.SetParasObject({c.part}, nullptr);
    EXPECT_EQ(door.isBreaked, c.partOff);
    EXPECT_EQ(door.IsConnectedMainVehicle(), !c.partOff);
    EXPECT_EQ(door.breakCollider->enabled(), c.partOff);
    // Saving gives back the state that was taken up, not the strings that came in: after "big" the
    // second text is the one for 1.
    const auto saved = v.GetParasObject();
    ASSERT_TRUE(saved);
    EXPECT_EQ(PyxenFramework::ParaTexts(*saved),
              (std::vector<std::string>{c.broken ? "True" : "False", PyxenFramework::ParaText(c.scale)}));
    v.node().destroy();
    run(0.1f);
  }
}

TEST_F(Vehicles, TheBusSeatsStandUnderTheTopDecksRailing) {
  BaseVehicleController& bus = spawnVehicle(ObjectID::Bus, 0);
  run(1);
  // The upper edge is y plus height. A seat without bounds reads as 1e9, far above the railing,
  // and so fails.
  auto top = [&](const char* part) {
    auto& drawing = bus.node().require(part).require<engine::SpriteRenderer>();
    const std::optional<engine::Rect> bounds = drawing.worldBounds(drawing.node().worldMatrix());
    return bounds ? bounds->y + bounds->height : 1e9f;
  };
  const float railing = top("railing");
  for (const char* seat : {"seat1", "seat2", "seat3"}) EXPECT_LE(top(seat), railing + 1e-3f) << seat;
}

}  // namespace
