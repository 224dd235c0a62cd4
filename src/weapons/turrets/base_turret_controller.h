#pragma once
// The turrets: guns on a mount that aim and fire on their own. Every 0.3 s of game time a turret looks
// for the nearest living thing of any team within its radius; every frame it eases its gun, the child
// "containGun", a tenth of the way toward it and fires when the gun points at it within its tolerance
// and the cool-down has run out. It has health: any blow lowers it, and at 0 it breaks for good (a
// fiery burst, the child "breakEffect" shown) and stays as a plain item. Freezing stops its search;
// a saved map keeps its health, its broken state and its gun's angle.
#include <vector>

#include "engine/effects/animator.h"
#include "weapons/guns/base_gun_controller.h"

namespace PyxenFramework {

class BaseTurretController : public Bramwick::BaseGunController, public Bramwick::IDamage {
  TB_COMPONENT(BaseTurretController, Bramwick::BaseGunController)
 public:
  static constexpr const char* kGun = "containGun";
  static constexpr const char* kBreakEffect = "breakEffect";
  static constexpr const char* kAttackState = "Attack";
  /// Seconds of game time between searches for a target.
  static constexpr float kSearchSeconds = 0.3f;
  /// The share of the angle left that the gun turns each frame.
  static constexpr float kTurnFraction = 0.1f;

  /// One silhouette per sprite of the turret, so that the whole of it lights up when selected.
  std::vector<engine::Ref<engine::Node>> otherHightLights;
  /// Units; the catalogue's para3.
  float radiusAutoAttack = 0;
  engine::Ref<engine::Animator> animatorGun;
  engine::Ref<engine::Node> breakEffect;
  /// The catalogue's para4 at creation; only ever lowered.
  float currentHealth = 0, maxHealth = 0;
  bool isBreaked = false;
  /// The turning gun, the search loop, and the world angles (degrees) the gun turns toward and stands at.
  engine::Ref<engine::Node> trGun;
  engine::Tween tweenAutoAttack;
  float targetAngle = 0;
  engine::Ref<engine::Node> trTarget;
  float currentAngleGun = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void CreateMainHighlightObject() override;
  /// One shot now, whatever the aim and the cool-down; nothing when broken or while paused.
  void Active() override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;
  bool IsHumanCanHold() override { return false; }
  /// Frozen, it stops looking for targets; unfrozen (or cleaned, which unfreezes), it looks again.
  void Pin(bool isPin) override;
  void Clear() override;
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  /// Broken, health, gun angle, target angle. A list that is short or does not read leaves the turret as it
  /// was made.
  void SetParasObject(const std::vector<std::string>& paras, const ModelObjectData* data) override;

  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) override;
  /// Breaks it for good: the search stops and the broken look shows.
  virtual void BreakGun();
  float Health() const { return currentHealth; }
  /// Breaks the turret when set to 0 or less.
  void SetHealth(float health);

 protected:
  /// How far it looks, in units.
  virtual float SearchRadius() const { return radiusAutoAttack; }
  /// Degrees between the gun and its target angle within which it fires.
  virtual float AimTolerance() const { return 5; }
  /// The target angle for a target at `angle` degrees (the gun's own angle when the turret is mirrored).
  virtual float Reach(float angle) { return angle; }
  /// A search that found nothing.
  virtual void OnNoTarget() {}
  /// Turns its gun while it has no target (the ceiling turret's sweep); the others hold still.
  virtual bool TurnsWithoutTarget() const { return false; }
  /// Shows the broken look: the base's step of BreakGun, which a restore runs alone.
  void ShowBroken();
  void StartAutoAttack();
  /// The turret faces left: its drawing is mirrored, and its gun's own angle is half a turn from the aim.
  bool IsMirrored() const;

 private:
  void search();
  void aim();
  void placeGun();
};

}  // namespace PyxenFramework
