/*
 * Keeps a global, unordered list of enabled renderables, in which each one stores its own index so
 * that joining and leaving take constant time.
 */
#include "engine/graphics/renderable.h"

namespace engine {
namespace {
uint64_t gNextSequence = 0;
}

std::vector<Renderable*> Renderable::enabled_;

Renderable::Renderable() : sequence_(++gNextSequence) {}

Renderable::~Renderable() { OnDisable(); }

void Renderable::OnEnable() {
  if (listIndex_ >= 0) return;
  listIndex_ = static_cast<int32_t>(enabled_.size());
  enabled_.push_back(this);
}

void Renderable::OnDisable() {
  if (listIndex_ < 0) return;
  Renderable* last = enabled_.back();
  // The last entry fills the gap, so disabling index 1 of 4 moves entry 3 there; listIndex_ is
  // reset last because this may be that entry.
  enabled_[static_cast<size_t>(listIndex_)] = last;
  last->listIndex_ = listIndex_;
  enabled_.pop_back();
  listIndex_ = -1;
}

Rect Renderable::boundsThrough(const Affine& m, const Rect& local) {
  Vec2 a = m.apply(local.min()), b = m.apply(local.max());
  Vec2 c = m.apply({local.x + local.width, local.y}), d = m.apply({local.x, local.y + local.height});
  Vec2 lo{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})};
  Vec2 hi{std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
  return Rect::fromMinMax(lo, hi);
}

}  // namespace engine
