// The sprite and texture helpers of UltilsFuntion.
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/graphics/renderer.h"
#include "framework/utils/ultils_funtion.h"

namespace PyxenFramework {

using engine::Image;
using engine::Sprite;
using engine::SpritePtr;
using engine::Texture;
using engine::TexturePtr;
using engine::Vec2;

namespace {
// Tried in this order, and the first that can be read wins: a resource stored as both .txt and
// .json gives the .txt.
constexpr std::string_view kTextExtensions[] = {".txt", ".json", ".csv"};
constexpr Vec2 kCentre{0.5f, 0.5f};

// Turns a pivot in pixels into the fraction that Sprite::create takes: (16, 8) on a 64 by 32
// picture gives (0.25, 0.25).
Vec2 pivotFractionOf(const Sprite& sprite, int width, int height) {
  return {sprite.pivot().x / static_cast<float>(width), sprite.pivot().y / static_cast<float>(height)};
}
}  // namespace

std::string UltilsFuntion::LoadTextFile(std::string_view resourcePath) {
  for (std::string_view extension : kTextExtensions)
    if (auto text = engine::Resources::readText(resourcePath, extension)) return *text;
  return {};
}

SpritePtr UltilsFuntion::LoadSpriteFromPath(std::string_view reference) {
  if (reference.empty()) return nullptr;
  return engine::Sprites::load(reference);
}

SpritePtr UltilsFuntion::LoadSubSprite(std::string_view resourcePath, std::string_view spriteName) {
  return engine::Sprites::loadSub(resourcePath, spriteName);
}

SpritePtr UltilsFuntion::CreateSpriteFromTexture(const TexturePtr& texture) {
  return Sprite::create(texture, kCentre);
}

SpritePtr UltilsFuntion::CreateSpriteFromTexture(const TexturePtr& texture, float pixelsPerUnit) {
  return Sprite::create(texture, kCentre, pixelsPerUnit);
}

SpritePtr UltilsFuntion::CreateSpriteFromTexture(const TexturePtr& texture, Vec2 pivot) {
  return Sprite::create(texture, pivot);
}

SpritePtr UltilsFuntion::CreateSpriteFromByteArray(std::span<const uint8_t> bytes) {
  std::string error;
  std::optional<Image> image = Image::decode(bytes, &error);
  if (!image) {
    // A failed decode is logged here, so callers have only the null result to handle.
    engine::logWarning("picture not decoded: {}", error);
    return nullptr;
  }
  return Sprite::create(Texture::create(std::move(*image)), kCentre);
}

SpritePtr UltilsFuntion::CreateSpriteFromByteArray(std::span<const uint8_t> bytes, int, int) {
  return CreateSpriteFromByteArray(bytes);
}

TexturePtr UltilsFuntion::ConvertSpriteToTexture(const Sprite& sprite) {
  return Texture::create(sprite.pixels());
}

SpritePtr UltilsFuntion::CreateSpriteOverlay(const Sprite& sprite, engine::Color colour,
                                             float pixelsPerUnit) {
  // The recolouring is done on this local picture, which then becomes the new texture.
  Image pixels = sprite.pixels();
  const engine::Color32 fill = engine::toColor32(colour);
  // The test is on alpha above 0, and the fill brings its own alpha: a faint edge pixel with alpha
  // 1 becomes as strong as the middle, so soft outlines turn hard.
  for (engine::Color32& p : pixels.pixels()) p = p.a > 0 ? fill : engine::Color32{0, 0, 0, 0};
  // Has to be computed before the picture is moved into the texture on the next line, because it
  // reads the picture's size.
  const Vec2 pivot = pivotFractionOf(sprite, pixels.width(), pixels.height());
  return Sprite::create(Texture::create(std::move(pixels)), pivot, pixelsPerUnit);
}

// Each source pixel becomes an n by n block. With n = 3, source pixel (2, 1) covers x 6 to 8 and y
// 3 to 5; a pattern 4 pixels wide is then read at columns 2, 3 and 0.
SpritePtr UltilsFuntion::CreateSpriteFromShape(const Sprite& sprite, const Texture& pattern, int n) {
  const Image& source = sprite.texture()->image();
  const int w = source.width(), h = source.height();
  const int pw = pattern.width(), ph = pattern.height();
  Image target(n * w, n * h);
  // An empty pattern would make the remainders below divide by zero; in that case no pixel is
  // written and the target stays as it was constructed.
  if (pw > 0 && ph > 0) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        // Skipped blocks keep the initial pixels of the new image, which is how transparent parts
        // of the shape stay transparent.
        if (source.pixel(i, j).a == 0) continue;
        for (int l = 0; l < n; ++l)
          for (int k = 0; k < n; ++k) {
            const int x = n * i + k, y = n * j + l;
            // The pattern repeats: a shape larger than it still reads inside it.
            target.setPixel(x, y, pattern.getPixel(x % pw, y % ph));
          }
      }
  }
  // The pivot is counted in unenlarged pixels, so it is divided by w and h and not by the target's
  // size.
  const Vec2 pivot = pivotFractionOf(sprite, w, h);
  return Sprite::create(Texture::create(std::move(target)), pivot);
}

void UltilsFuntion::Resize(Texture& texture, int width, int height, bool, engine::ImageFilter filter) {
  // A render target is refused with a logged error and keeps its size and filter.
  if (texture.isRenderTarget()) {
    engine::logError("Read/Write is not enabled on texture {}", texture.name());
    return;
  }
  texture.setImage(texture.image().resized(width, height, filter));
  // The filter serves twice: for the resampling above, and from here on as the texture's own
  // setting.
  texture.setFilter(filter);
}

TexturePtr UltilsFuntion::ToTexture2D(engine::Renderer& renderer, const TexturePtr& renderTarget) {
  // The target has to be current while its pixels are read; the pop afterwards gives drawing back
  // to the previous target.
  renderer.pushTarget(renderTarget);
  Image pixels = renderer.readPixels();
  renderer.popTarget();
  return Texture::create(std::move(pixels));
}

}  // namespace PyxenFramework
