#include "engine/graphics/sprite.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/resources.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

/// An asset root of its own with a 4 x 2 drawing, red on the left and blue on the right, and its sheet.
struct SpriteFiles : ::testing::Test {
  SpriteFiles() : previousRoot(Resources::root()) {
    Resources::setRoot(folder.path());
    Sprites::clear();
    std::filesystem::create_directories(folder / "Sheets");
    Image img(4, 2);
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 2; ++y) img.setPixel(x, y, x < 2 ? kRed : kBlue);
    img.setPixel(3, 1, {0, 255, 0, 255});  // the top-right pixel marks which way is up
    EXPECT_TRUE(img.savePng(folder / "Sheets/icons.png"));
    std::ofstream(folder / "Sheets/icons.sheet.json") << R"({"pixelsPerUnit": 50, "sprites": [
      {"name": "left", "rect": [0, 0, 2, 2]},
      {"name": "top,right", "rect": [2, 0, 2, 1], "pivot": [0, 0], "border": [1, 0, 1, 0]},
      {"name": "outside", "rect": [3, 0, 4, 4]}]})";
  }
  ~SpriteFiles() override {
    Sprites::clear();
    Resources::setRoot(previousRoot);
  }
  testing_support::TempFolder folder;
  std::filesystem::path previousRoot;
};

}  // namespace

TEST_F(SpriteFiles, SheetsCutNamedSpritesCountedFromTheTop) {
  testing_support::LogRecorder log;                              // the sprite outside the drawing is reported
  SpritePtr topRight = Sprites::load("Sheets/icons,top,right");  // the name is all after the first comma
  ASSERT_TRUE(topRight);
  EXPECT_EQ(topRight->name(), "top,right");
  EXPECT_EQ(topRight->rect(), (PixelRect{2, 1, 2, 1}));  // the top row, from the bottom left
  EXPECT_EQ(topRight->pixelsPerUnit(), 50);
  EXPECT_EQ(topRight->pivot(), (Vec2{0, 0}));
  EXPECT_EQ(topRight->border(), (SpriteBorder{1, 0, 1, 0}));
  Image px = topRight->pixels();
  EXPECT_EQ(px.pixel(0, 0), kBlue);
  EXPECT_EQ(px.pixel(1, 0), (Color32{0, 255, 0, 255}));

  EXPECT_EQ(Sprites::sheet("Sheets/icons").size(), 2u);
  EXPECT_EQ(Sprites::load("Sheets/icons,left")->texture(), topRight->texture());  // one texture per drawing
  EXPECT_EQ(Sprites::load("Sheets/icons,nothing"), nullptr);
  EXPECT_EQ(Sprites::load("Sheets/missing"), nullptr);
  EXPECT_EQ(Sprites::load(""), nullptr);

  SpritePtr whole = Sprites::load("Sheets/icons");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->rect(), (PixelRect{0, 0, 4, 2}));
  EXPECT_EQ(whole->localBounds(), (Rect{-0.02f, -0.01f, 0.04f, 0.02f}));  // 100 px a unit, centred
  EXPECT_EQ(Sprites::load("Sheets/icons"), whole);
}

TEST_F(SpriteFiles, TemplateValuesLoadThroughTheCache) {
  testing_support::LogRecorder log;
  Scene scene;
  FieldContext ctx(scene);
  SpritePtr s;
  FieldCodec<SpritePtr>::read("Sheets/icons,left", s, ctx);
  EXPECT_EQ(s, Sprites::load("Sheets/icons,left"));
  EXPECT_THROW(FieldCodec<SpritePtr>::read("Sheets/none", s, ctx), FieldError);
  EXPECT_THROW(FieldCodec<SpritePtr>::read(3, s, ctx), FieldError);
  FieldCodec<SpritePtr>::read(nullptr, s, ctx);
  EXPECT_EQ(s, nullptr);
}

TEST_F(SpriteFiles, VectorAndXpmDrawingsOfTheWorldSnapToThePalette) {
  std::filesystem::create_directories(folder / "Art");
  std::filesystem::create_directories(folder / "UI");
  std::ofstream(folder / "Art/palette.txt") << "# name hex\nink 101010\nred e00000\n";
  const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">
    <rect x="0" y="0" width="2.75" height="2" fill="#f01010"/></svg>)";
  std::ofstream(folder / "Art/box.svg") << svg;
  std::ofstream(folder / "UI/box.svg") << svg;
  std::ofstream(folder / "Art/dot.xpm") << "/* XPM */\nstatic char *dot[] = {\n\"2 1 2 1\",\n\". c None\",\n"
                                           "\"# c #202020\",\n\"#.\"};\n";
  auto world = Sprites::loadImage("Art/box");
  ASSERT_TRUE(world);
  ASSERT_EQ(world->width(), 4);
  EXPECT_EQ(world->pixel(0, 1), (Color32{0xe0, 0, 0, 255}));  // snapped to the nearest palette colour
  EXPECT_EQ(world->pixel(3, 1).a, 0);
  auto ui = Sprites::loadImage("UI/box");
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->pixel(0, 1), (Color32{0xf0, 0x10, 0x10, 255}));  // screens keep their own colours
  EXPECT_EQ(world->pixel(2, 1).a, 255);                          // a pixel three quarters covered: in
  EXPECT_NEAR(ui->pixel(2, 1).a, 191, 8);                        // or as much as it is covered
  EXPECT_EQ(ui->pixel(2, 1).r, 0xf0);
  EXPECT_EQ(Sprites::texture("UI/box")->filter(), ImageFilter::Bilinear);
  EXPECT_EQ(Sprites::texture("Art/box")->filter(), ImageFilter::Point);
  auto dot = Sprites::loadImage("Art/dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->pixel(0, 0), (Color32{0x10, 0x10, 0x10, 255}));
  EXPECT_EQ(dot->pixel(1, 0).a, 0);
}

