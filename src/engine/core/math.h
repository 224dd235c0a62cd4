#pragma once
// Small value types of the 2D world: one unit is a metre and 100 sprite pixels, y is up,
// angles are degrees and anticlockwise.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float lengthSquared() const { return x * x + y * y; }
  /// Unit vector, or zero for a vector shorter than 1e-5.
  Vec2 normalized() const {
    float l = length();
    return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
  }
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }
  static constexpr Vec2 right() { return {1, 0}; }
  static constexpr Vec2 up() { return {0, 1}; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
/// Whether each component of `a` and `b` differs by at most `tolerance`.
inline bool nearlyEqual(Vec2 a, Vec2 b, float tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
/// Rotates anticlockwise by degrees.
inline Vec2 rotate(Vec2 v, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
/// Direction of a vector in degrees, anticlockwise from +x.
inline float angleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }
inline Vec2 directionOf(float degrees) {
  return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
/// Shortest signed difference b - a between two angles in degrees, in (-180, 180].
inline float deltaAngle(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
inline float sign(float v) { return v < 0 ? -1.0f : 1.0f; }

/// A colour with components in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  /// From 0xRRGGBB or, with alpha, 0xRRGGBBAA written as rgba(0x..., true).
  static constexpr Color hex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
};
inline Color lerp(const Color& a, const Color& b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

/// An 8-bit colour, as pixels store it.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};
inline Color32 toColor32(const Color& c) {
  auto q = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}
constexpr Color toColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

/// An axis-aligned rectangle by its lower-left corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  constexpr bool overlaps(const Rect& o) const {
    return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
  }
  static constexpr Rect fromMinMax(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
};

/// The smallest rectangle around the points; there must be at least one.
inline Rect boundsOf(std::span<const Vec2> points) {
  Vec2 lo = points.front(), hi = points.front();
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::fromMinMax(lo, hi);
}
inline Rect boundsOf(std::initializer_list<Vec2> points) { return boundsOf({points.begin(), points.size()}); }

/// A 2D affine transform: p' = linear * p + translation, with the linear part as columns ex and ey.
struct Affine {
  Vec2 ex{1, 0}, ey{0, 1}, t{0, 0};

  /// Translation, rotation in degrees, then a signed scale: T * R * S.
  static Affine trs(Vec2 position, float degrees, Vec2 scl) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {{c * scl.x, s * scl.x}, {-s * scl.y, c * scl.y}, position};
  }
  constexpr Vec2 apply(Vec2 p) const { return ex * p.x + ey * p.y + t; }
  constexpr Vec2 applyVector(Vec2 v) const { return ex * v.x + ey * v.y; }
  constexpr float determinant() const { return cross(ex, ey); }
  constexpr Affine operator*(const Affine& o) const {
    return {applyVector(o.ex), applyVector(o.ey), apply(o.t)};
  }
  Affine inverse() const {
    float d = determinant();
    float id = d != 0 ? 1.0f / d : 0.0f;
    Affine r;
    r.ex = Vec2{ey.y, -ex.y} * id;
    r.ey = Vec2{-ey.x, ex.x} * id;
    r.t = -(r.ex * t.x + r.ey * t.y);
    return r;
  }
  /// Rotation in degrees, taken from the y axis so that a mirror shows as a negative x scale.
  float rotation() const { return std::atan2(-ey.x, ey.y) * kRadToDeg; }
  /// Signed scale that goes with rotation(): y is never negative, a mirror makes x negative.
  Vec2 scale() const {
    float r = rotation() * kDegToRad;
    Vec2 axisX{std::cos(r), std::sin(r)};
    return {dot(ex, axisX), ey.length()};
  }
};

}  // namespace engine
