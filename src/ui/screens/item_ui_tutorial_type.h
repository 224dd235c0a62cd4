#pragma once
// Names the tutorial step that a page of the tutorial shows.
#include "engine/scene/component.h"
#include "framework/config/enums.h"

namespace Bramwick {

class ItemUITutorialType : public engine::Component {
  TB_COMPONENT(ItemUITutorialType, engine::Component)
 public:
  PyxenFramework::TutorialType tutType = PyxenFramework::TutorialType::DropItem;
  TB_FIELDS(tutType)
};

}  // namespace Bramwick
