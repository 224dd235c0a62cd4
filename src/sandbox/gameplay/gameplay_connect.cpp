// Joining two objects, or an object and a point of the world, with one of the six connection tools: the
// tool's joint goes on the first object, its visual between the two anchors.
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/managers/audio_mgr.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/pool/simple_pool.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/tools/tool_links.h"
#include "sandbox/tools/tool_visual.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::GameMgr;

namespace {

constexpr float kSpringDamping = 1, kSpringFrequency = 1;  // hertz
constexpr float kElasticDamping = 1, kElasticFrequency = 1.5f;

enum class ToolJoint { None, Rope, Rod, Spring, Elastic };

ToolJoint jointOf(ObjectID tool) {
  switch (tool) {
    case ObjectID::Rope:
      return ToolJoint::Rope;
    case ObjectID::WoodLath:
    case ObjectID::SteelBar:
    case ObjectID::InvisibleSteelLath:
      return ToolJoint::Rod;
    case ObjectID::Spring:
      return ToolJoint::Spring;
    case ObjectID::Elastic:
      return ToolJoint::Elastic;
    default:
      return ToolJoint::None;
  }
}

/// The tool's joint on the first end, anchored at `anchor` (local to it), with its break limits; null
/// when the id is not a tool or the end has no body.
engine::Joint* addToolJoint(ObjectID tool, engine::Node& first, Vec2 anchor) {
  ToolJoint kind = jointOf(tool);
  if (kind == ToolJoint::None) return nullptr;
  if (!first.get<engine::Rigidbody>()) {
    engine::logWarning("{}: a {} needs a body to tie", first.name(), engine::enumName(tool));
    return nullptr;
  }
  engine::Joint* joint = nullptr;
  switch (kind) {
    case ToolJoint::Rope: {
      auto& rope = first.add<engine::DistanceJoint>();
      rope.maxDistanceOnly = true;
      joint = &rope;
      break;
    }
    case ToolJoint::Rod:
      joint = &first.add<engine::DistanceJoint>();
      break;
    case ToolJoint::Spring:
    case ToolJoint::Elastic: {
      auto& spring = first.add<engine::SpringJoint>();
      bool elastic = kind == ToolJoint::Elastic;
      spring.dampingRatio = elastic ? kElasticDamping : kSpringDamping;
      spring.frequency = elastic ? kElasticFrequency : kSpringFrequency;
      joint = &spring;
      break;
    }
    case ToolJoint::None:
      break;
  }
  joint->enableCollision = true;
  joint->autoConfigureConnectedAnchor = false;
  joint->anchor = anchor;
  const PyxenFramework::DataItem& row = GameMgr::Instance().gameDataMgr->GetDataItem(tool);
  joint->breakForce = ToolLinks::BreakLimit(row.para1);
  if (kind == ToolJoint::Rod) joint->breakTorque = ToolLinks::BreakLimit(row.para2);
  return joint;
}

/// Ties the joint to the second end's body (or to a world point when there is none) and starts the
/// visual. False, with the joint taken away again, when the visual cannot show a tool.
bool joinVisual(engine::Node& visual, engine::Joint& joint, engine::Node& first, engine::Node* target,
                Vec2 connectedAnchor, Vec2 fixedPoint) {
  auto* tool = visual.get<IToolConnect>();
  if (!tool) {
    engine::logWarning("{} is not the visual of a tool", visual.name());
    joint.destroy();
    return false;
  }
  engine::Rigidbody* targetBody = target ? target->get<engine::Rigidbody>() : nullptr;
  if (target && !targetBody) {
    // A second end without a body of its own holds the rope where it was tied.
    fixedPoint = target->transformPoint(connectedAnchor);
    target = nullptr;
  }
  if (target) {
    if (auto* object = target->get<IGeneralObject>()) object->HideHighLight();
    joint.connectedBody = targetBody;
    joint.connectedAnchor = connectedAnchor;
    tool->MakeConnection(joint, first, *target, joint.anchor, connectedAnchor);
  } else {
    joint.connectedBody = nullptr;
    joint.connectedAnchor = fixedPoint;
    tool->MakeConnection(joint, first, fixedPoint, joint.anchor);
  }
  return true;
}

/// The template of the visual the player's tool makes. The invisible rod takes its own, which draws
/// nothing, rather than the steel bar's.
const engine::Template* visualTemplate(ObjectID tool) {
  using PyxenFramework::PrefabName;
  auto& prefabs = *GameMgr::Instance().prefabMgr;
  switch (tool) {
    case ObjectID::Rope:
      return prefabs.GetPrefab(PrefabName::Rope);
    case ObjectID::WoodLath:
      return prefabs.GetPrefab(PrefabName::WoodLath);
    case ObjectID::SteelBar:
      return prefabs.GetPrefab(PrefabName::SteelBar);
    case ObjectID::InvisibleSteelLath:
      return prefabs.GetPrefab(ObjectID::InvisibleSteelLath);
    case ObjectID::Spring:
      return prefabs.GetPrefab(PrefabName::SpringSpiral);
    case ObjectID::Elastic:
      return prefabs.GetPrefab(PrefabName::Elastic);
    default:
      return nullptr;
  }
}

bool sameBody(const engine::RaycastHit& a, const engine::RaycastHit& b) {
  if (!a.collider || !b.collider) return false;
  if (a.collider.get() == b.collider.get()) return true;
  return a.rigidbody && a.rigidbody.get() == b.rigidbody.get();
}

}  // namespace

