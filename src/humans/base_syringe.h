#pragma once
// A syringe: its needle sticks into whatever it pierces on a slider joint (it slides along its own axis
// within limits and comes out when pulled back far enough) and, in a limb, injects its content at the
// point of contact: acid, poison, zombie rot or revival, as its template says. Its action throws it
// needle-first at the nearest human.
#include "engine/core/enum.h"
#include "engine/motion/routine.h"
#include "sandbox/piercing_item.h"

namespace Bramwick {

/// What a syringe injects.
TB_ENUM(SyringeContent, int, Acid = 0, Dead = 1, Zombie = 2, Revive = 3)

class BaseSyringe : public PiercingItem {
  TB_COMPONENT(BaseSyringe, PiercingItem)
 public:
  /// The throw's speed (units/s); how near a human must be is GameConfig::RadiusSyringeAutoFly.
  static constexpr float kThrowSpeed = 6;
  /// Seconds before a stuck needle is first checked.
  static constexpr float kCheckDelay = 0.03f;

  /// The needle holds one object, slides a little less far than a blade's and comes out further on, and
  /// drags harder (the travel is per unit of the syringe's vertical scale).
  BaseSyringe() {
    maxLimitSlider = 0.05f;
    jointTranslationBreak = 0.12f;
    maxForce = 30;
    maxObjectPirce = 1;
  }
  SyringeContent content = SyringeContent::Acid;
  TB_FIELDS(maxObjectPirce, content)

  bool IsHumanCanHold() override;
  void Active() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Frees the needle: every joint it holds goes.
  void ResetConnectJoint() override;
  engine::Routine ieCheckOutObject(engine::Ref<engine::SliderJoint> joint, engine::Ref<engine::Node> pierced);

 protected:
  /// The needle's slide limits at the syringe's present size and way up.
  void setLimits(engine::SliderJoint& joint) const override;

 private:
  void inject(engine::Node& target, engine::Vec2 point);
  void pullOut(const engine::Ref<engine::Node>& pierced);
};

}  // namespace Bramwick
