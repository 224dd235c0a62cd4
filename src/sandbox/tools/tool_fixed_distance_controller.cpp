/*
 * Ties a drawing to a joint, welds the two bodies where rotation is not allowed, then runs a
 * routine that checks the link and stretches the node between the anchors each frame. The anchors
 * are read from the joint itself, so both it and the end nodes must be tied before anything is
 * measured. The weld is owned here and goes with the link or when the visual is disabled.
 */
#include "sandbox/tools/tool_fixed_distance_controller.h"

#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "sandbox/tools/tool_links.h"

namespace Bramwick {

using engine::Vec2;

namespace {
/// Below this the drawing is not spanned: a rod of no length has no direction.
constexpr float kShortestSpan = 1e-4f;
}  // namespace

void ToolFixedDistanceController::OnCreate() {
  // Without this child sprite_ stays null, and the routine watches the link without placing
  // anything.
  if (engine::Node* child = node().find(kSpriteChild)) sprite_ = child->get<engine::SpriteRenderer>();
  for (const char* name : kEndChildren)
    if (engine::Node* end = node().find(name)) ends_.emplace_back(end);
  OnCreateTool();
}

void ToolFixedDistanceController::OnDisable() {
  scene().routines().stop(corouUpdateTool);
  corouUpdateTool = 0;
  if (fixedJointConnect && !fixedJointConnect->destroying()) fixedJointConnect->destroy();
  fixedJointConnect = nullptr;
  untie();
}

void ToolFixedDistanceController::MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1,
                                                 engine::Node& trTarget2, Vec2, Vec2) {
  tie(jointConnected, trTarget1, &trTarget2, {});
  fixedJointConnect = nullptr;
  if (!isAllowTargetRotate) weld(trTarget2);
  start(distance(FirstAnchorWorld(), SecondAnchorWorld()));
}

// A fixed point has no second body, so there is no weld here even when isAllowTargetRotate is
// false.
void ToolFixedDistanceController::MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1,
                                                 Vec2 fixedPos, Vec2) {
  tie(jointConnected, trTarget1, nullptr, fixedPos);
  fixedJointConnect = nullptr;
  start(distance(FirstAnchorWorld(), SecondAnchorWorld()));
}

void ToolFixedDistanceController::weld(engine::Node& second) {
  auto* firstBody = trPoint1->get<engine::Rigidbody>();
  if (!firstBody || !second.get<engine::Rigidbody>()) return;
  auto& fixed = second.add<engine::FixedJoint>();
  fixed.connectedBody = firstBody;
  // The weld sits on the second node, so its own anchor is the rod's connected anchor, which is in
  // that node's coordinates.
  fixed.anchor = jointConnect->connectedAnchor;
  fixed.enableCollision = true;
  // A rod that breaks at 200 gets a weld that breaks at 195.
  fixed.breakForce = jointConnect->breakForce - kWeldMargin;
  fixed.breakTorque = jointConnect->breakTorque - kWeldMargin;
  fixedJointConnect = &fixed;
}

void ToolFixedDistanceController::start(float length) {
  defLengthRope = length;
  if (sprite_ && length > kShortestSpan) {
    // The child's scale cancels the node's at rest length. With length 2 the size is 2 and the
    // child's scale 0.5; at a span of 3 the node's scale is 3, so the drawing is 2 * 0.5 * 3 = 3
    // long.
    sprite_->size = {length, sprite_->size.y};
    engine::Node& child = sprite_->node();
    child.setLocalScale({1 / length, child.localScale().y});
  }
  scene().routines().stop(corouUpdateTool);
  corouUpdateTool = scene().routines().start(this, ieUpdateTool());
}

Vec2 ToolFixedDistanceController::FirstAnchorWorld() const {
  return trPoint1 && jointConnect ? trPoint1->transformPoint(jointConnect->anchor) : Vec2{};
}

Vec2 ToolFixedDistanceController::SecondAnchorWorld() const {
  if (tiedToPoint()) return fixedPosConnect;
  return trPoint2 && jointConnect ? trPoint2->transformPoint(jointConnect->connectedAnchor) : Vec2{};
}

engine::Routine ToolFixedDistanceController::ieUpdateTool() {
  for (;;) {
    if (!IsLinkAlive()) {
      // Otherwise the weld would go on holding the two bodies together after the rod is gone.
      if (fixedJointConnect && !fixedJointConnect->destroying()) fixedJointConnect->destroy();
      // Cleared before leaving, because OnDisable stops whichever routine id is still held and
      // this one is still running.
      corouUpdateTool = 0;
      leave();
      co_return;
    }
    follow();
    co_await engine::NextFrame();
  }
}

void ToolFixedDistanceController::follow() {
  if (!IsDrawn()) return;  // the invisible rod only watches its ends
  Vec2 a = FirstAnchorWorld(), b = SecondAnchorWorld();
  float span = distance(a, b);
  // Keeps the last placement, and keeps 1 / span below finite.
  if (span < kShortestSpan) return;
  node().setPosition(a);
  node().setLocalScale({span, node().localScale().y});
  PyxenFramework::TransformExtension::LookAtPivotX(node(), b);
  // Undoes the node's stretch so the end pieces keep their width: at a span of 4 each gets 0.25.
  for (const engine::Ref<engine::Node>& end : ends_)
    if (end) end->setLocalScale({1 / span, end->localScale().y});
}

std::optional<std::vector<ParaValue>> ToolFixedDistanceController::GetParasObject() {
  // Also guards the joint read on the next line.
  if (!IsLinkAlive()) return std::nullopt;
  return savedLink(jointConnect->anchor, jointConnect->connectedAnchor);
}

void ToolFixedDistanceController::SetParasObject(const std::vector<std::string>& paras,
                                                 const PyxenFramework::ModelObjectData*) {
  PyxenFramework::ParasReader in(paras);
  restoreLink(in, idTool);
}

}  // namespace Bramwick
