/*
 * Copies the node-space mesh into renderer vertices on every draw, fills in missing texture
 * coordinates and colours, drops triangles with bad indices and submits the rest under the node's
 * matrix.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/renderer.h"

namespace engine {

std::optional<Rect> MeshRenderer::worldBounds(const Affine& m) const {
  if (vertices.empty() || triangles.size() < 3) return std::nullopt;
  return boundsThrough(m, boundsOf(vertices));
}

void MeshRenderer::draw(Renderer& r, const Affine& worldToPicture, const Affine& m) {
  built_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i)
    built_[i] = {vertices[i], i < uvs.size() ? uvs[i] : Vec2{},
                 i < colors.size() ? toColor32(colors[i]) : Color32{}};
  // A triangle that names a vertex that is not there is left out rather than read past the list.
  validIndices_.clear();
  int n = static_cast<int>(vertices.size());
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    validIndices_.insert(validIndices_.end(), {a, b, c});
  }
  // An empty index list must not reach drawTriangles, which would take it as unindexed and draw
  // the vertices three at a time in order.
  if (validIndices_.empty()) return;
  r.setTransform(worldToPicture * m);
  r.drawTriangles(texture.get(), built_, validIndices_, color);
  r.setTransform(worldToPicture);
}

}  // namespace engine
