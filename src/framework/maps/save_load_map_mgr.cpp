/*
 * Turns map records into the text of a numbered slot and back, keeping no state between calls.
 * Saving dumps the map's JSON and hands it to FileUltil. Loading goes through GetDataMap, which
 * settles whether there is a file to read, and then ReadMap, which judges its text.
 */
#include "framework/maps/save_load_map_mgr.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "framework/utils/file_ultil.h"

namespace PyxenFramework {

std::string SaveLoadMapMgr::MapPath(int indexMap) {
  return fmt::format("{}/map{}", engine::Files::dataFolder().string(), indexMap);
}

bool SaveLoadMapMgr::SaveMap(const ModelMapData& map, int indexMap) {
  const std::string json = map.ToJson().dump();
  engine::logDebug("data{}", json);
  // With no data folder MapPath(3) would give "/map3", a path at the root, so the empty folder is
  // tested before anything is written.
  if (engine::Files::dataFolder().empty() || !FileUltil::WriteFile(MapPath(indexMap), json, true)) {
    engine::logWarning("map {} could not be saved", indexMap);
    return false;
  }
  return true;
}

SaveLoadMapMgr::MapRead SaveLoadMapMgr::GetDataMap(int indexMap) {
  const std::string path = MapPath(indexMap);
  if (engine::Files::dataFolder().empty() || !FileUltil::IsFileExists(path)) return {};
  const std::optional<std::string> text = FileUltil::TryReadFile(path);
  if (!text) {
    MapRead out;
    out.status = MapRead::Status::Damaged;
    out.problems.push_back("the file cannot be read");
    return out;
  }
  return ReadMap(*text);
}

SaveLoadMapMgr::MapRead SaveLoadMapMgr::ReadMap(std::string_view text) {
  MapRead out;
  // The parser rejects blank text, so a file of nothing but whitespace is settled here as a map
  // without objects.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    out.status = MapRead::Status::Read;
    return out;
  }
  const MapJson json = MapJson::parse(text, nullptr, /*allow_exceptions=*/false);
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
