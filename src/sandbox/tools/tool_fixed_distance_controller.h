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
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

class ToolFixedDistanceController : public engine::Component, public IToolConnect, public ISaveLoadObject {
  TB_COMPONENT(ToolFixedDistanceController, engine::Component)
 public:
  /// The weld's limits sit this far below the rod's own (newtons, newton metres), so that the rod's
  /// stiffness gives way just before the rod.
  static constexpr float kWeldMargin = 5;
  /// The child that draws the rod, and those drawn over its two ends.
  static constexpr const char* kSpriteChild = "sprite";
  static constexpr const char* kEndChildren[] = {"end1", "end2"};

  engine::Ref<engine::Joint> jointConnect;
  engine::Ref<engine::FixedJoint> fixedJointConnect;
  engine::Vec2 fixedPosConnect;
  engine::Ref<engine::Node> trPoint1, trPoint2;
  ObjectID idTool = ObjectID::WoodLath;
  /// No weld: the ends turn freely about the anchors.
  bool isAllowTargetRotate = false;
  /// The anchors' distance when joined (saved by the spring only).
  float defLengthRope = 0;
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

  bool IsLinkAlive() const;
  /// Whether the tool is drawn at all: the invisible rod has no drawing.
  bool IsDrawn() const { return sprite_.alive(); }
  engine::Vec2 FirstAnchorWorld() const;
  engine::Vec2 SecondAnchorWorld() const;

 protected:
  /// Re-joins the saved ends with the first eight strings; false when it cannot, and the visual is gone.
  bool restoreLink(PyxenFramework::ParasReader& in);

 private:
  void start(float length);
  void weld(engine::Node& second);
  engine::Routine ieUpdateTool();
  /// Spans the drawing from the first anchor to the second.
  void follow();
  void forget();

  engine::Ref<engine::SpriteRenderer> sprite_;
  std::vector<engine::Ref<engine::Node>> ends_;
  bool tiedToPoint_ = false;
};

}  // namespace Bramwick
