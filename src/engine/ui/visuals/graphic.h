#pragma once
// What a widget shows: a colour over its rectangle, drawn by its subclass, and whether it takes touches.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;
class UiPainter;

class Graphic : public Component {
  TB_COMPONENT(Graphic, Component)
 public:
  Color color = Color::white();
  /// Takes touches, covering what lies below it.
  bool raycastTarget = true;
  TB_FIELDS(color, raycastTarget)

  void OnCreate() override;

  RectTransform& rectTransform() const;
  void setColor(Color c) { color = c; }

  /// Tint and scale that a Selectable lays over the colour for its pressed and disabled states; the scale
  /// shrinks the drawing about its centre and leaves the layout alone.
  Color stateTint = Color::white();
  float stateScale = 1;

  /// Draws in the node's space (canvas units scaled to screen pixels by the painter's transform).
  virtual void draw(UiPainter&) const {}
  /// The size it would like for its content, in canvas units; the rectangle's size when it has no
  /// preference.
  virtual Vec2 preferredSize() const;
};

}  // namespace engine
