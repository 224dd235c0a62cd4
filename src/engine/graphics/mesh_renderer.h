#pragma once
// Triangles in the node's space with texture coordinates and colours per vertex: terrain, liquids,
// soft shapes. Lists that are shorter than `vertices` leave the rest at (0, 0) and white.
#include <vector>

#include "engine/graphics/renderable.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace engine {

class MeshRenderer : public Renderable {
  TB_COMPONENT(MeshRenderer, Renderable)
 public:
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  /// Three vertex indices a triangle.
  std::vector<int> triangles;
  TexturePtr texture;
  Color color = Color::white();
  TB_FIELDS(vertices, uvs, colors, triangles, texture, color)

  std::optional<Rect> worldBounds(const Affine& m) const override;
  void draw(Renderer& renderer, const Affine& worldToPicture, const Affine& m) override;

 private:
  std::vector<Vertex> built_;
  std::vector<int> validIndices_;
};

}  // namespace engine
