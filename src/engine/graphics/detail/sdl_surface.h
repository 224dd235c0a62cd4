#pragma once
// Internal to the graphics module's .cpp files: moving pixels between SDL surfaces and images.
#include <SDL2/SDL.h>

#include "engine/graphics/image.h"

namespace engine::detail {

/// The surface's pixels as an image (rows turned over to bottom first). Empty when it cannot convert.
Image imageFromSurface(SDL_Surface* surface);
/// A new RGBA surface holding the image, rows top first; the caller frees it.
SDL_Surface* surfaceFromImage(const Image& image);

}  // namespace engine::detail
