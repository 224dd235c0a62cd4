/*
 * Turns a press or drag into offsets from the field's centre: both pointer hooks go through
 * pickAt, which scales the point, to Pick, which moves the knob and reports the result.
 */
#include "modeditor/panel_color_controller.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"

namespace Bramwick {

void PanelColorController::OnStart() {
  if (Knob) Knob->setAnchoredPosition({0, 0});
}

void PanelColorController::OnPointerDown(const engine::PointerEvent& e) { pickAt(e.position); }
void PanelColorController::OnDrag(const engine::PointerEvent& e) { pickAt(e.position); }

void PanelColorController::pickAt(engine::Vec2 screen) {
  const engine::Rect r = node().require<engine::RectTransform>().screenRect();
  // A rectangle without area would divide by zero below.
  if (r.width <= 0 || r.height <= 0) return;
  const engine::Vec2 centre = r.center();
  Pick({(screen.x - centre.x) / (r.width / 2), (screen.y - centre.y) / (r.height / 2)});
}

void PanelColorController::Pick(engine::Vec2 offset) {
  // A drag can run past the edge; 1.4 becomes 1, so the knob stops there.
  offsetInside = {std::clamp(offset.x, -1.0f, 1.0f), std::clamp(offset.y, -1.0f, 1.0f)};
  const engine::Vec2 size = node().require<engine::RectTransform>().size();
  if (Knob) Knob->setAnchoredPosition({size.x / 2 * offsetInside.x, size.y / 2 * offsetInside.y});
  if (onPick) onPick(offsetInside.x, offsetInside.y);
}

}  // namespace Bramwick
