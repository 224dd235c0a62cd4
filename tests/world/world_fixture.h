#pragma once
// The game entered into a map, with the world's objects as they ship: helpers to drop an item with its
// lowest point at a height, to find an object's parts and to count what the sandbox registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/resource_config.h"
#include "framework/pool/simple_pool.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"

namespace world_testing {

using namespace Bramwick;
using engine::Node;
using engine::Vec2;
using PyxenFramework::ObjectID;

class WorldTest : public sandbox_testing::SandboxTest {
 protected:
  /// Meadow: flat ground with its top at y = 0 from x = -26 to 26, open air above.
  void SetUp() override { enter(1); }

  /// The lowest point of the item's colliders.
  static float bottomOf(Node& item) {
    float low = std::numeric_limits<float>::max();
    for (auto* c : item.getAllInChildren<engine::Collider>())
      if (!c->isTrigger) low = std::min(low, c->bounds().y);
    return low;
  }
  /// A tap with the item chosen, then the item moved so that its lowest point is `height` above the
  /// ground and let fall from rest.
  Node& drop(ObjectID id, float x, float height) {
    Node* item = tap(id, {x, 4});
    EXPECT_TRUE(item) << engine::enumName(id);
    const float low = bottomOf(*item);
    if (auto* body = item->get<engine::Rigidbody>()) {
      body->setPosition(body->position() + Vec2{0, height - low});
      body->setVelocity({0, 0});
      body->setAngularVelocity(0);
    }
    return *item;
  }
  HumanController& human(float x, float headHeight = 1.0f) {
    Node* h = tap(ObjectID::TomatoMan2, {x, headHeight});
    EXPECT_TRUE(h);
    return h->require<HumanController>();
  }
  static BaseBodyPartController& limb(HumanController& h, const char* name) {
    if (std::string_view(name) == "Head") return h.node().require<BaseBodyPartController>();
    return h.node().require(name).require<BaseBodyPartController>();
  }
  /// Upright: the head well above both feet and the chest within 30 degrees of vertical.
  static bool upright(HumanController& h) {
    const float feet =
        std::min(limb(h, "FootFront").node().position().y, limb(h, "FootBack").node().position().y);
    const float tilt = std::abs(std::remainder(limb(h, "UpperBody").node().rotation(), 360.0f));
    return h.node().position().y - feet > 0.6f && tilt < 30;
  }
  /// Whether the pool shows an instance of the effect.
  bool effectShown(PyxenFramework::PrefabName effect) {
    const engine::Template& t = templates->load(PyxenFramework::PrefabConfig::PrefabPath(effect));
    return static_cast<bool>(PyxenFramework::SimplePool::GetLastActiveobj(t));
  }
  /// Shown instances of a pooled effect, which the pool names after its template.
  int effectsShown(PyxenFramework::PrefabName effect) {
    const std::string& path = PyxenFramework::PrefabConfig::PrefabPath(effect);
    const std::string prefix = path.substr(path.rfind('/') + 1) + " (";
    int n = 0;
    for (const auto& root : scene.roots())
      if (root->activeSelf() && !root->destroying() && root->name().rfind(prefix, 0) == 0) ++n;
    return n;
  }
  size_t registeredCount() { return gameplay().allObjects.existing().size(); }
};

}  // namespace world_testing
