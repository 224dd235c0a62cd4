#include <gtest/gtest.h>

#include "framework/utils/ultils_funtion.h"

using namespace PyxenFramework;
using engine::Color32;
using engine::Image;
using engine::Sprite;
using engine::Texture;

namespace {
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};
constexpr Color32 kClear{0, 0, 0, 0};

/// 2 x 2: red green on the bottom row, blue white above.
engine::TexturePtr checker() {
  Image img(2, 2);
  img.setPixel(0, 0, kRed);
  img.setPixel(1, 0, kGreen);
  img.setPixel(0, 1, kBlue);
  img.setPixel(1, 1, kWhite);
  return Texture::create(img);
}
}  // namespace

TEST(SpriteHelpers, TheShapeMaskRepeatsItsPatternOverALargerShape) {
  // A 3 x 2 shape, opaque but for its top-right pixel, pivoted at pixel (1.5, 0.5).
  Image shape(3, 2, kWhite);
  shape.setPixel(2, 1, kClear);
  auto sprite = Sprite::create(Texture::create(shape), engine::Vec2{0.5f, 0.25f});
  auto mask = UltilsFuntion::CreateSpriteFromShape(*sprite, *checker(), 2);
  const Image& out = mask->texture()->image();
  ASSERT_EQ(out.width(), 6);
  ASSERT_EQ(out.height(), 4);
  // Far outside the 2 x 2 pattern, the pattern wraps around.
  EXPECT_EQ(out.pixel(5, 0), kGreen);
  EXPECT_EQ(out.pixel(4, 1), kBlue);
  EXPECT_EQ(out.pixel(3, 3), kWhite);
  EXPECT_EQ(out.pixel(4, 2), kClear);  // under the transparent source pixel
  EXPECT_EQ(out.pixel(5, 3), kClear);
  EXPECT_NEAR(mask->pivotFraction().x, 0.5f, 1e-5);
  EXPECT_NEAR(mask->pivotFraction().y, 0.25f, 1e-5);

  // n = 1 over an opaque shape of the pattern's size is a copy of the pattern.
  auto copy = UltilsFuntion::CreateSpriteFromShape(*Sprite::create(Texture::create(Image(2, 2, kWhite))),
                                                   *checker(), 1);
  EXPECT_EQ(copy->texture()->image(), checker()->image());
}

TEST(SpriteHelpers, SilhouetteAndCopiesTakeOnlyWhatTheyShould) {
  Image img(4, 2, kClear);
  img.setPixel(0, 0, {10, 10, 10, 1});  // all but transparent
  img.setPixel(3, 1, kRed);
  auto sheet = Texture::create(img);
  auto right = Sprite::create(sheet, engine::PixelRect{2, 0, 2, 2}, engine::Vec2{0.25f, 0.5f});
  auto silhouette = UltilsFuntion::CreateSpriteOverlay(*Sprite::create(sheet), {0, 0, 1, 0.5f}, 50);
  const Image& s = silhouette->texture()->image();
  EXPECT_EQ(s.pixel(0, 0), (Color32{0, 0, 255, 128}));
  EXPECT_EQ(s.pixel(3, 1), (Color32{0, 0, 255, 128}));
  EXPECT_EQ(s.pixel(1, 0), kClear);
  EXPECT_EQ(silhouette->pixelsPerUnit(), 50);

  auto part = UltilsFuntion::ConvertSpriteToTexture(*right);
  ASSERT_EQ(part->width(), 2);  // its own rectangle, not the sheet
  EXPECT_EQ(part->getPixel(1, 1), kRed);
  EXPECT_EQ(UltilsFuntion::CreateSpriteOverlay(*right, {1, 1, 1, 1}, 100)->pivotFraction(),
            right->pivotFraction());

  UltilsFuntion::Resize(*part, 6, 4, false, engine::ImageFilter::Point);
  EXPECT_EQ(part->width(), 6);
  EXPECT_EQ(part->getPixel(5, 3), kRed);

  const std::vector<uint8_t> png = checker()->image().encodePng();
  auto decoded = UltilsFuntion::CreateSpriteFromByteArray(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->texture()->getPixel(1, 0), kGreen);
  const std::vector<uint8_t> junk = {1, 2, 3};
  EXPECT_EQ(UltilsFuntion::CreateSpriteFromByteArray(junk), nullptr);
  EXPECT_EQ(UltilsFuntion::LoadSpriteFromPath(""), nullptr);
}
