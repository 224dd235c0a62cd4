/*
 * Builds nodes from template files in the test data and checks that the values reach the particle,
 * trail and animator components. The fixture sets the resource root, registers the engine's
 * components and loads the layer names before a test instantiates anything. A broken template must
 * end in a Fault that names the file and line.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"

using namespace engine;

namespace {

class EffectsTemplatesTest : public ::testing::Test {
 protected:
  EffectsTemplatesTest() {
    Resources::setRoot(TUMBLEBOX_TEST_DATA);
    registerEngineComponents(registry);
    templates.loadLayers("Effects/layers");
  }
  ComponentRegistry registry;
  Scene scene;
  // Holds on to the scene and the registry, so it is declared after both.
  Templates templates{scene, registry};
};

}  // namespace

TEST_F(EffectsTemplatesTest, ParticleEffectReadsWhole) {
  auto& p = templates.instantiate("Effects/spark").require<ParticleSystem>();
  EXPECT_EQ(p.startLifetime, FloatRange(0.2f, 0.4f));
  EXPECT_EQ(p.startColor.max, Color::hex(0xff8000));
  EXPECT_EQ(p.simulationSpace, ParticleSpace::World);
  ASSERT_EQ(p.emission.bursts.size(), 2u);
  EXPECT_EQ(p.emission.bursts[1].cycles, 2);
  EXPECT_EQ(p.shape.type, ParticleShapeType::Cone);
  EXPECT_FLOAT_EQ(p.shape.rotation, 90);
  EXPECT_FLOAT_EQ(p.colorOverLifetime.evaluate(0.5f).a, 0.5f);
  EXPECT_FLOAT_EQ(p.sizeOverLifetime.evaluate(0.5f), 0.6f);
  EXPECT_EQ(p.collision.layers, (std::vector<std::string>{"Default", "Item"}));
  EXPECT_TRUE(p.node().require<ParticleRenderer>().additive);
  EXPECT_EQ(p.node().require<ParticleRenderer>().sortingOrder, 5);
  EXPECT_TRUE(p.isPlaying());
  auto& t = p.node().require<TrailRenderer>();
  EXPECT_FLOAT_EQ(t.widthOverTrail.evaluate(0.25f), 0.75f);
  EXPECT_EQ(t.colorOverTrail.evaluate(1), Color::hex(0xffe080));
}

TEST_F(EffectsTemplatesTest, AnimatorStatesReadWhole) {
  Node& panel = templates.instantiate("Effects/panel");
  auto& a = panel.require<Animator>();
  ASSERT_EQ(a.states.size(), 2u);
  EXPECT_EQ(a.currentState(), "show");
  // The scale is read before any update, so the first state's pose must already be applied by
  // instantiating the template.
  EXPECT_EQ(panel.localScale(), (Vec2{0.8f, 0.8f}));
  EXPECT_FALSE(panel.require("glow").activeSelf());
  EXPECT_TRUE(a.realTime);
  EXPECT_EQ(a.states[0].events[0].name, "Shown");
  EXPECT_EQ(a.states[1].tracks[0].interpolation, KeyInterpolation::Smooth);
  // One step of 0.3 s is enough to leave "show" for "idle", and entering it has to switch the glow
  // node on.
  a.update(0.3f);
  EXPECT_EQ(a.currentState(), "idle");
  EXPECT_TRUE(panel.require("glow").activeSelf());
}

TEST_F(EffectsTemplatesTest, BadKeysAreRefusedWithTheirPlace) {
  try {
    templates.instantiate("Effects/bad_track");
    // FAIL() records the failure and returns from the test, so it does not end up in the catch
    // below.
    FAIL() << "a broken track was accepted";
  } catch (const Fault& e) {
    EXPECT_NE(std::string(e.what()).find("bad_track.yaml:6"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("must not decrease"), std::string::npos) << e.what();
  }
}
