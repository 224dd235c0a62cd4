#pragma once
// What the connection tools' visuals share: how an end is named in a map file, the eight saved strings
// every link starts with, how a restored link finds its ends again, and how a visual leaves the sandbox.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "framework/config/enums.h"
#include "framework/utils/paras_reader.h"

namespace Bramwick {

class GameplayMgr;

namespace ToolLinks {

/// A break limit of the catalogue (newtons or newton metres), with a point or a comma as decimal separator
/// whatever the device's region. Empty or unreadable text leaves the joint unbreakable that way.
float BreakLimit(const std::string& text);

/// The sandbox manager of the node's scene.
GameplayMgr& Gameplay(const engine::Node& near);

/// An end as the map file names it: a registered object (or one without a parent) by its own name, any
/// other node (a human's limb) as its parent's name, "/" and its own.
std::string SavedEndName(const engine::Node& end);

/// An end or joint that was destroyed, is being destroyed, or went back to a pool.
bool IsGone(const engine::Ref<engine::Node>& node);
bool IsGone(const engine::Ref<engine::Joint>& joint);

/// The first eight strings of every link: both ends' names, the anchors and the world point.
struct SavedLink {
  std::string firstEnd, secondEnd;  // secondEnd "" for a link tied to a world point
  engine::Vec2 anchor, connectedAnchor, fixedPoint;
};
void AppendSavedLink(const SavedLink& link, std::vector<PyxenFramework::ParaValue>& out);
/// Nothing (with a warning naming the visual) when the strings are short or unreadable.
std::optional<SavedLink> ReadSavedLink(PyxenFramework::ParasReader& in, const engine::Node& visual);

/// Finds the saved ends and joins them again with the tool's joint through the sandbox manager, which
/// calls the visual's MakeConnection. False, with a warning, when an end is missing.
bool RejoinSavedLink(const SavedLink& link, PyxenFramework::ObjectID idTool, engine::Node& visual);

/// Sets a restored joint's rest length (a distance or spring joint); other joints keep theirs.
void SetRestLength(engine::Joint& joint, float length);
/// The same for a joint that would otherwise measure its rest length itself when it is first built; a
/// joint whose maker chose a length keeps it.
void FixRestLength(engine::Joint& joint, float length);

/// Takes the visual out of the registry and back to its pool (a visual a map load made is destroyed).
void RemoveVisual(engine::Node& visual);
/// The short snap of a link whose joint gave way.
void PlaySnap(const engine::Node& visual);

}  // namespace ToolLinks
}  // namespace Bramwick
