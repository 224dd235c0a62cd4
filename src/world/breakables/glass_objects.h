#pragma once
// The two breakables made of glass that have no health: the cathode lamp, a tube that can be switched
// on and glows, and the glass pane. A bullet or a blast breaks either at once, a blade does not; a hard
// enough knock breaks them too. Each leaves a shower of shards in its place.
#include "engine/scene/node.h"
#include "world/breakables/breakable_object.h"

namespace Bramwick {

class BaseCathodeLight : public BreakableObject {
  TB_COMPONENT(BaseCathodeLight, BreakableObject)
 public:
  /// Total impulse of a contact that breaks the tube.
  static constexpr float kBreakImpact = 80;

  /// The lit glow, "active"; hidden until switched on.
  engine::Ref<engine::Node> goActive;

  void OnCreate() override;
  void Active() override;
  void Deactive() override;
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage source) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  void BreakObject() override;
};

class GlassObjectController : public BreakableObject {
  TB_COMPONENT(GlassObjectController, BreakableObject)
 public:
  static constexpr float kBreakImpact = 110;

  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage source) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  void BreakObject() override;
};

}  // namespace Bramwick
