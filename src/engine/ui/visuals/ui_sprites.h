#pragma once
// Where the UI's pictures come from: the frames drawn by code for the default look, and the game's
// sprites by resource path.
#include <string_view>

#include "engine/ui/visuals/ui_painter.h"

namespace engine {

class Sprite;

/// The built-in frame of that path, else the sprite loaded from it, else nothing.
UiSpriteView resolveSprite(std::string_view path);
UiSpriteView viewOf(const Sprite& sprite);

}  // namespace engine
