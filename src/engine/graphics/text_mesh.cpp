/*
 * Measures and draws a text in the world with a font fetched on demand: both paths go through
 * font(), which asks for a new one only when size or style differ from those last loaded.
 */
#include "engine/graphics/text_mesh.h"

#include "engine/graphics/renderer.h"

namespace engine {

const Font* TextMesh::font() const {
  if (loadedSize_ != fontSize || loadedStyle_ != fontStyle) {
    font_ = Font::get(fontStyle, std::max(1, fontSize));
    loadedSize_ = fontSize;
    loadedStyle_ = fontStyle;
  }
  return font_.get();
}

std::optional<Rect> TextMesh::worldBounds(const Affine& m) const {
  const Font* f = font();
  if (text.empty() || !f) return std::nullopt;
  Vec2 px = f->measure(text);
  if (px.y <= 0) return std::nullopt;
  // One factor scales both axes, so the height becomes characterSize: 96 x 48 pixels at 0.3 give
  // 0.6 x 0.3 units.
  Vec2 size = px * (characterSize / px.y);
  return boundsThrough(m, {-anchor.x * size.x, -anchor.y * size.y, size.x, size.y});
}

void TextMesh::draw(Renderer& r, const Affine& worldToPicture, const Affine& m) {
  const Font* f = font();
  if (text.empty() || !f) return;
  r.setTransform(worldToPicture * m);
  r.drawText(*f, text, {0, 0}, color, anchor, characterSize);
  r.setTransform(worldToPicture);
}

}  // namespace engine
