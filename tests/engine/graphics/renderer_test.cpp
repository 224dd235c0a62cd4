/*
 * Draws small scenes with a headless renderer, reads the picture back and compares single pixels
 * well inside the areas they stand for, so that rounding at borders does not matter. The fixture
 * tests start from a new 64 x 64 renderer, while the later tests build one of the size they need.
 * Transform, clip and target are state that stays on the renderer between draws, so a test sets
 * them, draws, and undoes them before it draws or reads anything that should not be affected.
 * Colours go in as floats and come back as bytes, hence exact checks for full channels and a
 * tolerance of 2 for halves.
 */
#include "engine/graphics/renderer.h"

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/graphics/font.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

/// Red bottom left, blue bottom right, green top left, white top right: mirrors and turns show.
TexturePtr quadrants() {
  constexpr int kSide = 8;
  Image img(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Rows count from the bottom, so y of 4 and more is the top half. Texel (5, 2) is right and
      // not top: blue.
      bool right = x >= kSide / 2, top = y >= kSide / 2;
      img.setPixel(x, y, top ? (right ? kWhite : kGreen) : (right ? kBlue : kRed));
    }
  return Texture::create(std::move(img));
}

// GoogleTest builds a new fixture for each test, so no clip, transform or target left by one test
// reaches the next.
struct RendererTest : ::testing::Test {
  std::unique_ptr<Renderer> r = Renderer::createHeadless(64, 64);
  Image frame() { return r->readPixels(); }
};

}  // namespace

TEST_F(RendererTest, PicturePixelsHaveTheirOriginBottomLeft) {
  r->clear(Color::black());
  // The rectangle is x, y, width, height: rows 0 to 7. With a top-left origin, the pixel at y 60
  // would be red instead of the one at y 2.
  r->fillRect({0, 0, 64, 8}, Color::hex(0xff0000));
  Image img = frame();
  ASSERT_EQ(img.width(), 64);
  EXPECT_EQ(img.pixel(10, 2), kRed);
  EXPECT_EQ(img.pixel(10, 60), kBlack);
}

TEST_F(RendererTest, TintMultipliesTextureColour) {
  // A single white texel makes the drawn colour equal to the tint.
  auto white = Texture::create(Image(1, 1, {255, 255, 255, 255}));
  r->clear(Color::black());
  // Half green gives 255 * 0.5 = 127.5, which may round either way, hence the tolerance below.
  r->drawQuad(white.get(), Rect{0, 0, 32, 64}, {0, 0, 1, 1}, Color{1, 0.5f, 0, 1});
  r->drawQuad(white.get(), Rect{32, 0, 32, 64}, {0, 0, 1, 1}, Color{1, 1, 1, 0.5f});
  Image img = frame();
  Color32 tinted = img.pixel(16, 32);
  EXPECT_EQ(tinted.r, 255);
  EXPECT_NEAR(tinted.g, 128, 2);
  EXPECT_EQ(tinted.b, 0);
  EXPECT_NEAR(img.pixel(48, 32).r, 128, 2);  // half alpha over black
}

