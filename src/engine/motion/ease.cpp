/*
 * Turns a tween's progress into an eased share through one switch. Most Out curves mirror their In
 * curve as 1 - in(1 - t), and several in-out curves are joined from two halves by inOut().
 * Progress is not clamped here, so the caller keeps it in range.
 */
#include "engine/motion/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;
constexpr float kBounceScale = 7.5625f;
constexpr float kBounceSpan = 2.75f;

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that neighbours
// meet at 1. At t = 2 / 2.75 the second gives 0.25 + 0.75 = 1, and at t = 1 the last gives
// 0.015625 + 0.984375 = 1.
float outBounce(float t) {
  if (t < 1 / kBounceSpan) return kBounceScale * t * t;
  if (t < 2 / kBounceSpan) {
    t -= 1.5f / kBounceSpan;
    return kBounceScale * t * t + 0.75f;
  }
  if (t < 2.5f / kBounceSpan) {
    t -= 2.25f / kBounceSpan;
    return kBounceScale * t * t + 0.9375f;
  }
  t -= 2.625f / kBounceSpan;
  return kBounceScale * t * t + 0.984375f;
}

// In-out curves run the in curve over the first half and its mirror over the second.
template <class In>
float inOut(float t, In in) {
  // With quad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float applyEase(Ease ease, float t) {
  auto quad = [](float x) { return x * x; };
  auto cubic = [](float x) { return x * x * x; };
  auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  // The power alone would give about 0.001 at 0, so the start is set to exactly 0.
  auto expo = [](float x) { return x <= 0 ? 0.0f : std::exp2(10 * x - 10); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return quad(t);
    case Ease::OutQuad:
      return 1 - quad(1 - t);
    case Ease::InOutQuad:
      return inOut(t, quad);
    case Ease::InCubic:
      return cubic(t);
    case Ease::OutCubic:
      return 1 - cubic(1 - t);
    case Ease::InOutCubic:
      return inOut(t, cubic);
    case Ease::InSine:
      return sine(t);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InBack:
      // Dips below 0 before rising: about -0.088 at t = 0.5.
      return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack:
      return inOut(t, [](float x) { return x * x * ((kBackInOutOvershoot + 1) * x - kBackInOutOvershoot); });
    case Ease::InElastic:
      // The ends are pinned, since the formula gives about -0.0005 at 0.
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
    case Ease::InOutElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      if (t < 0.5f) return -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOutPeriod)) / 2;
      return std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOutPeriod) / 2 + 1;
    case Ease::InBounce:
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return inOut(t, [](float x) { return 1 - outBounce(1 - x); });
    case Ease::InExpo:
      return expo(t);
    case Ease::OutExpo:
      // Without the test the curve would stop at about 0.999.
      return t >= 1 ? 1.0f : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      return inOut(t, expo);
  }
  // Reached only by a value that is no enumerator, which then eases linearly.
  return t;
}

}  // namespace engine
