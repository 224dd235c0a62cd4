#pragma once
// A gun mounted on a machine that turns on its own toward a target within its limits, a share of the
// way each frame, and fires when it is aimed and cooled down: the helicopter's two guns.
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "framework/config/enums.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

struct AimedGun {
  engine::Ref<engine::Node> trGun;
  engine::Ref<engine::Node> trPointSpawnBullet;
  engine::Ref<engine::ParticleSystem> particleMuzzle;
  engine::Ref<engine::Animator> animator;
  PyxenFramework::PrefabName bullet = PyxenFramework::PrefabName::BulletAk47;
  float minAngle = -30, maxAngle = 30;
  float currentAngle = 0, targetAngle = 0;
  float lastTimeAttack = 0;
  float delay = 0.1f;
  float window = 2;     // degrees of aim within which it fires
  float easing = 0.1f;  // the share of the way to its aim it turns each frame
  float forceImpulse = 1000;
  float damageShare = 1;
  const char* sound = "";

  /// The gun's children "pointSpawnBullet" and "MuzzleParticle", and its animation, if any.
  void Find(engine::Node& gun);
  /// Facing left the limits are mirrored.
  void MirrorLimits() {
    const float lo = minAngle;
    minAngle = -maxAngle;
    maxAngle = -lo;
  }
  /// The aim at a world point: the signed angle from the facing to it, within the limits.
  void AimAt(engine::Vec2 point, bool facingRight);
  /// The target lies beyond the muzzle in the facing direction.
  bool Ahead(engine::Vec2 target, bool facingRight) const;
  bool Ready(float now) const {
    return now - lastTimeAttack > delay && std::abs(targetAngle - currentAngle) <= window;
  }
  /// Turns a step toward the aim.
  void Turn();
  /// One shot for its owner: the muzzle flash, a round from the pool along the muzzle with the owner's
  /// damage (times this gun's share), past the owner's own human team and both of its guns, the kick on
  /// the owner's body, the sound and the gun's "Attack" animation.
  void Fire(BaseObjectController& owner, const AimedGun& first, const AimedGun& second);
  /// The same shot, its round passing the nodes `skip` and all below them.
  void Fire(BaseObjectController& owner, std::vector<engine::Ref<engine::Node>> skip);
};

}  // namespace Bramwick
