#pragma once
// A part of a mod template: what the editor picks, repaints and reshapes. A human's parts name the limb
// of the spawned human they stand for.
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "framework/config/enums.h"

namespace Bramwick {

class IObjectModEditor {
 public:
  virtual ~IObjectModEditor() = default;
  virtual void ChangeSortingOrder(int order) = 0;
  virtual void ChangeSprite(engine::SpritePtr newSprite) = 0;
};

class BasePartMod : public engine::Component, public IObjectModEditor {
  TB_COMPONENT(BasePartMod, engine::Component)
 public:
  void ChangeSortingOrder(int order) override;
  void ChangeSprite(engine::SpritePtr newSprite) override;
};

class BodyPartMod : public BasePartMod {
  TB_COMPONENT(BodyPartMod, BasePartMod)
 public:
  PyxenFramework::BodyType bodyType = PyxenFramework::BodyType::Head;
  bool isFront = false;
  TB_FIELDS(bodyType, isFront)
};

}  // namespace Bramwick
