/*
 * Flies a bullet as a tween along a straight line and finds what it hits by casting rays, not by
 * physics contacts. StartMove stores the shot and starts Fly, whose tween calls CheckHit as it
 * goes. CheckHit takes the first hit from LookAhead, applies its effects, tells the listener and
 * despawns the bullet. TakeShot has to run before Fly, because the looks read the stored scale and
 * exclusions. The iGorne flags each switch off one part of a hit.
 */
#include "weapons/bullets/base_bullet_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"
#include "framework/events/game_events.h"
#include "framework/pool/simple_pool.h"
#include "sandbox/game_context.h"
#include "weapons/bullets/hit_effects.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::LayermaskConfig;
using PyxenFramework::PrefabName;

namespace {
// Degrees. SpawnSmoke adds it twice, a half turn: a bullet at 30 gets a puff at 210.
constexpr float kSmokeTilt = 90;

bool atOrBelow(const Node& n, const Node& top) { return &n == &top || n.isChildOf(top); }
}  // namespace

// ---- life

void BaseBulletController::OnCreate() {
  BaseObjectController::OnCreate();
  // Leaving or clearing the sandbox takes every bullet still in flight with it, pooled or not. The
  // subscription ends with the bullet.
  game().events().onResetGame.subscribe(engine::Ref<engine::Object>(this), [this] {
    // The reset may reach a bullet whose destruction has already begun; it is not destroyed twice.
    if (!node().destroying()) node().destroy();
  });
  HitEffects::ReadSparks(scene());
}

void BaseBulletController::OnEnable() { isTriggerWater = false; }

void BaseBulletController::OnDisable() {
  isTriggerWater = false;
  // A tween left running would go on moving the bullet and looking for hits after it was put away.
  tweenMove_.kill();
}

void BaseBulletController::Despawn() {
  tweenMove_.kill();
  // An inactive bullet is not handed back again, so a second Despawn, for instance after a
  // listener has already called it, does nothing more.
  if (node().activeSelf()) PyxenFramework::SimplePool::Despawn(&node());
}

// ---- flight

void BaseBulletController::TakeShot(float damageBullet, float scale, int excludeLayer,
                                    std::vector<engine::Ref<Node>> excludeGameobjects) {
  damageBullet_ = damageBullet;
  scale_ = scale;
  excludeLayer_ = excludeLayer;
  excludeGameobjects_ = std::move(excludeGameobjects);
  node().setLocalScale({scale, scale});
}

void BaseBulletController::StartMove(float damageBullet, float scale, int excludeLayer,
                                     std::vector<engine::Ref<Node>> excludeGameobjects) {
  TakeShot(damageBullet, scale, excludeLayer, std::move(excludeGameobjects));
  // The speed takes the size without its sign: a speedMove of 20 at scale -0.5 flies at 10. A
  // bullet that meets nothing despawns at the end of kFlightLength.
  Fly(
      speedMove * std::abs(scale), kFlightLength, [this] { CheckHit(); }, [this] { Despawn(); });
}

void BaseBulletController::Fly(float speed, float length, std::function<void()> test,
                               std::function<void()> onEnd) {
  tweenMove_.kill();
  // The first look must start at the muzzle; a reused bullet would otherwise sweep from where its
  // last flight ended.
  lastLook_ = node().position();
  const Vec2 to = node().position() + node().right() * length;
  // speedBased makes the number a speed instead of a duration. The test also runs at the start, to
  // catch a target right at the muzzle; it is copied there before being moved into onUpdate, as
  // the move may leave it empty.
  tweenMove_ = scene()
                   .tweens()
                   .move(this, node(), to, speed)
                   .speedBased()
                   .ease(engine::Ease::Linear)
                   .onStart(test)
                   .onUpdate(std::move(test))
                   .onComplete(std::move(onEnd));
}

// ---- the look ahead

Node* BaseBulletController::HitObject(const engine::RaycastHit& hit) {
  // The body's node stands for all its colliders, so a hit on a child collider reaches the object
  // that carries the rigidbody.
  if (hit.rigidbody) return &hit.rigidbody->node();
  return hit.collider ? &hit.collider->node() : nullptr;
}

bool BaseBulletController::IsExcluded(const engine::RaycastHit& hit) const {
  const Node* object = HitObject(hit);
  if (!object) return true;
  // The layer is compared on the hit object, the list below on the collider's own node and its
  // ancestors. A negative excludeLayer_ excludes no layer.
  if (excludeLayer_ >= 0 && object->layer() == excludeLayer_) return true;
  const Node& colliderNode = hit.collider->node();
  return std::any_of(excludeGameobjects_.begin(), excludeGameobjects_.end(),
                     [&](const engine::Ref<Node>& e) { return e && atOrBelow(colliderNode, *e); });
}

