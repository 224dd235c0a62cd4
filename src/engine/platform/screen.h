#pragma once
// The picture the game draws. It keeps its size in pixels; the window scales it to fit and keeps its
// shape, with bars where the shapes differ.
#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  /// The picture in pixels: what input positions and the renderer measure.
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  /// The part of the picture free of notches and rounded corners; the whole picture on a desktop.
  Rect safeArea() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

  /// The game asks for a render size and full screen, as it would on a phone. A desktop window keeps
  /// the size and mode the player chose; the request is only recorded.
  void setResolution(int width, int height, bool fullScreen);
  int requestedWidth() const { return requestedWidth_; }
  int requestedHeight() const { return requestedHeight_; }
  bool fullScreenRequested() const { return fullScreenRequested_; }

  /// Set by the window or the driver.
  void setPictureSize(int width, int height);

 private:
  int width_ = 1280;
  int height_ = 720;
  int requestedWidth_ = 0;
  int requestedHeight_ = 0;
  bool fullScreenRequested_ = false;
};

}  // namespace engine
