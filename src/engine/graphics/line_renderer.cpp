/*
 * Turns a list of points into a thick, coloured or textured stroke, rebuilt on every draw in
 * vertex lists that keep their capacity, and works out the box that encloses it for culling.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/renderer.h"

namespace engine {

std::optional<Rect> LineRenderer::worldBounds(const Affine& m) const {
  if (points.size() < 2) return std::nullopt;
  Vec2 lo = points[0], hi = points[0];
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  float pad = std::max(startWidth, endWidth);  // mitres reach out to a full width
  Rect local = Rect::fromMinMax(lo - Vec2{pad, pad}, hi + Vec2{pad, pad});
  return useWorldSpace ? local : boundsThrough(m, local);
}

void LineRenderer::draw(Renderer& r, const Affine& worldToPicture, const Affine& m) {
  vertices_.clear();
  indices_.clear();
  buildStroke(points,
              {startWidth, endWidth, toColor32(startColor), toColor32(endColor), loop, textureTileLength},
              vertices_, indices_);
  // World-space points must not go through the node's matrix as well, or they would be moved
  // twice.
  r.setTransform(useWorldSpace ? worldToPicture : worldToPicture * m);
  r.drawTriangles(texture.get(), vertices_, indices_);
  r.setTransform(worldToPicture);
}

}  // namespace engine
