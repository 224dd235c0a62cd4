#pragma once
// A piece of the artillery game's ground. The ground object's children are marker points running
// clockwise round the ground; when the object is enabled they become a static polygon collider with its
// own friction and bounciness and a mesh cut into triangles by ear clipping, drawn in the map's colour,
// and the markers go. Blasts never dig into it.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
class PolygonCollider;
}  // namespace engine

namespace TopLane::AAtrox {

class TavrikCreateSprite : public engine::Component {
  TB_COMPONENT(TavrikCreateSprite, engine::Component)
 public:
  float friction = 0.2f;
  float bounciness = 0.2f;
  /// What the ground mesh is drawn with: its colour and where it sorts among the map's drawings.
  engine::Color mapMaterial = engine::Color::hex(0x6e4426);
  int sortingOrder = -20;
  TB_FIELDS(friction, bounciness, mapMaterial, sortingOrder)

  /// One vertex of the ring the ear clipping walks.
  struct Node {
    int index = 0;
    Node* next = nullptr;
    Node* prev = nullptr;
  };

  void OnEnable() override;

  /// The outline in world units, once built: the map's extent is the union of its grounds'.
  engine::Rect WorldBounds() const { return worldBounds_; }
  bool Built() const { return built_; }

  /// Gives the collider the friction and bounciness and the outline as its one path; nothing without one.
  static void GeneratePolygonCollider(const std::vector<engine::Vec2>& vertices,
                                      engine::PolygonCollider* polygonCollider2D, float friction,
                                      float bounciness);
  /// The outline's vertices and the triangles that ear clipping finds, clockwise.
  static void CaculateMesh(const std::vector<engine::Vec2>& vertices, engine::MeshRenderer& m);
  /// x lies strictly inside the angle under 180 degrees that a and b span.
  static bool IsInTheSmallAngle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 x);
  /// x lies strictly inside the triangle a, b, c (not on an edge or a corner).
  static bool IsInside(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 x);

 private:
  bool built_ = false;
  engine::Rect worldBounds_;
};

}  // namespace TopLane::AAtrox
