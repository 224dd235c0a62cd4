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
  if (jointConnect && !jointConnect->destroying()) jointConnect->destroy();
  forget();
}

void BaseRopeController::forget() {
  jointConnect = nullptr;
  trPoint1 = nullptr;
  trPoint2 = nullptr;
  if (ropeLine) ropeLine->points.clear();
}

void BaseRopeController::MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1,
                                        engine::Node& trTarget2, Vec2 anchorPos, Vec2 connectAnchorPos) {
  jointConnect = &jointConnected;
  trPoint1 = &trTarget1;
  trPoint2 = &trTarget2;
  tiedToPoint_ = false;
  anchorPosCache = anchorPos;
  connectAnchorPosCache = connectAnchorPos;
  startAt(distance(FirstAnchorWorld(), SecondAnchorWorld()));
}

void BaseRopeController::MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1, Vec2 fixedPos,
                                        Vec2 anchorPos) {
  jointConnect = &jointConnected;
  trPoint1 = &trTarget1;
  trPoint2 = nullptr;
  tiedToPoint_ = true;
  anchorPosCache = anchorPos;
  connectAnchorPosCache = fixedPos;
  fixedPosConnect = fixedPos;
  startAt(distance(FirstAnchorWorld(), SecondAnchorWorld()));
}

bool BaseRopeController::IsLinkAlive() const {
  if (ToolLinks::IsGone(trPoint1) || ToolLinks::IsGone(jointConnect)) return false;
  // A rope tied to a world point has no second end to lose.
  return tiedToPoint_ || !ToolLinks::IsGone(trPoint2);
}

Vec2 BaseRopeController::FirstAnchorWorld() const {
  return trPoint1 ? trPoint1->transformPoint(anchorPosCache) : Vec2{};
}

Vec2 BaseRopeController::SecondAnchorWorld() const {
  if (tiedToPoint_) return fixedPosConnect;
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
      bool snapped = !ToolLinks::IsGone(trPoint1) && ToolLinks::IsGone(jointConnect);
      if (snapped) ToolLinks::PlaySnap();
      corouUpdateRope = 0;
      ToolLinks::RemoveVisual(node());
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
  if (!IsLinkAlive()) return std::nullopt;
  ToolLinks::SavedLink link{ToolLinks::SavedEndName(*trPoint1),
                            tiedToPoint_ ? std::string() : ToolLinks::SavedEndName(*trPoint2), anchorPosCache,
                            connectAnchorPosCache, fixedPosConnect};
  std::vector<ParaValue> out;
  ToolLinks::AppendSavedLink(link, out);
  out.emplace_back(defLengthRope);
  return out;
}

void BaseRopeController::SetParasObject(const std::vector<std::string>& paras,
                                        const PyxenFramework::ModelObjectData*) {
  PyxenFramework::ParasReader in(paras);
  std::optional<ToolLinks::SavedLink> link = ToolLinks::ReadSavedLink(in, node());
  if (!link || !ToolLinks::RejoinSavedLink(*link, idTool, node()) || !IsLinkAlive()) {
    ToolLinks::RemoveVisual(node());
    return;
  }
  // The saved rest length, not the distance the ends happen to have now; without one the rope keeps
  // the distance it was joined at.
  float length = 0;
  if (in.read(length) && length > 0) {
    defLengthRope = length;
    ToolLinks::SetRestLength(*jointConnect, length);
  }
}

}  // namespace Bramwick
