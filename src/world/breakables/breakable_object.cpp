/*
 * Funnels blows and timed bites into one health value and turns its loss into a single break.
 * TakeDamage and the loops of startBites both go through the virtual SetHealth, which calls Break
 * at 0 or less; Break sets a latch and hands over to the subclass's BreakObject, and OnEnable
 * clears the latch. The other helpers are the pieces a BreakObject is put together from: an
 * effect, loose parts, and release or destruction of the object.
 */
#include "world/breakables/breakable_object.h"

#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/config/resource_config.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using PyxenFramework::SimplePool;

void BreakableObject::OnEnable() {
  BaseObjectController::OnEnable();
  broken_ = false;
}

void BreakableObject::Break() {
  if (broken_) return;
  // Set before BreakObject runs, so that a blow arriving while the object is coming apart returns
  // above.
  broken_ = true;
  // Only the saw loop ends here; a subclass with another loop, such as the burn loop, kills it in
  // its own BreakObject.
  tweenTakeDamage.kill();
  BreakObject();
}

void BreakableObject::SetHealth(float value) {
  currentHealth = value;
  if (currentHealth <= 0) Break();
}

void BreakableObject::TakeDamage(float _damage, engine::Vec2, SourceTakeDamage) {
  SetHealth(currentHealth - _damage);
}

void BreakableObject::SawExit(Node& source) {
  BaseObjectController::SawExit(source);
  tweenTakeDamage.kill();
}

float BreakableObject::ImpactOf(const engine::Collision& collision) {
  return PyxenFramework::UltilsFuntion::ComputeTotalImpulse(collision).length();
}

float BreakableObject::para(int index) const {
  return game().catalogue().GetDataItem(objectID).Para(index, 0);
}

// The old loop is killed first, so a restart replaces the bites instead of stacking them. A
// perBite of 15 every 0.2 s takes 75 health a second.
void BreakableObject::startBites(engine::Tween& loop, float perBite) {
  loop.kill();
  loop = scene().tweens().every(this, kLoopPeriod, [this, perBite] {
    if (!broken_) SetHealth(currentHealth - perBite);
  });
}

void BreakableObject::spawnEffect(PyxenFramework::PrefabName effect, const engine::Vec2* scale) {
  auto* templates = scene().service<engine::Templates>();
  if (!templates) return;
  const engine::Template& prefab = templates->load(PyxenFramework::PrefabConfig::PrefabPath(effect));
  Node& made = SimplePool::Spawn(prefab, node().position(), node().rotation());
  if (scale) made.setLocalScale(*scale);
}

void BreakableObject::scatterPieces(Node& container, const std::function<float()>& strength) {
  IGameplayQueries& sandbox = game().gameplay();
  container.setActive(true);
  // A copy of the list, because detaching a piece below changes the container's children while
  // they are being walked.
  std::vector<Node*> pieces;
  for (const auto& child : container.children()) pieces.push_back(child.get());
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    Node& piece = **it;
    sandbox.AddObjectToList(piece);
    piece.setActive(true);
    if (auto* body = piece.get<engine::Rigidbody>())
      body->addForce(scene().random().insideUnitCircle() * strength(), engine::ForceMode::Impulse);
    piece.setParent(nullptr, true);
  }
}

void BreakableObject::piecesOnTriggerGround(Node* container) {
  const std::optional<int> layer =
      scene().layers().find(PyxenFramework::LayermaskConfig::Layer_TriggerGround);
  if (!container || !layer) return;
  for (const auto& child : container->children())
    PyxenFramework::TransformExtension::ChangeLayerChilds(*child, *layer);
}

void BreakableObject::despawnSelf() { SimplePool::Release(&node()); }

void BreakableObject::destroySelf() {
  // Compared before the destroy, while this node can still be matched with the selected one.
  if (game().gameplay().GetObjectSelected() == &node()) game().HideAllMenuControll();
  node().destroy();
}

}  // namespace Bramwick
