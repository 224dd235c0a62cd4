/*
 * Draws particles and a trail into a small headless picture and compares single pixels with
 * colours worked out from world positions. The fixture ties a camera, a renderer and the graphics
 * system to the scene. Particles and trail points are made by direct calls, and no scene frame is
 * run before the pixels are read.
 */
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "engine/effects/particle_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"

using namespace engine;
using engine::testing::addBuilt;
using engine::testing::EffectsTest;

namespace {

constexpr Color32 kBackground{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

/// A 64-pixel picture that shows the world 10 pixels to a unit, the origin in its middle.
class DrawTest : public EffectsTest {
 protected:
  DrawTest() {
    scene.setService<Renderer>(renderer.get());
    auto& camera = scene.createNode("camera").add<Camera>();
    // Half the view's height in units: 32 pixels over 3.2 units give the 10 pixels to a unit that
    // at() relies on.
    camera.orthographicSize = 3.2f;
    camera.backgroundColor = toColor(kBackground);
  }
  // With playing off, particles come only from emit(); with no speed and a point shape they stay
  // where the node and the shape's offset put them.
  ParticleSystem& still(Node& n, Color c, float size) {
    n.add<ParticleRenderer>();
    return addBuilt<ParticleSystem>(n, [&](ParticleSystem& p) {
      p.playOnEnable = false;
      p.startSpeed = 0;
      p.startSize = size;
      p.startColor = c;
      p.shape.type = ParticleShapeType::Point;
    });
  }
  Image drawFrame() {
    graphics.draw();
    return renderer->readPixels();
  }
  // Must stay declared before graphics, which is built from a reference to it and is destroyed
  // first.
  std::unique_ptr<Renderer> renderer = Renderer::createHeadless(64, 64);
  GraphicsSystem graphics{scene, *renderer};
};

Color32 at(const Image& img, Vec2 world) {
  // A bare cast would round toward zero: x = -0.05 becomes -0.5, which floor takes to pixel 31 and
  // a cast to 32.
  return img.pixel(32 + static_cast<int>(std::floor(world.x * 10)),
                   32 + static_cast<int>(std::floor(world.y * 10)));
}

}  // namespace

TEST_F(DrawTest, ParticlesAreTintedQuadsWhereTheirNodePutsThemSortedAmongSprites) {
  Node& gun = scene.createNode("gun");
  gun.setLocalTransform({0, 1}, 0, {-1, 1});  // mirrored: a local particle ahead of it lands on the left
  ParticleSystem& flash = still(gun, Color{1, 0, 0, 1}, 1);
  flash.shape.offset = {2, 0};
  gun.require<ParticleRenderer>().sprite = Sprite::create(Texture::create(Image(20, 10, kWhite)));
  flash.emit(1);  // a quad 1 wide and, as its sprite, half as high

  Node& glow = scene.createNode("glow");
  ParticleSystem& light = still(glow, Color{0, 0.4f, 0, 1}, 2);
  glow.require<ParticleRenderer>().additive = true;
  light.emit(2);

  Node& cover = scene.createNode("cover");  // over the glow's right half, by its order in the layer
  cover.setLocalPosition({1, 0});
  auto& sprite = cover.add<SpriteRenderer>();
  sprite.sprite = Sprite::create(Texture::create(Image(100, 100, Color32{0, 0, 255, 255})));
  sprite.sortingOrder = 1;

  Image img = drawFrame();
  EXPECT_EQ(at(img, {-2, 1}), (Color32{255, 0, 0, 255}));
  // The quad is 0.5 high around y = 1, so it ends at 1.25.
  EXPECT_EQ(at(img, {-2, 1.35f}), kBackground);
  EXPECT_EQ(at(img, {2, 1}), kBackground);
  EXPECT_NEAR(at(img, {-0.5f, 0}).g, 204, 2);  // two of 0.4 add up
  EXPECT_EQ(at(img, {0.6f, 0}), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(at(img, {0, 1.2f}), kBackground);

  sprite.sortingOrder = -1;
  EXPECT_NEAR(drawFrame().pixel(38, 32).g, 204, 2);  // now the glow is on top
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
    // Five steps make 0.05 s, far below the trail's time of 1 s, so the whole path is still there
    // when drawn.
    t.update(0.01f);
  }
  Image img = drawFrame();
  for (float x : {-1.8f, 0.0f, 1.8f}) EXPECT_EQ(at(img, {x, 0}), (Color32{0, 0, 255, 255})) << x;
  EXPECT_EQ(at(img, {0, 0.8f}), kBackground);
  EXPECT_EQ(at(img, {2.6f, 0}), kBackground);
}
