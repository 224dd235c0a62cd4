#pragma once
// Walking machines a human rides: the four-legged scout mech walks by its animation and is pushed along
// while a foot touches something. The first living human that enters its seat trigger sits on it.
#include <string_view>
#include <vector>

#include "engine/effects/animator.h"
#include "engine/physics/forces.h"
#include "sandbox/base_object_controller.h"
#include "world/vehicles/wreckable.h"

namespace Bramwick {

/// The seat of a mech: a trigger that seats the first living human whose limb enters it, once per enable.
struct MechSeat {
  /// The rider's size, as a share of the mech's.
  static constexpr float kScaleHuman = 1.5f;
  engine::Ref<engine::Node> trPointSit;
  engine::Ref<engine::Collider> colliderSit;
  bool isSitSlotAvailable = true;
  /// The human seated on it, once one is.
  engine::Ref<engine::Node> rider;

  void Find(engine::Node& root);
  /// Seats the limb's human when the seat is free and the limb is a living human's own (the alien bug is
  /// a limb without one); true when it did.
  bool TrySit(engine::Rigidbody& mech, engine::Collider& other);
};

class QuadmechScoutController : public BaseObjectController,
                                public Wreckable,
                                public engine::IAnimationEvents {
  TB_COMPONENT(QuadmechScoutController, BaseObjectController)
 public:
  static constexpr const char* kLegs[] = {"Leg_Quadmech_Front_1", "Leg_Quadmech_Front_2",
                                          "Leg_Quadmech_Back_1", "Leg_Quadmech_Back_2"};
  float forceMove = 2000;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::ConstantForce> constanceForceBody;
  std::vector<engine::Ref<engine::Collider>> colliderFoots;
  int cntFootCollision = 0;
  MechSeat seat;
  bool isBreaked = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  /// The mech's one trigger is its seat.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnAnimationEvent(std::string_view name) override;

  void Active() override;
  void Deactive() override;
  void Clear() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }

  /// The push of a step: along the facing while a foot touches something, nothing otherwise.
  void TurnOnConstanceForceBody();

 protected:
  bool& wreckedFlag() override { return isBreaked; }
  /// It falls down and is pushed no more.
  void ShowWrecked() override;

 private:
  bool isFoot(const engine::Collider* c) const;
};

}  // namespace Bramwick
