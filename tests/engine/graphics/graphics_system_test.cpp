/*
 * Draws small scenes with a headless renderer into a 100 x 100 picture and checks single pixels of
 * what comes back. The fixture sets up one camera and three sorting layers; a test adds nodes and
 * then calls drawFrame, which clears, draws and reads the picture, so changes to a component show
 * from the next frame on. The draw and cull counts read afterwards belong to that latest frame.
 * The last two tests need no renderer: they check how Camera converts points, and which camera
 * counts as the main one.
 */
#include "engine/graphics/graphics_system.h"

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

/// A 100 x 100 picture showing the world from (-0.5, -0.5) to (0.5, 0.5): a unit is 100 pixels.
struct GraphicsTest : ::testing::Test {
  // The layers are listed from back to front and are defined before a test looks one up by name.
  // An orthographicSize of 0.5 is half the height of the view, so the view is one unit high and
  // 100 pixels make a unit.
  GraphicsTest() {
    SortingLayers::define({"Background", "Default", "Effect"});
    scene.setService<Renderer>(renderer.get());
    Node& eye = scene.createNode("camera");
    camera = &eye.add<Camera>();
    camera->orthographicSize = 0.5f;
    camera->backgroundColor = Color::black();
  }
  // The layer list is static and outlives the fixture, so it is put back for whichever test runs
  // next in the process.
  ~GraphicsTest() override { SortingLayers::define({"Default"}); }

  /// A plain white 100 x 100 sprite covering the picture, drawn in a colour.
  SpriteRenderer& addSquare(Color32 colour, const char* layer, int order,
                            const std::string& name = "square") {
    // One sprite serves all squares and outlives each fixture. At 100 pixels to a unit it is one
    // unit wide, centred on its node.
    static SpritePtr white = Sprite::create(Texture::create(Image(100, 100, kWhite)));
    SpriteRenderer& s = scene.createNode(name).add<SpriteRenderer>();
    s.sprite = white;
    s.color = toColor(colour);
    s.sortingLayer = SortingLayer::named(layer);
    s.sortingOrder = order;
    return s;
  }
  // The whole picture is cleared first, so pixels that no camera covers come out black, not left
  // over from the frame before.
  Image drawFrame() {
    renderer->clear(Color::black());
    system.draw();
    return renderer->readPixels();
  }

  // The order of these members matters: the system refers to the scene and the renderer, and the
  // scene holds a pointer to the renderer as a service. Members are destroyed in reverse, so the
  // renderer goes last.
  std::unique_ptr<Renderer> renderer = Renderer::createHeadless(100, 100);
  Scene scene;
  GraphicsSystem system{scene, *renderer};
  Camera* camera = nullptr;
};

/// Red bottom left, blue bottom right, green top left, white top right.
SpritePtr quadrantSprite() {
  Image img(100, 100);
  // Row 0 is the bottom of an image, so y >= 50 is the upper half.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      img.setPixel(x, y, y >= 50 ? (x >= 50 ? kWhite : kGreen) : (x >= 50 ? kBlue : kRed));
  return Sprite::create(Texture::create(std::move(img)));
}

}  // namespace

