/*
 * Tracks the one finger that holds a control and combines it with the interactable flags into a
 * state, shown as tint and scale on the target graphic. The handlers change the tracking fields
 * and then call refreshVisual, which works the state out afresh.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/graphic.h"

namespace engine {

void Selectable::OnCreate() {
  ensureRectTransform(node());
  refreshVisual();
}

void Selectable::OnDisable() {
  pressedBy_ = -1;
  inside_ = false;
  refreshVisual();
}

void Selectable::OnPointerDown(const PointerEvent& e) {
  // The first finger keeps the control until it lifts; others are ignored meanwhile.
  if (!isInteractable() || pressedBy_ >= 0) return;
  pressedBy_ = e.fingerId;
  inside_ = true;
  refreshVisual();
}

void Selectable::OnPointerUp(const PointerEvent& e) {
  if (e.fingerId != pressedBy_) return;
  pressedBy_ = -1;
  refreshVisual();
}

void Selectable::OnPointerEnter(const PointerEvent& e) {
  if (e.fingerId != pressedBy_) return;
  inside_ = true;
  refreshVisual();
}

void Selectable::OnPointerExit(const PointerEvent& e) {
  if (e.fingerId != pressedBy_) return;
  // pressedBy_ stays set, so sliding back onto the control presses it again.
  inside_ = false;
  refreshVisual();
}

bool Selectable::isInteractable() const { return interactable && groupInteractable(node()); }

void Selectable::setInteractable(bool on) {
  interactable = on;
  // Forgets the finger, so enabling the control again does not show it as pressed.
  if (!on) pressedBy_ = -1;
  refreshVisual();
}

SelectableState Selectable::state() const {
  // Tested first, so a held control looks disabled once its canvas group forbids it.
  if (!isInteractable()) return SelectableState::Disabled;
  return isPressed() ? SelectableState::Pressed : SelectableState::Normal;
}

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return node().get<Graphic>();
}

void Selectable::refreshVisual() const {
  Graphic* g = graphic();
  if (!g) return;
  switch (state()) {
    case SelectableState::Normal:
      g->stateTint = normalColor;
      g->stateScale = 1;
      break;
    case SelectableState::Pressed:
      g->stateTint = pressedColor;
      g->stateScale = pressedScale;
      break;
    case SelectableState::Disabled:
      g->stateTint = disabledColor;
      g->stateScale = 1;
      break;
  }
}

}  // namespace engine
