#pragma once
// The powers of the item bar: one touch on empty space spawns one where the finger is. The blast and the
// lightning strike once as they appear (their templates' own timers return them to the pool); the pull
// drags everything near the finger toward it while the finger stays down; the fire is all template, a
// jet of flame that the sandbox turns toward the finger.
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "framework/config/enums.h"

namespace Bramwick {

struct Blast;

class BasePowerItemController : public engine::Component {
  TB_COMPONENT(BasePowerItemController, engine::Component)
 public:
  PyxenFramework::ObjectID objectID = PyxenFramework::ObjectID::None;
  TB_FIELDS(objectID)

  /// From the power's catalogue row: damage at the centre, para1 the radius in units.
  float damage = 0;
  float radiusEffect = 0;

  void OnCreate() override;

 protected:
  /// The row's para<index>, as a number.
  float Para(int index) const;
};

/// A blast at the touch: hurts and throws what is around, without an item of its own to leave.
class BlastItemController : public BasePowerItemController {
  TB_COMPONENT(BlastItemController, BasePowerItemController)
 public:
  float maxForceExplosion = 0;
  float upwardForce = 0;

  void OnCreate() override;
  void OnEnable() override;
  virtual void Explosion();

 protected:
  Blast BlastHere() const;
};

/// The blast, and everything it reaches is set burning.
class LightningItemController : public BlastItemController {
  TB_COMPONENT(LightningItemController, BlastItemController)
 public:
  void Explosion() override;
};

/// Drags bodies within its radius toward itself every frame, a human by at most three limbs a frame
/// besides its head, so that it is led rather than torn apart.
class PullItemController : public BasePowerItemController {
  TB_COMPONENT(PullItemController, BasePowerItemController)
 public:
  static constexpr int kMaxLimbsPerHuman = 3;

  float forceAttract = 0;
  engine::Tween tweenAttract;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartAttrack();
  void StopAttrack() { tweenAttract.kill(); }

 private:
  void PullStep();
};

class FireItemController : public BasePowerItemController {
  TB_COMPONENT(FireItemController, BasePowerItemController)
};

}  // namespace Bramwick
