#include "world/vehicles/aimed_gun.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "framework/utils/extensions.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

void AimedGun::Find(Node& gun) {
  trGun = &gun;
  Node* muzzle = TransformExtension::FindTransformRecursive(gun, "pointSpawnBullet");
  if (!muzzle) engine::fault("{} has no child 'pointSpawnBullet'", gun.path());
  trPointSpawnBullet = muzzle;
  if (Node* flash = TransformExtension::FindTransformRecursive(gun, "MuzzleParticle"))
    particleMuzzle = flash->get<engine::ParticleSystem>();
  animator = gun.get<engine::Animator>();
}

void AimedGun::AimAt(Vec2 point, bool facingRight) {
  const Vec2 to = point - trGun->position();
  const float angle = facingRight ? engine::angleOf(to) : std::remainder(engine::angleOf(to) - 180, 360.0f);
  targetAngle = std::clamp(angle, minAngle, maxAngle);
}

bool AimedGun::Ahead(Vec2 target, bool facingRight) const {
  const float x = trPointSpawnBullet->position().x;
  return facingRight ? target.x > x : target.x < x;
}

void AimedGun::Turn() {
  currentAngle += easing * (targetAngle - currentAngle);
  trGun->setRotation(currentAngle);
}

}  // namespace Bramwick
