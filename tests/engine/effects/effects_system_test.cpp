/*
 * Checks that an effects system picks up particle systems made before and after it, drops
 * destroyed ones, and leaves the scene usable once it is gone.
 */
#include "engine/effects/effects_system.h"

#include <gtest/gtest.h>

#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"

using namespace engine;

TEST(EffectsSystem, TakesInWhatWasMadeBeforeItAndLetsGoWhenItEnds) {
  Scene scene;
  auto& early = scene.createNode("early").add<ParticleSystem>();
  auto& off = scene.createNode("off").add<ParticleSystem>();
  off.setEnabled(false);
  {
    EffectsSystem effects(scene);
    scene.addSystem(&effects);
    EXPECT_EQ(scene.service<EffectsSystem>(), &effects);
    auto& late = scene.createNode("late").add<ParticleSystem>();
    // The disabled system counts too, although it emits nothing.
    EXPECT_EQ(effects.particleSystemCount(), 3u);
    for (int i = 0; i < 5; ++i) scene.frame(0.05f);  // the default rate gives one each 0.1 s
    EXPECT_GT(early.particleCount(), 0u);
    EXPECT_GT(late.particleCount(), 0u);
    EXPECT_EQ(off.particleCount(), 0u);
    late.node().destroy();
    scene.frame(0.05f);
    EXPECT_EQ(effects.particleSystemCount(), 2u);
    // The scene was handed a pointer to a local object, so it has to be removed before the block
    // ends.
    scene.removeSystem(&effects);
  }
  EXPECT_EQ(scene.service<EffectsSystem>(), nullptr);
  scene.createNode("after").add<ParticleSystem>();  // no system to join: nothing breaks
}
