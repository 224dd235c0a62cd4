/*
 * Keeps the points a moving node has left and turns them into a ribbon. update ages the points,
 * drops the expired and then records the node's place; buildStrip reads the list without changing
 * it and adds the current head. Both rely on the points being in order of birth, oldest first.
 */
#include "engine/effects/trail_renderer.h"

#include "engine/effects/effects_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
constexpr int kMaxPointsLimit = 4096;
}

void TrailRenderer::OnCreate() {
  if (maxPoints < 2 || maxPoints > kMaxPointsLimit)
    fault("maxPoints {} is outside 2 to {}", maxPoints, kMaxPointsLimit);
  points_.reserve(static_cast<size_t>(maxPoints));
  if (auto* fx = scene().service<EffectsSystem>()) fx->add(*this);
}

void TrailRenderer::update(float dt) {
  if (epoch() != epoch_) {
    // Disabled since the last frame, as a pooled bullet is between shots: start afresh where it is now.
    epoch_ = epoch();
    clear();
  }
  if (dt > 0) {
    for (auto& p : points_) p.age += dt;
    // Ages fall from front to back, so all points before the first living one have expired.
    auto alive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < time; });
    points_.erase(points_.begin(), alive);  // the oldest lead
  }
  if (!emitting) return;
  const Vec2 head = node().position();
  if (!points_.empty() && distance(points_.back().position, head) < minVertexDistance) return;
  if (points_.size() >= static_cast<size_t>(maxPoints)) points_.erase(points_.begin());
  points_.push_back({head, 0});
}

void TrailRenderer::buildStrip(std::vector<EdgeVertex>& out) const { buildStrip(out, node().position()); }

void TrailRenderer::buildStrip(std::vector<EdgeVertex>& out, Vec2 head) const {
  out.clear();
  // The live head closes the gap between the last point and the node; where the two coincide it is
  // left out, as that segment would have no length.
  const bool withHead = emitting && !points_.empty() && points_.back().position != head;
  const size_t n = points_.size() + (withHead ? 1 : 0);
  if (n < 2) return;
  auto at = [&](size_t i) { return i < points_.size() ? points_[i] : Point{head, 0}; };
  for (size_t i = 0; i < n; ++i) {
    const Point p = at(i);
    const Vec2 prev = at(i > 0 ? i - 1 : i).position, next = at(i + 1 < n ? i + 1 : i).position;
    Vec2 along = (next - prev).normalized();
    if (along == Vec2{}) along = {1, 0};
    const Vec2 side{-along.y, along.x};
    // With time 0.25 an age of 0.1 reads the curves at 0.4.
    const float f = time > 0 ? std::clamp(p.age / time, 0.0f, 1.0f) : 1.0f;
    const float half = width * widthOverTrail.evaluate(f) / 2;
    out.push_back({p.position + side * half, p.position - side * half, colorOverTrail.evaluate(f)});
  }
}

void restartTrails(Node& root) {
  for (TrailRenderer* t : root.getAllInChildren<TrailRenderer>(true)) t->clear();
}

std::optional<Rect> TrailRenderer::worldBounds(const Affine& m) const {
  if (points_.empty()) return std::nullopt;
  // Starts from the node's place, so that the live head lies inside too.
  Vec2 lo = m.t, hi = m.t;
  for (const Point& p : points_) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
  }
  // The strip reaches width * curve / 2 to each side, so this margin covers curve values up to 2.
  const Vec2 margin{width, width};
  return Rect::fromMinMax(lo - margin, hi + margin);
}

}  // namespace engine
