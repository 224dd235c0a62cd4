#pragma once
// The object side of a map file: each registered object's record as it stands, from the contracts it
// carries (its transform and body, the actions that are on, its parameter strings, and its direct children
// when it keeps them).
#include "framework/maps/model_map_data.h"
#include "sandbox/gameplay/registry.h"

namespace PyxenFramework {
class SaveLoadMapMgr;
}

namespace Bramwick {

/// The record of an object: a registered object with its id, or a child without one (null).
PyxenFramework::ModelObjectData RecordOfObject(const engine::Node& trObject, const RegistryId* id);
/// Names every existing object "Object_<n>" in registry order, then builds one record for each, so that
/// every parameter string naming another object already uses the new names.
PyxenFramework::ModelMapData BuildMapData(const ObjectRegistry& objectsInMap);
/// Names the objects and writes the slot. False when the file could not be written: the slot keeps its
/// earlier file, and the objects their names.
bool SaveMap(PyxenFramework::SaveLoadMapMgr& mapFiles, const ObjectRegistry& objectsInMap, int indexMap);

}  // namespace Bramwick
