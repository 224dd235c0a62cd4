#pragma once
// The game entered into the meadow for the explosives: an item dropped by a tap where a test wants it, a
// human beside it, whether an item is still registered, and the map cleared as its button does.
#include <gtest/gtest.h>

#include <stdexcept>

#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"

namespace sandbox_testing {

class ExplosivesTest : public SandboxTest {
 protected:
  void SetUp() override { enter(1); }
  /// The item a tap drops at `at`; throws when the tap made nothing.
  engine::Node& drop(ObjectID id, engine::Vec2 at) {
    engine::Node* n = tap(id, at);
    if (!n) throw std::runtime_error("nothing was dropped");
    return *n;
  }
  /// A human standing at `x`.
  Bramwick::HumanController& human(float x) {
    return drop(ObjectID::TomatoMan2, {x, 1.2f}).require<Bramwick::HumanController>();
  }
  bool registered(const engine::Ref<engine::Node>& n) { return n && gameplay().allObjects.contains(n); }
  void clear() {
    gameplay().ClearEverything();
    frames(2);
  }
};

}  // namespace sandbox_testing
