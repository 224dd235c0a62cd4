#pragma once
// The gauntlet, worn on a hand: a moment after it is put on it arms itself for good, and from then on
// every contact its fist makes, with a body or only with the ground, sets off a blast around it that
// spares its wearer's side.
#include "engine/physics/collision.h"
#include "world/accessories/worn_accessory.h"

namespace Bramwick {

class BeowulfController : public WornAccessory {
  TB_COMPONENT(BeowulfController, WornAccessory)
 public:
  /// Seconds after it is put on before its first blast; degrees it lies turned along the hand.
  static constexpr float kArmSeconds = 0.05f;
  static constexpr float kWornTurn = -90;

  /// Radius, push and lift of its blast at scale 1 (the catalogue's first three numbers).
  float radiusEffect = 1, maxForceExplosion = 0, upwardForce = 0;
  bool isActived = false;

  void OnCreate() override;
  BodyType TargetBodyPartApply() override { return BodyType::Hand; }
  void OnCollisionEnter(const engine::Collision& collision) override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }

 protected:
  void OnPutOn(HumanController& wearer, engine::Node& limb) override;
  bool AcceptsLimb(BaseBodyPartController&) override { return !IsItemLocked(); }

 private:
  void Explosion(engine::Vec2 at);
};

}  // namespace Bramwick
