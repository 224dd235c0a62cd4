#pragma once
// Draws widgets through the renderer: the node's space, the clip, the fade of canvas groups.
#include "engine/core/math.h"

namespace engine {

class Node;
class Renderer;

class UiPainter {
 public:
  explicit UiPainter(Renderer* renderer) : renderer_(renderer) {}
  Renderer* renderer() const { return renderer_; }
  /// Alpha of the canvas groups above the node being drawn.
  float alpha = 1;

 private:
  Renderer* renderer_;
};

}  // namespace engine
