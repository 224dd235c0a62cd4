/*
 * Turns the registered objects into map records and hands them to the file manager for one slot.
 * SaveMap notes the current names, then BuildMapData renames the objects and collects one record
 * each from RecordOfObject, which reads a node through whichever components it carries. Because
 * the renaming happens on the live nodes before the write, a failed write has to put the noted
 * names back.
 */
#include "sandbox/gameplay/map_records.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "framework/maps/save_load_map_mgr.h"
#include "framework/utils/paras_reader.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

using PyxenFramework::ModelMapData;
using PyxenFramework::ModelObjectData;

namespace {

/// The objects a save writes: registered, still there and not on their way out this frame.
std::vector<ObjectRegistry::Entry> savedEntries(const ObjectRegistry& registry) {
  std::vector<ObjectRegistry::Entry> out;
  for (auto& e : registry.existing())
    if (!e.object->destroying()) out.push_back(e);
  return out;
}

}  // namespace

ModelObjectData RecordOfObject(const engine::Node& trObject, const RegistryId* id) {
  ModelObjectData record;
  // A child comes with a null id, so its id, type and name stay at the record's defaults.
  if (id) {
    record.id = registryIdText(*id);
    record.objectType = registryIdType(*id);
    record.objectName = trObject.name();
  }
  record.pos = {trObject.localPosition().x, trObject.localPosition().y};
  record.rot = {0, 0, PyxenFramework::degrees360(trObject.localRotation())};
  record.scale = {trObject.localScale().x, trObject.localScale().y, 1};
  // Without a body the gravity scale and mass keep the record's defaults.
  if (auto* body = trObject.get<engine::Rigidbody>()) {
    record.gravityScale = body->gravityScale;
    record.mass = body->mass;
  }
  if (auto* actions = trObject.get<IBaseActionObject>())
    for (ActionObjectType a : actions->GetStateAllAction().activeActions())
      record.listActiveActions.push_back(static_cast<int>(a));
  // Two tests: the object may lack the contract, or have it and return nothing; either way paras
  // is left untouched.
  if (auto* saved = trObject.get<ISaveLoadObject>())
    if (auto values = saved->GetParasObject()) record.paras = PyxenFramework::ParaTexts(*values);
  return record;
}

ModelMapData BuildMapData(const ObjectRegistry& objectsInMap) {
  const auto entries = savedEntries(objectsInMap);
  int number = 0;
  // Numbers count the saved objects, not their places in the registry: with places 0 and 2 filled
  // and 1 vacant, the names are Object_0 and Object_1.
  for (const auto& e : entries) e.object->setName(fmt::format("Object_{}", number++));
  ModelMapData map;
  for (const auto& e : entries) {
    ModelObjectData record = RecordOfObject(*e.object, &e.id);
    // One level only: RecordOfObject does not look at children, so a grandchild gets no record.
    if (e.object->get<ISaveChildObject>())
      for (const auto& child : e.object->children())
        record.childObjects.push_back(RecordOfObject(*child, nullptr));
    map.objects.push_back(std::move(record));
  }
  return map;
}

bool SaveMap(PyxenFramework::SaveLoadMapMgr& mapFiles, const ObjectRegistry& objectsInMap, int indexMap) {
  std::vector<std::pair<engine::Ref<engine::Node>, std::string>> namesBefore;
  // Must come before BuildMapData, which overwrites the names. It uses the same filter, so the
  // objects noted are those about to be renamed.
  for (const auto& e : savedEntries(objectsInMap)) namesBefore.emplace_back(e.object, e.object->name());
  if (mapFiles.SaveMap(BuildMapData(objectsInMap), indexMap)) return true;
  for (auto& [object, name] : namesBefore)
    if (object) object->setName(name);
  return false;
}

}  // namespace Bramwick
