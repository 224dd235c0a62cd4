#pragma once
// The picture the game draws and the window that shows it. The picture keeps its size in pixels; the
// window scales it to fit and keeps its shape, with bars where the shapes differ.
#include "engine/core/math.h"

namespace engine {

/// Where the picture lies in a window: the largest rectangle of the picture's shape that fits, centred.
struct Letterbox {
  Vec2 picture;  // pixels of the picture
  Vec2 window;   // size of the window, in the units its events use
  /// The picture's place in the window, in window units measured from the top left.
  Rect area() const;
  /// A window point (top left origin, y down) as a picture pixel (bottom left origin, y up). Points in
  /// the bars map outside the picture.
  Vec2 toPicture(Vec2 windowPoint) const;
  /// Window units per picture pixel.
  float scale() const;
};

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
