#pragma once
// Writes a map's records into a numbered slot, one JSON file "map<N>" in the player's data folder, and
// reads a slot back. A save replaces the slot's file whole or not at all. The sandbox builds the records
// from its objects (sandbox/gameplay/map_records.h).
#include <string>
#include <string_view>
#include <vector>

#include "framework/maps/model_map_data.h"

namespace PyxenFramework {

class GameMgr;

class SaveLoadMapMgr {
 public:
  explicit SaveLoadMapMgr(GameMgr& _gameMgr) : gameMgr(_gameMgr) {}

  /// What reading a slot gave.
  struct MapRead {
    enum class Status { Missing, Damaged, Read };
    Status status = Status::Missing;
    ModelMapData map;
    /// Why the file was damaged, or the values that were left at their defaults.
    std::vector<std::string> problems;
  };

  /// False when the file could not be written: the slot keeps its earlier file.
  static bool SaveMap(const ModelMapData& map, int indexMap);
  /// A missing slot is Missing; an empty file is an empty map; text that is not a map is Damaged.
  static MapRead GetDataMap(int indexMap);
  /// A map file's text read as GetDataMap reads it.
  static MapRead ReadMap(std::string_view text);

  /// The slot's file: the data folder, then "/map" and the number.
  static std::string MapPath(int indexMap);

  GameMgr& gameMgr;
};

}  // namespace PyxenFramework
