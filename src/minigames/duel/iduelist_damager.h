#pragma once
// What the duel's weapons and bullets hurt: a fighter's limb or the training dummy.
#include "engine/core/math.h"

namespace Jungle::Rumble {

class IDuelistDamager {
 public:
  virtual ~IDuelistDamager() = default;
  /// Takes damage at a world point.
  virtual void IDame(float _damage, engine::Vec2 _pos) = 0;
  virtual void IDead() = 0;
  /// Is pushed (newtons) at a world point.
  virtual void IApplyForce(engine::Vec2 _force, engine::Vec2 _pos) = 0;
};

}  // namespace Jungle::Rumble
