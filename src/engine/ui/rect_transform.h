#pragma once
// The rectangle of a widget inside its parent's rectangle: anchors (fractions of the parent), a pivot (a
// fraction of its own), the pivot's offset from the anchors and the size beyond the anchors' span. It
// drives its node's local position; rotation and scale of the node stay free for animation. Units are
// canvas units (a 1100 x 600 layout), and a widget's world coordinates are screen pixels.
#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/watched.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
  TB_COMPONENT(RectTransform, Component)
 public:
  Watched<Vec2> anchorMin{this, {0.5f, 0.5f}};
  Watched<Vec2> anchorMax{this, {0.5f, 0.5f}};
  Watched<Vec2> pivot{this, {0.5f, 0.5f}};
  Watched<Vec2> anchoredPosition{this};
  Watched<Vec2> sizeDelta{this, {100, 100}};
  /// Optional in templates: lower-left and upper-right offsets from the anchors, in place of
  /// anchoredPosition and sizeDelta (NaN leaves them as they are).
  Vec2 offsetMin{kNaN, kNaN};
  Vec2 offsetMax{kNaN, kNaN};
  TB_FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, offsetMin, offsetMax)

  void OnCreate() override;

  // ---- setters apply at once to the node's local position
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v);
  void setAnchoredPosition(Vec2 v);
  void setSizeDelta(Vec2 v);
  /// Stretches over the parent with these offsets from its corners (both (0, 0): fills it).
  void stretch(Vec2 lowerLeftOffset = {}, Vec2 upperRightOffset = {});
  Vec2 getOffsetMin() const { return anchoredPosition - scale(sizeDelta, pivot); }
  Vec2 getOffsetMax() const { return anchoredPosition + scale(sizeDelta, Vec2::one() - pivot); }
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  /// Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
  void setSize(int axis, float size);
  void setSize(Vec2 size);

  /// Own rectangle in local units, relative to the pivot.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  /// The parent's rectangle in its local units, or an empty one at the origin.
  Rect parentRect() const;
  /// The parent's RectTransform, or nullptr.
  RectTransform* parentTransform() const;
  /// Corners in screen pixels: lower left, upper left, upper right, lower right.
  std::array<Vec2, 4> worldCorners() const;
  /// Axis-aligned bounds of the corners, in screen pixels.
  Rect screenRect() const;
  Vec2 screenToLocal(Vec2 screen) const;
  bool containsScreenPoint(Vec2 screen) const;
  /// The canvas this widget is drawn on, or nullptr.
  Canvas* canvas() const;

  /// Where the node's local position belongs, from the parent's rectangle and these values.
  Vec2 computedLocalPosition() const;
  /// Writes the node's local position. When something else moved the node since the last write (code
  /// setting its position, a reparent keeping the world pose), the new place is taken as the anchored
  /// position first.
  void apply();
  /// Writes the node's local position from these values, whatever moved the node before.
  void write();

 protected:
  void valueChanged() override;

 private:
  Vec2 written_{kNaN, kNaN};
};

/// The node's RectTransform, added when missing.
RectTransform& ensureRectTransform(Node& node);

/// Something the layout reads changed on this node (a widget's value, move, activity or place in the
/// tree): its topmost canvas is laid out again at the next layout (UiSystem::layout).
void layoutChanged(Node& node);
/// One of the component's values that the layout reads changed.
void layoutValueChanged(const Component& c);

}  // namespace engine
