#pragma once
// The three turrets. The ceiling turret hangs where it is placed, pinned to the world, sweeps the space
// below it while it has nothing to shoot and looks farther the bigger it is; the Gatling turret stands on
// the ground and spits casings; the naval turret lobs exploding shells over the upper half-turn and a
// little below each side.
#include "engine/physics/joints.h"
#include "weapons/turrets/base_turret_controller.h"

namespace Bramwick {

class CeilingTurretController : public PyxenFramework::BaseTurretController {
  TB_COMPONENT(CeilingTurretController, PyxenFramework::BaseTurretController)
 public:
  /// Seconds without a target before it turns to a new idle angle, a whole degree from -180 to -1.
  static constexpr float kSweepSeconds = 1.5f;

  engine::Ref<engine::FixedJoint> jointPinToWall;
  float cntTimeRotateRandom = 0;

  void OnStart() override;
  /// Held by a finger it comes off its pin, and dropped it is pinned where it is let go.
  void HoldObject() override;
  void DropObject() override;
  /// Torn from its wall (by the black hole's pull): it is never pinned again.
  void DestroyJointPinWall();

 protected:
  float SearchRadius() const override;
  void OnNoTarget() override;
  bool TurnsWithoutTarget() const override { return true; }

 private:
  void pinHere();

  bool tornOff_ = false;
};

class GatlingTurretController : public PyxenFramework::BaseTurretController {
  TB_COMPONENT(GatlingTurretController, PyxenFramework::BaseTurretController)
};

class NavalTurretController : public PyxenFramework::BaseTurretController {
  TB_COMPONENT(NavalTurretController, PyxenFramework::BaseTurretController)
 public:
  /// The gun's arc facing right, in degrees; mirrored it is [-200, 20].
  static constexpr float kLowest = -20, kHighest = 200;

  float minAngle = kLowest, maxAngle = kHighest;

  /// The arc for the way the turret now faces.
  void UpdateLimitAngleGun();

 protected:
  float AimTolerance() const override { return 2; }
  float Reach(float angle) override;
};

}  // namespace Bramwick
