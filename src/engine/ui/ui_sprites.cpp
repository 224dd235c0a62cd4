/*
 * Resolves sprite paths through builtinSprite(), except an empty path, which yields a default
 * view.
 */
#include "engine/ui/ui_sprites.h"

namespace engine {

UiSpriteView resolveSprite(std::string_view path) {
  if (path.empty()) return {};
  return builtinSprite(path);
}

UiSpriteView viewOf(const Sprite&) { return {}; }

}  // namespace engine
