/*
 * Keeps the size the game requests apart from the picture's actual size.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace engine {

void Screen::setResolution(int width, int height, bool fullScreen) {
  requestedWidth_ = width;
  requestedHeight_ = height;
  fullScreenRequested_ = fullScreen;
}

void Screen::setPictureSize(int width, int height) {
  // Zero or negative sides become 1.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

}  // namespace engine
