#pragma once
// The one pierce of every blade: what a blade stabs slides on a joint along the blade's length (its local
// y axis, the tip up) between two limits, and comes free once it has slid past the break point toward the
// tip. A friction joint to the first object it holds makes the stuck blade drag. The sword, the ice blade
// and the energy blade differ only in where the anchor of a new pierce lies and whether they drag.
#include <unordered_map>

#include "engine/motion/routine.h"
#include "sandbox/piercing_item.h"

namespace engine {
struct Collision;
}

namespace Bramwick {

/// Where a new pierce is anchored, in the blade's local coordinates.
enum class PierceAnchor {
  Clamped,    // at the contact, its height clamped to [minLimitSlider, jointTranslationBreak]
  OnAxis,     // the same height, on the blade's axis (x = 0)
  AtContact,  // at the contact point itself
};

class PiercingBlade : public PiercingItem {
  TB_COMPONENT(PiercingBlade, PiercingItem)
 public:
  /// The tag of a blade's cutting edge; contacts of its other colliders do not pierce.
  static constexpr const char* kBladeTag = "Blade";
  /// Seconds before a new pierce is first tested for coming free.
  static constexpr float kFirstCheckDelay = 0.03f;
  /// Game seconds for which an object that has slid off the tip is not pierced again: a blade pulled
  /// out of a body would otherwise catch the limb it has just left on its way back.
  static constexpr float kSlidOffGrace = 0.5f;

  /// Free hands only; the sword family also refuses while it holds something.
  bool IsHumanCanHold() override { return !isHumanHolding; }

  /// Pierces one object, the anchor in its local coordinates; nothing when the blade is full or holds it.
  void PieceTarget(engine::Node& goTarget, engine::Vec2 connectedAnchor);
  /// Lets go of everything: the watchers, every slider joint and the friction joint.
  void ResetConnectJoint() override;
  engine::Routine ieCheckOutObject(engine::Ref<engine::SliderJoint> joint, engine::Ref<engine::Node> target);

  /// Pierce watchers running.
  int watchers() const { return watchers_; }
  /// The blade's world scale along its length, negative when it is flipped upside down. (A world matrix
  /// alone cannot tell a flip from a half turn, so the sign is the blade's own.)
  float lengthScale() const;

 protected:
  /// The contact's own collider is a cutting edge.
  static bool byEdge(const engine::Collision& collision);
  /// The other side answers true to IsCanPierce.
  static bool pierceable(const engine::Collision& collision);
  /// The pierce steps of a contact with a pierceable object: a slider joint unless the blade is full or
  /// holds it, anchored as asked, and with `drag` the friction joint when there is none yet. Nothing
  /// while a human holds the blade.
  void pierceContact(const engine::Collision& collision, PierceAnchor anchor, bool drag);
  void resetWatchers() { watchers_ = 0; }
  /// It slid off the tip less than the grace ago.
  bool justSlidOff(engine::Node& target) const;
  /// Where a pierced object may slide at the blade's present size: its size as the body took it, which
  /// clamps what was asked.
  void setLimits(engine::SliderJoint& joint) const override;

 private:
  void release(const engine::Ref<engine::Node>& target, const engine::Ref<engine::SliderJoint>& joint);

  int watchers_ = 0;
  /// What slid off the tip lately, with the game time it came free.
  std::unordered_map<engine::Ref<engine::Node>, double> slidOff_;
};

}  // namespace Bramwick
