#pragma once
// The shotgun: a fan of pellets a shot, one kick for all of them. It is also the base of the custom guns
// built in the mod editor, whose record gives it a drawing, colliders, pellets, damage and rate.
#include "weapons/guns/base_gun_controller.h"

namespace Bramwick {

struct DataColliderSave;

class ShotgunController : public TwoHandGunController, public IApplyMobData {
  TB_COMPONENT(ShotgunController, TwoHandGunController)
 public:
  int maxBulletPerShot = 5;
  /// Degrees between two pellets, and of the first pellet off the barrel.
  float angleBetween2Bullet = 6;
  float startMarkAngleBullet = 0;
  TB_FIELDS(angleBetween2Bullet)

  void OnCreate() override;
  void SpawnBullet() override;
  void ApplyMobData(const std::shared_ptr<DataMobFile>& dataMob) override;
  /// A custom gun saves the name of its mod, and a map brings the mod back with it.
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

 private:
  void addCollider(const DataColliderSave& shape);
  std::string modName_;
};

}  // namespace Bramwick