void GameplayMgr::MakeConnection2Object(const engine::RaycastHit& hitResult,
                                        const engine::RaycastHit& hitTargetConnect, Vec2 worldTouchPos) {
  engine::Node* first = hitResult.node();
  if (!hitResult || !first || sameBody(hitResult, hitTargetConnect)) return;
  if (jointOf(itemSelected) == ToolJoint::None) return;
  if (distance(worldTouchPos, hitResult.point) <= PyxenFramework::GameConfig::MinDistanceConnectTool)
    return;  // too short to tie
  const engine::Template* prefab = visualTemplate(itemSelected);
  if (!prefab) return;

  engine::Joint* joint = addToolJoint(itemSelected, *first, first->inverseTransformPoint(hitResult.point));
  if (!joint) return;
  engine::Node* target = hitTargetConnect ? hitTargetConnect.node() : nullptr;
  Vec2 connectedAnchor = target ? target->inverseTransformPoint(hitTargetConnect.point) : worldTouchPos;
  engine::Node& visual = PyxenFramework::SimplePool::Spawn(*prefab, {0, 0}, 0);
  if (!joinVisual(visual, *joint, *first, target, connectedAnchor, worldTouchPos)) {
    PyxenFramework::SimplePool::Despawn(&visual);
    return;
  }
  AddObjectToList(visual, itemSelected);
  if (auto& sounds = GameMgr::Instance().audioMgr)
    sounds->PlaySound(PyxenFramework::SoundID::ToolConnect, false);
}

void GameplayMgr::MakeConnection2Object(ObjectID idTool, engine::Node& toolObject, engine::Node& trRoot,
                                        engine::Node* trTarget, Vec2 anchorPos, Vec2 connectAnchorPos,
                                        Vec2 fixedPosConnect) {
  engine::Joint* joint = addToolJoint(idTool, trRoot, anchorPos);
  if (!joint) return;
  joinVisual(toolObject, *joint, trRoot, trTarget, connectAnchorPos, fixedPosConnect);
}

void GameplayMgr::RemoveDeadLinks() {
  for (const ObjectRegistry::Entry& entry : allObjects.existing()) {
    engine::Node& visual = *entry.object;
    auto* link = visual.get<ToolVisual>();
    if (link && !link->IsLinkAlive()) {
      RemoveObjectToList(visual);
      PyxenFramework::SimplePool::Despawn(&visual);
    }
  }
}

}  // namespace Bramwick
