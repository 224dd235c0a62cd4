/*
 * Aims, turns and fires one mounted gun. Find has to run first, since the other methods use the
 * gun and muzzle nodes without a check. AimAt only sets the goal, Turn moves the gun toward it,
 * and Fire stamps the time from which Ready counts the cooldown.
 */
#include "world/vehicles/aimed_gun.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

void AimedGun::Find(Node& gun) {
  trGun = &gun;
  Node* muzzle = TransformExtension::FindTransformRecursive(gun, "pointSpawnBullet");
  // A gun cannot shoot without a muzzle point, so its absence is a fault; the flash and the
  // animator may be missing and are tested in Fire.
  if (!muzzle) engine::fault("{} has no child 'pointSpawnBullet'", gun.path());
  trPointSpawnBullet = muzzle;
  if (Node* flash = TransformExtension::FindTransformRecursive(gun, "MuzzleParticle"))
    particleMuzzle = flash->get<engine::ParticleSystem>();
  animator = gun.get<engine::Animator>();
}

void AimedGun::AimAt(Vec2 point, bool facingRight) {
  const Vec2 to = point - trGun->position();
  // Facing left, the angle is counted from 180 degrees and wrapped to within half a turn. A target
  // at -170 gives -350, which wraps to 10; unwrapped it would be clamped to the wrong limit.
  const float angle = facingRight ? engine::angleOf(to) : std::remainder(engine::angleOf(to) - 180, 360.0f);
  targetAngle = std::clamp(angle, minAngle, maxAngle);
}

bool AimedGun::Ahead(Vec2 target, bool facingRight) const {
  const float x = trPointSpawnBullet->position().x;
  return facingRight ? target.x > x : target.x < x;
}

void AimedGun::Turn() {
  // Each call covers a share of what is left: at 0.1, from 0 toward 30, the gun goes to 3, then
  // 5.7. It closes in without quite arriving, which is why Ready accepts a window.
  currentAngle += easing * (targetAngle - currentAngle);
  trGun->setRotation(currentAngle);
}

void AimedGun::Fire(BaseObjectController& owner, const AimedGun& first, const AimedGun& second) {
  Fire(owner, {engine::Ref<Node>(first.trGun.get()), engine::Ref<Node>(second.trGun.get())});
}

void AimedGun::Fire(BaseObjectController& owner, std::vector<engine::Ref<Node>> skip) {
  if (particleMuzzle) particleMuzzle->play(false);
  Node& self = owner.node();
  const Vec2 along = trPointSpawnBullet->right().normalized();
  if (Node* round =
          owner.game().SpawnEffect(bullet, trPointSpawnBullet->position(), engine::angleOf(along))) {
    const auto& teams = PyxenFramework::LayermaskConfig::layerTeamHuman;
    // The round spares the owner's layer only when that is a human team's; otherwise -1 excludes
    // none.
    const int excluded =
        std::find(teams.begin(), teams.end(), self.layer()) != teams.end() ? self.layer() : -1;
    if (auto* started = round->get<IBullet>())
      started->StartMove(owner.damage * damageShare, std::abs(self.localScale().x), excluded,
                         std::move(skip));
  }
  // The kick runs against the shot and acts at the gun's position, so it can also tilt the owner's
  // body.
  if (auto* body = self.get<engine::Rigidbody>(); body && forceImpulse != 0)
    body->addForceAtPosition(-along * forceImpulse, trGun->position());
  lastTimeAttack = static_cast<float>(self.scene().time().time);
  owner.game().PlaySound(self, sound);
  if (animator && animator->hasState("Attack")) animator->play("Attack");
}

}  // namespace Bramwick
