#pragma once
// A control that acts when tapped: pressed and released over it, without the finger dragging a scroll
// view in between.
#include "engine/core/event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Button : public Selectable {
  TB_COMPONENT(Button, Selectable)
 public:
  Event<> onClick{"Button.onClick"};

  void OnPointerClick(const PointerEvent&) override {
    if (isInteractable()) onClick.raise();
  }
};

}  // namespace engine
