#pragma once
// The visual of a rod (wood lath, steel bar, the invisible rod) and, through SpringSpiral, of a spring:
// a tiled drawing that spans the two anchors, placed again every rendered frame. A rod also welds its ends
// together so that they keep their angle until the weld gives way. The visual leaves the sandbox by itself
// once its joint breaks or an end is gone.
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/routine.h"
#include "engine/physics/joints.h"
#include "sandbox/tools/tool_visual.h"

namespace Bramwick {

class ToolFixedDistanceController : public ToolVisual {
  TB_COMPONENT(ToolFixedDistanceController, ToolVisual)
 public:
  /// The weld's limits sit this far below the rod's own (newtons, newton metres), so that the rod's
  /// stiffness gives way just before the rod.
  static constexpr float kWeldMargin = 5;
  /// The child that draws the rod, and those drawn over its two ends.
  static constexpr const char* kSpriteChild = "sprite";
  static constexpr const char* kEndChildren[] = {"end1", "end2"};

  engine::Ref<engine::FixedJoint> fixedJointConnect;
  ObjectID idTool = ObjectID::WoodLath;
  /// No weld: the ends turn freely about the anchors.
  bool isAllowTargetRotate = false;
  engine::RoutineId corouUpdateTool = 0;
  TB_FIELDS(idTool, isAllowTargetRotate)

  void OnCreate() override;
  /// The subclass's own setup, once.
  virtual void OnCreateTool() {}
  void OnDisable() override;

  void MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1, engine::Node& trTarget2,
                      engine::Vec2 anchorPos, engine::Vec2 connectAnchorPos) override;
  void MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1, engine::Vec2 fixedPos,
                      engine::Vec2 anchorPos) override;
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

  /// Whether the tool is drawn at all: the invisible rod has no drawing.
  bool IsDrawn() const { return sprite_.alive(); }
  engine::Vec2 FirstAnchorWorld() const override;
  engine::Vec2 SecondAnchorWorld() const override;

 private:
  void start(float length);
  void weld(engine::Node& second);
  engine::Routine ieUpdateTool();
  /// Spans the drawing from the first anchor to the second.
  void follow();

  engine::Ref<engine::SpriteRenderer> sprite_;
  std::vector<engine::Ref<engine::Node>> ends_;
};

}  // namespace Bramwick
