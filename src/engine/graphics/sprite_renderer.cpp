#include "engine/graphics/sprite_renderer.h"

#include <cmath>

#include "engine/graphics/renderer.h"

namespace engine {
namespace {
// A tiled sprite stops adding tiles beyond this many, so that a huge size cannot stall a frame.
constexpr int kMaxTiles = 4096;
}  // namespace

Rect SpriteRenderer::localBounds() const {
  if (!sprite) return {};
  if (drawMode == SpriteDrawMode::Simple) return sprite->localBounds();
  // A negative size covers the rectangle on the other side of the pivot.
  Vec2 f = sprite->pivotFraction();
  Rect r{-f.x * size.x, -f.y * size.y, size.x, size.y};
  if (r.width < 0) r.x += r.width, r.width = -r.width;
  if (r.height < 0) r.y += r.height, r.height = -r.height;
  return r;
}

std::optional<Rect> SpriteRenderer::worldBounds(const Affine& m) const {
  if (!sprite || !sprite->texture()) return std::nullopt;
  return boundsThrough(m, localBounds());
}

void SpriteRenderer::drawPiece(Renderer& r, Rect local, Rect uv) {
  // A flip mirrors the corners about the pivot, so the copy of the texture turns with them.
  float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
  Vec2 c[4] = {{local.x * sx, local.y * sy},
               {(local.x + local.width) * sx, local.y * sy},
               {(local.x + local.width) * sx, (local.y + local.height) * sy},
               {local.x * sx, (local.y + local.height) * sy}};
  r.drawQuad(sprite->texture().get(), c, uv, color);
}

void SpriteRenderer::draw(Renderer& r, const Affine& worldToPicture, const Affine& m) {
  if (!sprite || !sprite->texture()) return;
  r.setTransform(worldToPicture * m);
  Rect area = localBounds();
  switch (drawMode) {
    case SpriteDrawMode::Simple:
      drawPiece(r, area, sprite->uv());
      break;
    case SpriteDrawMode::Sliced:
      drawSliced(r, area);
      break;
    case SpriteDrawMode::Tiled:
      drawTiled(r, area);
      break;
  }
  r.setTransform(worldToPicture);
}

void SpriteRenderer::drawSliced(Renderer& r, Rect area) {
  const SpriteBorder& b = sprite->border();
  const PixelRect& px = sprite->rect();
  float ppu = sprite->pixelsPerUnit();
  // Margins in world units, shrunk evenly when the area is smaller than both margins together.
  float left = b.left / ppu, right = b.right / ppu, bottom = b.bottom / ppu, top = b.top / ppu;
  if (float w = left + right; w > area.width && w > 0) left *= area.width / w, right *= area.width / w;
  if (float h = bottom + top; h > area.height && h > 0) bottom *= area.height / h, top *= area.height / h;
  const float xs[4] = {area.x, area.x + left, area.x + area.width - right, area.x + area.width};
  const float ys[4] = {area.y, area.y + bottom, area.y + area.height - top, area.y + area.height};
  const float us[4] = {float(px.x), float(px.x + b.left), float(px.x + px.width - b.right),
                       float(px.x + px.width)};
  const float vs[4] = {float(px.y), float(px.y + b.bottom), float(px.y + px.height - b.top),
                       float(px.y + px.height)};
  float tw = float(sprite->texture()->width()), th = float(sprite->texture()->height());
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect local{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (local.width <= 0 || local.height <= 0) continue;
      drawPiece(r, local, {us[i] / tw, vs[j] / th, (us[i + 1] - us[i]) / tw, (vs[j + 1] - vs[j]) / th});
    }
}

void SpriteRenderer::drawTiled(Renderer& r, Rect area) {
  Vec2 tile = sprite->size();
  if (tile.x <= 0 || tile.y <= 0) return;
  Rect uv = sprite->uv();
  int cols = static_cast<int>(std::ceil(area.width / tile.x - 1e-4f));
  int rows = static_cast<int>(std::ceil(area.height / tile.y - 1e-4f));
  if (int64_t{cols} * rows > kMaxTiles) return;
  // Neighbouring tiles share their edge values exactly, so that no rounding can part them by a pixel.
  auto edgeX = [&](int i) { return i >= cols ? area.x + area.width : area.x + i * tile.x; };
  auto edgeY = [&](int j) { return j >= rows ? area.y + area.height : area.y + j * tile.y; };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      // The last tile of a row or column is cut, with its texture coordinates cut alike.
      const float x0 = edgeX(i), x1 = edgeX(i + 1), y0 = edgeY(j), y1 = edgeY(j + 1);
      Rect part{uv.x, uv.y, uv.width * (x1 - x0) / tile.x, uv.height * (y1 - y0) / tile.y};
      drawPiece(r, {x0, y0, x1 - x0, y1 - y0}, part);
    }
}

}  // namespace engine
