/*
 * Turns a ground object's child markers into its collider, mesh and world bounds, once, on the
 * first enable. The markers' local positions form the outline, which feeds the collider and the
 * mesh unchanged, since both sit on the same node as the markers' parent. The triangles come from
 * clipping one corner at a time off a linked ring of vertices.
 */
#include "minigames/artillery/tavrik_create_sprite.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/scene/node.h"

namespace TopLane::AAtrox {

using engine::Vec2;

void TavrikCreateSprite::OnEnable() {
  if (built_) return;  // the markers are gone after the first build
  built_ = true;
  std::vector<Vec2> outline;
  outline.reserve(node().childCount());
  for (size_t i = 0; i < node().childCount(); ++i) {
    engine::Node& marker = node().child(i);
    outline.push_back(marker.localPosition());
    marker.destroy();  // at the end of the frame: the count stays as it is during the loop
  }
  auto& mesh = node().add<engine::MeshRenderer>();
  GeneratePolygonCollider(outline, &node().add<engine::PolygonCollider>(), friction, bounciness);
  CaculateMesh(outline, mesh);
  mesh.color = mapMaterial;
  mesh.sortingOrder = sortingOrder;
  if (!outline.empty()) {
    // The bounds are taken once, at build time, so moving the ground later does not update them.
    // An empty outline leaves them at their default.
    std::vector<Vec2> world;
    for (Vec2 p : outline) world.push_back(node().transformPoint(p));
    worldBounds_ = engine::boundsOf(world);
  }
}

void TavrikCreateSprite::GeneratePolygonCollider(const std::vector<Vec2>& vertices,
                                                 engine::PolygonCollider* polygonCollider2D, float friction,
                                                 float bounciness) {
  if (!polygonCollider2D) return;
  polygonCollider2D->material = {friction, bounciness};
  polygonCollider2D->points = vertices;
}

// x must be on the same side of b as a is, and on the same side of a as b is. For a (1, 0) and b
// (0, 1), x (1, 1) passes, while (2, 0) gives a zero product and fails.
bool TavrikCreateSprite::IsInTheSmallAngle(Vec2 a, Vec2 b, Vec2 x) {
  return engine::cross(b, a) * engine::cross(b, x) > 0 && engine::cross(a, b) * engine::cross(a, x) > 0;
}

bool TavrikCreateSprite::IsInside(Vec2 a, Vec2 b, Vec2 c, Vec2 x) {
  return IsInTheSmallAngle(b - a, c - a, x - a) && IsInTheSmallAngle(a - b, c - b, x - b) &&
         IsInTheSmallAngle(a - c, b - c, x - c);
}

// A clockwise square 0 to 3 first loses corner 1 as triangle 0, 1, 2; the head moves to 2, and the
// next pass cuts 2, 3, 0. Fewer than 3 vertices leave the mesh untouched.
void TavrikCreateSprite::CaculateMesh(const std::vector<Vec2>& vertices, engine::MeshRenderer& m) {
  const int n = static_cast<int>(vertices.size());
  if (n < 3) return;
  m.vertices = vertices;
  std::vector<Node> ring(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    ring[i].index = i;
    ring[i].next = &ring[(i + 1) % n];
    ring[i].prev = &ring[(i + n - 1) % n];
  }
  Node* head = &ring[0];
  std::vector<int> triangles;
  for (int pass = 0; pass < n - 2; ++pass) {
    if (head->next == head) continue;  // only the head is left
    // Candidates run from the node after the head; the one whose next is the head ends the pass unclipped.
    for (Node* cur = head->next; cur->next != head; cur = cur->next) {
      Node* prev = cur->prev;
      Node* next = cur->next;
      const Vec2 p = vertices[prev->index], c = vertices[cur->index], q = vertices[next->index];
      // In a clockwise outline a corner that turns right, or runs straight, has a cross product of
      // 0 or less; a positive one is a notch and cannot be cut.
      bool ear = engine::cross(c - p, q - c) <= 0;
      for (Node* other = next->next; ear && other != prev; other = other->next)
        if (IsInside(c, p, q, vertices[other->index])) ear = false;
      if (!ear) continue;
      prev->next = next;
      next->prev = prev;
      triangles.insert(triangles.end(), {prev->index, cur->index, next->index});
      // Copied after each cut, so the mesh keeps what was found even if a later pass finds no ear.
      m.triangles = triangles;
      head = next;
      break;
    }
  }
}

}  // namespace TopLane::AAtrox
