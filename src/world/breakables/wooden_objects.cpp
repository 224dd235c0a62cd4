/*
 * Adds fire to the breakables and builds the tree and the box on it. StartBurn switches the burn
 * loop, isFiring and the flames on together, and putOut switches them off; the saw has a separate
 * tween, so both kinds of bite can run at once. The tree and the box load their health and
 * thresholds after the base OnEnable. Their BreakObject first kills the burn loop, which Break
 * leaves running, then the tree is released behind an effect while the box scatters its planks and
 * is destroyed.
 */
#include "world/breakables/wooden_objects.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/config/resource_config.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;

// ---- burning

void BurningObject::OnCreate() {
  BreakableObject::OnCreate();
  fireParticle = node().find("fireParticle");
}

// A tree can be released while on fire, with isFiring set and its flames showing, so the fire
// state is reset here before it is used again.
void BurningObject::OnEnable() {
  BreakableObject::OnEnable();
  tweenBurn.kill();
  isFiring = false;
  if (fireParticle) fireParticle->setActive(false);
}

void BurningObject::StartBurn() {
  // Something already burning is left alone, because startBites would kill the running loop and
  // start it over.
  if (isFiring || IsBroken()) return;
  BreakableObject::StartBurn();
  startBites(tweenBurn, kBurnBite);
  isFiring = true;
  if (fireParticle) fireParticle->setActive(true);
}

void BurningObject::StopBurn() {
  if (!isFiring) return;
  BreakableObject::StopBurn();
  putOut();
}

void BurningObject::Freeze() {
  if (!isFiring) return;
  BreakableObject::Freeze();
  putOut();
}

void BurningObject::putOut() {
  tweenBurn.kill();
  isFiring = false;
  if (fireParticle) fireParticle->setActive(false);
}

// ---- the tree

void TreeController::OnCreate() {
  BurningObject::OnCreate();
  trContainLeaf = PyxenFramework::TransformExtension::FindTransformRecursive(node(), "containLeaf");
}

void TreeController::OnEnable() {
  BurningObject::OnEnable();
  resetHealth(para(1));
  markForceBreak = para(3);
}

// A single blow above markForceBreak fells the tree whatever health is left. With health 100 and a
// threshold of 60, a blast of 40 leaves 60 health and knocks off 3 to 7 leaves, while other
// sources cost health only.
void TreeController::TakeDamage(float _damage, engine::Vec2, SourceTakeDamage source) {
  if (IsBroken()) return;
  if (_damage > markForceBreak) {
    Break();
    return;
  }
  SetHealth(currentHealth - _damage);
  engine::Random& random = scene().random();
  if (source == SourceTakeDamage::Explosion) {
    KnockOffLeaves(random.rangeInt(kBlastLeavesMin, kBlastLeavesMax));
  } else if (source == SourceTakeDamage::Bullet) {
    KnockOffLeaves(random.rangeInt(kShotLeavesMin, kShotLeavesMax));
  }
}

void TreeController::KnockOffLeaves(int count) {
  if (!trContainLeaf) return;
  auto* templates = scene().service<engine::Templates>();
  for (const auto& leaf : trContainLeaf->children()) {
    if (count <= 0) break;
    // Leaves hidden by earlier hits do not use up the count, so each hit takes fresh ones; when
    // fewer hang than were asked for, the loop simply runs out.
    if (!leaf->activeSelf()) continue;
    leaf->setActive(false);
    --count;
    if (!templates) continue;
    const engine::Template& prefab = templates->load(
        PyxenFramework::PrefabConfig::PrefabPath(PyxenFramework::PrefabName::LeafBreakEffect));
    Node& falling = PyxenFramework::SimplePool::Spawn(prefab, leaf->position(), 0);
    falling.setLocalScale(node().localScale());
  }
}

void TreeController::SawTrigger(engine::Vec2 posTrigger, Node& source) {
  BurningObject::SawTrigger(posTrigger, source);
  startBites(tweenTakeDamage, kSawBite);
}

void TreeController::OnCollisionEnter(const engine::Collision& collision) {
  // Knocks of 500 or less cost the tree no health, unlike the box, which loses some from lighter
  // ones.
  if (ImpactOf(collision) > kBreakImpact) Break();
}

void TreeController::BreakObject() {
  tweenBurn.kill();
  const engine::Vec2 scale = node().localScale();
  spawnEffect(PyxenFramework::PrefabName::TreeBreakParticle, &scale);
  despawnSelf();
}

// ---- the wooden box

void WoodBoxController::OnCreate() {
  BurningObject::OnCreate();
  trContainBreak = node().find("containPartBreak");
}

void WoodBoxController::OnEnable() {
  BurningObject::OnEnable();
  resetHealth(para(1));
  markForceTakeDamage = para(2);
  markForceBreak = para(3);
  if (trContainBreak) trContainBreak->setActive(false);
}

void WoodBoxController::OnDisable() {
  BurningObject::OnDisable();
  tweenBurn.kill();
  tweenTakeDamage.kill();
}

void WoodBoxController::SawTrigger(engine::Vec2 posTrigger, Node& source) {
  BurningObject::SawTrigger(posTrigger, source);
  startBites(tweenTakeDamage, kSawBite);
}

void WoodBoxController::EndDrag() {
  BurningObject::EndDrag();
  piecesOnTriggerGround(trContainBreak.get());
}

// With markForceTakeDamage 20 and markForceBreak 90, an impact of 15 does no harm, 50 takes 50
// health and 95 breaks the box whatever is left.
void WoodBoxController::OnCollisionEnter(const engine::Collision& collision) {
  if (IsBroken()) return;
  const float impact = ImpactOf(collision);
  if (impact > markForceTakeDamage) SetHealth(currentHealth - impact);
  if (impact > markForceBreak) Break();
  // Either test above may have broken the box; only one that survived the knock can catch fire
  // from what it touched.
  if (IsBroken()) return;
  if (auto* other = collision.node().get<IGeneralObject>(); other && other->IsFiring()) StartBurn();
}

void WoodBoxController::BreakObject() {
  tweenBurn.kill();
  game().PlaySound(PyxenFramework::SoundID::WoodBreak, true);
  // The box's own colliders go off before the planks are loosed from inside it, so that they do
  // not push against it; colliders on other nodes are left as they are.
  for (engine::Collider* c : node().getAll<engine::Collider>())
    if (&c->node() == &node()) c->setEnabled(false);
  // Without a body the mass counts as 1. A box of mass 10 throws its planks with a strength
  // between 7 and 10.
  const float mass = mRigidbody2D ? mRigidbody2D->mass : 1;
  if (trContainBreak)
    scatterPieces(*trContainBreak,
                  [this, mass] { return scene().random().range(kPlankImpulseMin, kPlankImpulseMax) * mass; });
  destroySelf();
}

}  // namespace Bramwick
