#pragma once
// The melee weapons that strike instead of piercing: the axe and the throwing axe bite in and stick, the
// bat only knocks, the hammer sets off a lightning blast where it lands hard, and the staff spins while
// its holder fights and knocks back what it touches.
#include "engine/audio/audio_source.h"
#include "engine/physics/joints.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

/// What a blow of a striking weapon does: damage and a wound at the first point, when it is hard enough.
struct Strike {
  /// Measured as the contact's relative speed, or else as its total impulse.
  bool bySpeed = false;
  float threshold = 0;
  static constexpr int kBleedRadius = 5;
  static constexpr float kBleedHardness = 0.8f;
  /// True when the blow was hard enough and dealt its damage.
  bool Hit(const engine::Collision& collision, float damage) const;
};

/// The weapons that stick in what they bite: a fixed joint to a pierceable object, once at a time.
class StickingWeapon : public BaseObjectController {
  TB_COMPONENT(StickingWeapon, BaseObjectController)
 public:
  engine::Ref<engine::FixedJoint> fixedJoint2D;
  static constexpr const char* kBiteSound = "Sounds/axeChop";

  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  bool IsHumanCanHold() override { return !isHumanHolding; }
  /// A human takes it out of whatever it is stuck in.
  void HumanPickup(int layerHuman, HumanController* humanScript) override;
  bool stuck() const { return static_cast<bool>(fixedJoint2D); }

 protected:
  /// Sticks in the contact's object when it can be pierced and nothing holds the weapon yet.
  void StickIn(const engine::Collision& collision, float breakLimit);
};

class AxeController : public StickingWeapon {
  TB_COMPONENT(AxeController, StickingWeapon)
 public:
  static constexpr float kStrikeSpeed = 3.5f;  // units a second of the edge against its target
  static constexpr float kBreakLimit = 130;
  bool isPierce = false;

  bool IsVerticleObject() override { return true; }
  void FlipVerticle() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

class AquilaController : public StickingWeapon, public IThrowWeapon {
  TB_COMPONENT(AquilaController, StickingWeapon)
 public:
  static constexpr float kStrikeImpulse = 1;
  static constexpr float kBreakLimit = 250;
  static constexpr float kSpin = 5000;  // degrees a second as it leaves the hand
  static constexpr float kRise = 0.2f;  // of the throw speed, upward
  /// Units a second: the catalogue's para1.
  float forceThrow = 8;

  void OnCreate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// Thrown toward the way its holder faces (the sign of its x scale).
  void Throw(float parentControllScale) override;
};

class BaseballBatController : public BaseObjectController {
  TB_COMPONENT(BaseballBatController, BaseObjectController)
 public:
  static constexpr float kStrikeImpulse = 5;
  static constexpr const char* kHitSound = "Sounds/batHit";

  MaterialType GetMaterialObject() override { return MaterialType::Wood; }
  bool IsHumanCanHold() override { return !isHumanHolding; }
  bool IsVerticleObject() override { return true; }
  void FlipVerticle() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

class ThorHammerController : public BaseObjectController {
  TB_COMPONENT(ThorHammerController, BaseObjectController)
 public:
  static constexpr float kStrikeSpeed = 9;
  static constexpr float kLift = 1500;
  /// Game seconds between two blasts (template).
  float delayExplosion = 0.5f;
  float lastTimeExplosion = 0;
  /// Units and push of the blast at scale 1: the catalogue's para1 and para2.
  float radiusEffect = 1;
  float forceExplosionScale = 100;
  engine::Ref<engine::AudioSource> soundHitExplosion;
  TB_FIELDS(delayExplosion)

  void OnCreate() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  bool IsHumanCanHold() override { return !isHumanHolding; }
  bool IsVerticleObject() override { return true; }
  void FlipVerticle() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

class WukongStaffController : public BaseObjectController, public IActiveWhileAutoAttack {
  TB_COMPONENT(WukongStaffController, BaseObjectController)
 public:
  /// Degrees a second while spinning, and the knock-back impulse: the catalogue's para1 and para2.
  float angularVelocityActive = 720;
  float forceTrigger = 5;
  engine::Ref<engine::Node> goTrailHead1, goTrailHead2;
  engine::Ref<engine::AudioSource> soundActive;

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  bool IsHumanCanHold() override { return !isHumanHolding; }
  void AutoAttack(bool isActive) override;
  void HumanDrop() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  bool spinning() { return GetStateAction(ActionObjectType::AutoAttack); }

 private:
  void ShowSpin(bool on);
  engine::SubscriptionId pauseSubscription_ = 0, resumeSubscription_ = 0;
};

}  // namespace Bramwick
