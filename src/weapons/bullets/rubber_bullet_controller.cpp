/*
 * Flies a ball and a casing on their rigid bodies and lets collisions decide when they go back to
 * the pool. StartMove gives the ball its layer, size and velocity; its collisions then hurt what
 * they meet and raise cntReflection, until one finds the count at maxReflection and puts the ball
 * away. Enabling the ball sets the count back to zero.
 */
#include "weapons/bullets/rubber_bullet_controller.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"
#include "framework/pool/simple_pool.h"
#include "weapons/bullets/base_bullet_controller.h"

namespace Bramwick {

using engine::Vec2;

void RubberBulletController::OnCreate() { mRigidbody2D = node().get<engine::Rigidbody>(); }

void RubberBulletController::StartMove(float, float scale, int excludeLayer,
                                       std::vector<engine::Ref<engine::Node>>) {
  // It flies on the shooter's layer, which never touches itself: the holder and its team are safe.
  const int layer = excludeLayer >= 0
                        ? excludeLayer
                        : scene().layers().require(PyxenFramework::LayermaskConfig::Layer_Default);
  node().setLayer(layer);
  node().setLocalScale({scale, scale});
  // The direction is the node's own x axis, so the ball has to be turned before this call.
  if (mRigidbody2D) mRigidbody2D->setVelocity(node().right() * speedMove);
}

void RubberBulletController::OnCollisionEnter(const engine::Collision& collision) {
  if (mRigidbody2D) mRigidbody2D->setAngularVelocity(0);
  // With maxReflection 10, the collisions that find 0 to 9 do harm and the eleventh only despawns
  // the ball.
  if (cntReflection < maxReflection) {
    const Vec2 point = collision.contacts.empty() ? node().position() : collision.contacts.front().point;
    engine::Node& other = collision.node();
    // Damage may remove the struck node, so after TakeDamage it is reached through this reference
    // and only if that still holds.
    const engine::Ref<engine::Node> target(other);
    if (auto* damageable = other.get<IDamage>())
      damageable->TakeDamage(kDamage, point, SourceTakeDamage::Bullet);
    if (target)
      if (auto* flesh = target->get<IEffectHuman>())
        flesh->BleedingEffect(point, BaseBulletController::kWoundRadius,
                              BaseBulletController::kWoundHardness);
    if (mRigidbody2D) {
      const Vec2 v = mRigidbody2D->velocity();
      // Turns the ball along its velocity, so (0, 5) gives 90 degrees; one almost at rest keeps
      // its rotation, as its direction means nothing.
      if (v.length() > 1e-4f) node().setRotation(std::atan2(v.y, v.x) * engine::kRadToDeg);
    }
  } else {
    PyxenFramework::SimplePool::Despawn(&node());
  }
  ++cntReflection;
}

void ShellsCasingController::OnCollisionEnter(const engine::Collision& collision) {
  const engine::Node& other = collision.node();
  if (ejectedBy && (&other == ejectedBy.get() || other.isChildOf(*ejectedBy))) return;
  // A casing that is already put away must not be despawned again by another contact.
  if (node().activeSelf()) PyxenFramework::SimplePool::Despawn(&node());
}

}  // namespace Bramwick
