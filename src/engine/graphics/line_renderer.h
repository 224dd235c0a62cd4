#pragma once
// A thick line through points, in the node's space or in world space, with width and colour running from
// its start to its end. Ropes, rods, springs, aims and trails draw with it.
#include <vector>

#include "engine/graphics/renderable.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/stroke.h"

namespace engine {

class LineRenderer : public Renderable {
  TB_COMPONENT(LineRenderer, Renderable)
 public:
  std::vector<Vec2> points;
  /// Widths in world units (node units when not in world space).
  float startWidth = 0.05f, endWidth = 0.05f;
  Color startColor = Color::white(), endColor = Color::white();
  bool useWorldSpace = false;
  /// Joins the last point back to the first.
  bool loop = false;
  /// Stretched along the line (u from start to end) and across it (v); plain colour when none.
  TexturePtr texture;
  /// Above 0 the texture repeats every that many units along the line (a rope's fibres keep their size
  /// whatever its length) instead of being stretched.
  float textureTileLength = 0;
  TB_FIELDS(points, startWidth, endWidth, startColor, endColor, useWorldSpace, loop, texture,
            textureTileLength)

  std::optional<Rect> worldBounds(const Affine& m) const override;
  void draw(Renderer& renderer, const Affine& worldToPicture, const Affine& m) override;

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
