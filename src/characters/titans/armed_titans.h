#pragma once
// The titans: the biggest humans of the game, each a person in a suit with a machine for a head, whose
// weapons are parts of their own bodies. Auto attack switches them: the chainsaw titan's three saws (head
// and hands, held up), the camera titan's beam and its stomping hammer in turns, the TV titan's stunning
// light and its swords.
#include <vector>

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

}  // namespace Bramwick
