#pragma once
// A tesla coil: while it is switched on, it strikes the nearest metal or flesh within its reach with a
// bolt of lightning at a steady beat; each bolt hurts, sets alight, wounds and shoves. Wood, plastic and
// stone are left alone.
#include "engine/motion/routine.h"
#include "world/devices/base_mechanic_object.h"

namespace Bramwick {

class TeslaCoilController : public BaseMechanicObject {
  TB_COMPONENT(TeslaCoilController, BaseMechanicObject)
 public:
  static constexpr float kBoltSeconds = 0.12f;  // how long a bolt shows
  static constexpr float kBoltWidth = 1.5f;     // the bolt's x scale
  static constexpr float kPush = 600;           // newtons of a strike
  static constexpr int kWoundRadius = 4;
  static constexpr float kWoundHardness = 0.9f;

  float radiusAttack = 0;     // units at scale 1, from the catalogue
  float delayFindTarget = 1;  // seconds between strikes, from the catalogue
  engine::Ref<engine::Node> goElectricSpark, trLightningStrike;
  engine::RoutineId corouAutoAttack = 0;

  /// What a search found: the object struck and the point on it the spark reaches.
  struct Target {
    engine::Ref<engine::Node> object;
    engine::Vec2 contact;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Active() override;
  void Deactive() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }

  /// The nearest metal or flesh in reach of the spark, if any.
  std::optional<Target> FindTarget();

 private:
  engine::Routine ieAutoAttack();
  void strike(engine::Node& target);
  void showBolt(bool show);
  /// The first thing a ray from `from` toward `to` meets that is not this coil nor a trigger.
  std::optional<engine::Vec2> firstHit(engine::Vec2 from, engine::Vec2 to);
  void stopRoutine();
};

}  // namespace Bramwick
