#pragma once
// The duel's four weapons with a skill of their own; the katana is a plain SwordWeaponBase.
#include "engine/effects/particle_system.h"
#include "minigames/duel/weapon_base.h"

namespace Jungle::Rumble {

/// The flaming sword: its skill is a fire beam along the blade that hurts every `skillDameCountDown`
/// seconds while `skillDuration` lasts.
class DLExcalibus : public SwordWeaponBase {
  TB_COMPONENT(DLExcalibus, SwordWeaponBase)
 public:
  engine::Ref<engine::ParticleSystem> fire;  // the child "Fire"

  void InitOnAwake() override;
  void UseSkill() override;
  void StopSkill() override;
  /// Starts the beam without the cool-down, and without stamping it.
  void LaunchFire();
  /// One tick of the beam.
  void StrikeAlongBlade();
};

/// The hammer: its skill is one lightning strike, 10 units along the weapon.
class DLThunderHammer : public SwordWeaponBase {
  TB_COMPONENT(DLThunderHammer, SwordWeaponBase)
 public:
  static constexpr float kLightningLength = 10;  // units

  engine::Ref<engine::ParticleSystem> lightning;  // the child "Lightning"

  void InitOnAwake() override;
  void UseSkill() override;
};

/// The gauntlet: its skill launches a power ball from "spawnPos".
class DLInfinityGauntlet : public SwordWeaponBase {
  TB_COMPONENT(DLInfinityGauntlet, SwordWeaponBase)
 public:
  static inline DLDataBullet dLDataBullet;
  engine::Ref<engine::Node> spawnPos;

  void InitOnAwake() override;
  void InitOnStart() override;
  void UseSkill() override;
};

/// The throwing star: its skill throws it, and the star in hand is gone until the cool-down is over.
class DLShuriken : public SwordWeaponBase {
  TB_COMPONENT(DLShuriken, SwordWeaponBase)
 public:
  static inline DLDataBullet dLDataBullet;
  engine::Ref<engine::Node> mainSprite;

  void InitOnAwake() override;
  void InitOnStart() override;
  void OnEnable() override;
  void UseSkill() override;
};

}  // namespace Jungle::Rumble
