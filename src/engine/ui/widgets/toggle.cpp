/*
 * Switches a mark node with an on/off state and keeps the toggles of a group exclusive. Changes go
 * through Toggle::set, which asks the group to turn the others off; they come back through set
 * with false, which does not call the group again. Toggles are registered while enabled.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/scene/node.h"

namespace engine {

void Toggle::OnCreate() {
  Selectable::OnCreate();
  if (!checkmark) checkmark = node().find("active");
  showMark();
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group.get()) {
    g->registerToggle(*this);
    if (isOn) g->notifyOn(*this, true);
  }
  showMark();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group.get()) g->unregisterToggle(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!isInteractable()) return;
  ToggleGroup* g = group.get();
  // In a group that forbids switching off, a tap on the toggle that is on does nothing.
  if (isOn && g && !g->allowSwitchOff) return;
  setIsOn(!isOn);
}

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::setGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group.get()) old->unregisterToggle(*this);
  group = g;
  if (g && isActiveAndEnabled()) {
    g->registerToggle(*this);
    if (isOn) g->notifyOn(*this, true);
  }
}

void Toggle::set(bool on, bool notify) {
  if (isOn == on) return;
  isOn = on;
  showMark();
  // The others go off, and raise their own events, before this toggle raises its own.
  if (ToggleGroup* g = group.get(); g && on) g->notifyOn(*this, notify);
  if (notify) onValueChanged.raise(on);
}

void Toggle::showMark() const {
  if (Node* m = checkmark.get()) m->setActive(isOn);
}

bool ToggleGroup::anyTogglesOn() const { return !activeToggles().empty(); }

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t->isOn) out.push_back(t);
  return out;
}

void ToggleGroup::registerToggle(Toggle& t) {
  for (auto& r : toggles_)
    if (r.get() == &t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::unregisterToggle(Toggle& t) {
  // Also sweeps out references whose toggle is gone.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::notifyOn(Toggle& on, bool notify) {
  // Walks a copy, since listeners may enable or disable toggles and so change toggles_ during the
  // loop.
  for (auto& r : std::vector<Ref<Toggle>>(toggles_))
    if (Toggle* t = r.get(); t && t != &on && t->isOn)
      notify ? t->setIsOn(false) : t->setIsOnWithoutNotify(false);
}

}  // namespace engine
