#include "framework/maps/save_load_map_mgr.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/services/files.h"
#include "framework/utils/file_ultil.h"
#include "sandbox/gameplay/registry.h"
#include "sandbox/object_interfaces.h"

namespace PyxenFramework {

namespace {

/// The objects a save writes: registered, still there and not on their way out this frame.
std::vector<Bramwick::ObjectRegistry::Entry> savedEntries(const Bramwick::ObjectRegistry& registry) {
  std::vector<Bramwick::ObjectRegistry::Entry> out;
  for (auto& e : registry.existing())
    if (!e.object->destroying()) out.push_back(e);
  return out;
}

}  // namespace

std::string SaveLoadMapMgr::MapPath(int indexMap) {
  return fmt::format("{}/map{}", engine::Files::dataFolder().string(), indexMap);
}

ModelMapData SaveLoadMapMgr::BuildMapData(const Bramwick::ObjectRegistry& objectsInMap) {
  const auto entries = savedEntries(objectsInMap);
  // Names first, so that every parameter string naming another object already uses the new names.
  int number = 0;
  for (const auto& e : entries) e.object->setName(fmt::format("Object_{}", number++));
  ModelMapData map;
  for (const auto& e : entries) {
    ModelObjectData record(*e.object, &e.id);
    if (e.object->get<Bramwick::ISaveChildObject>()) record.AddChildRecords(*e.object);
    map.objects.push_back(std::move(record));
  }
  return map;
}

bool SaveLoadMapMgr::SaveMap(const Bramwick::ObjectRegistry& objectsInMap, int indexMap) {
  std::vector<std::pair<engine::Ref<engine::Node>, std::string>> namesBefore;
  for (const auto& e : savedEntries(objectsInMap)) namesBefore.emplace_back(e.object, e.object->name());

  const std::string json = BuildMapData(objectsInMap).ToJson().dump();
  engine::logDebug("data{}", json);
  if (engine::Files::dataFolder().empty() || !FileUltil::WriteFile(MapPath(indexMap), json, true)) {
    engine::logWarning("map {} could not be saved", indexMap);
    for (auto& [object, name] : namesBefore)
      if (object) object->setName(name);
    return false;
  }
  return true;
}

SaveLoadMapMgr::MapRead SaveLoadMapMgr::GetDataMap(int indexMap) const {
  MapRead out;
  const std::string path = MapPath(indexMap);
  if (engine::Files::dataFolder().empty() || !FileUltil::IsFileExists(path)) return out;
  const std::optional<std::string> text = FileUltil::TryReadFile(path);
  if (!text) {
    out.status = MapRead::Status::Damaged;
    out.problems.push_back("the file cannot be read");
    return out;
  }
  if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
    out.status = MapRead::Status::Read;
    return out;
  }
  const MapJson json = MapJson::parse(*text, nullptr, /*allow_exceptions=*/false);
  std::optional<ModelMapData> map;
  if (!json.is_discarded()) map = ModelMapData::FromJson(json, out.problems);
  if (!map) {
    out.status = MapRead::Status::Damaged;
    out.problems.push_back(json.is_discarded() ? "the text is not JSON" : "the JSON is not a map");
    return out;
  }
  out.status = MapRead::Status::Read;
  out.map = std::move(*map);
  return out;
}

}  // namespace PyxenFramework
