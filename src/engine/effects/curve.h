#pragma once
// Values over a normalised time (a particle's life, the length of a trail) as key lists, and the ranges
// that a particle's start values are picked from. In templates:
//   sizeOverLifetime: [[0, 1], [1, 0]]           a curve; a plain number is a constant
//   colorOverLifetime: [[0, "#ffffff"], [1, "#ff000000"]]   a gradient; a plain colour is a constant
//   startSpeed: [1, 3]                            a range; a plain number is a constant
//   startColor: ["#ffcc00", "#ff6600"]            a range of colours; a plain colour is a constant
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/reflect.h"

namespace engine {

/// A number over t in [0, 1]: linear between keys sorted by time, flat beyond the first and last.
/// Without keys it is 1, so that an unset curve leaves what it scales as it is.
struct Curve {
  struct Key {
    float time = 0;
    float value = 1;
  };
  std::vector<Key> keys;

  static Curve constant(float v) { return {{{0, v}}}; }
  static Curve line(float from, float to) { return {{{0, from}, {1, to}}}; }
  float evaluate(float t) const;
};

/// A colour over t in [0, 1], like Curve; white without keys.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };
  std::vector<Key> keys;

  static Gradient constant(Color c) { return {{{0, c}}}; }
  static Gradient line(Color from, Color to) { return {{{0, from}, {1, to}}}; }
  Color evaluate(float t) const;
};

/// A start value: a constant, or uniform between min and max. A constant draws no random number.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT(google-explicit-constructor)
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float pick(Random& r) const { return min == max ? min : r.range(min, max); }
  constexpr bool operator==(const FloatRange&) const = default;
};

/// A start colour: a constant, or a uniform blend between two.
struct ColorRange {
  Color min, max;
  constexpr ColorRange() = default;
  constexpr ColorRange(Color c) : min(c), max(c) {}  // NOLINT(google-explicit-constructor)
  constexpr ColorRange(Color a, Color b) : min(a), max(b) {}
  Color pick(Random& r) const { return min == max ? min : lerp(min, max, r.value()); }
};

// ---- template readers

template <>
struct FieldCodec<Curve> {
  static void read(const nlohmann::json& v, Curve& out, FieldContext& ctx);
};
template <>
struct FieldCodec<Gradient> {
  static void read(const nlohmann::json& v, Gradient& out, FieldContext& ctx);
};
template <>
struct FieldCodec<FloatRange> {
  static void read(const nlohmann::json& v, FloatRange& out, FieldContext& ctx);
};
template <>
struct FieldCodec<ColorRange> {
  static void read(const nlohmann::json& v, ColorRange& out, FieldContext& ctx);
};

}  // namespace engine
