/*
 * Turns each particle collision into a burning object: the particle system's event calls Ignite,
 * which climbs from the touched node to the nearest one with IGeneralObject.
 */
#include "world/hazards/fire_paticle_controller.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

void FirePaticleController::OnCreate() {
  part = &node().require<engine::ParticleSystem>();
  // The handler calls a static method and captures nothing, so it uses no state of this component.
  collisionSubscription_ = part->onCollision.subscribe(engine::Ref<engine::Object>(this),
                                                       [](const engine::ParticleHit& hit) { Ignite(hit); });
}

void FirePaticleController::OnDestroy() {
  if (part && collisionSubscription_) part->onCollision.unsubscribe(collisionSubscription_);
  collisionSubscription_ = 0;
}

void FirePaticleController::Ignite(const engine::ParticleHit& hit) {
  engine::Node* touched = hit.node.get();
  // A hit may name no node; its collider then tells what was touched.
  if (!touched && hit.collider) touched = &hit.collider->node();
  if (!touched || touched->destroying()) return;
  // A collider on a child of an item (a wheel, a plank of a stair) stands for the item.
  engine::Node* object = touched;
  while (object && !object->get<IGeneralObject>()) object = object->parent();
  if (!object) return;
  // These are not alternatives: an object with both interfaces gets both calls.
  if (auto* limb = object->get<IEffectHuman>()) limb->StartBurn(nullptr);
  if (auto* general = object->get<IGeneralObject>()) general->StartBurn();
}

}  // namespace Bramwick
