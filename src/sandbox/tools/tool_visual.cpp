/*
 * Holds one link's joint and ends from joining until removal. tie fills the state, IsLinkAlive
 * judges it, and savedLink writes it out only while it stands. On loading, restoreRestLength reads
 * the value after the eight that restoreLink consumed and uses the joint unchecked, so it may run
 * only after restoreLink returned true.
 */
#include "sandbox/tools/tool_visual.h"

#include "sandbox/tools/tool_links.h"

namespace Bramwick {

bool ToolVisual::IsLinkAlive() const {
  if (ToolLinks::IsGone(trPoint1) || ToolLinks::IsGone(jointConnect)) return false;
  return tiedToPoint_ || !ToolLinks::IsGone(trPoint2);
}

void ToolVisual::tie(engine::Joint& joint, engine::Node& first, engine::Node* second, engine::Vec2 fixedPos) {
  jointConnect = &joint;
  trPoint1 = &first;
  trPoint2 = second;
  // A null trPoint2 alone cannot tell a link tied to a world point from one that lost its second
  // end; this flag can.
  tiedToPoint_ = !second;
  if (!second) fixedPosConnect = fixedPos;
}

void ToolVisual::untie() {
  if (jointConnect && !jointConnect->destroying()) jointConnect->destroy();
  jointConnect = nullptr;
  trPoint1 = nullptr;
  trPoint2 = nullptr;
}

std::optional<std::vector<ParaValue>> ToolVisual::savedLink(engine::Vec2 anchor,
                                                            engine::Vec2 connectedAnchor) const {
  if (!IsLinkAlive()) return std::nullopt;
  ToolLinks::SavedLink link{ToolLinks::SavedEndName(*trPoint1),
                            tiedToPoint_ ? std::string() : ToolLinks::SavedEndName(*trPoint2), anchor,
                            connectedAnchor, fixedPosConnect};
  std::vector<ParaValue> out;
  ToolLinks::AppendSavedLink(link, out);
  return out;
}

bool ToolVisual::restoreLink(PyxenFramework::ParasReader& in, ObjectID idTool) {
  std::optional<ToolLinks::SavedLink> link = ToolLinks::ReadSavedLink(in, node());
  // A successful rejoin says only that the connection was requested; IsLinkAlive checks that this
  // visual really holds the joint and its ends.
  if (!link || !ToolLinks::RejoinSavedLink(*link, idTool, node()) || !IsLinkAlive()) {
    ToolLinks::RemoveVisual(node());
    return false;
  }
  return true;
}

void ToolVisual::restoreRestLength(PyxenFramework::ParasReader& in) {
  float length = 0;
  if (in.read(length) && length > 0) {
    defLengthRope = length;
    ToolLinks::SetRestLength(*jointConnect, length);
  }
}

void ToolVisual::leave() {
  // No snap when the first end itself has vanished, only when it outlived the joint.
  if (!ToolLinks::IsGone(trPoint1) && ToolLinks::IsGone(jointConnect)) ToolLinks::PlaySnap(node());
  ToolLinks::RemoveVisual(node());
}

}  // namespace Bramwick
