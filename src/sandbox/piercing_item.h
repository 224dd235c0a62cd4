#pragma once
// The base of the items that stick into what they pierce, the blades and the syringe's needle: each object
// pierced slides on a joint of its own along the item's length (its local y axis) within limits, and a
// friction joint to the first one makes the stuck item drag. What the joints are kept in, how they are
// made, limited again when the item is resized and let go of is here; when an object comes free, and
// what piercing it does to it, is each kind's own.
#include <unordered_map>

#include "engine/physics/joints.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class PiercingItem : public BaseObjectController {
  TB_COMPONENT(PiercingItem, BaseObjectController)
 public:
  /// The newest slide joint, and whether it has pierced anything (the syringe: whether it holds anything).
  engine::Ref<engine::SliderJoint> sliderJoint2D;
  bool isPierce = false;
  /// Item-local units along its length: where a pierced object may slide, and beyond which it comes free.
  float minLimitSlider = -0.05f, maxLimitSlider = 0.1f;
  float jointTranslationBreak = 0.08f;
  /// The friction joint's limits (N, N·m).
  float maxForce = 20, maxTorque = 5;
  /// How many objects it holds at once.
  int maxObjectPirce = 15;
  std::unordered_map<engine::Ref<engine::Node>, engine::Ref<engine::SliderJoint>> dictSliderJoints;
  engine::Ref<engine::FrictionJoint> frictionJoint2D;
  TB_FIELDS(minLimitSlider, maxLimitSlider, jointTranslationBreak, maxForce, maxTorque)

  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  bool IsVerticleObject() override { return true; }
  /// Taken in hand, it lets go of everything it holds.
  void HumanPickup(int layerHuman, HumanController* humanScript) override;
  void FlipVerticle() override;
  void Resize(float _scale) override;
  void OnDisable() override;

  /// Lets go of everything: its routines, every slider joint and the friction joint.
  virtual void ResetConnectJoint();

  bool holds(engine::Node& target) const {
    return dictSliderJoints.count(engine::Ref<engine::Node>(target)) > 0;
  }
  bool full() const { return static_cast<int>(dictSliderJoints.size()) >= maxObjectPirce; }

 protected:
  /// Where a pierced object may slide at the item's present size and way up.
  virtual void setLimits(engine::SliderJoint& joint) const = 0;
  /// A slide joint to `target`'s body at `connectedAnchor` (in the target's coordinates), limited, kept
  /// as `pierced`'s and as the newest.
  engine::SliderJoint& addSlide(engine::Rigidbody& target, engine::Node& pierced,
                                engine::Vec2 connectedAnchor);
  /// The drag: a friction joint to `target`'s body at `connectedAnchor`.
  void addDrag(engine::Rigidbody& target, engine::Vec2 connectedAnchor);
  /// Forgets `pierced` (and the objects destroyed meanwhile); once nothing is held the drag goes too.
  /// True when nothing is held.
  bool letGo(const engine::Ref<engine::Node>& pierced);
};

}  // namespace Bramwick
