#pragma once
// The shapes of colliders: box, circle, capsule and polygon (concave allowed).
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
  TB_COMPONENT(BoxCollider, Collider)
 public:
  Watched<Vec2> size{this, {1, 1}};
  TB_FIELDS(size)

 private:
  void buildPieces(const Affine& toBody, std::vector<ConvexPiece>& out) const override;
  bool shapeChanged() const override { return size != built_; }
  void shapeBuilt() override { built_ = size; }
  Vec2 built_;
};

class CircleCollider final : public Collider {
  TB_COMPONENT(CircleCollider, Collider)
 public:
  Watched<float> radius{this, 0.5f};
  TB_FIELDS(radius)

 private:
  /// Under a scale that is not uniform the radius takes the larger of the two.
  void buildPieces(const Affine& toBody, std::vector<ConvexPiece>& out) const override;
  bool shapeChanged() const override { return radius != built_; }
  void shapeBuilt() override { built_ = radius; }
  float built_ = 0;
};

TB_ENUM(CapsuleDirection, uint8_t, Vertical, Horizontal)

/// A box with round ends: `size` is the whole extent, the ends are half circles across the short side.
class CapsuleCollider final : public Collider {
  TB_COMPONENT(CapsuleCollider, Collider)
 public:
  Watched<Vec2> size{this, {0.5f, 1}};
  Watched<CapsuleDirection> direction{this, CapsuleDirection::Vertical};
  TB_FIELDS(size, direction)

 private:
  void buildPieces(const Affine& toBody, std::vector<ConvexPiece>& out) const override;
  bool shapeChanged() const override { return size != built_ || direction != builtDirection_; }
  void shapeBuilt() override {
    built_ = size;
    builtDirection_ = direction;
  }
  Vec2 built_;
  CapsuleDirection builtDirection_ = CapsuleDirection::Vertical;
};

/// A simple polygon in the node's local space, in either winding; concave ones are cut into convex pieces.
class PolygonCollider final : public Collider {
  TB_COMPONENT(PolygonCollider, Collider)
 public:
  Watched<std::vector<Vec2>> points{this};
  TB_FIELDS(points)

 private:
  void buildPieces(const Affine& toBody, std::vector<ConvexPiece>& out) const override;
  bool shapeChanged() const override { return points != built_; }
  void shapeBuilt() override { built_ = points; }
  std::vector<Vec2> built_;
};

/// Adds to `onto` a collider of the same kind, shape, offset, trigger flag and material as `from`;
/// nullptr for a kind not listed here.
Collider* copyCollider(const Collider& from, Node& onto);

}  // namespace engine
