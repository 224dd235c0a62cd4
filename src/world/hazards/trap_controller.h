#pragma once
// A spring-jawed trap: whatever lands hard on its plate snaps it shut, and the spikes wound each body they
// catch once per snap. It stays shut until it is opened again with Deactive.
#include <string_view>
#include <vector>

#include "engine/effects/animator.h"
#include "engine/physics/collider.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class TrapController : public BaseObjectController, public engine::IAnimationEvents {
  TB_COMPONENT(TrapController, BaseObjectController)
 public:
  /// The impulse on the plate that snaps the trap, per unit of its size.
  static constexpr float kSnapImpulse = 3;
  static constexpr int kWoundRadius = 4;
  static constexpr float kWoundHardness = 0.6f;

  engine::Ref<engine::Animator> mAnimator;
  std::vector<engine::Ref<engine::Collider>> spikesCollider;
  engine::Ref<engine::Collider> colliderTrap;
  bool isActiving = false;
  std::vector<engine::Ref<engine::Node>> listObjectTakedamage;
  std::vector<engine::Ref<engine::Node>> hightLightObjects;

  void OnCreate() override;
  void CreateMainHighlightObject() override;
  void OnStart() override;
  void Active() override;
  void Deactive() override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnAnimationEvent(std::string_view name) override;

  void StartActiveAnimEvent();
  void EndActiveAnimEvent();

 private:
  bool isSpike(const engine::Collider* c) const;
  void hurt(const engine::Collision& collision);
};

}  // namespace Bramwick