// Each round checks the centre pixel and then disables the sprite that gave it, which uncovers the
// next one down. Layer beats order: Effect at -5 lies over Default at 10, and Background at 100
// lies under everything. The two sprites at order 3 tie, and the one made later is on top.
TEST_F(GraphicsTest, SortsByLayerThenOrderThenOrderOfMaking) {
  // Made in this order; each line is the one expected on top once those above it are hidden.
  SpriteRenderer& effectLow = addSquare(kRed, "Effect", -5);
  SpriteRenderer& defaultHigh = addSquare(kGreen, "Default", 10);
  SpriteRenderer& tieFirst = addSquare(kBlue, "Default", 3);
  SpriteRenderer& tieSecond = addSquare(kWhite, "Default", 3);
  SpriteRenderer& background = addSquare({255, 255, 0, 255}, "Background", 100);
  struct Step {
    SpriteRenderer* top;
    Color32 colour;
  };
  const Step expected[] = {{&effectLow, kRed},
                           {&defaultHigh, kGreen},
                           {&tieSecond, kWhite},
                           {&tieFirst, kBlue},
                           {&background, {255, 255, 0, 255}}};
  for (const Step& step : expected) {
    EXPECT_EQ(drawFrame().pixel(50, 50), step.colour);
    step.top->setEnabled(false);
  }
  EXPECT_EQ(drawFrame().pixel(50, 50), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(system.stats().drawn, 0);
}

TEST_F(GraphicsTest, MirroredNodesAndFlippedSpritesDrawMirrored) {
  struct Case {
    Vec2 scale;
    bool flipX, flipY;
    Color32 bottomLeft, topRight;
  };
  // A mirrored node and a flipped sprite cancel out: scale -1 in x with flipX gives red and white
  // again, as in the first case. With only one of them the bottom right comes to the bottom left,
  // so blue shows at (20, 20).
  const Case cases[] = {{{1, 1}, false, false, kRed, kWhite},   {{-1, 1}, false, false, kBlue, kGreen},
                        {{1, -1}, false, false, kGreen, kBlue}, {{1, 1}, true, false, kBlue, kGreen},
                        {{-1, 1}, true, false, kRed, kWhite},   {{1, 1}, false, true, kGreen, kBlue}};
  SpriteRenderer& s = scene.createNode("mirror").add<SpriteRenderer>();
  s.sprite = quadrantSprite();
  for (const Case& c : cases) {
    s.node().setLocalScale(c.scale);
    s.flipX = c.flipX;
    s.flipY = c.flipY;
    Image img = drawFrame();
    EXPECT_EQ(img.pixel(20, 20), c.bottomLeft) << c.scale.x << " " << c.scale.y << " " << c.flipX << c.flipY;
    EXPECT_EQ(img.pixel(80, 80), c.topRight) << c.scale.x << " " << c.scale.y << " " << c.flipX << c.flipY;
  }
}

TEST_F(GraphicsTest, OffScreenAndHiddenLayersAreCulledBeforeDrawing) {
  addSquare(kRed, "Default", 0, "seen");
  SpriteRenderer& far = addSquare(kGreen, "Default", 1, "far");
  far.node().setLocalPosition({3, 0});
  SpriteRenderer& hidden = addSquare(kBlue, "Default", 2, "hidden");
  hidden.node().setLayer(5);
  // The mask has one bit for each node layer; this one clears bit 5 and keeps the rest. The blue
  // square has the highest order, so it would cover the red one if the mask were ignored.
  camera->cullingMask = ~(1u << 5);
  EXPECT_EQ(drawFrame().pixel(50, 50), kRed);
  EXPECT_EQ(system.stats().drawn, 1);
  EXPECT_EQ(system.stats().culled, 1);     // the far one; the hidden layer is skipped before its bounds
  // At 0.9 the square spans 0.4 to 1.4, and the view ends at 0.5, so it fills only columns 90 to
  // 99. Its order of 1 puts it over the red square there.
  far.node().setLocalPosition({0.9f, 0});  // reaches into view from the right
  Image img = drawFrame();
  EXPECT_EQ(img.pixel(95, 50), kGreen);
  EXPECT_EQ(img.pixel(20, 50), kRed);
}

TEST_F(GraphicsTest, TintAndViewportClipThePicture) {
  addSquare({255, 255, 255, 255}, "Default", 0).color = Color{1, 0, 0, 1};
  // The viewport's centre is column 75, so the square would span columns 25 to 125 if nothing cut
  // it off. That is why a black pixel at column 25 proves the clipping.
  camera->viewport = {0.5f, 0, 0.5f, 1};  // right half; still a unit from bottom to top
  Image img = drawFrame();
  EXPECT_EQ(img.pixel(75, 50), kRed);
  EXPECT_EQ(img.pixel(60, 10), kRed);
  EXPECT_EQ(img.pixel(25, 50), (Color32{0, 0, 0, 255}));  // outside the viewport nothing is drawn
}

TEST_F(GraphicsTest, LinesDrawInWorldOrNodeSpace) {
  LineRenderer& line = scene.createNode("line").add<LineRenderer>();
  line.points = {{-0.5f, 0}, {0.5f, 0}};
  line.startWidth = line.endWidth = 0.1f;
  line.startColor = line.endColor = Color::hex(0x00ff00);
  // A height of 0.3 is 30 pixels above the centre row 50, hence row 80; the line is ten pixels
  // thick. In world space the node's position no longer counts and the line is back on row 50.
  line.node().setLocalPosition({0, 0.3f});
  EXPECT_EQ(drawFrame().pixel(50, 80), kGreen);  // moved with its node
  line.useWorldSpace = true;
  Image img = drawFrame();
  EXPECT_EQ(img.pixel(50, 50), kGreen);
  EXPECT_EQ(img.pixel(50, 80), (Color32{0, 0, 0, 255}));

  // The left four columns are red and the right four blue. The line's own colours turn white
  // below, so that the tint leaves the texture's colours as they are.
  Image redThenBlue(8, 2, kRed);
  redThenBlue.blit(Image(4, 2, kBlue), 4, 0);
  line.texture = Texture::create(std::move(redThenBlue));
  line.startColor = line.endColor = Color::white();
  img = drawFrame();
  EXPECT_EQ(img.pixel(10, 50), kRed);  // the texture runs from the line's start to its end
  EXPECT_EQ(img.pixel(90, 50), kBlue);
}

TEST_F(GraphicsTest, BodiesDrawAtThePoseBetweenPhysicsSteps) {
  SpriteRenderer& s = addSquare(kRed, "Default", 0, "body");
  s.sprite = Sprite::create(Texture::create(Image(10, 100, kWhite)));  // a bar 0.1 wide
  // Without gravity the bar moves along x alone and stays on the row that is checked.
  auto& body = s.node().add<Rigidbody>();
  body.gravityScale = 0;
  body.setVelocity({10, 0});
  scene.frame(0.02f);  // one step
  scene.frame(0.01f);  // half-way to the next
  float drawnX = scene.physics().renderMatrix(s.node()).t.x;
  ASSERT_GT(std::abs(drawnX - s.node().position().x), 0.08f);  // the interpolation shows at this speed
  Image img = drawFrame();
  // World x 0 is column 50. For example, a drawn x of 0.1 gives column 60; rounding keeps 59.99
  // from becoming 59.
  int column = static_cast<int>(std::lround(50 + drawnX * 100));
  EXPECT_EQ(img.pixel(column, 50), kRed);
  // The bar reaches five pixels to each side of its centre, so eight pixels away is clear of it.
  // Drawn at the node's own position, ten pixels off at this speed, it would cover one of these
  // two columns.
  EXPECT_EQ(img.pixel(column + 8, 50), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(img.pixel(column - 8, 50), (Color32{0, 0, 0, 255}));
}

TEST(Camera, ScreenAndWorldConvertBothWays) {
  struct Case {
    Vec2 eye;
    float degrees;
    float size;
    Rect viewport;
    Vec2 picture;
    Vec2 world, screen;
  };
  // Screen points are pixels from the bottom left of the whole picture, not of the viewport. In
  // the fourth case 600 pixels show 6 units, so a unit is 100 pixels; (12, -1) is (2, 1) from the
  // eye, which gives (400 + 200, 300 + 100). In the fifth the viewport's centre is x = 750 and a
  // unit is 50 pixels, so x is 800.
  const Case cases[] = {
      {{0, 0}, 0, 5, {0, 0, 1, 1}, {1100, 600}, {0, 0}, {550, 300}},
      {{0, 0}, 0, 5, {0, 0, 1, 1}, {1100, 600}, {0, 5}, {550, 600}},
      {{0, 0}, 0, 5, {0, 0, 1, 1}, {1100, 600}, {-1, -2}, {490, 180}},
      {{10, -2}, 0, 3, {0, 0, 1, 1}, {800, 600}, {12, -1}, {600, 400}},
      {{0, 0}, 0, 5, {0.5f, 0, 0.5f, 1}, {1000, 500}, {1, 1}, {800, 300}},
      {{0, 0}, 90, 5, {0, 0, 1, 1}, {1000, 1000}, {1, 0}, {500, 400}},
  };
  Scene scene;
  Camera& cam = scene.createNode("camera").add<Camera>();
  for (const Case& c : cases) {
    cam.node().setLocalTransform(c.eye, c.degrees, {1, 1});
    cam.orthographicSize = c.size;
    cam.viewport = c.viewport;
    Vec2 s = cam.worldToScreenPoint(c.world, c.picture);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y;
    // The way back starts from the table's screen point, not from s, so errors in the two
    // directions can't cancel out.
    Vec2 w = cam.screenToWorldPoint(c.screen, c.picture);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
  }
}

// The tag outranks depth: the tagged camera at 3 wins over the untagged one at -1. Untagged
// cameras serve when no enabled one has the tag, which is also what happens once the tagged one is
// disabled.
TEST(Camera, MainIsTheTaggedOneOfLowestDepth) {
  Scene scene;
  Camera& ui = scene.createNode("ui").add<Camera>();
  ui.depth = -1;
  EXPECT_EQ(Camera::main(scene), &ui);
  Camera& world = scene.createNode("world").add<Camera>();
  world.node().setTag("MainCamera");
  world.depth = 3;
  EXPECT_EQ(Camera::main(scene), &world);
  world.setEnabled(false);
  EXPECT_EQ(Camera::main(scene), &ui);
}
