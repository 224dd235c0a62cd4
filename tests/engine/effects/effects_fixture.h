#pragma once
// A scene with the effects system in its frame, stepped at a fixed rate.
#include <gtest/gtest.h>

#include "engine/effects/effects_system.h"
#include "engine/scene/scene.h"

namespace engine::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

/// Adds a component with its values set before it is created and enabled, as a template builds it.
template <class T, class Configure>
T& addBuilt(Node& n, Configure configure) {
  Scene::BuildScope build(n.scene());
  T& c = n.add<T>();
  configure(c);
  return c;
}

class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() { scene.addSystem(&effects); }
  void SetUp() override { faultsBefore = Faults::count(); }
  void TearDown() override {
    EXPECT_EQ(Faults::count() - faultsBefore, expectedFaults) << "unexpected faults";
  }

  /// Frames of kFrame until `seconds` of real time have passed.
  void run(float seconds) {
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) scene.frame(kFrame);
  }

  Scene scene{7};
  EffectsSystem effects{scene};
  int64_t faultsBefore = 0;
  int64_t expectedFaults = 0;
};

}  // namespace engine::testing
