/*
 * Works out how long an animation state lasts and what value a track has at a given moment,
 * relying on keys sorted by time.
 */
#include "engine/effects/animation_clip.h"

#include <algorithm>

namespace engine {

float AnimatorState::duration() const {
  if (length > 0) return length;
  float end = 0;
  for (auto& t : tracks)
    if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
  for (auto& e : events) end = std::max(end, e.time);
  return end;
}

namespace {

float smooth(float f) { return f * f * (3 - 2 * f); }

bool holds(const AnimationTrack& t) {
  return t.interpolation == KeyInterpolation::Step || t.property == AnimatedProperty::Sprite ||
         t.property == AnimatedProperty::Active;
}

// Keeps a pointer to the key, so the sample must not outlive the track's keys.
SampledValue valueOf(const AnimationKey& k) { return {k.vector, k.number, k.color, &k, k.active}; }

}  // namespace

SampledValue sampleTrack(const AnimationTrack& track, float time) {
  const auto& keys = track.keys;
  if (keys.empty()) return {};
  // The last key at or before `time`.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const AnimationKey& k) { return t < k.time; });
  if (after == keys.begin()) return valueOf(keys.front());
  const AnimationKey& a = *(after - 1);
  if (after == keys.end() || holds(track)) return valueOf(a);
  const AnimationKey& b = *after;
  // Keys [0, 0.8] and [0.25, 1] at time 0.1 give f = 0.4 and a value of 0.88; Smooth turns that f
  // into 0.352.
  float f = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1;
  if (track.interpolation == KeyInterpolation::Smooth) f = smooth(f);
  // Starting from the earlier key carries over its sprite key and active flag, which are not
  // blended.
  SampledValue v = valueOf(a);
  v.vector = lerp(a.vector, b.vector, f);
  v.number = lerp(a.number, b.number, f);
  v.color = lerp(a.color, b.color, f);
  return v;
}

}  // namespace engine
