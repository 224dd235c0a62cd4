#include "engine/platform/screen.h"

#include <algorithm>

namespace engine {

float Letterbox::scale() const {
  if (picture.x <= 0 || picture.y <= 0) return 1;
  return std::min(window.x / picture.x, window.y / picture.y);
}

Rect Letterbox::area() const {
  const float s = scale();
  const Vec2 size = picture * s;
  return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

Vec2 Letterbox::toPicture(Vec2 windowPoint) const {
  const Rect a = area();
  const float s = scale();
  if (s <= 0) return {};
  return {(windowPoint.x - a.x) / s, picture.y - (windowPoint.y - a.y) / s};
}

void Screen::setResolution(int width, int height, bool fullScreen) {
  requestedWidth_ = width;
  requestedHeight_ = height;
  fullScreenRequested_ = fullScreen;
}

void Screen::setPictureSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

}  // namespace engine
