#pragma once
// The duel's registry of effect, weapon and skill templates, loaded all at once when it is made. A key is
// an enumeration and its member, so `hitBody` and `excadibus` (both 0) are different keys.
#include <map>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "minigames/duel/duel_enums.h"

namespace engine {
class Template;
}

namespace Jungle::Rumble {

/// Which enumeration a registry key belongs to, and its member's number.
struct DuelistPrefabKey {
  enum class Kind { Effect, Weapon, WeaponSkill } kind;
  int value;
  DuelistPrefabKey(EffectName e) : kind(Kind::Effect), value(static_cast<int>(e)) {}            // NOLINT
  DuelistPrefabKey(WeaponName w) : kind(Kind::Weapon), value(static_cast<int>(w)) {}            // NOLINT
  DuelistPrefabKey(WeaponSkillName s) : kind(Kind::WeaponSkill), value(static_cast<int>(s)) {}  // NOLINT
  auto operator<=>(const DuelistPrefabKey&) const = default;
  std::string text() const;
};

class DuelistPrefabs : public engine::Component {
  TB_COMPONENT(DuelistPrefabs, engine::Component)
 public:
  static inline engine::Ref<DuelistPrefabs> instance;
  /// Every key and the resource path of its template.
  static const std::map<DuelistPrefabKey, std::string>& prefabsPath();

  /// Each key's template; nullptr where its file is missing.
  std::map<DuelistPrefabKey, const engine::Template*> dictPrefabsPool;

  /// A key that is not registered, or whose template is missing, is a fault.
  const engine::Template& GetPrefabs(DuelistPrefabKey _key) const;

  void OnCreate() override;
};

}  // namespace Jungle::Rumble
