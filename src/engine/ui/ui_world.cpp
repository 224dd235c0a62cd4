// Presses that no widget takes go to the world: through the main camera to the physics, which finds the
// colliders under the finger; the nearest whose node listens for pointer steps takes them.
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_system.h"

namespace engine {

Node* UiSystem::pickWorld(Vec2 screen, Vec2& world) const {
  Camera* camera = Camera::main(scene_);
  if (!camera) return nullptr;
  world = camera->screenToWorldPoint(screen, screen_);
  for (const Ref<Collider>& c : scene_.physics().overlapPointAll(world)) {
    Collider* collider = c.get();
    if (!collider || !collider->isActiveAndEnabled()) continue;
    Node& n = collider->node();
    for (auto& comp : n.components())
      for (PointerEventType t : {PointerEventType::PointerDown, PointerEventType::PointerClick})
        if (acceptsPointer(*comp, t)) return &n;
  }
  return nullptr;
}

}  // namespace engine
