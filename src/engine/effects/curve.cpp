/*
 * Samples a curve or a gradient at a time by blending linearly between the two keys around it.
 * Both evaluate() methods share one template and differ in the member read and the result without
 * keys.
 */
#include "engine/effects/curve.h"

namespace engine {

namespace {

template <class Key, class Value, class Blend>
Value sampleKeys(const std::vector<Key>& keys, float t, Value none, Value Key::*value, Blend blend) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return keys.front().*value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    // Keys (0, 1) and (1, 0) give 0.75 at 0.25. Where two keys share a time, the first holds at
    // that time and the second takes over just after it.
    if (t > b.time) continue;
    const Key& a = keys[i - 1];
    float span = b.time - a.time;
    return span > 0 ? blend(a.*value, b.*value, (t - a.time) / span) : b.*value;
  }
  return keys.back().*value;
}

}  // namespace

float Curve::evaluate(float t) const {
  return sampleKeys(keys, t, 1.0f, &Key::value, [](float a, float b, float f) { return lerp(a, b, f); });
}

Color Gradient::evaluate(float t) const {
  return sampleKeys(keys, t, Color::white(), &Key::color,
                    [](const Color& a, const Color& b, float f) { return lerp(a, b, f); });
}

}  // namespace engine
