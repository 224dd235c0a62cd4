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
  void OnCreate() override;
  void ChangeSortingOrder(int order) override;
  /// The sorting order the template gives the part: the editor lifts and lowers parts around it, so the
  /// limbs keep their depth (the front arm over the body, the back arm behind it).
  int templateOrder() const { return templateOrder_; }
  void ChangeSprite(engine::SpritePtr newSprite) override;

 private:
  int templateOrder_ = 0;
};

class BodyPartMod : public BasePartMod {
  TB_COMPONENT(BodyPartMod, BasePartMod)
 public:
  PyxenFramework::BodyType bodyType = PyxenFramework::BodyType::Head;
  bool isFront = false;
  TB_FIELDS(bodyType, isFront)
};

}  // namespace Bramwick
