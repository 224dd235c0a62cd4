#include "weapons/explosives/black_hole.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/pool/simple_pool.h"
#include "sandbox/game_context.h"
#include "weapons/turrets/turrets.h"

namespace Bramwick {

using engine::Ease;
using engine::Node;
using engine::Vec2;
using PyxenFramework::PrefabName;
using PyxenFramework::SimplePool;
using PyxenFramework::SoundID;

namespace {
// Of the two blasts a swallowed machine or bomb shows, and of the two sounds it makes, each is as likely.
constexpr int kCoin = 50;
}  // namespace

// ---- the black hole

void BlackholeController::OnCreate() {
  initScale = node().localScale();
  const PyxenFramework::DataItem& row =
      GameContext::of(node()).catalogue().GetDataItem(PyxenFramework::ObjectID::BlackholeBomb);
  forceAttract = row.Para(2, NAN);
  radiusEffect = row.Para(3, NAN);
  if (!std::isfinite(forceAttract) || !(radiusEffect > 0))
    engine::fault("the black-hole bomb's row gives no pull (para2) or radius (para3)");
  SetSuckLayer();
}

void BlackholeController::SetSuckLayer() {
  if (!suckLayer) suckLayer = PyxenFramework::LayermaskConfig::maskCanSelect;
}

void BlackholeController::OnEnable() {
  SetSuckLayer();  // taken again from the pool, it pulls the selectable layers
  tweenScale_.kill();
  node().setLocalScale({0, 0});
  tweenScale_ =
      scene()
          .tweens()
          .scale(this, node(), initScale * 2, kGrowSeconds)
          .ease(Ease::InOutSine)
          .onComplete([this] {
            tweenScale_ =
                scene().tweens().scale(this, node(), initScale, kSettleSeconds).ease(Ease::InOutSine);
          });
  StartAttrack();
  tweenDelayDestroy.kill();
  tweenDelayDestroy = scene().tweens().after(this, lifeTime, [this] {
    tweenScale_.kill();
    tweenScale_ =
        scene().tweens().scale(this, node(), {0, 0}, kShrinkSeconds).ease(Ease::InOutSine).onComplete([this] {
          expire();
        });
  });
}

void BlackholeController::OnDisable() {
  tweenAttract.kill();
  tweenScale_.kill();
  tweenDelayDestroy.kill();
  suckLayer.reset();
}

void BlackholeController::expire() {
  // Out of the registry first: an expired black hole is neither saved, undone nor cleared.
  GameContext::of(node()).gameplay().RemoveObjectToList(node());
  SimplePool::Despawn(&node());
}

void BlackholeController::StartAttrack() {
  tweenAttract.kill();
  // Once a physics step, so that the pull and its damage are the same at any frame rate.
  tweenAttract = scene().tweens().every(this, 0, [this] { Pull(); }).fixedStep();
}

void BlackholeController::Pull() {
  const Vec2 centre = node().position();
  for (const engine::Ref<engine::Collider>& collider :
       scene().physics().overlapCircleAll(centre, radiusEffect, *suckLayer)) {
    if (!collider) continue;
    engine::Rigidbody* body = collider->attachedRigidbody();
    if (!body) continue;
    if (auto* turret = body->node().get<CeilingTurretController>()) turret->DestroyJointPinWall();
    Node& object = collider->node();
    const Vec2 delta = centre - object.position();
    const float dist = delta.length();
    const Vec2 dir = dist > 0.00001f ? delta / dist : Vec2{0, 0};
    const float mass = body->mass > kHeavyMass ? body->mass * kHeavyShare : body->mass;
    const float t = std::clamp(dist / radiusEffect, 0.0f, 1.0f);
    const float pull = forceAttract * (1 - t / 3);  // all of it at the centre, two thirds at the edge
    body->addForce(dir * (mass * pull));
    if (auto* hurt = object.get<IDamage>())
      hurt->TakeDamage(kPullDamage / std::max(dist, kNearestPull), object.position(),
                       SourceTakeDamage::Trigger);
  }
}

void BlackholeController::OnTriggerEnter(engine::Collider& other) {
  // What touches the core goes whole: an item's child collider stands for the item its body carries.
  engine::Rigidbody* body = other.attachedRigidbody();
  Node& object = body ? body->node() : other.node();
  if (object.destroying()) return;
  swallow(object);
}

void BlackholeController::swallow(Node& object) {
  GameContext& game = GameContext::of(node());
  if (object.get<IVehicleController>() || object.get<BaseExplosiveObject>() ||
      object.get<PyxenFramework::BaseTurretController>()) {
    engine::Random& random = scene().random();
    game.SpawnEffect(
        random.rangeInt(0, 100) < kCoin ? PrefabName::TimeBombExplosion : PrefabName::BombExplosion,
        object.position());
    game.PlaySound(random.rangeInt(0, 100) < kCoin ? SoundID::BombExplosion : SoundID::TimeBombExplosion,
                   true);
  }
  const engine::Ref<Node> target(object);
  if (auto* hurt = object.get<IDamage>())
    hurt->TakeDamage(kSwallowDamage, node().position(), SourceTakeDamage::Explosion);
  // What took the blow may have left already (a bomb that turned into a black hole of its own).
  if (!target || target->destroying() || !target->get<engine::Rigidbody>() || !target->activeInHierarchy())
    return;
  game.gameplay().RemoveObjectToList(*target);
  SimplePool::Release(target.get());
}

// ---- the bomb

void BlackholeBombController::Active() {
  // Also while paused, as every bomb: the black hole then waits on game time to grow and pull.
  BaseExplosiveObject::Active();
  Explosion(node().position());
}

void BlackholeBombController::TakeDamage(float _damage, Vec2, SourceTakeDamage sourceTakeDamage) {
  // Swallowed by a black hole, it makes a new one where it was; nothing else hurts it.
  if (sourceTakeDamage == SourceTakeDamage::Explosion && _damage > kSwallowDamage)
    Explosion(node().position());
}

void BlackholeBombController::Explosion(Vec2) {
  if (isSpent) return;
  isSpent = true;
  const Vec2 at = node().position();
  game().gameplay().RemoveObjectToList(node());
  SimplePool::Release(&node());
  if (Node* hole = game().SpawnEffect(PrefabName::BlackHole, at)) game().gameplay().AddObjectToList(*hole);
}

}  // namespace Bramwick
