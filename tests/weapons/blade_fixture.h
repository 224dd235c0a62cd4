#pragma once
// Weapons on the real physics with the shipped templates: a blade or saw thrown or pressed at a human
// standing on the ground, and the pulls a finger gives.
#include <cmath>

#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "framework/utils/extensions.h"
#include "humans/sandbox_fixture.h"
#include "sandbox/base_object_controller.h"
#include "sandbox/gameplay/gameplay_mgr.h"

namespace weapons_test {

using Bramwick::BaseObjectController;
using Bramwick::HumanController;
using engine::Vec2;
using PyxenFramework::ObjectID;

class WeaponTest : public humans_test::BodySandboxTest {
 protected:
  /// The item's template at a point, turned by `rotation` degrees, its mirror as given.
  engine::Node& weapon(ObjectID id, Vec2 at, float rotation = 0) {
    engine::Node& n = item(id, at);
    n.setRotation(rotation);
    return n;
  }
  /// The world direction from the item's centre to its cutting edge "edge".
  static Vec2 tipDirection(engine::Node& n) {
    const Vec2 d =
        PyxenFramework::TransformExtension::FindTransformRecursive(n, "edge")->position() - n.position();
    return d / d.length();
  }
  /// A finger dragging the item toward a world point, as hard as the sandbox's finger pulls.
  engine::TargetJoint& drag(engine::Node& n, Vec2 toward) {
    auto& joint = n.add<engine::TargetJoint>();
    joint.autoConfigureTarget = false;
    joint.target = toward;
    joint.maxForce = Bramwick::GameplayMgr::kHoldMaxForce;
    joint.frequency = 10;
    return joint;
  }
  static float healthLost(const HumanController& h) { return h.maxHealth - h.currentHealth; }
};

}  // namespace weapons_test
