#pragma once
// The two wooden breakables, which burn: the tree, which sheds leaves when it is shot or blasted and
// breaks into splinters, and the wooden box, which a blade can stick in and which falls apart into its
// planks. Both catch fire from fire and from burning things that touch them, lose health while they
// burn, and go out in water or frost.
#include "engine/scene/node.h"
#include "world/breakables/breakable_object.h"

namespace Bramwick {

/// A wooden breakable that burns: the burn loop, its flames and putting it out.
class BurningObject : public BreakableObject {
  TB_COMPONENT(BurningObject, BreakableObject)
 public:
  static constexpr float kBurnBite = 8;

  engine::Ref<engine::Node> fireParticle;
  bool isFiring = false;
  engine::Tween tweenBurn;

  void OnCreate() override;
  void OnEnable() override;
  MaterialType GetMaterialObject() override { return MaterialType::Wood; }
  void StartBurn() override;
  void StopBurn() override;
  void Freeze() override;
  bool IsFiring() override { return isFiring; }

 protected:
  void putOut();
};

class TreeController : public BurningObject {
  TB_COMPONENT(TreeController, BurningObject)
 public:
  static constexpr float kSawBite = 22;
  /// Leaves knocked off: a whole number in [min, max).
  static constexpr int kBlastLeavesMin = 3, kBlastLeavesMax = 8;
  static constexpr int kShotLeavesMin = 1, kShotLeavesMax = 3;
  static constexpr float kBreakImpact = 500;

  float markForceBreak = 0;
  engine::Ref<engine::Node> trContainLeaf;

  void OnCreate() override;
  void OnEnable() override;
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage source) override;
  void SawTrigger(engine::Vec2 posTrigger, engine::Node& source) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// Hides up to `count` leaves that still hang, each with a falling leaf in its place.
  void KnockOffLeaves(int count);

 protected:
  void BreakObject() override;
};

class WoodBoxController : public BurningObject {
  TB_COMPONENT(WoodBoxController, BurningObject)
 public:
  static constexpr float kSawBite = 15;
  /// Impulse of a loose plank: a random direction times a share in [min, max] of the box's mass.
  static constexpr float kPlankImpulseMin = 0.7f, kPlankImpulseMax = 1;

  float markForceTakeDamage = 0, markForceBreak = 0;
  engine::Ref<engine::Node> trContainBreak;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool IsCanPierce() override { return true; }
  void SawTrigger(engine::Vec2 posTrigger, engine::Node& source) override;
  void EndDrag() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  void BreakObject() override;
};

}  // namespace Bramwick
