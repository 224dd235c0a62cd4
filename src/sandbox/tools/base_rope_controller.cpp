#include "sandbox/tools/base_rope_controller.h"

#include <utility>

#include "engine/graphics/sorting_layers.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"
#include "sandbox/tools/tool_links.h"

namespace Bramwick {

using engine::Vec2;

namespace {
/// A point of the cubic curve from a to d with handles b and c.
Vec2 cubicPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  float s = 1 - t;
  return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}
}  // namespace

void BaseRopeController::OnCreate() {
  ropeLine = node().get<engine::LineRenderer>();
  if (!ropeLine) ropeLine = &node().add<engine::LineRenderer>();
  ropeLine->useWorldSpace = true;
  ropeLine->sortingLayer = engine::SortingLayer::named(PyxenFramework::SortingLayerConfig::Layer_Effect);
  ropeLine->sortingOrder = kSortingOrder;
  ropeLine->points.reserve(kCurvePoints);
}

void BaseRopeController::OnDisable() {
  scene().routines().stop(corouUpdateRope);
  corouUpdateRope = 0;
  untie();
  if (ropeLine) ropeLine->points.clear();
}

void BaseRopeController::MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1,
                                        engine::Node& trTarget2, Vec2 anchorPos, Vec2 connectAnchorPos) {
  tie(jointConnected, trTarget1, &trTarget2, {});
  anchorPosCache = anchorPos;
  connectAnchorPosCache = connectAnchorPos;
  startAt(distance(FirstAnchorWorld(), SecondAnchorWorld()));
}

void BaseRopeController::MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1, Vec2 fixedPos,
                                        Vec2 anchorPos) {
  tie(jointConnected, trTarget1, nullptr, fixedPos);
  anchorPosCache = anchorPos;
  connectAnchorPosCache = fixedPos;
  startAt(distance(FirstAnchorWorld(), SecondAnchorWorld()));
}

Vec2 BaseRopeController::FirstAnchorWorld() const {
  return trPoint1 ? trPoint1->transformPoint(anchorPosCache) : Vec2{};
}

Vec2 BaseRopeController::SecondAnchorWorld() const {
  if (tiedToPoint()) return fixedPosConnect;
  return trPoint2 ? trPoint2->transformPoint(connectAnchorPosCache) : Vec2{};
}

void BaseRopeController::startAt(float length) {
  // The joint's rest length is the visual's from the start: an elastic switches its spring off while
  // slack, before the spring could measure a length of its own.
  defLengthRope = length;
  ToolLinks::FixRestLength(*jointConnect, length);
  scene().routines().stop(corouUpdateRope);
  corouUpdateRope = scene().routines().start(this, ieUpdateRope());
}

engine::Routine BaseRopeController::ieUpdateRope() {
  for (;;) {
    if (!IsLinkAlive()) {
      corouUpdateRope = 0;
      leave();
      co_return;
    }
    redraw();
    co_await engine::FixedStep();
  }
}

void BaseRopeController::redraw() {
  Vec2 a = FirstAnchorWorld(), b = SecondAnchorWorld();
  float d = distance(a, b);
  if (defLengthRope > 0 && d <= defLengthRope) {
    InsideInitDistance();
    float slack = (defLengthRope - d) / defLengthRope;
    drawCurve(a, b, kHandleDrop * defLengthRope * curveDeltaLength.evaluate(slack));
  } else {
    OutOfInitDistance();
    drawCurve(a, b, 0);
  }
}

void BaseRopeController::drawCurve(Vec2 a, Vec2 b, float drop) {
  // Drawn from left to right whichever end is which, so that the fibres' lit side faces up.
  if (b.x < a.x) std::swap(a, b);
  Vec2 handleA = a + (b - a) * kHandleReach - Vec2{0, drop};
  Vec2 handleB = b + (a - b) * kHandleReach - Vec2{0, drop};
  std::vector<Vec2>& points = ropeLine->points;
  points.clear();
  for (int i = 0; i < kCurvePoints; ++i)
    points.push_back(cubicPoint(a, handleA, handleB, b, static_cast<float>(i) / (kCurvePoints - 1)));
}

std::optional<std::vector<ParaValue>> BaseRopeController::GetParasObject() {
  std::optional<std::vector<ParaValue>> out = savedLink(anchorPosCache, connectAnchorPosCache);
  if (out) out->emplace_back(defLengthRope);
  return out;
}

void BaseRopeController::SetParasObject(const std::vector<std::string>& paras,
                                        const PyxenFramework::ModelObjectData*) {
  PyxenFramework::ParasReader in(paras);
  if (!restoreLink(in, idTool)) return;
  // The saved rest length, not the distance the ends happen to have now; without one the rope keeps
  // the distance it was joined at.
  restoreRestLength(in);
}

}  // namespace Bramwick
