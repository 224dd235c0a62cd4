#pragma once
// A small world for physics tests: a scene stepped at 50 Hz, a ground, boxes, and a recorder of contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace physics_test {

using namespace engine;

/// Counts the contact steps a node hears, by kind, and keeps the last beginning contact.
struct ContactLog : Component {
  TB_COMPONENT(ContactLog, Component)
 public:
  int enters = 0, stays = 0, exits = 0, triggerEnters = 0, triggerStays = 0, triggerExits = 0;
  Vec2 lastImpulse, lastRelativeVelocity;
  float lastApproachImpulse = 0;
  std::vector<ContactPoint> lastPoints;
  int touching() const { return enters - exits; }
  void OnCollisionEnter(const Collision& c) override {
    ++enters;
    lastImpulse = c.totalImpulse();
    lastRelativeVelocity = c.relativeVelocity;
    lastApproachImpulse = c.approachImpulse();
    lastPoints.assign(c.contacts.begin(), c.contacts.end());
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision&) override { ++exits; }
  void OnTriggerEnter(Collider&) override { ++triggerEnters; }
  void OnTriggerStay(Collider&) override { ++triggerStays; }
  void OnTriggerExit(Collider&) override { ++triggerExits; }
};

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;
  Scene scene;
  int64_t faultsBefore = Faults::count();

  void TearDown() override { EXPECT_EQ(Faults::count(), faultsBefore) << "unexpected faults"; }

  Physics& physics() { return scene.physics(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) scene.frame(kStep);
  }

  /// A static slab whose top is at y = 0.
  Node& ground(float width = 40) {
    Node& n = scene.createNode("ground");
    n.setLocalPosition({0, -1});
    n.add<BoxCollider>().size = {width, 2};
    return n;
  }
  Node& box(std::string name, Vec2 at, Vec2 size = {1, 1}, Node* parent = nullptr,
            RigidbodyType type = RigidbodyType::Dynamic) {
    Node& n = scene.createNode(std::move(name), parent);
    n.setPosition(at);
    n.add<Rigidbody>().bodyType = type;
    n.add<BoxCollider>().size = size;
    return n;
  }
};

}  // namespace physics_test