TEST_F(RendererTest, MirrorsAndTurnsDrawWhereTheTransformSays) {
  // Quadrants of the picture: bottom-left, bottom-right, top-left, top-right.
  struct Case {
    // The scale carries the mirroring: -1 on an axis flips the picture along it.
    Vec2 scale;
    float degrees;
    // Expected colours by place on the screen, not in the texture. Turned 90 degrees
    // counter-clockwise, the top-left green lands bottom left and the bottom-left red bottom
    // right.
    Color32 bl, br, tl, tr;
  };
  const Case cases[] = {
      {{1, 1}, 0, kRed, kBlue, kGreen, kWhite},  {{-1, 1}, 0, kBlue, kRed, kWhite, kGreen},
      {{1, -1}, 0, kGreen, kWhite, kRed, kBlue}, {{1, 1}, 180, kWhite, kGreen, kBlue, kRed},
      {{1, 1}, 90, kGreen, kRed, kWhite, kBlue}, {{-1, 1}, 30, kBlue, kRed, kWhite, kGreen},
  };
  auto tex = quadrants();
  for (const Case& c : cases) {
    r->clear(Color::black());
    // The quads are centred on the origin, so they mirror and turn about the middle of the
    // picture.
    r->setTransform(Affine::trs({32, 32}, c.degrees, c.scale));
    // Turned by 30 degrees, a 64-unit square would leave the corners bare. Half of 120 is 60, more
    // than the 45.3 from the centre to a corner, so the larger one covers the whole picture.
    r->drawQuad(tex.get(), c.degrees == 30 ? Rect{-60, -60, 120, 120} : Rect{-32, -32, 64, 64});
    r->setTransform({});
    Image img = frame();
    if (c.degrees == 30) {  // turned a little: only the sides' colours are sure
      // Left of the centre the mirrored quad shows its right half, blue or white, and both have
      // full blue. Unmirrored it would be red or green, with none.
      EXPECT_EQ(img.pixel(20, 32).b, 255) << "mirrored and turned";
      continue;
    }
    EXPECT_EQ(img.pixel(8, 8), c.bl) << c.scale.x << "," << c.scale.y << " " << c.degrees;
    EXPECT_EQ(img.pixel(56, 8), c.br) << c.scale.x << "," << c.scale.y << " " << c.degrees;
    EXPECT_EQ(img.pixel(8, 56), c.tl) << c.scale.x << "," << c.scale.y << " " << c.degrees;
    EXPECT_EQ(img.pixel(56, 56), c.tr) << c.scale.x << "," << c.scale.y << " " << c.degrees;
  }
}

TEST_F(RendererTest, NestedClipsIntersectAndUnwind) {
  r->clear(Color::black());
  r->pushClip({0, 0, 32, 64});
  r->pushClip({16, 0, 48, 32});  // only x 16..32, y 0..32 remains
  // The second clip reaches x 64 by itself; cut with the first, x runs from max(0, 16) to min(32,
  // 64), a width of 16.
  EXPECT_EQ(r->clip(), (Rect{16, 0, 16, 32}));
  r->fillRect({0, 0, 64, 64}, Color::hex(0xff0000));
  r->popClip();
  r->popClip();
  // x 50 lies outside both clips, so blue there needs both pops to have worked.
  r->fillRect({0, 60, 64, 4}, Color::hex(0x0000ff));  // unclipped again
  Image img = frame();
  EXPECT_EQ(img.pixel(20, 10), kRed);
  EXPECT_EQ(img.pixel(10, 10), kBlack);  // outside the inner clip
  EXPECT_EQ(img.pixel(40, 10), kBlack);  // outside the outer clip
  EXPECT_EQ(img.pixel(20, 40), kBlack);  // above the inner clip
  EXPECT_EQ(img.pixel(50, 62), kBlue);
  // Two pushes have met two pops, so a third finds nothing to remove and must throw.
  EXPECT_THROW(r->popClip(), Fault);
}

TEST_F(RendererTest, RenderTargetKeepsOrientationAndRestoresState) {
  TexturePtr target = r->createRenderTarget(16, 16);
  // Transform and clip are set so that a leak into the target would show: shifted by 5, the fill
  // below would cover rows 5 to 8 and leave (8, 1) clear.
  r->setTransform(Affine::trs({5, 5}, 0, {1, 1}));
  r->pushClip({0, 0, 10, 10});
  r->pushTarget(target);
  EXPECT_EQ(r->clip(), (Rect{0, 0, 16, 16}));
  r->clear(Color::clear());
  r->fillRect({0, 0, 16, 4}, Color::hex(0xff0000));  // bottom rows
  // While a target is pushed, reading gives the target's pixels, not the picture's.
  Image inTarget = r->readPixels();
  EXPECT_EQ(inTarget.pixel(8, 1), kRed);
  EXPECT_EQ(inTarget.pixel(8, 14).a, 0);
  r->popTarget();
  EXPECT_EQ(r->transform().t, (Vec2{5, 5}));
  EXPECT_EQ(r->clip(), (Rect{0, 0, 10, 10}));
  // This clip was pushed before the target, so it can be popped only once the target is gone. Left
  // in place, its 10 x 10 area would keep the quad away from (32, 4).
  r->popClip();
  r->setTransform({});
  r->clear(Color::black());
  // Sixteen rows stretch to 64, so the 4 red rows fill y 0 to 15. The clear rows above let the
  // black through.
  r->drawQuad(target.get(), Rect{0, 0, 64, 64});
  Image img = frame();
  EXPECT_EQ(img.pixel(32, 4), kRed);  // still at the bottom when drawn on the picture
  EXPECT_EQ(img.pixel(32, 60), kBlack);
}

