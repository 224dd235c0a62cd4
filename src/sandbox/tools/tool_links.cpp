/*
 * Writes links between two nodes, or a node and a world point, as strings for the map file, joins
 * them again on loading, and clears away the visuals of ended links. On saving, the names from
 * SavedEndName go out through AppendSavedLink; on loading, ReadSavedLink takes the same eight
 * values back and RejoinSavedLink turns the names into nodes again. Nothing is remembered between
 * calls: the managers are reached through the scene context of the node passed in.
 */
#include "sandbox/tools/tool_links.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/physics/joints.h"
#include "framework/catalogue/data_records.h"
#include "framework/pool/simple_pool.h"
#include "sandbox/game_context.h"
#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick::ToolLinks {

using PyxenFramework::ParasReader;
using PyxenFramework::ParaValue;

float BreakLimit(const std::string& text) {
  return PyxenFramework::DataItem::ReadNumber(text, engine::kInfinity);
}

GameplayMgr& Gameplay(const engine::Node& near) {
  return dynamic_cast<GameplayMgr&>(GameContext::of(near).gameplay());
}

std::string SavedEndName(const engine::Node& end) {
  const engine::Node* parent = end.parent();
  // The const_cast only builds the key for the lookup; the node is not changed. An unregistered
  // node "Arm" under "Human" is saved as "Human/Arm", with one parent level and no more.
  if (!parent ||
      Gameplay(end).allObjects.contains(engine::Ref<engine::Node>(const_cast<engine::Node*>(&end))))
    return end.name();
  return parent->name() + "/" + end.name();
}

// A pooled node still exists but is inactive, so activity counts too. A node whose parent is
// switched off is therefore gone as well.
bool IsGone(const engine::Ref<engine::Node>& node) {
  return !node || node->destroying() || !node->activeInHierarchy();
}

bool IsGone(const engine::Ref<engine::Joint>& joint) { return !joint || joint->destroying(); }

void AppendSavedLink(const SavedLink& link, std::vector<ParaValue>& out) {
  // The order must stay the one ReadSavedLink reads, or saved maps load with values swapped.
  out.insert(out.end(), {link.firstEnd, link.secondEnd, link.anchor.x, link.anchor.y, link.connectedAnchor.x,
                         link.connectedAnchor.y, link.fixedPoint.x, link.fixedPoint.y});
}

std::optional<SavedLink> ReadSavedLink(ParasReader& in, const engine::Node& visual) {
  SavedLink link;
  if (!in.read(link.firstEnd, link.secondEnd, link.anchor.x, link.anchor.y, link.connectedAnchor.x,
               link.connectedAnchor.y, link.fixedPoint.x, link.fixedPoint.y)) {
    engine::logWarning("{}: the link is left out: {}", visual.name(), in.error());
    return std::nullopt;
  }
  return link;
}

bool RejoinSavedLink(const SavedLink& link, PyxenFramework::ObjectID idTool, engine::Node& visual) {
  GameplayMgr& gameplay = Gameplay(visual);
  engine::Node* first = gameplay.GetObjectInMap(link.firstEnd);
  // An empty name means a world point and needs no lookup. A name that is given but not found
  // makes the link fail below, rather than turning it into one tied to a point.
  engine::Node* second = link.secondEnd.empty() ? nullptr : gameplay.GetObjectInMap(link.secondEnd);
  if (!first || (!link.secondEnd.empty() && !second)) {
    engine::logWarning("{}: the link is left out: its end '{}' is not in the map", visual.name(),
                       first ? link.secondEnd : link.firstEnd);
    return false;
  }
  gameplay.MakeConnection2Object(idTool, visual, *first, second, link.anchor, link.connectedAnchor,
                                 link.fixedPoint);
  return true;
}

void SetRestLength(engine::Joint& joint, float length) {
  if (auto* distance = dynamic_cast<engine::DistanceJoint*>(&joint)) {
    // With the flag left on, the joint could measure its own length over the one set here.
    distance->autoConfigureDistance = false;
    distance->distance = length;
  } else if (auto* spring = dynamic_cast<engine::SpringJoint*>(&joint)) {
    spring->autoConfigureDistance = false;
    spring->distance = length;
  }
}

void FixRestLength(engine::Joint& joint, float length) {
  auto* distance = dynamic_cast<engine::DistanceJoint*>(&joint);
  auto* spring = dynamic_cast<engine::SpringJoint*>(&joint);
  // SetRestLength switches the flag off, so a second call changes nothing.
  if ((distance && distance->autoConfigureDistance) || (spring && spring->autoConfigureDistance))
    SetRestLength(joint, length);
}

void RemoveVisual(engine::Node& visual) {
  GameContext::of(visual).gameplay().RemoveObjectToList(visual);
  PyxenFramework::SimplePool::Release(&visual);
}

void PlaySnap(const engine::Node& visual) {
  GameContext::of(visual).PlaySound(PyxenFramework::SoundID::ToolSnap);
}

}  // namespace Bramwick::ToolLinks
