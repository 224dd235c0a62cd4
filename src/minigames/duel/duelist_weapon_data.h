#pragma once
// The duel's data holder: the weapon and bullet tables and the weapon templates, read once when it is
// made. Weapons read it in their start steps, so the host places it before them.
#include <map>

#include "minigames/duel/base_singleton.h"
#include "minigames/duel/duel_records.h"

namespace engine {
class Template;
}

namespace Jungle::Rumble {

class DuelistWeaponData : public BaseSingleton<DuelistWeaponData> {
  TB_COMPONENT(DuelistWeaponData, BaseSingleton<DuelistWeaponData>)
 public:
  static constexpr const char* kWeaponTable = "DuelistCSV/DuelistWeapon";
  static constexpr const char* kBulletTable = "DuelistCSV/DuelistBullet";
  static constexpr const char* kWeaponFolder = "DuelistWeapon";

  std::map<DLWeaponID, DLDataWeapon> dictDataWeapons;
  std::map<DLBulletID, DLDataBullet> dictDataBullets;
  /// The templates of the weapon folder, each named after its weapon.
  std::map<DLWeaponID, const engine::Template*> dictPrefabsWeapon;

  void InitOnAwakeFuction() override;
};

}  // namespace Jungle::Rumble
