#pragma once
// Plain material blocks, steel blocks, and the breakable part that is not an item of its own.
#include "sandbox/base_object_controller.h"

namespace Bramwick {

/// A block of one material; a fixed mass above 0 replaces the catalogue's.
class BaseMaterialObject : public BaseObjectController {
  TB_COMPONENT(BaseMaterialObject, BaseObjectController)
 public:
  float fixedMass = 0;  // kilograms
  MaterialType materialType = MaterialType::Concrete;
  TB_FIELDS(fixedMass, materialType)

  void OnCreate() override;
  MaterialType GetMaterialObject() override { return materialType; }
  void SetParaObject(ObjectID id, float mass) {
    initMass = mass;
    objectID = id;
  }
};

class SteelObjectController : public BaseObjectController {
  TB_COMPONENT(SteelObjectController, BaseObjectController)
 public:
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
};

/// A part with health that breaks at 0 or less (again on every later hit); what breaking does is the
/// subclass's.
class PartObjectController : public engine::Component, public IDamage {
  TB_COMPONENT(PartObjectController, engine::Component)
 public:
  float currentHealth = 0;
  float maxHealth = 100;
  TB_FIELDS(maxHealth)

  float Health() const { return currentHealth; }
  void Health(float value) {
    currentHealth = value;
    if (currentHealth <= 0) BreakObject();
  }

  void OnEnable() override { currentHealth = maxHealth; }
  void TakeDamage(float _damage, engine::Vec2, SourceTakeDamage) override { Health(currentHealth - _damage); }
  virtual void BreakObject() {}
};

}  // namespace Bramwick