TEST_F(RendererTest, TexturePaintedTwiceInAFrameUploadsOnce) {
  auto tex = Texture::create(4, 4);
  tex->setPixel(0, 0, kRed);
  tex->setPixel(1, 0, kRed);
  r->drawQuad(tex.get(), Rect{0, 0, 8, 8});
  r->drawQuad(tex.get(), Rect{8, 0, 8, 8});
  // Two painted pixels and two draws cost one upload, made for the first draw.
  EXPECT_EQ(tex->uploadCount(), 1);
  tex->setPixel(2, 0, kRed);  // painted again after drawing: waits for the next frame
  r->drawQuad(tex.get(), Rect{0, 0, 8, 8});
  EXPECT_EQ(tex->uploadCount(), 1);
  // Presenting ends the frame, which lets the waiting paint go up with the next draw.
  r->present();
  r->drawQuad(tex.get(), Rect{0, 0, 8, 8});
  EXPECT_EQ(tex->uploadCount(), 2);
  r->present();
  r->drawQuad(tex.get(), Rect{0, 0, 8, 8});  // unchanged: no upload
  EXPECT_EQ(tex->uploadCount(), 2);
}

TEST_F(RendererTest, PictureSizeLetterboxesOnTheOutput) {
  auto wide = Renderer::createHeadless(200, 100);
  wide->setPictureSize(100, 100);
  EXPECT_EQ(wide->pictureSize(), (Vec2{100, 100}));
  // The scale is min(200 / 100, 100 / 100) = 1, and the 100 spare columns are split into bars of
  // 50.
  EXPECT_EQ(wide->pictureOnOutput(), (Rect{50, 0, 100, 100}));
  // x is 60 - 50 = 10 and y is 100 - 10 = 90.
  Vec2 p = wide->outputToPicture({60, 10});  // output origin top left, picture bottom left
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 90, 1e-4);
  wide->clear(Color::black());
  wide->fillRect({0, 0, 100, 10}, Color::hex(0xff0000));
  Image img = wide->readPixels();
  EXPECT_EQ(img.width(), 100);
  EXPECT_EQ(img.pixel(50, 5), kRed);
}

TEST_F(RendererTest, TextDraws) {
  auto font = Font::get(FontStyle::Regular, 24);
  ASSERT_TRUE(font) << "the Quicksand font is one of the game's packages; it must load";
  Vec2 size = font->measure("Hello");
  EXPECT_GT(size.x, 20);
  r->clear(Color::black());
  r->drawText(*font, "Hello", {32, 32}, Color::white(), {0.5f, 0.5f});
  Image img = frame();
  int lit = 0;
  // Counting bright pixels leaves the exact shapes and smoothing of the glyphs open.
  for (Color32 c : img.pixels()) lit += c.r > 128;
  EXPECT_GT(lit, 20);
}

