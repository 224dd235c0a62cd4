#include "weapons/bullets/bullet_explosion_controller.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sandbox/game_context.h"
#include "weapons/bullets/hit_effects.h"
#include "weapons/explosives/blast.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;

void BaseBulletExplosionController::OnCreate() {
  BaseBulletController::OnCreate();
  if (explosionPrefab) game().GetPrefab(*explosionPrefab);  // read now, not where it first strikes
}

void BaseBulletExplosionController::CheckHit() {
  if (const std::optional<engine::RaycastHit> hit = FindHit(true)) Burst(*hit);
}

void BaseBulletExplosionController::Burst(const engine::RaycastHit& hit) {
  if (soundExplosionID) game().PlaySound(*soundExplosionID);
  // The direct hit is the round's own damage, whatever its size; the blast is the round's row's.
  if (Node* object = HitObject(hit)) {
    const engine::Ref<Node> target(*object);
    if (auto* damageable = object->get<IDamage>())
      damageable->TakeDamage(damageBullet_, hit.point, SourceTakeDamage::Bullet);
    if (target)
      if (auto* flesh = target->get<IEffectHuman>())
        flesh->BleedingEffect(hit.point, kWoundRadius, kWoundHardness);
  }
  // A look covers the whole way flown in a frame, so at a low frame rate the round may already stand past
  // what it struck: it bursts where it struck, or the blast would throw its target back at the shooter.
  if (engine::dot(node().position() - hit.point, node().right()) > 0) node().setPosition(hit.point);
  Explosion(hit.point, excludeLayer_, excludeGameobjects_);
}

void BaseBulletExplosionController::Explosion(Vec2 posHit, int excludeLayer,
                                              const std::vector<engine::Ref<Node>>& excludeGameobjects) {
  Blast blast;
  blast.centre = node().position();
  blast.radius = radiusEffect;
  blast.damage = damage;
  blast.maxForce = maxForceExplosion;
  blast.lift = upwardForce;
  blast.scale = std::abs(node().localScale().y);
  blast.reach = Blast::Reach::AttachedBody;
  blast.source = &node();
  blast.excludeLayer = excludeLayer;
  blast.excluded = excludeGameobjects;
  if (explosionPrefab) blast.effect = game().GetPrefab(*explosionPrefab);
  blast.effectAt = posHit;
  blast.effectAfterDamage = true;
  Detonate(scene(), blast);
  Despawn();
}

}  // namespace Bramwick
