/*
 * Holds a reference to the scene and calls its takeMovedBodies on every step.
 */
#include "engine/physics/physics.h"

#include "engine/scene/scene.h"

namespace engine {

Physics::Physics(Scene& scene) : scene_(scene) {}
Physics::~Physics() = default;
void Physics::step(float) { scene_.takeMovedBodies(); }
void Physics::hierarchyChanged(Node&) {}

}  // namespace engine
