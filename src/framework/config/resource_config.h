#pragma once
// Resource paths of the templates, sounds, screens, sprites and materials, keyed by enumeration.
#include <compare>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/config/enums.h"

namespace PyxenFramework {

/// A member of some enumeration, tagged with its type, so that members of different enumerations that share a
/// number never collide as keys.
struct EnumKey {
  std::type_index type;
  int value;
  template <class E>
  EnumKey(E e) : type(typeid(E)), value(static_cast<int>(e)) {}  // NOLINT(google-explicit-constructor)
  auto operator<=>(const EnumKey&) const = default;
};

struct PrefabConfig {
  /// The table of the templates that are not catalogue items: a row of name and path for each template
  /// that ships. A name without a row has no template yet.
  static constexpr const char* kPrefabTable = "Tables/prefabPaths";
  /// Read from that table on first use.
  static const std::map<PrefabName, std::string>& PrefabPaths();
  /// The template of a non-catalogue object (a fault for a name without one), or of a map ("Maps/map1").
  static const std::string& PrefabPath(PrefabName name);
  static const std::string& PrefabPath(MapName map);
  /// The templates the mod editor builds custom humans and guns from; a fault for any other item.
  static const std::string& ModTemplatePath(ObjectID id);
  /// The items that have a mod-editor template, in the table's order.
  static const std::vector<ObjectID>& ModTemplateItems();
};

struct AudioConfig {
  static constexpr float MIN_MUSIC_VOLUME = -50, MAX_MUSIC_VOLUME = 0;
  static constexpr float MIN_SFX_VOLUME = -50, MAX_SFX_VOLUME = 0;
  static constexpr float VOLUME_OFF = -90;
  static std::string dictAudioPaths(SoundID id);
};

struct UIConfig {
  static std::string UIPrefabPath(UIName name);
};

struct SpriteConfig {
  /// A sprite resource and, when not empty, the name of the sprite within it.
  static const std::pair<std::string, std::string>& SpritePaths(CurrencyType currency);
  static const std::pair<std::string, std::string>& SpritePaths(TeamLivingType team);
};

struct MaterialConfig {
  static const std::string& MaterialPaths(MaterialName name);
};

}  // namespace PyxenFramework