TEST(Renderer, SoftwareSlicesThatShareAnEdgeNeitherOverlapNorPart) {
  auto r = Renderer::createHeadless(40, 10);
  auto white = Texture::create(Image(4, 4, Color32{255, 255, 255, 255}));
  // Opaque paint would hide an overlap. At half alpha a column covered once reads about 128, twice
  // about 191, and not at all 0.
  const Color half{1, 1, 1, 0.5f};
  // Two halves of one translucent strip meeting at a fractional x: each column is covered once.
  for (float start = 0; start < 1; start += 0.1f) {
    for (float width : {10.37f, 10.5f, 10.63f}) {
      r->clear(Color::black());
      const float edge = start + width;
      r->drawQuad(white.get(), Rect{start, 0, width, 10}, {0, 0, 1, 1}, half);
      // The width is taken from the edge, so the strip ends at 30 wherever the halves meet. With
      // start 0.3 and width 10.37 they meet at 10.67, inside column 10.
      r->drawQuad(white.get(), Rect{edge, 0, 30 - edge, 10}, {0, 0, 1, 1}, half);
      const Image img = r->readPixels();
      // Column 0 is only partly covered when start is above 0, so the check begins at 1; it also
      // leaves out the last column.
      for (int x = 1; x < 29; ++x)
        ASSERT_NEAR(img.pixel(x, 5).r, 128, 2) << start << " " << width << " x " << x;
    }
  }
}

TEST(Renderer, ATurnedTileWhoseTextureEndsAHairPastItsEdgeStillDraws) {
  // A tile's far edge, worked out in floats, can put its texture coordinate just past 1.
  auto r = Renderer::createHeadless(200, 200);
  auto grey = Texture::create(Image(24, 8, {200, 200, 200, 255}));
  // In floats, 1 + 1e-7 rounds to the first value above 1.
  for (float past : {0.0f, 1e-7f, 1e-4f}) {
    r->clear(Color::black());
    const Affine turned = Affine::trs({40, 40}, 31, {1, 1});
    r->setTransform(turned);
    r->drawQuad(grey.get(), Rect{0, -10, 120, 20}, {0, 0, 1 + past, 1 + past});
    r->setTransform({});
    const Image img = r->readPixels();
    int drawn = 0;
    for (int k = 0; k < 120; ++k) {
      // Walks the middle line of the tile in steps of one unit. The last point, 119.5 along, lands
      // near (142, 102), well inside the picture.
      const Vec2 p = turned.apply({k + 0.5f, 0});
      drawn += img.pixel(int(p.x), int(p.y)).r == 200;
    }
    EXPECT_EQ(drawn, 120) << "texture coordinates " << past << " past the edge";
  }
}

TEST(Renderer, QuarterTurnedOblongsDrawTurnedHoweverMirrored) {
  // An upright oblong turned a quarter covers an upright box on the screen, which the software renderer
  // once filled with the texture unturned: a missile laid on its side drew as a squashed stub.
  auto r = Renderer::createHeadless(64, 64);
  auto tex = quadrants();
  // The quad spans -8 to 8 by -16 to 16, so these points are the middles of its quarters.
  const struct {
    Vec2 local;
    Color32 colour;
  } quadrantCentres[] = {{{-4, -8}, kRed}, {{4, -8}, kBlue}, {{-4, 8}, kGreen}, {{4, 8}, kWhite}};
  for (float degrees : {90.0f, -90.0f, 270.0f})
    for (Vec2 scale : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
      r->clear(Color::black());
      // The matrix is kept after the renderer's transform is reset, because it also tells where
      // each quarter should be. At 90 degrees and unmirrored, (-4, -8) goes to (8, -4), which is
      // pixel (40, 28).
      const Affine m = Affine::trs({32, 32}, degrees, scale);
      r->setTransform(m);
      r->drawQuad(tex.get(), Rect{-8, -16, 16, 32});
      r->setTransform({});
      const Image img = r->readPixels();
      for (const auto& q : quadrantCentres) {
        const Vec2 p = m.apply(q.local);
        // Cutting to whole pixels may land one lower after float rounding, which is still far from
        // the quarter's edge.
        EXPECT_EQ(img.pixel(int(p.x), int(p.y)), q.colour)
            << degrees << " degrees, scale " << scale.x << "," << scale.y << ", local " << q.local.x << ","
            << q.local.y;
      }
    }
}
