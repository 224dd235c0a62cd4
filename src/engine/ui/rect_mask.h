#pragma once
// Clips everything below to this node's rectangle, for drawing and for touches: the viewport of a scroll
// view. The clip is the rectangle's screen bounds; a rotated mask clips to its bounding box.
#include "engine/scene/component.h"

namespace engine {

class RectMask : public Component {
  TB_COMPONENT(RectMask, Component)
 public:
  /// Extra room around the rectangle, in canvas units (negative shrinks it).
  float padding = 0;
  TB_FIELDS(padding)

  void OnCreate() override;
  /// The clip in screen pixels.
  Rect screenClip() const;
};

}  // namespace engine
