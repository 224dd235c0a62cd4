#pragma once
// A scroll view: content larger than its viewport, moved by dragging (with inertia after the finger lets
// go, and an elastic pull back past the ends) or by the mouse wheel. The viewport carries a RectMask to
// clip what lies outside it. It runs on real time, so it scrolls while the game is paused.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

TB_ENUM(ScrollMovement, uint8_t, Unrestricted, Elastic, Clamped)

class ScrollRect : public Component {
  TB_COMPONENT(ScrollRect, Component)
 public:
  Ref<RectTransform> content;
  /// The visible area; this node when unset.
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  /// Seconds to spring back from beyond an end.
  float elasticity = 0.1f;
  bool inertia = true;
  /// Fraction of the speed left after one second of coasting.
  float decelerationRate = 0.135f;
  /// Canvas units per wheel step.
  float scrollSensitivity = 40;
  TB_FIELDS(content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
            scrollSensitivity)

  /// The content's position as fractions (0, 0) at the lower-left end, (1, 1) at the upper right.
  Event<Vec2> onValueChanged{"ScrollRect.onValueChanged"};

  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  /// A cancelled drag puts the content back where the drag found it.
  void OnEndDrag(const PointerEvent& e) override;

  /// Wheel steps; positive (away from the player) shows what lies above, or to the left.
  void scrollBy(float steps);
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  /// Moves the content so that the widget (inside the content) shows whole, or as much as fits. Returns
  /// whether the content moved.
  bool scrollToShow(const RectTransform& target);

  /// The viewport and the content's bounds in the content parent's space.
  Rect viewBounds() const;
  Rect contentBounds() const;

 private:
  RectTransform* view() const;
  Node* contentParent() const;
  Vec2 toContentSpace(Vec2 screen) const;
  /// How far the content must move (after moving by `delta`) to be back within bounds.
  Vec2 calculateOffset(Vec2 delta) const;
  void setContentPosition(Vec2 p);

  Vec2 velocity_{};
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 previousPosition_{};
  bool dragging_ = false;
  int dragFinger_ = -1;
};

}  // namespace engine
