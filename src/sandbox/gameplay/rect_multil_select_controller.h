#pragma once
// The rectangle that a long press drags out over the sandbox: a sprite the touch routine sizes, and a
// trigger box fitted to it each frame. Every object that comes inside joins the selection, highlighted,
// and leaves it again when it is wholly outside. An object with several colliders is listed once, for as
// long as any of them is inside.
#include <unordered_map>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/scene/component.h"

namespace Bramwick {

class GameplayMgr;

class RectMultilSelectController : public engine::Component {
  TB_COMPONENT(RectMultilSelectController, engine::Component)
 public:
  engine::Ref<engine::BoxCollider> boxCollider2D;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// While true the rectangle is idle: nothing that enters or leaves counts.
  bool isIgnoreTrigger = true;
  /// Objects counted in minus objects counted out since the rectangle was last enabled.
  int totalObjectSelected = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// The trigger follows the sprite: from the corner at the node towards the signed size.
  void FitColliderToSprite();

 private:
  GameplayMgr* gameplay() const;
  /// The selectable object a collider belongs to, or null.
  static engine::Node* objectOf(engine::Collider& collider);

  /// Colliders of each listed object now inside.
  std::unordered_map<engine::Ref<engine::Node>, int> inside_;
};

}  // namespace Bramwick
