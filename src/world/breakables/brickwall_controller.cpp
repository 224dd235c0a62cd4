/*
 * Takes a wall from its damage drawings to loose bricks. OnEnable loads health and both knock
 * thresholds from the catalogue and points currentState at the last drawing; saw bites and knocks
 * then lower the health through SetHealth, which steps currentState down. BreakObject must free
 * the bricks before destroying the wall, since they hang below its node.
 */
#include "world/breakables/brickwall_controller.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sandbox/game_context.h"

namespace Bramwick {

void BrickwallController::OnCreate() {
  BreakableObject::OnCreate();
  trContainBreak = node().find("containPartBreak");
}

void BrickwallController::OnEnable() {
  BreakableObject::OnEnable();
  resetHealth(para(1));
  forceBreak = para(2);
  forceImpact = para(3);
  // An empty spriteState gives -1, which SetHealth treats like 0: no drawing left to show.
  currentState = static_cast<int>(spriteState.size()) - 1;
  if (trContainBreak) trContainBreak->setActive(false);
}

void BrickwallController::SetHealth(float value) {
  currentHealth = value;
  // One drawing further at most per change, however far the health fell.
  if (currentState > 0 && static_cast<size_t>(currentState) < percentHealthChangeState.size() &&
      maxHealth > 0 &&
      currentHealth / maxHealth < percentHealthChangeState[static_cast<size_t>(currentState)]) {
    if (auto* sprite = node().get<engine::SpriteRenderer>())
      sprite->sprite = spriteState[static_cast<size_t>(currentState)];
    --currentState;
  }
  if (currentHealth <= 0) Break();
}

void BrickwallController::SawTrigger(engine::Vec2 posTrigger, engine::Node& source) {
  BreakableObject::SawTrigger(posTrigger, source);
  startBites(tweenTakeDamage, kSawBite);
}

void BrickwallController::EndDrag() {
  BreakableObject::EndDrag();
  piecesOnTriggerGround(trContainBreak.get());
}

void BrickwallController::OnCollisionEnter(const engine::Collision& collision) {
  if (IsBroken()) return;
  const float impact = ImpactOf(collision);
  // Past forceImpact the whole impulse counts, not just the excess: with a threshold of 50, an
  // impact of 60 takes 180 health.
  if (impact > forceImpact) SetHealth(currentHealth - kImpactDamageFactor * impact);
  if (impact > forceBreak) Break();
}

void BrickwallController::BreakObject() {
  game().PlaySound(PyxenFramework::SoundID::WallBreak, true);
  if (trContainBreak)
    scatterPieces(*trContainBreak, [this] {
      return static_cast<float>(scene().random().rangeInt(kBrickImpulseMin, kBrickImpulseMax));
    });
  destroySelf();
}

}  // namespace Bramwick
