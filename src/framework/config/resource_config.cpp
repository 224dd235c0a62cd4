/*
 * Maps enum members to the resource names of templates, screens, sounds, sprites and materials.
 * Template paths come from a CSV table read on first use, others from small literal tables, and
 * sound and screen paths are built from the member's own name. Tables are kept once built, so
 * lookups in them return references, while the built names are returned by value. A key without a
 * path ends in a fault that names it, not in an empty path.
 */
#include "framework/config/resource_config.h"

#include "engine/core/fault.h"
#include "engine/core/resources.h"
#include "framework/catalogue/csv_serializer.h"

namespace PyxenFramework {

namespace {
// The result refers into the table, so pass a table that outlives the caller's use, such as a
// static one, and not a temporary.
template <class K, class V>
const V& lookup(const std::map<K, V>& table, K key) {
  auto it = table.find(key);
  if (it == table.end()) engine::fault("no resource path for {}", engine::enumName(key));
  return it->second;
}

/// One row of Tables/prefabPaths: a template that is not a catalogue item, by its name.
struct PrefabPathRow {
  PrefabName name{};
  std::string path;
  static const std::vector<CsvField<PrefabPathRow>>& csvFields() {
    static const std::vector<CsvField<PrefabPathRow>> fields = {csvField("name", &PrefabPathRow::name),
                                                                csvField("path", &PrefabPathRow::path)};
    return fields;
  }
};
}  // namespace

const std::map<PrefabName, std::string>& PrefabConfig::PrefabPaths() {
  static const std::map<PrefabName, std::string> paths = [] {
    const std::optional<std::string> text = engine::Resources::readText(kPrefabTable, ".csv");
    if (!text) engine::fault("no table {}", kPrefabTable);
    std::map<PrefabName, std::string> out;
    // emplace keeps the first row and reports false for a second one with the same name, which
    // becomes a fault instead of a silently ignored row. The name can still be read after the path
    // is moved out.
    for (PrefabPathRow& row : CSVSerializer::Deserialize<PrefabPathRow>(*text, kPrefabTable))
      if (!out.emplace(row.name, std::move(row.path)).second)
        engine::fault("{}: {} has two rows", kPrefabTable, engine::enumName(row.name));
    return out;
  }();
  return paths;
}

// A template missing from the table is noticed here, when it is first asked for, and not while the
// table loads.
const std::string& PrefabConfig::PrefabPath(PrefabName name) {
  const auto& paths = PrefabPaths();
  auto it = paths.find(name);
  if (it == paths.end()) engine::fault("{} has no template in {}", engine::enumName(name), kPrefabTable);
  return it->second;
}

const std::string& PrefabConfig::PrefabPath(MapName map) {
  static const std::map<MapName, std::string> paths = [] {
    std::map<MapName, std::string> out;
    // Built from the member's number: Map1 is 0 and gives "Maps/map1", Map5 is 4 and gives
    // "Maps/map5".
    for (MapName m : engine::enumValues<MapName>())
      out[m] = fmt::format("Maps/map{}", static_cast<int>(m) + 1);
    return out;
  }();
  return lookup(paths, map);
}

namespace {
const std::map<ObjectID, std::string>& modTemplatePaths() {
  static const std::map<ObjectID, std::string> paths = {
      {ObjectID::TomatoMan2, "ModTemplate/templateModTomato"},
      {ObjectID::PlasticMan2, "ModTemplate/templateModPlasticMan"},
      {ObjectID::MetalMan, "ModTemplate/templateModMetalMan"},
      {ObjectID::Shotgun, "ModTemplate/templateModShotgun"}};
  return paths;
}
}  // namespace

const std::string& PrefabConfig::ModTemplatePath(ObjectID id) { return lookup(modTemplatePaths(), id); }

// Derived from the path table, so a new template needs one entry there. The order is by ObjectID,
// which puts Shotgun (11) before TomatoMan2 (27) although it is written last.
const std::vector<ObjectID>& PrefabConfig::ModTemplateItems() {
  static const std::vector<ObjectID> items = [] {
    std::vector<ObjectID> out;
    for (const auto& entry : modTemplatePaths()) out.push_back(entry.first);
    return out;
  }();
  return items;
}

std::string AudioConfig::dictAudioPaths(SoundID id) {
  if (!engine::isEnumMember<SoundID>(static_cast<int64_t>(id)))
    engine::fault("no sound {}", static_cast<int>(id));
  // This resource starts with a small b, unlike its member name, so it cannot be built by the
  // general rule, which turns SteelHit into "Sounds/SteelHit".
  if (id == SoundID::BulletNavalExplosion) return "Sounds/bulletNavalExplosion";
  return "Sounds/" + engine::enumName(id);
}

std::string UIConfig::UIPrefabPath(UIName name) {
  if (!engine::isEnumMember<UIName>(static_cast<int64_t>(name)))
    engine::fault("no screen {}", static_cast<int>(name));
  // The resource says Mod where the member says Mob; the other screens match their member names,
  // as UIHome does with "UI/UIHome".
  if (name == UIName::UIScreenMobData) return "UI/UIScreenModData";
  return "UI/" + engine::enumName(name);
}

// Gem has no entry, so asking for it faults.
const std::pair<std::string, std::string>& SpriteConfig::SpritePaths(CurrencyType currency) {
  static const std::map<CurrencyType, std::pair<std::string, std::string>> paths = {
      {CurrencyType::Gold, {"UI/gold", ""}}};
  return lookup(paths, currency);
}

// The three teams share the first string and differ in the second. TeamLivingType::None has no
// flag and faults, so callers must rule it out first.
const std::pair<std::string, std::string>& SpriteConfig::SpritePaths(TeamLivingType team) {
  static const std::map<TeamLivingType, std::pair<std::string, std::string>> paths = {
      {TeamLivingType::Red, {"UI/flags", "flags_red"}},
      {TeamLivingType::Green, {"UI/flags", "flags_green"}},
      {TeamLivingType::Yellow, {"UI/flags", "flags_yellow"}}};
  return lookup(paths, team);
}

const std::string& MaterialConfig::MaterialPaths(MaterialName name) {
  static const std::map<MaterialName, std::string> paths = {{MaterialName::GrayScale, "Grayscale"}};
  return lookup(paths, name);
}

}  // namespace PyxenFramework
