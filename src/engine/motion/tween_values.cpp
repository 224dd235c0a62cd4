// What each kind of tween reads when it starts and writes as it runs: values, node transforms, paths and
// shakes.
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_slot.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Samples of a path curve between two of its points, for an even speed along it.
constexpr int kPathSamplesPerSegment = 10;

// Numbers a kind doesn't use stay 0 in both `from` and `to`, so blending and adding a loop's
// change can treat all four alike.
TweenValue pack(float x, float y = 0, float z = 0, float w = 0) { return {x, y, z, w}; }
TweenValue pack(Vec2 v) { return {v.x, v.y, 0, 0}; }
Vec2 vec2(const TweenValue& v) { return {v[0], v[1]}; }

TweenValue lerp(const TweenValue& a, const TweenValue& b, float t) {
  // The engine:: prefix is needed: inside this function the plain name finds this function first,
  // which hides the one for floats.
  return {engine::lerp(a[0], b[0], t), engine::lerp(a[1], b[1], t), engine::lerp(a[2], b[2], t),
          engine::lerp(a[3], b[3], t)};
}

// ---- paths: a Catmull-Rom curve through the points, with mirrored points past both ends

Vec2 controlPoint(const std::vector<Vec2>& p, int k) {
  const int last = static_cast<int>(p.size()) - 1;
  // The mirrored point continues the end segment in a straight line: with p[0] = (0, 0) and p[1] =
  // (2, 1) it is (-2, -1). Both mirrors read a neighbour, so the list must hold at least two
  // points.
  if (k < 0) return p[0] * 2 - p[1];
  if (k > last) return p[last] * 2 - p[last - 1];
  return p[k];
}

// `param` runs from 0 at the first point to the number of segments at the last.
Vec2 curveAt(const std::vector<Vec2>& p, float param, Vec2* tangent) {
  const int segments = static_cast<int>(p.size()) - 1;
  // The clamp keeps the very end on the last segment: with 4 points, param 3 gives seg 2 and t 1,
  // which is the last point, instead of a segment that doesn't exist.
  int seg = std::clamp(static_cast<int>(param), 0, segments - 1);
  float t = std::clamp(param - static_cast<float>(seg), 0.0f, 1.0f);
  Vec2 a = controlPoint(p, seg - 1), b = p[seg], c = p[seg + 1], d = controlPoint(p, seg + 2);
  // Coefficients of the cubic in t, all doubled, hence the 0.5 below. At t = 0 the sum leaves b
  // and at t = 1 it leaves c, so the curve passes through each point. The tangent is the
  // derivative by t; its length varies along the curve, so callers use its direction.
  Vec2 c1 = c - a, c2 = a * 2 - b * 5 + c * 4 - d, c3 = (b - c) * 3 + d - a;
  if (tangent) *tangent = (c1 + c2 * (2 * t) + c3 * (3 * t * t)) * 0.5f;
  return (b * 2 + c1 * t + c2 * (t * t) + c3 * (t * t * t)) * 0.5f;
}

void measurePath(TweenSlot& s) {
  // lengths[j] is the distance travelled up to sample j, so it never decreases and starts at 0.
  // Three points make 2 segments, 20 samples and 21 entries; a lone point leaves just the 0.
  s.lengths.assign(1, 0.0f);
  if (s.points.size() < 2) return;
  const int samples = static_cast<int>(s.points.size() - 1) * kPathSamplesPerSegment;
  Vec2 prev = s.points[0];
  for (int j = 1; j <= samples; ++j) {
    Vec2 q = curveAt(s.points, static_cast<float>(j) / kPathSamplesPerSegment, nullptr);
    // Adds the straight chord between neighbouring samples, so the total comes out slightly below
    // the true length on bends.
    s.lengths.push_back(s.lengths.back() + distance(prev, q));
    prev = q;
  }
}

Vec2 pathAt(const TweenSlot& s, float fraction, Vec2* tangent) {
  // A path made from an empty list holds just its start. The node stays there, and the zero
  // tangent tells `write` to leave the rotation alone.
  if (s.points.size() < 2) {
    if (tangent) *tangent = {};
    return s.points.front();
  }
  // Equal steps of `fraction` must cover equal distances, which equal steps of the curve's
  // parameter don't. So the fraction becomes a distance, and the table is searched for the samples
  // around it.
  float length = fraction * s.lengths.back();
  auto it = std::upper_bound(s.lengths.begin(), s.lengths.end(), length);
  // upper_bound gives the first sample beyond the distance, so the one before it starts the
  // stretch. At fraction 1 there is none beyond, and the clamp picks the last stretch. If the
  // lengths begin 0, 1, 4, a distance of 2 gives j = 1 and u = 1/3, thus param 0.133.
  int j = std::clamp(static_cast<int>(it - s.lengths.begin()) - 1, 0, static_cast<int>(s.lengths.size()) - 2);
  float span = s.lengths[j + 1] - s.lengths[j];
  // Points that coincide give stretches of length 0, which must not be divided by.
  float u = span > 0 ? (length - s.lengths[j]) / span : 0.0f;
  return curveAt(s.points, (static_cast<float>(j) + u) / kPathSamplesPerSegment, tangent);
}

