#pragma once
// Object templates by PrefabName, MapName or ObjectID (a PrefabName and an ObjectID of one number are
// different keys), each loaded from its resource path on first use and kept.
#include <map>
#include <string>

#include "engine/core/random.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/data_records.h"
#include "framework/config/resource_config.h"

namespace PyxenFramework {

class PrefabsMgr {
 public:
  struct PrefabInfo {
    const engine::Template* prefab = nullptr;
    std::string resoucePath;
    /// Loads the template on first use. A path with no template file gives nullptr and is tried again
    /// on the next read; a broken template is a fault that names its file and line.
    const engine::Template* ObjectPrefab(engine::Templates& templates);
  };

  PrefabsMgr(engine::Templates& templates, engine::Random& random) : templates_(templates), random_(random) {}

  /// Registers every path: the non-catalogue templates and maps, each catalogue row's template (two rows
  /// of one item are a fault), and the mod editor's base templates. Loads nothing.
  void Init(const std::vector<DataItem>& catalogue);

  /// An unregistered key is a fault.
  const engine::Template* GetPrefab(EnumKey key);
  const engine::Template* GetModTemplatePrefab(ObjectID id);
  /// One of the four blood splashes, each a quarter of the time.
  const engine::Template* GetRandomBloodSplash();

  std::map<EnumKey, PrefabInfo> dictPrefabs;
  std::map<ObjectID, PrefabInfo> dictModPrefabs;

 private:
  void add(EnumKey key, const std::string& path);

  engine::Templates& templates_;
  engine::Random& random_;
};

}  // namespace PyxenFramework
