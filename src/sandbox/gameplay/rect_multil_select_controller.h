#pragma once
// The rectangle a long press drags out to select several objects: a trigger box that covers its sprite
// from the corner where the finger went down towards the finger. Each object (or vehicle) inside is listed
// once in the sandbox's selection, however many of its colliders lie inside, and highlighted while it is.
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
class Collider;
class Node;
class SpriteRenderer;
}  // namespace engine

namespace Bramwick {

class RectMultilSelectController : public engine::Component {
  TB_COMPONENT(RectMultilSelectController, engine::Component)
 public:
  /// True while the rectangle is idle: entering and leaving colliders are not counted.
  bool isIgnoreTrigger = true;
  /// Objects the rectangle has put into the selection and that are still inside.
  int totalObjectSelected = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  /// The object a collider selects: the nearest one at or above it that the sandbox can act on.
  static engine::Node* selectable(engine::Collider& collider);

  engine::Ref<engine::SpriteRenderer> sprite_;
  engine::Ref<engine::BoxCollider> box_;
  /// Colliders of each listed object that are inside now.
  std::unordered_map<engine::Ref<engine::Node>, int> collidersInside_;
};

}  // namespace Bramwick