// ---- shakes: straight strokes between offsets that turn by about half a circle each time

int shakeSegments(const TweenSlot& s) {
  // Ten shakes a second over 0.5 seconds make 5 strokes. There are at least two, one going out and
  // one coming home, since with a single stroke the node would not move at all.
  return std::max(2, static_cast<int>(std::lround(static_cast<float>(s.vibrato) * s.duration)));
}

void nextShakeSegment(TweenSlot& s, Random& random, int segments) {
  ++s.shakeSegment;
  if (s.shakeSegment == 0) {
    s.shakeFrom = {};
    s.shakeAngle = random.range(0, 360);
  } else {
    // Each stroke begins where the last one ended, so this must be read before shakeTo is
    // overwritten below.
    s.shakeFrom = s.shakeTo;
    // With a randomness of 90, an angle of 30 is followed by one between 120 and 300.
    s.shakeAngle += 180 + random.range(-s.randomness, s.randomness);
  }
  if (s.shakeSegment == segments - 1) {
    s.shakeTo = {};  // the last stroke goes home
    return;
  }
  // With 5 strokes the strength goes 1, 0.8, 0.6, 0.4, and the fifth returns to zero above.
  float fade = s.fadeOut ? 1 - static_cast<float>(s.shakeSegment) / static_cast<float>(segments) : 1.0f;
  Vec2 d = directionOf(s.shakeAngle);
  s.shakeTo = {d.x * s.strength.x * fade, d.y * s.strength.y * fade};
}

Vec2 shakeOffset(TweenSlot& s, Random& random, float fraction) {
  const int segments = shakeSegments(s);
  float at = fraction * static_cast<float>(segments);
  // At fraction 1, `at` equals the number of strokes; staying on the last one makes the remainder
  // 1, which lands exactly on its zero end.
  int k = std::min(segments - 1, static_cast<int>(at));
  // Strokes are random and not stored, so an earlier one can't be found again. The loop below then
  // builds new ones from the first up to k. It also builds those a long frame skipped, because
  // each depends on the one before.
  if (k < s.shakeSegment) s.shakeSegment = -1;  // gone back: shake anew
  while (s.shakeSegment < k) nextShakeSegment(s, random, segments);
  return engine::lerp(s.shakeFrom, s.shakeTo, at - static_cast<float>(k));
}

}  // namespace

// ---- making them

Tween Tweens::value(const Object* owner, float from, float to, float duration,
                    std::function<void(float)> set) {
  uint32_t i = allocate(static_cast<int>(TweenKind::Float), owner, duration);
  // No getter is set here, which is how `capture` knows to keep this `from`.
  TweenSlot& s = *slots_[i];
  s.from = pack(from);
  s.to = pack(to);
  s.set = [set = std::move(set)](const TweenValue& v) { set(v[0]); };
  return handle(i);
}

Tween Tweens::value(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
  // The 0 is a placeholder that `capture` replaces with the getter's result.
  Tween t = value(owner, 0, to, duration, std::move(set));
  if (auto* s = t.slot()) s->get = [get = std::move(get)] { return pack(get()); };
  return t;
}

Tween Tweens::value(const Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                    float duration) {
  uint32_t i = allocate(static_cast<int>(TweenKind::Vec2), owner, duration);
  TweenSlot& s = *slots_[i];
  s.to = pack(to);
  s.get = [get = std::move(get)] { return pack(get()); };
  s.set = [set = std::move(set)](const TweenValue& v) { set(vec2(v)); };
  return handle(i);
}

Tween Tweens::color(const Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                    float duration) {
  uint32_t i = allocate(static_cast<int>(TweenKind::Color), owner, duration);
  TweenSlot& s = *slots_[i];
  s.to = {to.r, to.g, to.b, to.a};
  s.get = [get = std::move(get)] {
    Color c = get();
    return TweenValue{c.r, c.g, c.b, c.a};
  };
  s.set = [set = std::move(set)](const TweenValue& v) { set(Color{v[0], v[1], v[2], v[3]}); };
  return handle(i);
}

Tween Tweens::nodeTween(int kind, const Object* owner, Node& node, const float* to, float duration) {
  uint32_t i = allocate(kind, owner, duration);
  TweenSlot& s = *slots_[i];
  s.node = Ref<Node>(node);
  s.target = Owner(&node);
  s.hasTarget = true;
  // Paths and shakes pass null: they keep their course in their own fields and leave `from` and
  // `to` at zero.
  if (to) s.to = {to[0], to[1], 0, 0};
  return handle(i);
}

