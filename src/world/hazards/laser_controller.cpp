/*
 * Runs a beam on one endless tween: every update stretches the beam to what blocks it, and every
 * delayTakeDamage seconds a tick hurts, wounds and pushes what it hits. Both cast their own ray
 * through castBeam and store it in hitResult, which therefore holds whichever cast came last. The
 * owner calls SetPara before Active, since the tick's delay is fixed when the tween is made.
 */
#include "world/hazards/laser_controller.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"
#include "sandbox/object_interfaces.h"
#include "weapons/bullets/hit_effects.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

void LaserController::OnCreate() {
  trLaser = TransformExtension::FindTransformRecursive(node(), "contain");
  particleHead = TransformExtension::FindTransformRecursive(node(), "particleHead");
  particleEnd = TransformExtension::FindTransformRecursive(node(), "particleEnd");
  soundLaserLoop = node().get<engine::AudioSource>();
  if (!trLaser) engine::fault("{} has no beam \"contain\"", node().path());
}

// The tween repeats without end and its callbacks use this component, so it is stopped here and in
// OnDestroy.
void LaserController::OnDisable() { tweenTakeDamage.kill(); }
void LaserController::OnDestroy() { tweenTakeDamage.kill(); }

void LaserController::SetPara(float _damage, float _delayTakedamage, float _maxdistanceAttack,
                              float _forcePush) {
  damage = _damage;
  // A running beam keeps its old tick until the next Active; the other three values count from the
  // next cast or hit.
  delayTakeDamage = _delayTakedamage;
  maxDistance = _maxdistanceAttack;
  forcePush = _forcePush;
}

void LaserController::Active() {
  if (soundLaserLoop) soundLaserLoop->play();
  if (GameContext::of(node()).IsPauseGame()) return;
  trLaser->setActive(true);
  if (particleHead) particleHead->setActive(true);
  // Without this, a second Active would leave two tweens running and double the damage.
  tweenTakeDamage.kill();
  // The first hurt comes one delay after switching on; a delay of 0.1 then gives about ten a
  // second.
  tweenTakeDamage =
      scene().tweens().after(this, delayTakeDamage, [this] { TakeDamageTick(); }).loops(-1).onUpdate([this] {
        StretchBeam();
      });
  // Fits the beam at once, so that it does not show its previous length until the tween's first
  // update.
  StretchBeam();
}

void LaserController::Deactive() {
  tweenTakeDamage.kill();
  if (soundLaserLoop) soundLaserLoop->stop();
  trLaser->setActive(false);
  if (particleHead) particleHead->setActive(false);
  if (particleEnd) particleEnd->setActive(false);
}

// Only the particles are sized here; StretchBeam works the emitter's scale into the beam's length.
void LaserController::Resize(float _scale) {
  for (Node* n : {particleHead.get(), particleEnd.get()})
    if (n) n->setLocalScale({_scale, _scale});
}

float LaserController::facing() const { return node().lossyScale().x > 0 ? 1.0f : -1.0f; }

engine::RaycastHit LaserController::castBeam(uint32_t layers) {
  const Vec2 from = trLaser->position();
  // Written this way round, the test also turns away a reach that is not a number.
  if (!(maxDistance > 0)) return {};
  const Vec2 direction = engine::directionOf(trLaser->rotation()) * facing();
  // Taking the first solid hit relies on the hits being ordered from near to far.
  for (engine::RaycastHit& hit : scene().physics().raycastAll(from, direction, maxDistance, layers))
    if (hit.collider && !hit.collider->isTrigger) return hit;
  return {};
}

void LaserController::TakeDamageTick() {
  // Damage looks only at selectable layers while StretchBeam looks at all of them, so the drawn
  // beam can end at something that takes no damage.
  hitResult = castBeam(PyxenFramework::LayermaskConfig::maskCanSelect);
  if (!hitResult || hitResult.node()->layer() == node().layer()) return;
  Node& object = *hitResult.node();
  // TakeDamage may destroy the object; this reference then turns empty and the rest of the tick is
  // skipped.
  const engine::Ref<Node> keep(&object);
  const Vec2 at = hitResult.point;
  if (auto* hurt = object.get<IDamage>()) hurt->TakeDamage(damage, at, SourceTakeDamage::Bullet);
  if (!keep) return;
  if (auto* limb = object.get<IEffectHuman>()) limb->BleedingEffect(at, kWoundRadius, kWoundHardness);
  HitEffects::SpawnSpark(scene(), HitEffects::MaterialOf(&object), at);
  if (auto* body = object.get<engine::Rigidbody>()) {
    // On a mirrored emitter a push of 600 becomes -600 along its turn, which is the way the beam
    // points. Applied at the hit point, it also spins a body struck off its centre.
    body->addForceAtPosition(engine::directionOf(node().rotation()) * (forcePush * facing()), at);
  }
}

void LaserController::StretchBeam() {
  hitResult = castBeam(engine::kAllLayers);
  const bool blocked = hitResult && hitResult.node()->layer() != node().layer();
  const float length = blocked ? distance(trLaser->position(), hitResult.point) : maxDistance;
  if (particleEnd) {
    particleEnd->setActive(blocked);
    if (blocked) particleEnd->setPosition(hitResult.point);
  }
  const float scale = std::abs(node().lossyScale().x);
  // The length is in world units but the beam inherits the emitter's scale, so it is divided out:
  // 6 units at scale 2 need a local 3. A zero scale leaves the beam as it was.
  if (scale > 0) trLaser->setLocalScale({length / scale, trLaser->localScale().y});
}

}  // namespace Bramwick
