/*
 * Turns a sprite path into the view the painter draws, trying the frames drawn by code before
 * loading a sprite; an empty path or a failed load gives an empty view, which tests as false.
 */
#include "engine/ui/visuals/ui_sprites.h"

#include "engine/graphics/sprite.h"

namespace engine {

UiSpriteView resolveSprite(std::string_view path) {
  if (path.empty()) return {};
  if (UiSpriteView v = builtinSprite(path)) return v;
  SpritePtr s = Sprites::load(path);
  return s ? viewOf(*s) : UiSpriteView{};
}

UiSpriteView viewOf(const Sprite& sprite) {
  UiSpriteView v;
  v.texture = sprite.texture().get();
  v.uv = sprite.uv();
  v.pixels = {float(sprite.rect().width), float(sprite.rect().height)};
  const SpriteBorder& b = sprite.border();
  v.borderLeft = float(b.left);
  v.borderBottom = float(b.bottom);
  v.borderRight = float(b.right);
  v.borderTop = float(b.top);
  return v;
}

}  // namespace engine
