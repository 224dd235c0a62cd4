#pragma once
// Draws widgets through the renderer. A widget draws in its own local units: the painter's transform
// maps them to picture pixels (the node's world matrix, which holds the canvas scale), so everything is
// drawn at the screen's real resolution.
#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace engine {

class Node;
class Renderer;

/// A picture as the UI draws it: part of a texture, its size in pixels and its nine-slice margins.
struct UiSpriteView {
  const Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  Vec2 pixels{};
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  explicit operator bool() const { return texture != nullptr; }
};

/// The frames drawn by code for the default look ("UI/panel", "UI/button", "UI/circle"); empty for
/// any other path.
UiSpriteView builtinSprite(std::string_view path);

class UiPainter {
 public:
  explicit UiPainter(Renderer& renderer) : renderer_(renderer) {}
  Renderer& renderer() const { return renderer_; }

  /// Places the drawing of `node`: its world matrix, shrunk about `centre` (local units) by `scale`.
  void setNode(const Node& node, float scale = 1, Vec2 centre = {});
  /// Picture pixels per local unit of the node being drawn (its world scale).
  float pixelScale() const { return pixelScale_; }
  const Affine& transform() const { return transform_; }

  /// Alpha of the canvas groups above the node being drawn.
  float alpha = 1;
  /// The text being drawn shows the caret of the field being edited at its end.
  bool caret = false;

  void fill(Rect local, Color c) const;
  void fillRounded(Rect local, float radius, Color c) const;
  void quad(const UiSpriteView& s, Rect local, Rect uv, Color c) const;
  /// Nine-slice: corners keep `border` units, edges stretch one way, the middle both.
  void sliced(const UiSpriteView& s, Rect local, float borderScale, Color c, bool fillCenter) const;

 private:
  Renderer& renderer_;
  Affine transform_;
  float pixelScale_ = 1;
};

}  // namespace engine