TEST(SpriteRenderer, SlicedKeepsCornersAndTiledRepeats) {
  // A 3 x 3 drawing with a red border pixel all round and a blue middle.
  Image img(3, 3, kRed);
  img.setPixel(1, 1, kBlue);
  SpritePtr framed = Sprite::create(Texture::create(std::move(img)), PixelRect{0, 0, 3, 3}, {0, 0}, 100,
                                    "frame", {1, 1, 1, 1});
  auto r = Renderer::createHeadless(100, 100);
  Scene scene;
  SpriteRenderer& s = scene.createNode("s").add<SpriteRenderer>();
  s.sprite = framed;
  s.size = {1, 1};
  // Drawn in picture pixels: a unit is a pixel here, so stretch the node a hundred times.
  Affine toPicture = Affine::trs({0, 0}, 0, {100, 100});
  s.drawMode = SpriteDrawMode::Sliced;
  r->clear(Color::black());
  s.draw(*r, {}, toPicture);
  Image sliced = r->readPixels();
  EXPECT_EQ(sliced.pixel(0, 0), kRed);
  EXPECT_EQ(sliced.pixel(50, 0), kRed);    // an edge stays one texel (one pixel) thin
  EXPECT_EQ(sliced.pixel(50, 50), kBlue);  // the middle stretches
  EXPECT_EQ(sliced.pixel(3, 50), kBlue);

  s.drawMode = SpriteDrawMode::Tiled;
  s.size = {0.05f, 0.03f};  // one and two thirds tiles wide, one high
  r->clear(Color::black());
  s.draw(*r, {}, toPicture);
  Image tiled = r->readPixels();
  EXPECT_EQ(tiled.pixel(1, 1), kBlue);  // the first tile's middle
  EXPECT_EQ(tiled.pixel(3, 1), kRed);   // the second tile starts with its border
  EXPECT_EQ(tiled.pixel(4, 1), kBlue);  // and is cut after its middle
  EXPECT_EQ(tiled.pixel(5, 1), (Color32{0, 0, 0, 255}));

  // A size dragged out to the lower left covers the mirrored rectangle, as a selection frame needs.
  s.drawMode = SpriteDrawMode::Sliced;
  s.size = {-0.5f, -0.25f};
  EXPECT_EQ(s.localBounds(), (Rect{-0.5f, -0.25f, 0.5f, 0.25f}));
  s.node().setPosition({0.6f, 0.3f});
  r->clear(Color::black());
  s.draw(*r, {}, toPicture * s.node().worldMatrix());
  Image mirrored = r->readPixels();
  EXPECT_EQ(mirrored.pixel(10, 5), kRed);
  EXPECT_EQ(mirrored.pixel(30, 15), kBlue);
  EXPECT_EQ(mirrored.pixel(70, 15), (Color32{0, 0, 0, 255}));
}

TEST(SpriteRenderer, TiledTilesMeetWithoutAGapAtAnyScale) {
  // A backdrop of narrow tiles seen at a scale that is no whole number of pixels a texel: neighbouring
  // tiles must share their edge, or the picture shows hairlines of whatever lies behind.
  constexpr Color32 kWhite{255, 255, 255, 255};
  SpritePtr strip =
      Sprite::create(Texture::create(Image(4, 10, kWhite)), PixelRect{0, 0, 4, 10}, {0.5f, 0.5f}, 100);
  auto r = Renderer::createHeadless(800, 20);
  Scene scene;
  SpriteRenderer& s = scene.createNode("s").add<SpriteRenderer>();
  s.sprite = strip;
  s.drawMode = SpriteDrawMode::Tiled;
  // As wide as a map, seen from its middle, where a tile's position is the sum of hundreds of widths.
  s.size = {63, 0.1f};
  int gaps = 0;
  for (float pixelsPerUnit : {117.0f, 125.0f, 133.3f, 144.0f}) {
    for (float centre : {0.0f, 3.7f, 11.3f}) {
      r->clear(Color::black());
      const Affine camera = Affine::trs({400, 2}, 0, {pixelsPerUnit, pixelsPerUnit});
      s.draw(*r, camera, Affine::trs({-centre, 0.05f}, 0, {1, 1}));
      const Image picture = r->readPixels();
      for (int x = 0; x < 800; ++x) gaps += picture.pixel(x, 5) != kWhite;
    }
  }
  EXPECT_EQ(gaps, 0);
}

