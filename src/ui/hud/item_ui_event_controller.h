#pragma once
// On an item cell of the bar: a press tells the sandbox that a drag out of the bar may begin (it spawns
// the item once the finger leaves the bar), a release asks for an interstitial.
#include "engine/scene/component.h"
#include "framework/config/enums.h"

namespace Bramwick {

class ItemUIEventController : public engine::Component {
  TB_COMPONENT(ItemUIEventController, engine::Component)
 public:
  PyxenFramework::ObjectID idItem = PyxenFramework::ObjectID::None;
  TB_FIELDS(idItem)

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
};

}  // namespace Bramwick
