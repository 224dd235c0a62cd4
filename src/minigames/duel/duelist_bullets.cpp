/*
 * Drives a pooled bullet from launch to its return to the pool. SetStart stores the data row and
 * starts the fly routine, which steers the body until its life runs out, then leaves a break
 * effect and despawns the node. A contact ends the flight earlier through OnHit, and the
 * subclasses add the break effect there.
 */
#include "minigames/duel/duelist_bullets.h"

#include "engine/motion/routine.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/kelto_fuction.h"
#include "minigames/duel/duelist_pool.h"
#include "minigames/duel/duelist_prefabs.h"
#include "minigames/duel/iduelist_damager.h"

namespace Jungle::Rumble {

namespace {
engine::Routine fly(DuelistBulletBase& bullet) {
  engine::Scene& scene = bullet.scene();
  float life = bullet.dLDataBullet.lifeTime;
  for (;;) {
    life -= scene.time().deltaTime;
    // Life is charged before the wait: with a lifeTime of 1 and frames of 0.25 s, velocity is set
    // three times and the fourth pass ends the flight.
    if (life <= 0) break;
    co_await engine::NextFrame();
    bullet.rb2->setVelocity(bullet.node().right() * bullet.dLDataBullet.speed);
  }
  bullet.SpawnBreak();
  DuelistPool::Despawn(&bullet.node());
}
}  // namespace

void DuelistBulletBase::InitInAwake() { rb2 = &node().require<engine::Rigidbody>(); }

void DuelistBulletBase::SetStart(const DLDataBullet& _dLDataBullet) {
  dLDataBullet = _dLDataBullet;
  // Ends a flight left from an earlier use, so two life counters never drive one body.
  scene().routines().stopAll(this);
  scene().routines().start(this, fly(*this));
}

void DuelistBulletBase::OnHit(engine::Collider& collision) {
  if (!node().activeSelf()) return;  // already back in the pool this step
  IDuelistDamager* target = collision.node().get<IDuelistDamager>();
  if (!target && collision.attachedRigidbody())
    target = collision.attachedRigidbody()->node().get<IDuelistDamager>();
  const engine::Vec2 at = node().position();
  if (target) {
    target->IDame(dLDataBullet.dame, at);
    const engine::Vec2 toBullet = at - collision.node().position();
    // A bullet exactly on the collider's centre has no direction, so the pull is zero. Otherwise
    // an offset of (3, 4) becomes (0.6, 0.8), and the force draws the target towards the bullet.
    const engine::Vec2 pull = toBullet.lengthSquared() > 0 ? toBullet.normalized() : engine::Vec2{};
    target->IApplyForce(pull * dLDataBullet.applyForceInTarget, at);
  }
  DuelistPool::Despawn(&node());
}

void DuelistBulletBase::SpawnBreak() {
  DuelistPool::Spawn(DuelistPrefabs::instance->GetPrefabs(EffectName::brickBreak), node().position(), 0);
}

void InfinityGauntletPowerBall::OnHit(engine::Collider& collision) {
  // The base makes the same check, but its early return would not stop SpawnBreak, so a second
  // contact would add a second effect.
  if (!node().activeSelf()) return;
  DuelistBulletBase::OnHit(collision);
  SpawnBreak();
}

void ShurikenBullet::InitInAwake() {
  DuelistBulletBase::InitInAwake();
  mainSprite = ZezUder::Vozavevurire::KeltoFuction::FindFirstChildWithName(node(), "mainSprite");
}

void ShurikenBullet::OnHit(engine::Collider& collision) {
  if (!node().activeSelf()) return;
  DuelistBulletBase::OnHit(collision);
  SpawnBreak();
}

void ShurikenBullet::OnUpdate() {
  if (mainSprite)
    mainSprite->setLocalRotation(mainSprite->localRotation() + rotationSpeed * scene().time().deltaTime);
}

}  // namespace Jungle::Rumble
