#pragma once
// The parachute, worn on the chest: its canopy opens when the wearer leaves the ground and brakes the
// fall through a friction joint on the canopy's hold point, and folds when the wearer lands.
#include "engine/motion/tween.h"
#include "engine/physics/joints.h"
#include "world/accessories/worn_accessory.h"

namespace Bramwick {

class ParachuteController : public WornAccessory, public IOpensWhileFalling {
  TB_COMPONENT(ParachuteController, WornAccessory)
 public:
  static constexpr float kOpenSeconds = 0.35f, kCloseSeconds = 0.3f;
  static constexpr float kHoldForce = 1000000, kHoldTorque = 1000000;
  /// The canopy carries this share of the wearer's weight: it falls, but slowly enough to walk away.
  static constexpr float kCanopyShareOfWeight = 0.9f;
  static constexpr engine::Vec2 kWornPosition{-0.031f, -0.06f};

  engine::Ref<engine::Node> trContain;
  engine::Ref<engine::Node> trPointHold;
  engine::Vec2 defLocalPosHold;
  engine::Ref<engine::RelativeJoint> joint2DConnectPoint;

  void OnCreate() override;
  void OnEnable() override;
  BodyType TargetBodyPartApply() override { return BodyType::UpperBody; }
  void Active() override;
  void Deactive() override;

 protected:
  void OnPutOn(HumanController& wearer, engine::Node& limb) override;

 private:
  engine::FrictionJoint* brake() const;
  void onOpened();
  void onClosed();
  engine::Tween tweenCanopy_;
};

}  // namespace Bramwick
