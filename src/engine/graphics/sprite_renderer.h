#pragma once
// Draws a sprite on its node: as it is, tiled over a size, or nine-sliced to a size (corners kept, edges
// and middle stretched), tinted and optionally flipped about the pivot.
#include "engine/core/enum.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/sprite.h"

namespace engine {

TB_ENUM(SpriteDrawMode, uint8_t, Simple, Sliced, Tiled)

class SpriteRenderer : public Renderable {
  TB_COMPONENT(SpriteRenderer, Renderable)
 public:
  SpritePtr sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  /// World units covered in Sliced and Tiled modes, placed about the pivot as the sprite itself is.
  Vec2 size{1, 1};
  TB_FIELDS(sprite, color, flipX, flipY, drawMode, size)

  /// The rectangle it covers in node space, flips included; empty without a sprite.
  Rect localBounds() const;
  std::optional<Rect> worldBounds(const Affine& m) const override;
  void draw(Renderer& renderer, const Affine& worldToPicture, const Affine& m) override;

 private:
  void drawPiece(Renderer& r, Rect local, Rect uv);
  void drawSliced(Renderer& r, Rect area);
  void drawTiled(Renderer& r, Rect area);
};

}  // namespace engine
