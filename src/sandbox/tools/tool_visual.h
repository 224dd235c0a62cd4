#pragma once
// What the visual of every connection tool keeps and does alike: the tool's joint on the first end, the
// two ends (or one and a world point), the rest length; whether the link still stands; its saved strings
// and their restore; and leaving the sandbox once the link is gone.
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

class ToolVisual : public engine::Component, public IToolConnect, public ISaveLoadObject {
  TB_COMPONENT(ToolVisual, engine::Component)
 public:
  engine::Ref<engine::Joint> jointConnect;
  engine::Ref<engine::Node> trPoint1, trPoint2;  // trPoint2 null when tied to a world point
  engine::Vec2 fixedPosConnect;
  /// The rest length: the anchors' distance when joined, or the saved one after a restore. A weapon that
  /// makes its own rope may change it at any time.
  float defLengthRope = 0;

  /// Both ends and the joint are there (a link tied to a world point has no second end to lose).
  bool IsLinkAlive() const;
  /// The anchors in world space (the world point for the second when tied to one).
  virtual engine::Vec2 FirstAnchorWorld() const = 0;
  virtual engine::Vec2 SecondAnchorWorld() const = 0;

 protected:
  /// Takes the joint and its first end, and the second end or, with none, the world point.
  void tie(engine::Joint& joint, engine::Node& first, engine::Node* second, engine::Vec2 fixedPos);
  bool tiedToPoint() const { return tiedToPoint_; }
  /// Destroys the joint unless it is going already, and forgets it and the ends.
  void untie();
  /// The link's first eight strings with these anchors; nothing when the link is gone.
  std::optional<std::vector<ParaValue>> savedLink(engine::Vec2 anchor, engine::Vec2 connectedAnchor) const;
  /// Re-joins the saved ends with the first eight strings and the tool's joint; false when it cannot, and
  /// the visual is gone.
  bool restoreLink(PyxenFramework::ParasReader& in, ObjectID idTool);
  /// Gives the joint the saved rest length that follows; without a readable one it keeps its own.
  void restoreRestLength(PyxenFramework::ParasReader& in);
  /// The link is gone: a snap when its joint gave way, and out of the sandbox.
  void leave();

 private:
  bool tiedToPoint_ = false;
};

}  // namespace Bramwick
