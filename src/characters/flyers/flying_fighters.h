#pragma once
// The characters that fly while they fight: the loudspeaker titan and the black-hole, electric and ice
// droids. Every 3 s of auto attack each chooses at random between taking off and landing; in the air a
// balance routine holds it upright at a hover height above the ground below and steers it toward the
// nearest living thing, its own side included. What they fight with differs: mounted guns, or the ice
// droid's freezing beam. The flight is written once, here.
#include <vector>

#include "engine/effects/particle_system.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "humans/human_controller.h"
#include "weapons/guns/base_gun_separate_controller.h"

namespace Bramwick {

class FlyingFighterController : public HumanController {
  TB_COMPONENT(FlyingFighterController, HumanController)
 public:
  static constexpr float kFlightChoice = 3;  // seconds between take-off-or-land draws
  static constexpr float kBalanceStep = 0.06f, kUpright = 0.08f;
  /// Newtons per kilogram of the whole body below and above the hover height.
  static constexpr float kLiftPerKg = 14.5f, kHoldPerKg = 11;
  static constexpr float kSteer = 255;  // newtons per unit of the target's distance sideways
  static constexpr float kDefaultHover = 3, kRayLength = 3000, kBelowTarget = 0.2f;

  engine::Ref<engine::Rigidbody> rigiBodyHeadHuman;
  engine::Ref<engine::ConstantForce> constantForceHead;
  engine::Ref<engine::ParticleSystem> particleEngine;
  float forceFlyingUp = 0, forceFlyingDown = 0;
  float targetHeightFlying = kDefaultHover;
  float offsetHeightFlying = 3;
  bool isAutoAttack = false;
  engine::Ref<engine::Node> trTarget;
  /// Seconds between two target searches in the air; a template value.
  float deltaTimeFindTarget = 0.5f;
  engine::RoutineId corouAutoBalance = 0;
  engine::Tween tweenFrequeceFLy;
  std::vector<engine::Ref<BaseGunSeparateController>> handGuns;
  TB_FIELDS(deltaTimeFindTarget)

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void AutoAttack(bool isActive) override;
  void FlipAllPart(bool isRight) override;
  void Dead() override;
  void HandAttackAnim() override {}
  void PickWeaponNearest(float) override {}
  /// It goes over what stops it in the air, on its next take-off, and never jumps on its own: a body
  /// once turned round keeps counting its feet on the ground (docs/architecture.md), so the walker's
  /// jump went off again at the top of the last one and from the air after a landing, and took the
  /// giant 4 units up, to fall from there.
  void GetPastWhatStopsIt() override {}
  bool ApplyAccessories(engine::Node&, engine::Node&, engine::Vec2, bool) override { return false; }

  void FLying();
  void StopFlying();
  bool IsFlying() const { return corouAutoBalance != 0; }
  engine::Routine ieAutoBalance();

 protected:
  /// The weapons on and off: every mounted gun by default.
  virtual void SwitchWeapons(bool on);
  /// After a death, once it has landed.
  virtual void AfterDeath() {}
  virtual void AfterFlip(bool) {}

 private:
  void stopBalance();
};

/// The loudspeaker titan: a big man in black with a speaker for a head and guns built into him.
class TitanSpeakerManController : public FlyingFighterController {
  TB_COMPONENT(TitanSpeakerManController, FlyingFighterController)
};

/// Its guns fire black-hole rounds; its glow fades when it dies.
class BlackHoleDroid : public FlyingFighterController {
  TB_COMPONENT(BlackHoleDroid, FlyingFighterController)
 protected:
  void AfterDeath() override;
};

/// Its guns fire electric rounds.
class ElectroDroid : public FlyingFighterController {
  TB_COMPONENT(ElectroDroid, FlyingFighterController)
};

/// No behaviour of its own: the electric droid's guns are plain mounted guns.
class ElectroDroidHandGun : public engine::Component {
  TB_COMPONENT(ElectroDroidHandGun, engine::Component)
};

}  // namespace Bramwick

namespace KeltoGandry {

class IceDroidHandGun;

/// It fights with a freezing beam from its hand; its glow fades when it dies.
class IceDroid : public Bramwick::FlyingFighterController {
  TB_COMPONENT(IceDroid, Bramwick::FlyingFighterController)
 public:
  engine::Ref<IceDroidHandGun> iceDroidHandGun;

  void OnCreate() override;

 protected:
  void SwitchWeapons(bool on) override;
  void AfterDeath() override;
  void AfterFlip(bool isRight) override;
};

}  // namespace KeltoGandry
