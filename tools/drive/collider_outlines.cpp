/*
 * Draws collider shapes over a picture to compare the physics with the art. Each shape is first
 * built as points in its node's local space, then carried through the physics' render matrix and
 * the camera into picture pixels, and drawn there as a closed line. The renderer's transform is
 * replaced during drawing and put back afterwards.
 */
#include "collider_outlines.h"

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace tumblebox::drive {

namespace {

using engine::Vec2;

constexpr int kArcSegments = 12;  // per half circle
constexpr float kLineWidth = 2;   // picture pixels
constexpr engine::Color kBodyColor = engine::Color::hex(0x5ee07a);
constexpr engine::Color kStaticColor = engine::Color::hex(0xb8c0c8);
constexpr engine::Color kTriggerColor = engine::Color::hex(0xf2d24b);

/// Half a circle about `centre` from `fromDegrees`, anticlockwise.
void arc(std::vector<Vec2>& out, Vec2 centre, float radius, float fromDegrees) {
  // Both ends are included, giving 13 points 15 degrees apart, so two arcs meet without a gap.
  for (int i = 0; i <= kArcSegments; ++i)
    out.push_back(centre +
                  engine::directionOf(fromDegrees + 180.0f * static_cast<float>(i) / kArcSegments) * radius);
}

/// The shape in its node's local space, as a closed line.
std::vector<Vec2> localOutline(const engine::Collider& c) {
  std::vector<Vec2> out;
  if (auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) {
    const Vec2 h = box->size / 2;
    out = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  } else if (auto* circle = dynamic_cast<const engine::CircleCollider*>(&c)) {
    arc(out, {}, circle->radius, 0);
    arc(out, {}, circle->radius, 180);
  } else if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&c)) {
    const bool vertical = capsule->direction == engine::CapsuleDirection::Vertical;
    const engine::Vec2 size = capsule->size;
    const float r = (vertical ? size.x : size.y) / 2;
    // Half the length of the straight part. A vertical capsule of size 1 by 3 has r = 0.5 and
    // reach = 1; one of 2 by 1 would give -0.5, which is clamped to 0 and leaves a circle.
    const float reach = std::max(0.0f, (vertical ? size.y : size.x) / 2 - r);
    // Only the two caps are listed; the straight sides appear where the closed line joins one cap
    // to the other.
    if (vertical) {
      arc(out, {0, reach}, r, 0);
      arc(out, {0, -reach}, r, 180);
    } else {
      arc(out, {-reach, 0}, r, 90);
      arc(out, {reach, 0}, r, 270);
    }
  } else if (auto* polygon = dynamic_cast<const engine::PolygonCollider*>(&c)) {
    out = polygon->points;
  }
  // The offset is local too, so it is added before the node's matrix turns and scales the shape.
  // `out` is a copy, so a polygon collider's own points stay unchanged.
  for (Vec2& p : out) p += c.offset;
  return out;
}

}  // namespace

void drawColliderOutlines(engine::Scene& scene, engine::Renderer& renderer) {
  engine::Camera* camera = engine::Camera::main(scene);
  if (!camera) return;
  const engine::Affine toScreen = camera->worldToScreen(renderer.pictureSize());
  const engine::Affine saved = renderer.transform();
  // The points are already in picture pixels by the time they are drawn; the identity transform
  // keeps them from being transformed twice and the line width independent of zoom.
  renderer.setTransform({});
  for (auto& root : scene.roots()) {
    for (engine::Collider* c : root->getAllInChildren<engine::Collider>()) {
      if (!c->isActiveAndEnabled()) continue;
      std::vector<Vec2> points = localOutline(*c);
      // A collider type that localOutline does not know comes back empty and is skipped here.
      if (points.size() < 2) continue;
      const engine::Affine m = toScreen * scene.physics().renderMatrix(c->node());
      for (Vec2& p : points) p = m.apply(p);
      // The trigger test comes first, so a trigger attached to a body is yellow, not green.
      const engine::Color color = c->isTrigger             ? kTriggerColor
                                  : c->attachedRigidbody() ? kBodyColor
                                                           : kStaticColor;
      renderer.drawPolyline(points, kLineWidth, color, true);
    }
  }
  renderer.setTransform(saved);
}

}  // namespace tumblebox::drive
