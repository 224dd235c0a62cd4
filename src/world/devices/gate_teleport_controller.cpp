#include "world/devices/gate_teleport_controller.h"

#include <algorithm>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"
#include "world/vehicles/base_vehicle_controller.h"
#include "world/vehicles/vehicle_part.h"

namespace Bramwick {

using engine::Node;
using engine::Rigidbody;
using engine::Vec2;
using PyxenFramework::TransformExtension;

// ---- the pair

void PairGateTeleportController::OnCreate() {
  auto gate = [this](const char* name) -> GateTeleportController* {
    Node* n = TransformExtension::FindTransformRecursive(node(), name);
    return n ? n->get<GateTeleportController>() : nullptr;
  };
  gateRed = gate("TeleportGateRed");
  gateBlue = gate("TeleportGateBlue");
}

// ---- one gate

void GateTeleportController::OnCreate() {
  BaseObjectController::OnCreate();
  trPointLeft = TransformExtension::FindTransformRecursive(node(), "pointLeft");
  trPointRight = TransformExtension::FindTransformRecursive(node(), "pointRight");
  parentControll = node().parent() ? node().parent()->getInParent<PairGateTeleportController>() : nullptr;
  // Each gate of the pair sends to the other one.
  if (parentControll)
    targetGateTransport =
        parentControll->gateRed.get() == this ? parentControll->gateBlue : parentControll->gateRed;
}

void GateTeleportController::OnEnable() { BaseObjectController::OnEnable(); }

void GateTeleportController::OnDisable() {
  BaseObjectController::OnDisable();
  // A gate switched off forgets whom it was ignoring: their releases would never come.
  for (engine::Tween& t : tweenPauseTriggerGate) t.kill();
  tweenPauseTriggerGate.clear();
  excludeTransports.clear();
}

void GateTeleportController::OnDestroy() {
  BaseObjectController::OnDestroy();
  GateTeleportController* partner = targetGateTransport.get();
  if (partner && !partner->destroying()) return;
  if (!parentControll) return;
  Node& pair = parentControll->node();
  if (pair.destroying()) return;
  game().gameplay().RemoveObjectToList(pair);
  pair.destroy();
}

bool GateTeleportController::IsExcluded(const Rigidbody& body) const {
  const engine::Ref<Rigidbody> ref(const_cast<Rigidbody*>(&body));
  return std::find(excludeTransports.begin(), excludeTransports.end(), ref) != excludeTransports.end();
}

void GateTeleportController::OnTriggerEnter(engine::Collider& other) {
  Rigidbody* body = other.attachedRigidbody();
  if (!body || other.node().tag() == kGateTag || IsExcluded(*body)) return;
  if (std::find(sentThisStep_.begin(), sentThisStep_.end(), engine::Ref<Rigidbody>(body)) !=
      sentThisStep_.end())
    return;
  GateTeleportController* target = targetGateTransport.get();
  if (!target || target->destroying() || !trPointLeft || !trPointRight) return;
  if (!target->trPointLeft || !target->trPointRight) return;
  // In at one side, out at the other gate's opposite side, going on the same way.
  const Vec2 at = other.node().position();
  const bool fromRight = distance(at, trPointRight->position()) < distance(at, trPointLeft->position());
  Node& entry = fromRight ? *trPointRight : *trPointLeft;
  Node& exit = fromRight ? *target->trPointLeft : *target->trPointRight;
  bool whole = false;
  const std::vector<engine::Ref<Rigidbody>> group = groupOf(*body, whole);
  // A finger holding what goes through lets go: it would pull the body it holds back to this side, and
  // tear it from the rest.
  if (Rigidbody* held = game().gameplay().HeldBody();
      held && std::find(group.begin(), group.end(), engine::Ref<Rigidbody>(held)) != group.end())
    game().gameplay().ForceDropObject();
  if (whole) {
    target->Exclude(group, kWholeBodyIgnoreSeconds);
    sendWhole(group, entry, exit);
  } else {
    target->Exclude(group, kItemIgnoreSeconds);
    sendItem(*body, exit);
  }
  sentThisStep_.insert(sentThisStep_.end(), group.begin(), group.end());
  game().PlaySound(target->node(), "Sounds/teleport");
}

std::vector<engine::Ref<Rigidbody>> GateTeleportController::groupOf(Rigidbody& body, bool& whole) const {
  // A human, living or dead, or a vehicle with a part that is still on it, travels whole.
  const auto* limb = body.node().get<BaseBodyPartController>();
  const auto* part = body.node().get<VehiclePart>();
  whole = (limb && limb->humanController && !limb->isBreaked) || (part && !part->isBreaked) ||
          body.node().get<BaseVehicleController>();
  if (!whole) return {engine::Ref<Rigidbody>(&body)};
  Node& root = body.node().parent() ? *body.node().parent() : body.node();
  std::vector<engine::Ref<Rigidbody>> group;
  for (Rigidbody* b : root.getAllInChildren<Rigidbody>()) group.emplace_back(b);
  return group;
}

void GateTeleportController::sendWhole(const std::vector<engine::Ref<Rigidbody>>& group, Node& entry,
                                       Node& exit) {
  // Every place is worked out before anything moves: moving a body moves the bodies below it. The offset
  // is read in the entry point's turned frame, without its size, so that a resized gate does not squash
  // the body; the points are turned half round, so the body keeps its pose.
  std::vector<Vec2> places;
  places.reserve(group.size());
  for (const auto& b : group) {
    const Vec2 local = engine::rotate(b->position() - entry.position(), -entry.rotation());
    places.push_back(exit.position() - local);
  }
  for (size_t i = 0; i < group.size(); ++i)
    if (group[i]) group[i]->setPosition(places[i]);  // parents come first: each then takes its own place
}

void GateTeleportController::sendItem(Rigidbody& body, Node& exit) {
  body.setPosition(exit.position());
  body.setVelocity({0, 0});
}

void GateTeleportController::Exclude(const std::vector<engine::Ref<Rigidbody>>& bodies, float seconds) {
  excludeTransports.insert(excludeTransports.end(), bodies.begin(), bodies.end());
  auto self = std::make_shared<engine::Tween>();
  *self = scene().tweens().after(this, seconds, [this, bodies, self] {
    // Exactly the bodies stored when they came through, even those deleted since: nothing is read
    // from a body that may be gone.
    for (const auto& b : bodies) {
      auto it = std::find(excludeTransports.begin(), excludeTransports.end(), b);
      if (it != excludeTransports.end()) excludeTransports.erase(it);
    }
    std::erase(tweenPauseTriggerGate, *self);
  });
  tweenPauseTriggerGate.push_back(*self);
}

}  // namespace Bramwick
