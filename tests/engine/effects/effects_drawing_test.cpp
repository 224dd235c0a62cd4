#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/graphics/renderer.h"

using namespace engine;
using engine::testing::addBuilt;
using engine::testing::EffectsTest;

namespace {

constexpr Color32 kBackground{0, 0, 0, 255};

/// A 64-pixel picture that shows the world 10 pixels to a unit, the origin in its middle.
class DrawTest : public EffectsTest {
 protected:
  DrawTest() {
    renderer->clear(toColor(kBackground));
    renderer->setTransform(Affine::trs({32, 32}, 0, {10, 10}));
  }
  ParticleSystem& still(Node& n, Color c, float size) {
    return addBuilt<ParticleSystem>(n, [&](ParticleSystem& p) {
      p.playOnEnable = false;
      p.startSpeed = 0;
      p.startSize = size;
      p.startColor = c;
      p.shape.type = ParticleShapeType::Point;
    });
  }
  std::unique_ptr<Renderer> renderer = Renderer::createHeadless(64, 64);
};

}  // namespace

TEST_F(DrawTest, ParticlesAreTintedSquaresWhereTheirNodePutsThem) {
  Node& gun = scene.createNode("gun");
  gun.setLocalTransform({0, 1}, 0, {-1, 1});  // mirrored: a local particle ahead of it lands on the left
  ParticleSystem& flash = still(gun, Color{1, 0, 0, 1}, 1);
  flash.shape.offset = {2, 0};
  flash.emit(1);
  Node& glow = scene.createNode("glow");
  ParticleSystem& light = still(glow, Color{0, 0.4f, 0, 1}, 2);
  light.additive = true;
  light.emit(2);
  flash.draw(*renderer);
  light.draw(*renderer);
  Image img = renderer->readPixels();
  EXPECT_EQ(img.pixel(32 - 20, 32 + 10), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(img.pixel(32 + 20, 32 + 10), kBackground);
  EXPECT_NEAR(img.pixel(32, 32).g, 204, 2);  // two of 0.4 add up
  EXPECT_EQ(img.pixel(32, 32 + 12), kBackground);
}

TEST_F(DrawTest, TrailIsABandBehindItsNode) {
  Node& bullet = scene.createNode("bullet");
  TrailRenderer& t = addBuilt<TrailRenderer>(bullet, [](TrailRenderer& t) {
    t.time = 1;
    t.width = 1;
    t.colorOverTrail = Gradient::constant(Color{0, 0, 1, 1});
  });
  for (int x = -2; x <= 2; ++x) {
    bullet.setLocalPosition({static_cast<float>(x), 0});
    t.update(0.01f);
  }
  t.draw(*renderer);
  Image img = renderer->readPixels();
  for (int px : {14, 32, 50}) EXPECT_EQ(img.pixel(px, 32), (Color32{0, 0, 255, 255})) << px;
  EXPECT_EQ(img.pixel(32, 40), kBackground);
  EXPECT_EQ(img.pixel(58, 32), kBackground);
}