Tween Tweens::move(const Object* owner, Node& node, Vec2 to, float duration) {
  float v[2] = {to.x, to.y};
  return nodeTween(static_cast<int>(TweenKind::Position), owner, node, v, duration);
}
Tween Tweens::moveLocal(const Object* owner, Node& node, Vec2 to, float duration) {
  float v[2] = {to.x, to.y};
  return nodeTween(static_cast<int>(TweenKind::LocalPosition), owner, node, v, duration);
}
Tween Tweens::rotate(const Object* owner, Node& node, float degrees, float duration) {
  // The angle is blended as a plain number and not wrapped: from 350 to 10 it turns back through
  // 340 degrees.
  float v[2] = {degrees, 0};
  return nodeTween(static_cast<int>(TweenKind::Rotation), owner, node, v, duration);
}
Tween Tweens::rotateLocal(const Object* owner, Node& node, float degrees, float duration) {
  float v[2] = {degrees, 0};
  return nodeTween(static_cast<int>(TweenKind::LocalRotation), owner, node, v, duration);
}
Tween Tweens::scale(const Object* owner, Node& node, Vec2 to, float duration) {
  float v[2] = {to.x, to.y};
  return nodeTween(static_cast<int>(TweenKind::Scale), owner, node, v, duration);
}

Tween Tweens::path(const Object* owner, Node& node, std::span<const Vec2> points, float duration) {
  Tween t = nodeTween(static_cast<int>(TweenKind::Path), owner, node, nullptr, duration);
  if (auto* s = t.slot()) {
    // `capture` writes to points[0], so this entry must exist even when no points are given.
    s->points.assign(1, Vec2{});  // the start, taken when the tween starts
    s->points.insert(s->points.end(), points.begin(), points.end());
  }
  return t;
}

Tween Tweens::shake(int kind, const Object* owner, Node& node, float duration, Vec2 strength, int vibrato,
                    float randomness, bool fadeOut) {
  Tween t = nodeTween(kind, owner, node, nullptr, duration);
  if (auto* s = t.slot()) {
    s->strength = strength;
    s->vibrato = std::max(1, vibrato);
    s->randomness = randomness;
    s->fadeOut = fadeOut;
  }
  return t;
}

Tween Tweens::shakePosition(const Object* owner, Node& node, float duration, Vec2 strength, int vibrato,
                            float randomness, bool fadeOut) {
  return shake(static_cast<int>(TweenKind::ShakePosition), owner, node, duration, strength, vibrato,
               randomness, fadeOut);
}
Tween Tweens::shakeRotation(const Object* owner, Node& node, float duration, float degrees, int vibrato,
                            float randomness, bool fadeOut) {
  // Both axes get the same strength, but `write` applies just the x part of the offset.
  return shake(static_cast<int>(TweenKind::ShakeRotation), owner, node, duration, {degrees, degrees}, vibrato,
               randomness, fadeOut);
}
Tween Tweens::shakeScale(const Object* owner, Node& node, float duration, Vec2 strength, int vibrato,
                         float randomness, bool fadeOut) {
  return shake(static_cast<int>(TweenKind::ShakeScale), owner, node, duration, strength, vibrato, randomness,
               fadeOut);
}
// ---- running them

bool Tweens::capture(uint32_t i) {
  // Returns false when it has ended the tween, because the getter threw or the node is gone. The
  // reference stays valid if a getter starts more tweens, since the slots are held by pointer.
  TweenSlot& s = *slots_[i];
  switch (s.kind) {
    case TweenKind::Call:
    case TweenKind::Sequence:
      return true;
    case TweenKind::Float:
    case TweenKind::Vec2:
    case TweenKind::Color:
      if (!s.get) return true;
      try {
        s.from = s.get();
        return true;
      } catch (const std::exception& e) {
        fault(i, "tween getter", e.what());
      } catch (...) {
        fault(i, "tween getter", "unknown exception");
      }
      end(i);
      return false;
    default:
      break;
  }
  Node* n = s.node.get();
  if (!n) {
    end(i);
    return false;
  }
  switch (s.kind) {
    case TweenKind::Position:
      s.from = pack(n->position());
      break;
    case TweenKind::LocalPosition:
      s.from = pack(n->localPosition());
      break;
    case TweenKind::Rotation:
      s.from = pack(n->rotation());
      break;
    case TweenKind::LocalRotation:
      s.from = pack(n->localRotation());
      break;
    case TweenKind::Scale:
      s.from = pack(n->localScale());
      break;
    case TweenKind::Path:
      // The start must be in place before measuring, because it shapes the first segments and
      // their lengths.
      s.points[0] = n->position();
      measurePath(s);
      break;
    default:  // shakes
      // -1 makes the first write draw a new first stroke, and nothing has been added to the node
      // yet.
      s.shakeSegment = -1;
      s.shakeApplied = {};
      break;
  }
  return true;
}

