#include "minigames/duel/duelist_weapon_data.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "minigames/duel/read_csv.h"

namespace Jungle::Rumble {

namespace {
/// The file name after the folder: "DuelistWeapon/ShurikenDL" gives "ShurikenDL".
std::string_view leaf(std::string_view path) { return path.substr(path.rfind('/') + 1); }
}  // namespace

void DuelistWeaponData::InitOnAwakeFuction() {
  for (const DLDataWeapon& row :
       ReadCSV::Deserialize<DLDataWeapon>(ReadCSV::LoadTextFile(kWeaponTable), kWeaponTable))
    dictDataWeapons[row.id] = row;
  auto& templates = scene().require<engine::Templates>();
  for (const std::string& path : engine::Resources::list(kWeaponFolder, ".yaml")) {
    // Only a template named exactly after a weapon is one: the folder also holds others (the registry's).
    const std::string_view name = leaf(path);
    bool isWeapon = false;
    for (const engine::EnumMember& m : engine::EnumTraits<DLWeaponID>::table().members())
      isWeapon = isWeapon || m.name == name;
    if (!isWeapon) continue;
    dictPrefabsWeapon[*engine::parseEnum<DLWeaponID>(name)] = &templates.load(path);
  }
  for (const DLDataBullet& row :
       ReadCSV::Deserialize<DLDataBullet>(ReadCSV::LoadTextFile(kBulletTable), kBulletTable))
    dictDataBullets[row.id] = row;
}

}  // namespace Jungle::Rumble
