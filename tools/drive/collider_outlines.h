#pragma once
// Outlines of every collider over a screenshot, to see what the physics sees.
namespace engine {
class Scene;
class Renderer;
}  // namespace engine

namespace tumblebox::drive {

/// Draws each enabled collider's shape where it is drawn this frame, through the main camera: bodies in
/// green, static colliders in grey, triggers in yellow. Nothing without a camera.
void drawColliderOutlines(engine::Scene& scene, engine::Renderer& renderer);

}  // namespace tumblebox::drive
