#pragma once
// The tesla mech: a two-legged walking robot of jointed parts that a human rides. A lift on the hull holds
// most of its weight; switched on, torques swing its thighs and shins in alternating steps while the
// stepping foot is pressed to the ground, and its two arm cannons fire together at the nearest living
// thing ahead of it. It has health, and it is wrecked as soon as any of its parts is torn off. Its parts
// take the menu's actions the way a vehicle's do.
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/effects/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/forces.h"
#include "engine/physics/joints.h"
#include "sandbox/base_object_controller.h"
#include "world/vehicles/aimed_gun.h"
#include "world/vehicles/mechs.h"
#include "world/vehicles/vehicle_part.h"
#include "world/vehicles/wreckable.h"

namespace Bramwick {

/// The torques of one leg's step, newton metres facing right: thigh, shin and foot.
struct MechLegTorques {
  float upperLeg = 0, lowerLeg = 0, foot = 0;
};

/// The constant forces of one leg: on the thigh (the leg's own node), the shin "bone2" and the foot
/// "bone3" below it. Any may be missing; a missing one is skipped.
struct MechLeg {
  engine::Ref<engine::ConstantForce> upperLeg, lowerLeg, foot;

  void Find(engine::Node& leg);
  /// Thigh and shin turned by these torques, with no push of their own.
  void Swing(float upperTorque, float lowerTorque);
  /// The foot pressed down by `press` newtons (0 lets it be).
  void Press(float press);
  /// Every force, push and torque of the leg to zero.
  void Release();
};

class TeslaMechController : public BaseObjectController,
                            public IVehicleController,
                            public Wreckable,
                            public VehicleParts {
  TB_COMPONENT(TeslaMechController, BaseObjectController)
 public:
  /// The leg that swings forward and the one that swings back in a step.
  static constexpr MechLegTorques kTorqueMoveForward{62000, -13250, 3000};
  static constexpr MechLegTorques kTorqueMoveBack{-28000, 8000, 0};
  /// Newtons: the hull's lift and the stepping foot's press while a foot touches something.
  static constexpr float kForceHead = 5200, kForceFoot = 2200;
  /// Seconds: a step holds its torques, then blends from the other table back to them.
  static constexpr float kStepHold = 0.8f, kStepBlend = 0.25f;
  static constexpr float kSearchPeriod = 0.3f;

  engine::Ref<engine::ConstantForce> constanceForceHead;
  MechLeg legFront, legBack;
  bool isLegFrontMove = false;
  engine::Tween tweenWalk;
  /// The back foot's collider, then the front foot's.
  std::vector<engine::Ref<engine::Collider>> colliderFoots;
  int cntFootCollision = 0;
  float targetForceHead = kForceHead, targetForceFoot = kForceFoot;
  MechSeat seat;
  bool isBreaked = false;
  engine::Ref<engine::Animator> mAnimator;
  /// The cannons of the front and the back arm ("gun" under "handFront" and "handBack").
  AimedGun gunFront, gunBack;
  float initScaleObject = 1;
  engine::Tween tweenAutoAttack;
  float radiusAutoAttack = 6;
  /// Seconds between double shots, and the game time of the last.
  float fireRateBullet = 0.5f;
  float lastTimeAttack = 0;
  engine::Ref<engine::Node> trPointFront;
  engine::Ref<engine::Node> target;
  /// Each hinge's limits as the template made them, facing right.
  std::unordered_map<engine::Ref<engine::HingeJoint>, std::pair<float, float>> dictHingeJoints;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The mech's one trigger is its seat.
  void OnTriggerEnter(engine::Collider& other) override;

  void Active() override;
  void Deactive() override;
  void Pin(bool isPin) override;
  void ChangeGravity(float gravityScale) override;
  void Resize(float scale) override;
  void Flip() override;
  void Clear() override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }

  void BreakPart(VehiclePart& part) override;
  void TurnOffGravityAllPart() override;
  void TurnOnGravityAllPart() override;

  /// One step of the walk; each starts the next.
  void RobotAnimWalk();
  void StartAutoAttack();
  void StopAutoAttack();
  bool Attacking() const { return tweenAutoAttack.alive(); }
  bool Walking() const { return tweenWalk.alive(); }
  /// A foot began (+1) or ended (-1) a contact.
  void FootContact(int change);

  /// Whether it is wrecked, its size and its health.
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

 protected:
  bool& wreckedFlag() override { return isBreaked; }
  /// It slumps: its walk, its lift and its guns stop.
  void ShowWrecked() override;

 private:
  void search();
  void fireStep();
  void GunHandAttack(AimedGun& gun);
  void FlipHingeJointLimit(engine::HingeJoint& joint, bool facingRight);
  void releaseLegs();

  engine::Tween fireLoop_;
};

/// A foot of the tesla mech: a part that tells its mech when it touches something and stops touching it.
class TeslaMechFoot : public VehiclePart {
  TB_COMPONENT(TeslaMechFoot, VehiclePart)
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  void tell(int change);
};

}  // namespace Bramwick
