#pragma once
// A pair of teleport gates. What walks, rolls or falls into one gate comes out of the other on the far
// side: a human or a vehicle whole, in the pose and at the speed it went in; a loose item at rest. The
// gate it comes out of lets it be for a moment, so that it does not bounce straight back.
#include <vector>

#include "engine/motion/tween.h"
#include "engine/physics/rigidbody.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class GateTeleportController;

/// The spawned pair: holds the two gates, and keeps them (their places, turns and sizes) in a saved map.
class PairGateTeleportController : public engine::Component, public ISaveChildObject {
  TB_COMPONENT(PairGateTeleportController, engine::Component)
 public:
  engine::Ref<GateTeleportController> gateRed, gateBlue;

  void OnCreate() override;
};

class GateTeleportController : public BaseObjectController {
  TB_COMPONENT(GateTeleportController, BaseObjectController)
 public:
  /// Game seconds for which the gate a body came out of ignores it: a whole body, a loose item.
  static constexpr float kWholeBodyIgnoreSeconds = 3, kItemIgnoreSeconds = 1;
  /// Colliders of this tag are gates and never travel.
  static constexpr const char* kGateTag = "Gate";

  engine::Ref<engine::Node> trPointLeft, trPointRight;
  std::vector<engine::Ref<engine::Rigidbody>> excludeTransports;
  std::vector<engine::Tween> tweenPauseTriggerGate;
  engine::Ref<PairGateTeleportController> parentControll;
  engine::Ref<GateTeleportController> targetGateTransport;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFixedUpdate() override { sentThisStep_.clear(); }
  void OnTriggerEnter(engine::Collider& other) override;

  bool IsExcluded(const engine::Rigidbody& body) const;

 private:
  /// The bodies that travel with `body`: every body of its living human or whole vehicle, or `body` alone.
  std::vector<engine::Ref<engine::Rigidbody>> groupOf(engine::Rigidbody& body, bool& whole) const;
  void sendWhole(const std::vector<engine::Ref<engine::Rigidbody>>& group, engine::Node& entry,
                 engine::Node& exit);
  void sendItem(engine::Rigidbody& body, engine::Node& exit);
  /// Ignores the bodies for that long, then releases exactly those (the ones that are still there).
  void Exclude(const std::vector<engine::Ref<engine::Rigidbody>>& bodies, float seconds);

  // Bodies this gate sent during the current physics step: the step's other enter reports of the same
  // body (a human's other limbs) come from where it was before it left.
  std::vector<engine::Ref<engine::Rigidbody>> sentThisStep_;
};

}  // namespace Bramwick
