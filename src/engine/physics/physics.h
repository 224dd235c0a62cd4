#pragma once
// The physics world of a scene: 2D rigid bodies over Box2D, stepped at the scene's fixed step, with the
// contact, trigger and joint-break steps run after the step. Queries see the scene as game code left it.
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collision.h"

namespace engine {

class Scene;
class Node;
class PhysicsWorld;
struct PushLog;

class Physics {
 public:
  /// Velocity and position iterations per step: what the walking rig was tuned with.
  static constexpr int kVelocityIterations = 16;
  static constexpr int kPositionIterations = 8;
  /// Units/s² downward: the world's gravity until setGravity changes it, and so the weight in newtons of a
  /// kilogram at gravity scale 1.
  static constexpr float kGravity = 9.81f;

  explicit Physics(Scene& scene);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// One physics step of `dt` seconds of game time, with its contact steps after it.
  void step(float dt);
  /// A node moved to another parent: its colliders may belong to another body now.
  void hierarchyChanged(Node& node);
  /// Takes what game code changed: moved nodes and changed template values. Each step does it first, and
  /// so does each query, which takes moves at once and changed values once a frame.
  void syncTransforms();

  Vec2 gravity() const;
  void setGravity(Vec2 unitsPerSecondSquared);

  // ---- the collision matrix of the 32 layers; all collide at first
  bool layersCollide(int a, int b) const;
  void setLayersCollide(int a, int b, bool collide);
  /// The layers that `layer` collides with.
  uint32_t collisionMask(int layer) const;

  // ---- queries; each reports triggers, a collider at most once, nearest first
  /// The first collider on the ray; one that contains the origin counts, at distance 0.
  RaycastHit raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                     uint32_t layerMask = kAllLayers);
  std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                     uint32_t layerMask = kAllLayers);
  /// A circle or box (angle in degrees) moved along a direction; shapes it overlaps at the start count.
  RaycastHit circleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                        uint32_t layerMask = kAllLayers);
  std::vector<RaycastHit> circleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                        uint32_t layerMask = kAllLayers);
  RaycastHit boxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance = kInfinity,
                     uint32_t layerMask = kAllLayers);
  std::vector<RaycastHit> boxCastAll(Vec2 center, Vec2 size, float angle, Vec2 direction,
                                     float distance = kInfinity, uint32_t layerMask = kAllLayers);
  /// Colliders at a point, in a circle or in a box, nearest to the centre first.
  Ref<Collider> overlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  std::vector<Ref<Collider>> overlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
  Ref<Collider> overlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  std::vector<Ref<Collider>> overlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  Ref<Collider> overlapBox(Vec2 center, Vec2 size, float angle, uint32_t layerMask = kAllLayers);
  std::vector<Ref<Collider>> overlapBoxAll(Vec2 center, Vec2 size, float angle,
                                           uint32_t layerMask = kAllLayers);
  /// Colliders overlapping an enabled collider's own shape (a light cone, a blast area), nearest to its
  /// node first; the collider itself and those of its own body are left out.
  std::vector<Ref<Collider>> overlapColliderAll(const Collider& shape, uint32_t layerMask = kAllLayers);

  /// The matrix to draw `node` with: its world matrix, moved by the interpolation between the last two
  /// steps of the nearest body at or above it.
  Affine renderMatrix(const Node& node) const;

  /// Counts for tests and the debug overlay.
  size_t bodyCount() const;
  /// Steps taken since the world was made.
  uint32_t stepCount() const;
  /// Box2D worlds made so far, the first included: one that held bodies and has none left is made anew
  /// at its next step, which hands back the memory its busiest moment took.
  uint32_t worldsMade() const;
  /// What the last step took of game code's changes: the colliders, bodies and joints it looked at.
  /// Only those changed since the step before are, and the few joints watched at every step.
  struct SyncCounts {
    size_t colliders = 0, bodies = 0, joints = 0;
  };
  SyncCounts lastStepSync() const;

  /// While a log is set, every force, impulse, torque and velocity given to a body goes into it too, step
  /// by step, for `BareWorld` to replay; nullptr stops it.
  void recordPushes(PushLog* log);

  /// The engine's side of the physics; nothing for game code.
  PhysicsWorld& world() { return *world_; }

 private:
  Scene& scene_;
  std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine
