#pragma once
// Internal to the graphics module's .cpp files: moving pixels between SDL surfaces and images, and the
// general SVG rasteriser.
#include <SDL2/SDL.h>

#include <optional>
#include <span>
#include <string>

#include "engine/graphics/image.h"

namespace engine::detail {

/// The surface's pixels as an image (rows turned over to bottom first). Empty when it cannot convert.
Image imageFromSurface(SDL_Surface* surface);
/// A new RGBA surface holding the image, rows top first; the caller frees it.
SDL_Surface* surfaceFromImage(const Image& image);
/// The SVG bytes rasterised to fit `width` by `height`, every pixel as the rasteriser leaves it.
std::optional<Image> rasteriseSvg(std::span<const uint8_t> bytes, int width, int height, std::string* error);

}  // namespace engine::detail