bool Tweens::write(uint32_t i, float eased) {
  // Like `capture`, returns false once it has ended the tween.
  TweenSlot& s = *slots_[i];
  if (s.kind == TweenKind::Call) return true;
  if (s.kind == TweenKind::Float || s.kind == TweenKind::Vec2 || s.kind == TweenKind::Color) {
    // A setter that throws would throw every frame: it ends its tween.
    try {
      s.set(lerp(s.from, s.to, eased));
      return true;
    } catch (const std::exception& e) {
      fault(i, "tween setter", e.what());
    } catch (...) {
      fault(i, "tween setter", "unknown exception");
    }
    end(i);
    return false;
  }
  Node* n = s.node.get();
  if (!n) {
    end(i);
    return false;
  }
  TweenValue v = lerp(s.from, s.to, eased);
  switch (s.kind) {
    case TweenKind::Position:
      n->setPosition(vec2(v));
      break;
    case TweenKind::LocalPosition:
      n->setLocalPosition(vec2(v));
      break;
    case TweenKind::Rotation:
      n->setRotation(v[0]);
      break;
    case TweenKind::LocalRotation:
      n->setLocalRotation(v[0]);
      break;
    case TweenKind::Scale:
      n->setLocalScale(vec2(v));
      break;
    case TweenKind::Path: {
      Vec2 tangent;
      // A path stops at its ends when the easing leaves 0 to 1.
      Vec2 p = pathAt(s, std::clamp(eased, 0.0f, 1.0f), &tangent);
      // A tangent of nearly no length has no usable direction, so the node keeps its rotation.
      if (s.orient && tangent.lengthSquared() > 1e-12f) {
        // If the path heads towards 90 degrees and the leading axis is at 180, the node turns to
        // -90, which points that axis along the path.
        n->setPositionAndRotation(p, angleOf(tangent) - s.forwardDegrees);
      } else {
        n->setPosition(p);
      }
      break;
    }
    default: {  // shakes
      Vec2 offset = shakeOffset(s, random_, std::clamp(eased, 0.0f, 1.0f));
      // Adds just the change since the last write: going from offset 3 to 5 adds 2. What other
      // moves did to the node in between is kept, and once the offset is back at zero the changes
      // sum to nothing.
      Vec2 delta = offset - s.shakeApplied;
      s.shakeApplied = offset;
      if (s.kind == TweenKind::ShakePosition) n->setLocalPosition(n->localPosition() + delta);
      if (s.kind == TweenKind::ShakeRotation) n->setLocalRotation(n->localRotation() + delta.x);
      if (s.kind == TweenKind::ShakeScale) n->setLocalScale(n->localScale() + delta);
      break;
    }
  }
  return true;
}

// Reads the start values or the measured path, so it is meaningful only after `capture`.
float Tweens::measure(const TweenSlot& s) const {
  switch (s.kind) {
    case TweenKind::Float:
    case TweenKind::Rotation:
    case TweenKind::LocalRotation:
      return std::abs(s.to[0] - s.from[0]);
    case TweenKind::Vec2:
    case TweenKind::Position:
    case TweenKind::LocalPosition:
    case TweenKind::Scale:
      return distance(vec2(s.from), vec2(s.to));
    case TweenKind::Color: {
      float sum = 0;
      // Alpha counts as much as the other three channels.
      for (int k = 0; k < 4; ++k) sum += (s.to[k] - s.from[k]) * (s.to[k] - s.from[k]);
      return std::sqrt(sum);
    }
    case TweenKind::Path:
      return s.lengths.empty() ? 0.0f : s.lengths.back();
    default:
      // Negative to differ from 0, which is a true distance for a tween already at its goal.
      return -1;  // nothing that has a distance
  }
}

void Tweens::increment(uint32_t i) {
  TweenSlot& s = *slots_[i];
  if (s.kind == TweenKind::Path) {
    // Moves the whole path so that it begins where it ended: one from (0, 0) to (5, 2) next runs
    // to (10, 4). The shape is unchanged, so the measured lengths still hold.
    Vec2 shift = s.points.back() - s.points.front();
    for (auto& p : s.points) p += shift;
    return;
  }
  for (int k = 0; k < 4; ++k) {
    // Taken before `from` is overwritten: 0 to 3 becomes 3 to 6, then 6 to 9. Kinds that leave
    // both at zero are unaffected.
    float change = s.to[k] - s.from[k];
    s.from[k] = s.to[k];
    s.to[k] += change;
  }
}

}  // namespace engine
