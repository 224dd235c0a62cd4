/*
 * Loads the registered templates when the component is created and hands them out by key. OnCreate
 * walks the path table and fills dictPrefabsPool; GetPrefabs only searches that map, so it must
 * not be called earlier. Callers go through `instance`, which points at the registry created last.
 */
#include "minigames/duel/duelist_prefabs.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "minigames/duel/duelist_pool.h"

namespace Jungle::Rumble {

std::string DuelistPrefabKey::text() const {
  switch (kind) {
    case Kind::Effect:
      return "EffectName." + engine::enumName(static_cast<EffectName>(value));
    case Kind::Weapon:
      return "WeaponName." + engine::enumName(static_cast<WeaponName>(value));
    case Kind::WeaponSkill:
      return "WeaponSkillName." + engine::enumName(static_cast<WeaponSkillName>(value));
  }
  return "?";
}

const std::map<DuelistPrefabKey, std::string>& DuelistPrefabs::prefabsPath() {
  static const std::map<DuelistPrefabKey, std::string> paths = {
      {EffectName::hitBody, "DuelistEffect/hitBody"},
      {EffectName::brickBreak, "DuelistEffect/brickBreak"},
      {WeaponName::excadibus, "DuelistWeapon/excadibus"},
      {WeaponSkillName::powerBallInfinityGauntlet, "DuelistWeaponSkill/powerBallInfinityGauntlet"},
      {WeaponSkillName::ShurikenBullet, "DuelistWeaponSkill/ShurikenBullet"},
  };
  return paths;
}

void DuelistPrefabs::OnCreate() {
  instance = this;
  // The pools need the new scene before a caller spawns from these templates.
  DuelistPool::Use(scene());
  auto& templates = scene().require<engine::Templates>();
  for (const auto& [key, path] : prefabsPath()) {
    if (!engine::Resources::exists(path, ".yaml")) {
      engine::logWarning("duel registry: no template at {} for {}", path, key.text());
      // The key stays with a null template, so a missing file only warns here and becomes a fault
      // when GetPrefabs is asked for it.
      dictPrefabsPool[key] = nullptr;
      continue;
    }
    dictPrefabsPool[key] = &templates.load(path);
  }
}

const engine::Template& DuelistPrefabs::GetPrefabs(DuelistPrefabKey _key) const {
  auto it = dictPrefabsPool.find(_key);
  if (it == dictPrefabsPool.end()) engine::fault("duel registry has no key {}", _key.text());
  // A separate message tells a listed key without a file from a key that was never listed.
  if (!it->second) engine::fault("duel registry has no template for {}", _key.text());
  return *it->second;
}

}  // namespace Jungle::Rumble
