#pragma once
// The titans: the biggest humans of the game, each a person in a suit with a machine for a head, whose
// weapons are parts of their own bodies. Auto attack switches them: the chainsaw titan's three saws (head
// and hands, held up), the camera titan's beam and its stomping hammer in turns, the TV titan's stunning
// light and its swords.
#include <vector>

#include "characters/character_parts.h"
#include "characters/titans/titan_parts.h"
#include "engine/effects/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/forces.h"
#include "humans/human_controller.h"
#include "world/hazards/laser_controller.h"

namespace Bramwick {

class TitanChainSawRexController : public HumanController {
  TB_COMPONENT(TitanChainSawRexController, HumanController)
 public:
  static constexpr float kSawDamage = 10, kSawTick = 0.05f;
  static constexpr float kRaiseMin = 0.7f, kRaiseMax = 1.2f;

  bool isAutoAttack = false;
  float forceHandup = 4500;
  std::vector<engine::Ref<BaseSawSeparate>> chainSaws;

  void OnCreate() override;
  void AutoAttack(bool isActive) override;
  void FlipAllPart(bool isRight) override;
  void Dead() override;
  void HandAttackAnim() override;
  void PickWeaponNearest(float) override {}
  bool ApplyAccessories(engine::Node&, engine::Node&, engine::Vec2, bool) override { return false; }
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
};

class TitanCameraManController : public HumanController {
  TB_COMPONENT(TitanCameraManController, HumanController)
 public:
  /// The beam: damage a tick, seconds a tick, reach and push.
  static constexpr float kLaserDamage = 15, kLaserTick = 0.1f, kLaserReach = 20, kLaserPush = 600;
  static constexpr float kLaserPhaseMin = 3, kLaserPhaseMax = 5;
  static constexpr float kRaiseSeconds = 0.2f, kStrikeSeconds = 0.35f, kRestMin = 2, kRestMax = 3;

  engine::Ref<LaserController> laserBody;
  engine::Ref<engine::ConstantForce> constantForceHammer;
  engine::Tween tweenLaserAttack, tweenHammerAttack;
  bool isFrequencyLaserActive = false, isFrequencyHammerAttack = false;
  /// Newtons on the hammer while it rises and while it strikes, x toward the facing; template values.
  engine::Vec2 forceJump{300, 900}, forceStomp{200, -2500};
  TB_FIELDS(forceJump, forceStomp)

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void AutoAttack(bool isActive) override;
  void Dead() override;
  void HandAttackAnim() override {}
  void PickWeaponNearest(float) override {}
  bool ApplyAccessories(engine::Node&, engine::Node&, engine::Vec2, bool) override { return false; }
  void FrequeceLaserAttack();
  void FrequeceHammerAttack();

 private:
  void stopCycles();
  /// x toward the facing.
  engine::Vec2 facing(engine::Vec2 v) const;
};

/// The titans whose weapons are mounted guns, held while they fight: the clock titan (every gun of its
/// template, hands up), the gun titan (its five guns, hands up) and the fan titan (its front spread gun
/// and a spinning sword; its fan turns as long as it is about).
class TitanGunsController : public HumanController {
  TB_COMPONENT(TitanGunsController, HumanController)
 public:
  bool isAutoAttack = false;
  std::vector<engine::Ref<BaseGunSeparateController>> handGuns;

  void OnCreate() override;
  void AutoAttack(bool isActive) override;
  void FlipAllPart(bool isRight) override;
  void Dead() override;

 protected:
  /// Newton metres that hold the hands up while fighting; 0 leaves the hands to the human.
  virtual float HandRaise() const { return 0; }
  void holdGuns(bool on);
};

class TitanClockManController : public TitanGunsController {
  TB_COMPONENT(TitanClockManController, TitanGunsController)
 public:
  float forceHandup = CharacterParts::kHandRaiseTorqueHeavy;

  void FlipAllPart(bool isRight) override;
  void HandAttackAnim() override {}
  void PickWeaponNearest(float) override {}
  bool ApplyAccessories(engine::Node&, engine::Node&, engine::Vec2, bool) override { return false; }

 protected:
  float HandRaise() const override { return forceHandup; }
};

class TitanGunManController : public TitanGunsController {
  TB_COMPONENT(TitanGunManController, TitanGunsController)
 public:
  engine::Ref<BaseGunSeparateController> gunHead1, gunHead2, gunBody, gunHand1, gunHand2;

  void OnCreate() override;
  void HandAttackAnim() override {}

 protected:
  float HandRaise() const override { return CharacterParts::kHandRaiseTorque; }
};

class TitanFanManController : public TitanGunsController {
  TB_COMPONENT(TitanFanManController, TitanGunsController)
 public:
  static constexpr float kFanTurn = 3, kSwordTurn = 0.3f;  // seconds a turn

  engine::Ref<BaseGunSeparateController> gunFront;
  /// What spins: the fan, and the sword's drawing with its edge (the sword's grip stays in the fist).
  engine::Ref<engine::Node> fan, sword;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void AutoAttack(bool isActive) override;
  void Dead() override;
  bool ApplyAccessories(engine::Node&, engine::Node&, engine::Vec2, bool) override { return false; }

 private:
  void spin(engine::Node& part, float seconds);
  void stopParts();
};

/// The TV titan: its screen flashes a light that takes the wits of whoever it catches, who dies 5 s later;
/// a violet sword in each hand.
class TitanTiviManController : public HumanController {
  TB_COMPONENT(TitanTiviManController, HumanController)
 public:
  static constexpr int kMaxHits = 60;
  static constexpr float kLightOn = 0.1f;

  engine::Ref<engine::Animator> animatorLightTV;
  engine::Ref<engine::Collider> colliderLight;
  float delaySpawnBullet = 0.5f;
  double lastTimeAttack = -2147483648.0;
  float timeEffectOpponent = 5;
  engine::Tween tweenLightAttack;
  std::vector<engine::Ref<engine::Node>> swordHands;

  void OnCreate() override;
  void OnEnable() override;
  void AutoAttack(bool isActive) override;
  void FlipAllPart(bool isRight) override;
  void Dead() override;
  bool SwingsBareFists() const override { return false; }
  void StartLightAutoAttack();
  void LightTiviAttack();

 private:
  engine::Tween tweenLightOff_;
};

}  // namespace Bramwick
