/*
 * Maps typed keys to template paths and loads each template when it is first asked for. Init must
 * fill the tables before any lookup; an unregistered key is a fault, while a registered one whose
 * file is absent gives null, which callers have to expect.
 */
#include "framework/managers/prefabs_mgr.h"

#include "engine/core/fault.h"
#include "engine/core/resources.h"

namespace PyxenFramework {

const engine::Template* PrefabsMgr::PrefabInfo::ObjectPrefab(engine::Templates& templates) {
  // Only a successful load is remembered; while the file is absent, each call checks for it again.
  if (!prefab && engine::Resources::exists(resoucePath, ".yaml")) prefab = &templates.load(resoucePath);
  return prefab;
}

void PrefabsMgr::add(EnumKey key, const std::string& path) {
  // A repeated key is a fault, so a catalogue with the same identifier twice, or a second call of
  // Init, stops here.
  if (!dictPrefabs.emplace(key, PrefabInfo{nullptr, path}).second)
    engine::fault("template key {} registered twice ({})", key.value, path);
}

void PrefabsMgr::Init(const std::vector<DataItem>& catalogue) {
  // A name whose template does not ship yet is known, with nothing to load.
  for (PrefabName name : engine::enumValues<PrefabName>()) {
    const auto& paths = PrefabConfig::PrefabPaths();
    const auto row = paths.find(name);
    add(name, row == paths.end() ? std::string() : row->second);
  }
  for (MapName map : engine::enumValues<MapName>()) add(map, PrefabConfig::PrefabPath(map));
  for (const DataItem& row : catalogue) add(row.id, row.prefabPath);
  // These have a table of their own, so an item can have both a catalogue template and a
  // mod-editor one under the same identifier.
  for (ObjectID id : PrefabConfig::ModTemplateItems())
    dictModPrefabs.emplace(id, PrefabInfo{nullptr, PrefabConfig::ModTemplatePath(id)});
}

const engine::Template* PrefabsMgr::GetPrefab(EnumKey key) {
  auto it = dictPrefabs.find(key);
  if (it == dictPrefabs.end()) engine::fault("no template registered for key {}", key.value);
  return it->second.ObjectPrefab(templates_);
}

const engine::Template* PrefabsMgr::GetModTemplatePrefab(ObjectID id) {
  auto it = dictModPrefabs.find(id);
  if (it == dictModPrefabs.end()) engine::fault("{} has no mod-editor template", engine::enumName(id));
  return it->second.ObjectPrefab(templates_);
}

const engine::Template* PrefabsMgr::GetRandomBloodSplash() {
  constexpr PrefabName kSplashes[] = {PrefabName::BloodSplash1, PrefabName::BloodSplash2,
                                      PrefabName::BloodSplash3, PrefabName::BloodSplash4};
  constexpr int kPercent = 100, kQuarter = 25;
  const int r = random_.rangeInt(0, kPercent);
  // The draw has to stay below 100 to keep the index within the four entries: 0 to 24 picks the
  // first, and 60 gives 60 / 25 = 2, the third.
  return GetPrefab(kSplashes[r / kQuarter]);
}

}  // namespace PyxenFramework
