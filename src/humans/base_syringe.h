#pragma once
// A syringe: its needle sticks into whatever it pierces on a slider joint (it slides along its own axis
// within limits and comes out when pulled back far enough) and, in a limb, injects its content at the
// point of contact: acid, poison, zombie rot or revival, by the item. Its action throws it needle-first
// at the nearest human.
#include <unordered_map>

#include "engine/motion/routine.h"
#include "engine/physics/joints.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class BaseSyringe : public BaseObjectController {
  TB_COMPONENT(BaseSyringe, BaseObjectController)
 public:
  /// Units: how near a human must be to be thrown at; and the throw's speed (units/s).
  static constexpr float kThrowRange = 1.5f, kThrowSpeed = 6;
  /// Seconds before a stuck needle is first checked.
  static constexpr float kCheckDelay = 0.03f;

  engine::Ref<engine::SliderJoint> sliderJoint2D;
  bool isPierce = false;
  /// Travel of the needle joint per unit of the syringe's vertical scale; beyond `jointTranslationBreak`
  /// it comes out.
  float minLimitSlider = -0.05f, maxLimitSlider = 0.05f;
  float jointTranslationBreak = 0.12f;
  /// The drag on a stuck needle.
  float maxForce = 30, maxTorque = 5;
  int maxObjectPirce = 1;
  std::unordered_map<engine::Ref<engine::Node>, engine::Ref<engine::SliderJoint>> dictSliderJoints;
  engine::Ref<engine::FrictionJoint> frictionJoint2D;
  TB_FIELDS(minLimitSlider, maxLimitSlider, jointTranslationBreak, maxForce, maxTorque, maxObjectPirce)

  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  bool IsVerticleObject() override { return true; }
  bool IsHumanCanHold() override;
  void HumanPickup(int layerHuman, HumanController* humanScript) override;
  void FlipVerticle() override;
  void Resize(float _scale) override;
  void Active() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Frees the needle: every joint it holds goes.
  void ResetConnectJoint();
  engine::Routine ieCheckOutObject(engine::Ref<engine::SliderJoint> joint, engine::Ref<engine::Node> pierced);

 private:
  /// The needle's slide limits at the syringe's present size and way up.
  void setLimits(engine::SliderJoint& joint) const;
  void inject(engine::Node& target, engine::Vec2 point);
  void pullOut(const engine::Ref<engine::Node>& pierced);
};

}  // namespace Bramwick