void BaseBulletController::splash(const engine::RaycastHit& hit) {
  // One splash per flight, however many looks cross the pool; OnEnable rearms it.
  if (isTriggerWater) return;
  isTriggerWater = true;
  HitEffects::SpawnSplash(scene(), hit.collider->node().tag(), hit.point);
}

Vec2 BaseBulletController::LookDirection(Vec2, Vec2) const { return node().right(); }

std::vector<engine::RaycastHit> BaseBulletController::LookAhead(bool splashInLiquids) {
  // The ray runs from where the last look began to a little ahead of where the bullet is now: a long
  // frame, slow motion or a thin target can never slip between two looks.
  const Vec2 from = lastLook_;
  const Vec2 now = node().position();
  lastLook_ = now;
  // With distanceRaycast 0.5 and scale 2, a move from x = 0 to x = 3 casts 3 + 1 = 4 units. The
  // next look starts at 3, so successive rays overlap and leave no gap.
  const float length = engine::distance(from, now) + distanceRaycast * std::abs(scale_);
  const Vec2 heading = LookDirection(from, now);
  const uint32_t mask = engine::kAllLayers & ~LayermaskConfig::maskUI;
  // Without a water layer this is -1, which matches no node, and pools are treated like other
  // triggers.
  const int water = scene().layers().find(LayermaskConfig::Layer_Water).value_or(-1);
  std::vector<engine::RaycastHit> out;
  for (const engine::RaycastHit& hit : scene().physics().raycastAll(from, heading, length, mask)) {
    if (!hit.collider) continue;
    // Pools are triggers on the water layer: they splash before other triggers are let by.
    if (hit.collider->node().layer() == water) {
      if (splashInLiquids) {
        splash(hit);
        continue;
      }
      // With splashInLiquids false the liquid is returned as a hit, for the caller to deal with.
      out.push_back(hit);
      continue;
    }
    if (hit.collider->isTrigger) continue;
    // The shooter, its team and its own machine let the bullet through.
    if (IsExcluded(hit)) continue;
    out.push_back(hit);
  }
  return out;
}

std::optional<engine::RaycastHit> BaseBulletController::FindHit(bool splashInLiquids) {
  std::vector<engine::RaycastHit> hits = LookAhead(splashInLiquids);
  if (hits.empty()) return std::nullopt;
  // LookAhead keeps the order of raycastAll, so this is the first hit it reported that was not
  // filtered out.
  return hits.front();
}

void BaseBulletController::CheckHit() {
  const std::optional<engine::RaycastHit> hit = FindHit(true);
  if (!hit) return;
  ApplyHit(*hit);
  // Called after the damage and before Despawn, while the bullet is still in place.
  if (callBackBulletTrigger) callBackBulletTrigger(*hit);
  Despawn();
}

// ---- what a hit does

void BaseBulletController::ApplyHit(const engine::RaycastHit& hit) {
  Node* object = HitObject(hit);
  if (!object) return;
  // Damage or bleeding may destroy the target, so it is held by a Ref and tested again before each
  // later step.
  engine::Ref<Node> target(*object);
  if (!iGorneTakeDamage)
    if (auto* damageable = object->get<IDamage>())
      damageable->TakeDamage(damageBullet_ * std::abs(scale_), hit.point, SourceTakeDamage::Bullet);
  if (!target) return;
  if (!iGorneBleedingEffect)
    if (auto* flesh = target->get<IEffectHuman>())
      flesh->BleedingEffect(hit.point, kWoundRadius, kWoundHardness);
  if (!target) return;
  if (!iGorneSpawnEffect) {
    HitEffects::SpawnSpark(scene(), HitEffects::MaterialOf(target.get()), hit.point);
    SpawnSmoke(hit.point);
  }
  // The push depends on speedMove and not on the bullet's size or damage, and a target that the
  // hit has switched off gets none.
  if (!iGorneTakeForce && hit.rigidbody && target->activeInHierarchy())
    hit.rigidbody->addForceAtPosition(node().right() * speedMove * kForcePerSpeed, hit.point);
}

void BaseBulletController::SpawnSmoke(Vec2 at) {
  // The puff drifts back along the way the bullet came.
  Node* smoke = game().SpawnEffect(PrefabName::EffectDirectionSmoke, at, node().rotation() + 2 * kSmokeTilt);
  if (smoke) smoke->setLocalScale(node().localScale());
}

}  // namespace Bramwick
