/*
 * While active, a repeating timer calls hop, which sets the body's velocity as long as the
 * collision count says it is touching something. Damage goes through SetHealth to BreakObject,
 * which hands the pieces over to the sandbox and destroys the node. Health and the collision count
 * are set afresh on every enable, whereas broken_ is never cleared. Each way of stopping, whether
 * disabling, deactivating or breaking, kills the same tweenMove.
 */
#include "characters/pumpkin_head_controller.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "sandbox/game_context.h"
#include "sandbox/highlight.h"

namespace Bramwick {

void PumpkinHeadController::OnCreate() {
  BaseObjectController::OnCreate();
  animator = node().get<engine::Animator>();
  trContainBreak = node().find("breakedParts");
  // The pieces stay hidden inside the whole pumpkin until BreakObject wakes this container.
  if (trContainBreak) trContainBreak->setActive(false);
}

void PumpkinHeadController::OnEnable() {
  BaseObjectController::OnEnable();
  HideHighLight();
  // The count is a running balance of enters and exits, so each enable starts it from nothing.
  totalCollision = 0;
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  currentHealth = maxHealth = row.Para(1, 0);
}

void PumpkinHeadController::OnDisable() {
  BaseObjectController::OnDisable();
  tweenMove.kill();
}

void PumpkinHeadController::CreateMainHighlightObject() {
  goHightlights.clear();
  for (const char* half : {"upper", "lower"})
    if (engine::Node* n = node().find(half))
      if (auto* sprite = n->get<engine::SpriteRenderer>())
        goHightlights.push_back(&CreateHighLightSprite(*sprite));
  // The inherited goHighlight gets the first half found, while showing and hiding work on the
  // whole list. With neither half present it is left untouched.
  if (!goHightlights.empty()) goHighlight = goHightlights.front();
}

void PumpkinHeadController::ShowHighLight(engine::Color colorOverlay) {
  Highlight::ShowAll(goHightlights, colorOverlay);
}

void PumpkinHeadController::HideHighLight() { Highlight::HideAll(goHightlights); }

void PumpkinHeadController::Active() {
  BaseObjectController::Active();
  dictStatusActions.set(ActionObjectType::Active, true);
  if (animator && animator->hasState("Active")) animator->play("Active");
  // A second Active() without a Deactive() would otherwise leave two timers hopping.
  tweenMove.kill();
  tweenMove = scene().tweens().every(this, kHopPeriod, [this] { hop(); });
}

void PumpkinHeadController::hop() {
  // A count of zero or less means it touches nothing, and a pumpkin in the air keeps its velocity.
  if (totalCollision <= 0 || !mRigidbody2D) return;
  engine::Random& random = scene().random();
  const float v = random.range(kShuffleMin, kShuffleMax);
  // At five ticks a second and odds of 15 in 100, steady contact gives about three hops in four
  // seconds. On the other ticks the vertical speed is set to 0.
  const float up = random.rangeInt(0, 100) < kHopOdds ? kHopSpeed : 0;
  mRigidbody2D->setVelocity({node().localScale().x > 0 ? v : -v, up});
}

void PumpkinHeadController::Deactive() {
  BaseObjectController::Deactive();
  if (animator && animator->hasState("Default")) animator->play("Default");
  dictStatusActions.set(ActionObjectType::Active, false);
  tweenMove.kill();
}

void PumpkinHeadController::OnCollisionEnter(const engine::Collision&) { ++totalCollision; }
void PumpkinHeadController::OnCollisionExit(const engine::Collision&) { --totalCollision; }

void PumpkinHeadController::SetHealth(float value) {
  currentHealth = value;
  // Health is not clamped, so a heavy hit can leave it negative; exactly 0 breaks the pumpkin too.
  if (currentHealth <= 0) BreakObject();
}

void PumpkinHeadController::TakeDamage(float _damage, engine::Vec2, SourceTakeDamage) {
  SetHealth(currentHealth - _damage);
}

void PumpkinHeadController::BreakObject() {
  if (broken_) return;  // a second hit before the pumpkin goes finds nothing left to release
  broken_ = true;
  tweenMove.kill();
  game().PlaySound(PyxenFramework::SoundID::WoodBreak, true);
  // The pumpkin's own colliders go off before the pieces wake up in the same space, so that they
  // are not shoved out by it.
  for (engine::Collider* c : node().getAll<engine::Collider>()) c->setEnabled(false);
  IGameplayQueries& sandbox = game().gameplay();
  if (trContainBreak) {
    trContainBreak->setActive(true);
    const float mass = mRigidbody2D ? mRigidbody2D->mass : 1;
    // The children are copied to a list first, because detaching a piece changes the container's
    // own list during the walk.
    std::vector<engine::Node*> pieces;
    for (const auto& child : trContainBreak->children()) pieces.push_back(child.get());
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
      engine::Node& piece = **it;
      sandbox.AddObjectToList(piece);
      piece.setActive(true);
      // Once detached, the piece no longer belongs to the pumpkin and outlives the destroy() at
      // the end.
      piece.setParent(nullptr, true);
      // The push is scaled by the whole pumpkin's mass, or by 1 if it has no body. With a mass of
      // 2 the impulse is at most 2, in a random direction.
      if (auto* body = piece.get<engine::Rigidbody>())
        body->addForce(
            scene().random().insideUnitCircle() * scene().random().range(kBreakMin, kBreakMax) * mass,
            engine::ForceMode::Impulse);
    }
  }
  // The menu is closed while the node still exists, so it is not left open on a destroyed
  // selection.
  if (sandbox.GetObjectSelected() == &node()) game().HideAllMenuControll();
  node().destroy();
}

}  // namespace Bramwick
