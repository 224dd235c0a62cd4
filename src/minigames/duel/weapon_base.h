#pragma once
// The duel's weapons. Each hurts by touch, with a cool-down, and has one skill that its fighter fires when
// the player lets go of the stick. A weapon points along its local down axis: its rays start at the
// effect child and run that way, and what it throws flies that way. Tuning comes from the weapon table.
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "minigames/duel/duel_records.h"

namespace engine {
class Collider;
class Node;
}  // namespace engine

namespace Jungle::Rumble {

class WeaponBase : public engine::Component {
  TB_COMPONENT(WeaponBase, engine::Component)
 public:
  DLWeaponID ID = DLWeaponID::SwordExcalibusDL;
  /// The layers the skill's rays hit (names). A skill never hits the weapon itself or whoever holds it.
  std::vector<std::string> attackLayer;
  TB_FIELDS(ID, attackLayer)

  /// The layer last given by SetLayer.
  int weaponLayer = 0;
  float contactDame = 0;
  float contactCountdown = 0;  // seconds
  float skillDamager = 0;
  float skillCountdown = 3;  // seconds, until the row says otherwise
  float skillDameCountDown = 0;
  float skillDuration = 0;
  float skillLength = 0;
  /// Game time of the last skill and of the last touch; never cooling down at first.
  double lastTimeUseSkill = std::numeric_limits<float>::lowest();
  double lastTimeContactDame = std::numeric_limits<float>::lowest();

  void OnCreate() override { InitOnAwake(); }
  void OnStart() override { InitOnStart(); }

  virtual void InitOnAwake() {}
  /// Copies the weapon's row of the table, or logs that there is none and keeps the defaults.
  virtual void InitOnStart();
  /// The weapon and everything below it take the layer.
  virtual void SetLayer(int _layer);
  virtual void SetAttackLayer(int /*_layer*/) {}
  virtual void SetData(const DLDataWeapon& _dataWeapon) { ID = _dataWeapon.id; }
  virtual void UseSkill() {}
  /// Ends a lasting skill at once (its holder died).
  virtual void StopSkill() {}
  virtual void CollisionDame(engine::Node& /*_colisionObj*/, engine::Vec2 /*_collisionPos*/) {}

  /// The skill's cool-down has passed.
  bool CheckCanUseSkill() const;
  /// Stamps the skill when its cool-down has passed: the skill may fire now.
  bool TakeSkill();
  /// The weapon's pointing direction, in world axes.
  engine::Vec2 Forward() const;
  double Now() const;
  /// Gives the weapon's layer to a node and everything below it (what the weapon throws).
  void SetLayerOf(engine::Node& n) const;

 protected:
  /// One ray of the skill from `from` along the weapon, `length` long, on the attack layers: the first
  /// damageable thing it meets that is not the weapon's own side takes `damage`. Whether it hurt.
  bool StrikeAlong(engine::Vec2 from, float length, float damage);
};

/// Hurts what its triggers touch, at most once every `contactCountdown` seconds.
class SwordWeaponBase : public WeaponBase {
  TB_COMPONENT(SwordWeaponBase, WeaponBase)
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void UseSkill() override;
  void CollisionDame(engine::Node& _colisionObj, engine::Vec2 _collisionPos) override;
};

}  // namespace Jungle::Rumble
