#pragma once
// The base of every control: whether it responds, and the look of its states. A pressed control shows it
// at once (darker and slightly smaller) so a touch always answers; a disabled one is greyed.
#include <cstdint>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/visuals/graphic.h"

namespace engine {

TB_ENUM(SelectableState, uint8_t, Normal, Pressed, Disabled)

class Selectable : public Component {
  TB_COMPONENT(Selectable, Component)
 public:
  bool interactable = true;
  /// The graphic that shows the state; the node's own graphic when unset.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::white();
  Color pressedColor{0.7f, 0.7f, 0.72f, 1};
  Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};
  /// Scale of the target's drawing while pressed.
  float pressedScale = 0.94f;
  TB_FIELDS(interactable, targetGraphic, normalColor, pressedColor, disabledColor, pressedScale)

  void OnCreate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;

  /// Interactable, and no canvas group above forbids it.
  bool isInteractable() const;
  void setInteractable(bool on);
  SelectableState state() const;
  /// A finger is down on it and still over it.
  bool isPressed() const { return pressedBy_ >= 0 && inside_; }
  Graphic* graphic() const;
  /// Puts the state's tint and scale on the target graphic (the UI does so before drawing).
  void refreshVisual() const;

 protected:
  int pressedBy_ = -1;  // the finger holding it down
  bool inside_ = false;
};

}  // namespace engine
