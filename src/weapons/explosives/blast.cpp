/*
 * Carries out a blast described by a Blast value. Detonate claims the spent flag, collects targets
 * with BlastTargets, damages and pushes each one, and takes the item off the map last. The
 * optional sound and effect fall before or after the damage as the description asks. Hits can
 * remove nodes, so targets are held as references and checked again before use.
 */
#include "weapons/explosives/blast.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;

namespace {

bool atOrBelow(const Node& n, const Node& top) { return &n == &top || n.isChildOf(top); }

bool reaches(const Blast& blast, const engine::Collider& collider) {
  const Node& n = collider.node();
  engine::Rigidbody* body = collider.attachedRigidbody();
  switch (blast.reach) {
    case Blast::Reach::OwnBody:
      // A collider on a child node has a body, but on another node, so it is passed over. A body
      // is then not hit once more for each child collider.
      if (!body || &body->node() != &n) return false;
      break;
    case Blast::Reach::AttachedBody:
      if (!body) return false;
      break;
    case Blast::Reach::Any:
      break;
  }
  if (blast.source && atOrBelow(n, *blast.source)) return false;
  if (blast.excludeLayer >= 0 && n.layer() == blast.excludeLayer) return false;
  // An excluded node that no longer exists is skipped and shields nothing.
  return std::none_of(blast.excluded.begin(), blast.excluded.end(),
                      [&](const engine::Ref<Node>& e) { return e && atOrBelow(n, *e); });
}

void playSound(GameContext& game, const Blast& blast) {
  if (blast.sound) game.PlaySound(*blast.sound);
}

void spawnEffect(const Blast& blast) {
  if (!blast.effect) return;
  Node& fx = PyxenFramework::SimplePool::Spawn(*blast.effect, blast.effectAt.value_or(blast.centre), 0);
  const float s = blast.effectScaled ? blast.scale : 1;
  fx.setLocalScale({s, s});
}

void hit(const Blast& blast, engine::Collider& collider) {
  Node& target = collider.node();
  if (blast.logTargets) engine::logDebug("blast hits {}", target.name());
  if (auto* damageable = target.get<IDamage>()) {
    // Distance runs to the target's position, not to its nearest edge. A large object that
    // overlaps the circle with its position outside it still gets the call, with a damage of 0.
    const float share = blast.falloff(engine::distance(blast.centre, target.position()));
    damageable->TakeDamage(blast.damage * share, blast.centre, SourceTakeDamage::Explosion);
  }
  // Damage may have torn a limb off or sent the target back to its pool: push only what still stands.
  if (!collider.node().activeInHierarchy()) return;
  if (engine::Rigidbody* body = collider.attachedRigidbody())
    PyxenFramework::RigiBody2DExtension::AddExplosionForce(*body, blast.maxForce * blast.scale,
                                                           blast.worldRadius(), blast.centre,
                                                           {0, blast.lift * blast.scale}, blast.forceMode);
  if (!blast.burn) return;
  if (auto* limb = target.get<IEffectHuman>()) limb->StartBurn(nullptr);
  if (auto* object = target.get<IGeneralObject>()) object->StartBurn();
}

void leave(GameContext& game, Node& item) {
  game.gameplay().RemoveObjectToList(item);
  PyxenFramework::SimplePool::Release(&item);
}

}  // namespace

float Blast::falloff(float distance) const {
  const float r = worldRadius();
  // Guards the division below and makes a blast without size harmless.
  if (r <= 0) return 0;
  // With radius 4 and scale 0.5 the world radius is 2: at distance 0.5 the share is 0.75, at 3 it
  // is clamped to 0.
  return 1 - engine::clamp01(distance / r);
}

std::vector<engine::Collider*> BlastTargets(engine::Scene& scene, const Blast& blast) {
  std::vector<engine::Collider*> out;
  if (blast.worldRadius() <= 0) return out;
  for (const engine::Ref<engine::Collider>& c : scene.physics().overlapCircleAll(
           blast.centre, blast.worldRadius(), PyxenFramework::LayermaskConfig::maskCanSelect))
    if (c && reaches(blast, *c)) out.push_back(c.get());
  return out;
}

bool Detonate(engine::Scene& scene, const Blast& blast) {
  if (blast.spent) {
    // Claimed before any sound, effect or damage, since TakeDamage on a target can lead back to
    // this same item.
    if (*blast.spent) return false;
    *blast.spent = true;
  }
  GameContext& game = GameContext::of(scene);
  if (blast.soundFirst) playSound(game, blast);
  if (!blast.effectAfterDamage) spawnEffect(blast);
  // Each target is looked up again before it is hit: a hit may take others with it (a torn limb, a
  // bomb that leaves at once).
  std::vector<engine::Ref<engine::Collider>> targets;
  for (engine::Collider* c : BlastTargets(scene, blast)) targets.emplace_back(c);
  for (const engine::Ref<engine::Collider>& c : targets)
    if (c && c->node().activeInHierarchy()) hit(blast, *c);
  if (blast.effectAfterDamage) spawnEffect(blast);
  // Last of the steps that touch the item, because releasing it may destroy it. The sound below
  // needs only the game and the description.
  if (blast.leaves) leave(game, *blast.leaves);
  if (!blast.soundFirst) playSound(game, blast);
  return true;
}

}  // namespace Bramwick
