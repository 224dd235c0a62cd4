#pragma once
// General helpers: contact impulses, the time-scale switch, whether a touch is off the UI, enumeration
// parsing, shuffling, angle windows and pixel-grid bounds; and the sprite and texture helpers that build
// new pictures pixel by pixel (each texture made here is new and belongs to the caller).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class Node;
class Renderer;
class Scene;
class UiSystem;
}  // namespace engine

namespace PyxenFramework {

struct UltilsFuntion {
  /// Sum of the normal and tangent impulses of every point, as a world vector: the measure of an impact.
  static engine::Vec2 ComputeTotalImpulse(const engine::Collision& collision);
  /// The time scale, with the physics step following it (0.02 s of game time at scale 1, and kept at
  /// 0.02 s while paused); all sound pauses at 0.
  static void ChangeTimeScale(engine::Scene& scene, float timeScale);
  /// True when this frame's touch of that index (0 the first) is NOT over a widget, or there is none.
  static bool isClickOverUI(const engine::UiSystem& ui) { return isClickOverUITouch(ui, 0); }
  static bool isClickOverUITouch(const engine::UiSystem& ui, int touchIndex);

  /// A member by name, ignoring case and surrounding blanks, or by its number; any other text is a fault.
  template <engine::ReflectedEnum E>
  static E ParseEnum(std::string_view text) {
    if (auto v = engine::parseEnum<E>(text)) return *v;
    engine::fault("'{}' is no {}", text, engine::EnumTraits<E>::table().typeName());
  }

  /// A uniform random order, in place.
  template <class T>
  static void ShuffleList(std::vector<T>& list, engine::Random& random) {
    std::vector<T> picked;
    picked.reserve(list.size());
    while (!list.empty()) {
      const auto at = static_cast<size_t>(random.rangeInt(0, static_cast<int>(list.size())));
      picked.push_back(std::move(list[at]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    }
    list = std::move(picked);
  }

  /// Degrees brought into [minRange, minRange + 360] once whole turns of the integer part are removed.
  static float NormalizeAngle(float angle, float minRange);
  /// The same, with the window's top at maxRange.
  static float NormalizeAngle(float angle, float minRange, float maxRange);

  static bool IsInsideMatrix(int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && x < width && y < height;
  }
  /// The nearest cell inside the grid.
  static std::pair<int, int> ClaimInsideMaxtrix(int x, int y, int width, int height);

  /// Every active body under the root, the root's own included.
  static void SetRigibody2DTypeChilds(engine::Node& root, engine::RigidbodyType type);

  // ---- sprites and textures
  /// A text resource ("Tables/dataItems"); empty when there is none.
  static std::string LoadTextFile(std::string_view resourcePath);
  /// "path" or "path,name" (everything after the first comma is the name); nullptr when empty or missing.
  static engine::SpritePtr LoadSpriteFromPath(std::string_view reference);
  static engine::SpritePtr LoadSubSprite(std::string_view resourcePath, std::string_view spriteName);

  static engine::SpritePtr CreateSpriteFromTexture(const engine::TexturePtr& texture);
  static engine::SpritePtr CreateSpriteFromTexture(const engine::TexturePtr& texture, float pixelsPerUnit);
  static engine::SpritePtr CreateSpriteFromTexture(const engine::TexturePtr& texture, engine::Vec2 pivot);
  /// PNG or JPEG bytes as a centre-pivot sprite of the image's size; nullptr when they do not decode.
  static engine::SpritePtr CreateSpriteFromByteArray(std::span<const uint8_t> bytes);
  /// The same; the starting size gives way to the image's.
  static engine::SpritePtr CreateSpriteFromByteArray(std::span<const uint8_t> bytes, int width, int height);
  /// A new texture of the sprite's own rectangle.
  static engine::TexturePtr ConvertSpriteToTexture(const engine::Sprite& sprite);
  /// A silhouette: `colour` wherever the sprite is not fully transparent, at the sprite's pivot.
  static engine::SpritePtr CreateSpriteOverlay(const engine::Sprite& sprite, engine::Color colour,
                                               float pixelsPerUnit);
  /// The sprite's whole texture enlarged n times, each opaque pixel showing the pattern (repeated as a
  /// tile), each transparent one staying transparent.
  static engine::SpritePtr CreateSpriteFromShape(const engine::Sprite& sprite, const engine::Texture& pattern,
                                                 int n);
  /// Rescales the texture's pixels in place. Mipmaps do not exist here; the flag is accepted and ignored.
  static void Resize(engine::Texture& texture, int width, int height, bool mipmaps,
                     engine::ImageFilter filter);
  /// The pixels of a render target as a new texture.
  static engine::TexturePtr ToTexture2D(engine::Renderer& renderer, const engine::TexturePtr& renderTarget);
};

}  // namespace PyxenFramework
