/*
 * Changes single components of engine values, and adds searches, layer changes, aiming and
 * explosion pushes on top. The partial updates read the current value, merge it with the arguments
 * through keepOr() or a local pick(), and write or return the whole value. No state is kept
 * between calls.
 */
#include "framework/utils/extensions.h"

#include <cmath>

namespace PyxenFramework {

using engine::Node;
using engine::Vec2;

namespace {
// NaN marks a component to keep, which leaves 0 and negative numbers usable as real values.
float keepOr(float value, float current) { return std::isnan(value) ? current : value; }
// Here the current value comes first, while in the scalar overload it comes last.
Vec2 keepOr(Vec2 current, float x, float y) { return {keepOr(x, current.x), keepOr(y, current.y)}; }
}  // namespace

Node* TransformExtension::FindTransformRecursive(const Node& parent, std::string_view name) {
  // Testing all direct children before descending makes a near match win: with children A and B, a
  // B inside A is passed over for the direct child B.
  for (const auto& child : parent.children())
    if (child->name() == name) return child.get();
  for (const auto& child : parent.children())
    if (Node* found = FindTransformRecursive(*child, name)) return found;
  return nullptr;
}

void TransformExtension::ChangePosition(Node& node, float x, float y) {
  node.setPosition(keepOr(node.position(), x, y));
}

void TransformExtension::ChangeLocalPosition(Node& node, float x, float y) {
  node.setLocalPosition(keepOr(node.localPosition(), x, y));
}

void TransformExtension::ChangeLocalEulerAngle(Node& node, float z) {
  // This is the scalar overload, so the new angle comes first.
  node.setLocalRotation(keepOr(z, node.localRotation()));
}

void TransformExtension::ChangeLocalScale(Node& node, float x, float y) {
  node.setLocalScale(keepOr(node.localScale(), x, y));
}

void TransformExtension::ChangeWorldScale(Node& node, float x, float y) {
  // Without a parent, local and world scale are the same.
  if (!node.parent()) {
    ChangeLocalScale(node, x, y);
    return;
  }
  const Vec2 parentScale = node.parent()->lossyScale();
  // NaN stays NaN through the division, so a component marked to be kept is still kept. A world
  // scale of 3 under a parent scale of 2 gives a local 1.5.
  ChangeLocalScale(node, x / parentScale.x, y / parentScale.y);
}

void TransformExtension::ChangeLayerChilds(Node& root, int layer) {
  root.setLayer(layer);
  for (const auto& child : root.children()) ChangeLayerChilds(*child, layer);
}

void TransformExtension::LookAtPivotX(Node& node, Vec2 target) {
  constexpr float kShortest = 0.00001f;
  const Vec2 d = target - node.position();
  // A target this close gives no usable direction to take an angle from.
  if (d.length() < kShortest) return;
  node.setRotation(engine::angleOf(d));
}

void RectTransformExtension::ChangeAnchorPos(engine::RectTransform& rect, float x, float y) {
  rect.setAnchoredPosition(keepOr(rect.anchoredPosition, x, y));
}

void RectTransformExtension::ChangeSizeDelta(engine::RectTransform& rect, float width, float height) {
  rect.setSizeDelta(keepOr(rect.sizeDelta, width, height));
}

void GameobjectExtension::AddEventTriggerEvent(Node& node, engine::PointerEventType type,
                                               engine::Ref<engine::Object> owner,
                                               engine::EventTrigger::Callback callback) {
  engine::addEventTriggerEntry(node, type, owner, std::move(callback));
}

void GameobjectExtension::AddEventTriggerEvent(Node& node, engine::PointerEventType type,
                                               engine::Ref<engine::Object> owner,
                                               std::function<void()> callback) {
  // Wraps the plain callback in one that drops the event, for callers that don't need the
  // pointer's details.
  engine::addEventTriggerEntry(node, type, owner,
                               [callback = std::move(callback)](const engine::PointerEvent&) { callback(); });
}

Vec2 VectorExtension::ChangeMember(Vec2 v, float x, float y) { return keepOr(v, x, y); }

engine::Color32 OtherExtension::ChangeMember(engine::Color32 c, int r, int g, int b, int a) {
  // Takes int, not uint8_t, so that values such as -1 or 256 can mean "keep" instead of wrapping
  // round.
  auto pick = [](int value, uint8_t current) {
    return value >= 0 && value <= 255 ? static_cast<uint8_t>(value) : current;
  };
  return {pick(r, c.r), pick(g, c.g), pick(b, c.b), pick(a, c.a)};
}

engine::Color OtherExtension::ChangeMember(engine::Color c, float r, float g, float b, float a) {
  // Both comparisons are false for NaN, so it keeps the current component without a test of its
  // own.
  auto pick = [](float value, float current) { return value >= 0 && value <= 1 ? value : current; };
  return {pick(r, c.r), pick(g, c.g), pick(b, c.b), pick(a, c.a)};
}

void RigiBody2DExtension::AddExplosionForce(engine::Rigidbody& body, float maxForce, float radius,
                                            Vec2 centre, Vec2 upwardModifier, engine::ForceMode mode) {
  constexpr float kCentre = 0.00001f;
  const Vec2 d = body.position() - centre;
  const float distance = d.length();
  // Guards the division when the body sits at the centre; the zero direction then leaves only
  // upwardModifier.
  const Vec2 direction = distance > kCentre ? d / distance : Vec2::zero();
  // A radius of 0 or less counts as out of range, so t is 1 and the push is 0. With maxForce 10,
  // radius 4 and distance 1, t is 0.25 and the push is 7.5.
  const float t = radius > 0 ? engine::clamp01(distance / radius) : 1.0f;
  const float magnitude = maxForce * (1 - t);
  body.addForce(direction * magnitude + upwardModifier, mode);
}

void RigiBody2DExtension::ChangePosition(engine::Rigidbody& body, float x, float y) {
  body.setPosition(keepOr(body.position(), x, y));
}

}  // namespace PyxenFramework
