#pragma once
// The visual of a rope (and, through ElasticController, of an elastic band): a line between the two ends
// of the tool's joint that sags while the ends are closer than the rope's length and runs straight while
// it is taut. Redrawn after every physics step; it leaves the sandbox by itself once its joint breaks or
// an end is gone.
#include <optional>
#include <string>
#include <vector>

#include "engine/effects/curve.h"
#include "engine/graphics/line_renderer.h"
#include "engine/motion/routine.h"
#include "sandbox/tools/tool_visual.h"

namespace Bramwick {

class BaseRopeController : public ToolVisual {
  TB_COMPONENT(BaseRopeController, ToolVisual)
 public:
  /// Points along the drawn curve, ends included.
  static constexpr int kCurvePoints = 25;
  /// The line's order among the effects: over the items it ties.
  static constexpr int kSortingOrder = 30;
  /// How far the curve's handles reach in from each end, as a part of the chord, and how far down they
  /// pull, as a part of the rope's length times the sag factor.
  static constexpr float kHandleReach = 0.25f;
  static constexpr float kHandleDrop = 0.75f;

  /// Sag factor over the slack (0 taut, 1 both ends together).
  engine::Curve curveDeltaLength;
  ObjectID idTool = ObjectID::Rope;
  TB_FIELDS(curveDeltaLength, idTool)

  engine::Ref<engine::LineRenderer> ropeLine;
  engine::RoutineId corouUpdateRope = 0;
  engine::Vec2 anchorPosCache, connectAnchorPosCache;

  void OnCreate() override;
  void OnDisable() override;

  void MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1, engine::Node& trTarget2,
                      engine::Vec2 anchorPos, engine::Vec2 connectAnchorPos) override;
  void MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1, engine::Vec2 fixedPos,
                      engine::Vec2 anchorPos) override;
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

  /// Called after every physics step: stretched beyond the rest length, or not.
  virtual void OutOfInitDistance() {}
  virtual void InsideInitDistance() {}

  engine::Vec2 FirstAnchorWorld() const override;
  engine::Vec2 SecondAnchorWorld() const override;

 private:
  void startAt(float length);
  engine::Routine ieUpdateRope();
  /// Draws the rope for the anchors' current places and calls the hooks.
  void redraw();
  void drawCurve(engine::Vec2 a, engine::Vec2 b, float drop);
};

}  // namespace Bramwick
