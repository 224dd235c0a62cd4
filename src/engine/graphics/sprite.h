#pragma once
// Sprites: a rectangle of a texture with a pivot and a scale in pixels per world unit, and the cache that
// loads them by resource path.
//
// A sprite resource "Sprites/Guns/pistol" is the drawing assets/Sprites/Guns/pistol.png (or .svg, or .xpm),
// pivoted at its centre at 100 pixels a unit. A sheet cuts one drawing into named sprites: beside the
// drawing lies <path>.sheet.json,
//   {"pixelsPerUnit": 100,
//    "sprites": [{"name": "gear", "rect": [0, 0, 16, 16], "pivot": [0.5, 0.5], "border": [4, 4, 4, 4]}]}
// where rect is x, y, width, height in pixels counted from the drawing's top left (as a paint program
// shows them), pivot is a fraction of the rect from its bottom left (centre by default) and border is
// the nine-slice margins left, bottom, right, top in pixels (none by default). A reference
// "path,name" names a sprite of a sheet; everything after the first comma is the name.
//
// SVG and XPM drawings are rasterised when they load, and those of the world (every path outside UI/)
// are snapped to the palette in Art/palette.txt, so that all the world's art shares its colours. The
// screens' drawings (under UI/) keep their colours, get smooth edges and are filtered when scaled, as
// they are shown at the screen's resolution rather than on the world's pixel grid.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"

namespace engine {

struct SpriteBorder {
  int left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  /// A sprite over `rect` of the texture, pivoted at a fraction of the rect ((0.5, 0.5) is its centre).
  static std::shared_ptr<const Sprite> create(TexturePtr texture, PixelRect rect,
                                              Vec2 pivotFraction = {0.5f, 0.5f},
                                              float pixelsPerUnit = kDefaultPixelsPerUnit,
                                              std::string name = {}, SpriteBorder border = {});
  /// A sprite over the whole texture.
  static std::shared_ptr<const Sprite> create(TexturePtr texture, Vec2 pivotFraction = {0.5f, 0.5f},
                                              float pixelsPerUnit = kDefaultPixelsPerUnit);

  const TexturePtr& texture() const { return texture_; }
  const PixelRect& rect() const { return rect_; }
  /// The pivot in pixels from the rect's bottom left.
  Vec2 pivot() const { return pivot_; }
  Vec2 pivotFraction() const;
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::string& name() const { return name_; }
  const SpriteBorder& border() const { return border_; }

  /// Size in world units at scale 1.
  Vec2 size() const { return Vec2{float(rect_.width), float(rect_.height)} / pixelsPerUnit_; }
  /// The rect in world units around the pivot.
  Rect localBounds() const;
  /// The rect as texture coordinates.
  Rect uv() const;
  /// A copy of the rect's pixels.
  Image pixels() const;

 private:
  Sprite() = default;
  TexturePtr texture_;
  PixelRect rect_;
  Vec2 pivot_;
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
  std::string name_;
  SpriteBorder border_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// The process's cache of sprites by reference. Loaded on first use; a reference that loads nothing is
/// remembered as nothing too. Drawings only, so no renderer is needed.
class Sprites {
 public:
  /// "path" or "path,name"; nullptr for an empty reference, a missing drawing or a missing name.
  static SpritePtr load(std::string_view reference);
  /// The sprite of a sheet by exact name (the first of that name), or nullptr.
  static SpritePtr loadSub(std::string_view path, std::string_view name);
  /// Every sprite of a sheet in its order; the whole drawing as one sprite when it has no sheet.
  static const std::vector<SpritePtr>& sheet(std::string_view path);
  /// The drawing of a resource path (shared by its sprites), or nullptr.
  static TexturePtr texture(std::string_view path);
  /// The drawing's pixels read from its file, or nothing; not cached.
  static std::optional<Image> loadImage(std::string_view path, std::string* error = nullptr);
  /// Waits until every drawing being rasterised beside the frame is made, as a window's first draw waits
  /// for those it shows.
  static void settleAll();
  /// Forgets everything loaded; for tests and for switching asset roots.
  static void clear();
};

// ---- template values: a sprite by reference, a texture by the path of its drawing

template <>
struct FieldCodec<SpritePtr> {
  static void read(const nlohmann::json& v, SpritePtr& out, FieldContext&);
};
template <>
struct FieldCodec<TexturePtr> {
  static void read(const nlohmann::json& v, TexturePtr& out, FieldContext&);
};

}  // namespace engine
