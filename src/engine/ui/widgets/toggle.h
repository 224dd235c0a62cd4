#pragma once
// An on/off control. Its on-state shows through a mark node (by default its child named "active"), as
// every on-mark of the game's screens does. Toggles of one group are exclusive.
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
  TB_COMPONENT(Toggle, Selectable)
 public:
  bool isOn = false;
  /// Shown while on; the child "active" when unset.
  Ref<Node> checkmark;
  Ref<ToggleGroup> group;
  TB_FIELDS(isOn, checkmark, group)

  Event<bool> onValueChanged{"Toggle.onValueChanged"};

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override;

  /// Sets the state; listeners hear of a change.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  void setGroup(ToggleGroup* g);

 private:
  void set(bool on, bool notify);
  void showMark() const;
};

class ToggleGroup : public Component {
  TB_COMPONENT(ToggleGroup, Component)
 public:
  /// Tapping the toggle that is on turns it off (otherwise one always stays on).
  bool allowSwitchOff = false;
  TB_FIELDS(allowSwitchOff)

  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;

 private:
  friend class Toggle;
  void registerToggle(Toggle& t);
  void unregisterToggle(Toggle& t);
  /// `t` turned on: the others go off.
  void notifyOn(Toggle& t, bool notify);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
