#pragma once
// The tank: a vehicle on tracks whose main gun and machine gun find, aim at and fire on the nearest living
// thing ahead of it on their own while it is switched on. It has health; wrecked it smokes and stops
// shooting. Its tracks draw their turning from the two physical wheels.
#include <vector>

#include "engine/motion/tween.h"
#include "world/vehicles/aimed_gun.h"
#include "world/vehicles/base_vehicle_controller.h"
#include "world/vehicles/track_display.h"
#include "world/vehicles/wreckable.h"

namespace Bramwick {

class TankT90Controller : public BaseVehicleController, public Wreckable {
  TB_COMPONENT(TankT90Controller, BaseVehicleController)
 public:
  static constexpr float kMarkResetChain = 0.54f;
  static constexpr float kMappingWheelAndChain = 0.002617994f;
  static constexpr float kSearchPeriod = 0.3f;

  TrackDisplay track;
  std::vector<engine::Ref<engine::Node>> trWheels;
  std::vector<engine::Ref<engine::Node>> trChains;
  std::vector<engine::Ref<engine::Node>> goHightLightChilds;
  AimedGun mainGun, miniGun;
  /// Degrees each gun may turn from the facing, facing right.
  float minAngleMainGun = -8, maxAngleMainGun = 18, minAngleMiniGun = -15, maxAngleMiniGun = 35;
  float radiusAutoAttack = 10;
  engine::Ref<engine::Node> pointFindTarget;
  engine::Ref<engine::Node> target;
  TB_FIELDS(minAngleMainGun, maxAngleMainGun, minAngleMiniGun, maxAngleMiniGun)

  void OnCreate() override;
  void CreateMainHighlightObject() override;
  void OnEnable() override;
  void OnFixedUpdate() override;

  void Active() override;
  void Deactive() override;
  void Flip() override;
  void Resize(float scale) override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }

  void StartAutoAttack();
  void StopAutoAttack();
  void MaingunAttack() { fire(mainGun); }
  void MinigunAttack() { fire(miniGun); }
  bool Aiming() const { return searchLoop_.alive(); }

  /// Whether it is wrecked, its size and its health.
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

 protected:
  bool& wreckedFlag() override { return isBreaked; }
  /// Its guns stop.
  void ShowWrecked() override { StopAutoAttack(); }

 private:
  void search();
  void aimAndFire();
  void fire(AimedGun& gun);

  engine::Tween searchLoop_, frameLoop_;
};

}  // namespace Bramwick
