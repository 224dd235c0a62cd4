#pragma once
// The base of the colliders. A collider belongs to the nearest body at or above its node and is static
// without one. Its shape follows its node's world scale, mirror included.
#include <vector>

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/watched.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
struct ContactPair;

/// A convex piece of a collider in the frame of its body: a circle, or a polygon of 3 to 8 vertices.
struct ConvexPiece {
  static constexpr int kMaxVertices = 8;
  bool circle = false;
  Vec2 center;  // circles
  float radius = 0;
  int count = 0;  // polygons
  Vec2 vertices[kMaxVertices];
};

class Collider : public Component {
  TB_COMPONENT(Collider, Component)
 public:
  /// Shift of the shape in the node's local space.
  Watched<Vec2> offset{this};
  /// A trigger reports what overlaps it and pushes nothing.
  Watched<bool> isTrigger{this, false};
  Watched<PhysicsMaterial> material{this};
  /// Surface effectors on this node act through this collider.
  bool usedByEffector = false;
  TB_FIELDS(offset, isTrigger, material, usedByEffector)

  /// The body this collider belongs to; nullptr when static.
  Rigidbody* attachedRigidbody() const { return owner_; }
  /// World bounds of the shape as the physics holds it (after the pending changes are taken).
  Rect bounds() const;
  /// Whether the world point lies inside the shape.
  bool overlapPoint(Vec2 world) const;
  /// The point of the shape nearest to a world point: the point itself when it lies inside, the node's
  /// position when the collider has no shape in the world.
  Vec2 closestPoint(Vec2 world) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  /// Appends the convex pieces of the shape, mapped by `toBody` from the node's local space.
  virtual void buildPieces(const Affine& toBody, std::vector<ConvexPiece>& out) const = 0;
  /// The shape's own values differ from those last built.
  virtual bool shapeChanged() const = 0;
  virtual void shapeBuilt() = 0;
  void valueChanged() override;

 private:
  friend class PhysicsWorld;
  Rigidbody* owner_ = nullptr;
  uint64_t order_ = 0;        // when it joined the world: changes are taken in that order
  b2Body* holder_ = nullptr;  // the static body of a collider without one
  std::vector<b2Fixture*> fixtures_;
  std::vector<ContactPair*> reportedPairs_;  // its pairs that sent Enter and not yet Exit
  Affine toBody_;                            // node local space to the body's frame, as built
  int appliedLayer_ = 0;
  Vec2 appliedOffset_;
  bool appliedTrigger_ = false;
  PhysicsMaterial appliedMaterial_;
  bool registered_ = false;
  bool ownerDirty_ = true;
  bool shapeDirty_ = true;
  bool transformDirty_ = false;
  bool touched_ = false;
};

}  // namespace engine