TEST_F(SpriteFiles, SeeThroughPaintKeepsItsAlphaWhileEdgesStayCrisp) {
  // Opaque, half and quarter see-through columns, and a half see-through disc whose rim the rasteriser
  // only partly covers: the paint keeps its alpha, the rim is in or out at that alpha.
  std::filesystem::create_directories(folder / "Art");
  std::ofstream(folder / "Art/palette.txt") << "# name hex\nink 101010\nred e00000\n";
  std::ofstream(folder / "Art/glow.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="4">
    <rect x="0" y="0" width="2" height="4" fill="#f01010"/>
    <rect x="2" y="0" width="2" height="4" fill="#f01010" fill-opacity="0.5"/>
    <g opacity="0.25"><rect x="4" y="0" width="2" height="4" fill="#101010"/></g>
    <circle cx="8" cy="2" r="1.7" fill="#101010" fill-opacity="0.5"/></svg>)";
  std::ofstream(folder / "Art/glow.sheet.json") << R"({"sprites": [{"name": "all", "rect": [0, 0, 10, 4]}]})";
  SpritePtr sprite = Sprites::load("Art/glow,all");  // as the game's sheets are read
  ASSERT_TRUE(sprite);
  const Image px = sprite->pixels();
  EXPECT_EQ(px, *Sprites::loadImage("Art/glow"));
  const Color32 red{0xe0, 0, 0, 255}, ink{0x10, 0x10, 0x10, 255};
  int rim = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 10; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const Color32 c = px.pixel(x, y);
      if (x < 2) {
        EXPECT_EQ(c, red);
      } else if (x < 6) {
        EXPECT_NEAR(c.a, x < 4 ? 128 : 64, 2);
        EXPECT_EQ((Color32{c.r, c.g, c.b, 255}), x < 4 ? red : ink);
      } else if (c.a != 0) {
        EXPECT_NEAR(c.a, 128, 2);
        EXPECT_EQ((Color32{c.r, c.g, c.b, 255}), ink);
        ++rim;
      }
    }
  EXPECT_GE(rim, 4) << "the disc is drawn";
}

TEST_F(SpriteFiles, VectorTexturesHaveTheirSizeAtOnceAndTheirDrawingsPixelsWhenRead) {
  std::filesystem::create_directories(folder / "Art");
  std::filesystem::create_directories(folder / "UI");
  std::ofstream(folder / "Art/palette.txt") << "# name hex\nink 101010\nred e00000\n";
  const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4">
    <rect x="0" y="0" width="3.5" height="3" fill="#f01010"/><circle cx="4" cy="2" r="1.5"/></svg>)";
  for (const char* name : {"Art/box.svg", "UI/box.svg", "Art/cut.svg", "Art/painted.svg"})
    std::ofstream(folder / name) << svg;
  std::ofstream(folder / "Art/cut.sheet.json") << R"({"sprites": [{"name": "top", "rect": [0, 0, 6, 1]}]})";
  const size_t decodes = Image::decodeCount();
  for (const char* path : {"Art/box", "UI/box"}) {
    SCOPED_TRACE(path);
    TexturePtr tex = Sprites::texture(path);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 6);
    EXPECT_EQ(tex->height(), 4);
    auto drawn = Sprites::loadImage(path);  // the drawing read as ever, here and now
    ASSERT_TRUE(drawn);
    EXPECT_EQ(tex->image(), *drawn);
    EXPECT_FALSE(tex->pending());
  }
  EXPECT_EQ(Image::decodeCount(), decodes + 4) << "counted when asked for, whichever thread makes it";
  // A sheet is cut by the size its drawing's root gives, before the pixels are made.
  SpritePtr top = Sprites::load("Art/cut,top");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->rect(), (PixelRect{0, 3, 6, 1}));
  EXPECT_EQ(top->pixels(), Sprites::loadImage("Art/cut")->crop({0, 3, 6, 1}));
  // Paint on a texture whose pixels are still being made lands on the made pixels.
  TexturePtr painted = Sprites::texture("Art/painted");
  painted->setPixel(5, 0, kBlue);
  Image expected = *Sprites::loadImage("Art/painted");
  expected.setPixel(5, 0, kBlue);
  EXPECT_EQ(painted->image(), expected);
  Sprites::settleAll();
}

TEST(Texture, PixelsThatCouldNotBeMadeLeaveItClearAndSaySo) {
  testing_support::LogRecorder log;
  std::promise<MadePixels> failed;
  failed.set_value({std::nullopt, "no pixels today"});
  auto tex = Texture::create(3, 2, failed.get_future().share(), ImageFilter::Point);
  tex->setName("Art/broken");
  EXPECT_TRUE(tex->pending());
  EXPECT_EQ(tex->image(), Image(3, 2));
  EXPECT_FALSE(tex->pending());
  EXPECT_TRUE(log.contains("Art/broken: no pixels today"));
}
