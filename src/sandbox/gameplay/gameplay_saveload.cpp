// Saving the registry into a slot and loading a slot back. A load adds to what the sandbox holds, in two
// passes: first every object of the file is made, named and placed, then each gets its actions, its
// parameter strings and its children's poses, strings and actions, so that references between objects
// find their targets.
#include <algorithm>

#include "engine/core/enum.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/maps/save_load_map_mgr.h"
#include "framework/pool/simple_pool.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/gameplay/map_records.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

using PyxenFramework::GameConfig;
using PyxenFramework::GameMgr;
using PyxenFramework::ModelObjectData;

namespace {

constexpr std::string_view kToastSaveFailed = "Save failed!";
constexpr std::string_view kToastMapDamaged = "Map file damaged!";
constexpr std::string_view kToastLimitHuman = GameplayMgr::kLimitHuman;
constexpr std::string_view kTypeItem = "ObjectID";
constexpr std::string_view kTypeAuxiliary = "PrefabName";
/// The templates that draw a connection tool: their records load whichever type they were saved under.
constexpr PrefabName kToolVisuals[] = {PrefabName::Rope, PrefabName::WoodLath, PrefabName::SteelBar,
                                       PrefabName::Elastic, PrefabName::SpringSpiral};

PyxenFramework::SaveLoadMapMgr& mapFiles() { return *GameMgr::Instance().saveLoadMapMgr; }

void placeLocally(engine::Node& node, const ModelObjectData& record) {
  node.setLocalTransform(record.position(), record.rotation(), record.localScale());
}

/// The saved actions that come back by running them again; size, gravity and mirroring come back through
/// the saved transform and body instead.
void replayAction(IBaseActionObject& object, ActionObjectType action) {
  switch (action) {
    case ActionObjectType::Active:
      object.Active();
      break;
    case ActionObjectType::AutoAttack:
      object.AutoAttack(true);
      break;
    case ActionObjectType::AutoAim:
      object.AutoAim(true, IBaseActionObject::kAutoAimRange, 0);
      break;
    case ActionObjectType::Freeze:
      object.Pin(true);
      break;
    case ActionObjectType::Walk:
      object.RunAnimWalk(true);
      break;
    case ActionObjectType::Sit:
      object.RunAnimSit(true);
      break;
    default:
      break;
  }
}

/// A connection tool: the registry holds its visual under the tool's id.
bool isToolItem(ObjectID id) {
  const auto& catalogue = GameMgr::Instance().gameDataMgr;
  return catalogue && catalogue->HasDataItem(id) &&
         catalogue->GetDataItem(id).groupType == CategoryItemType::Tool;
}

bool isToolVisual(PrefabName name) { return std::ranges::find(kToolVisuals, name) != std::end(kToolVisuals); }

/// How a record is made again: as the type it says, or, for a tool and its visual, as whichever type its
/// id names.
enum class RecordKind { Skip, Item, Auxiliary };
RecordKind kindOf(const ModelObjectData& record) {
  if (record.id.empty()) return RecordKind::Skip;
  const auto item = engine::parseEnum<ObjectID>(record.id);
  const auto auxiliary = engine::parseEnum<PrefabName>(record.id);
  const bool isTool = item && isToolItem(*item);
  if (record.objectType == kTypeItem)
    return !item && auxiliary && isToolVisual(*auxiliary) ? RecordKind::Auxiliary : RecordKind::Item;
  if (record.objectType == kTypeAuxiliary)
    return !auxiliary && isTool ? RecordKind::Item : RecordKind::Auxiliary;
  return RecordKind::Skip;
}

}  // namespace

bool GameplayMgr::SavecurrentMap(int indexMap) {
  RemoveDeadLinks();  // a link whose end went this frame has not looked at its ends yet
  if (SaveMap(mapFiles(), allObjects, indexMap)) return true;
  showToast(kToastSaveFailed);
  return false;
}

bool GameplayMgr::LoadMap(int indexMap) {
  using Status = PyxenFramework::SaveLoadMapMgr::MapRead::Status;
  const auto read = mapFiles().GetDataMap(indexMap);
  for (const std::string& problem : read.problems) engine::logWarning("map {}: {}", indexMap, problem);
  if (read.status == Status::Missing) return true;
  if (read.status == Status::Damaged) {
    showToast(kToastMapDamaged);
    return false;
  }

  const auto& records = read.map.objects;
  std::vector<engine::Ref<engine::Node>> placed(records.size());
  loadingObjects_ = &placed;
  struct EndLoad {
    GameplayMgr& mgr;
    ~EndLoad() { mgr.loadingObjects_ = nullptr; }
  } endLoad{*this};
  // A record that faults is counted and left; the others still load.
  for (size_t i = 0; i < records.size(); ++i)
    engine::guarded("loading a map", records[i].objectName, [&] {
      if (engine::Node* object = createFromRecord(records[i])) placed[i] = *object;
    });
  for (size_t i = 0; i < records.size(); ++i)
    if (placed[i])
      engine::guarded("loading a map", records[i].objectName, [&] { restoreRecord(*placed[i], records[i]); });
  return true;
}

engine::Node* GameplayMgr::createFromRecord(const ModelObjectData& record) {
  engine::Node* object = nullptr;
  switch (kindOf(record)) {
    case RecordKind::Item:
      object = SpawnItemAtPos(record);
      break;
    case RecordKind::Auxiliary:
      object = spawnAuxiliaryAtPos(record);
      break;
    case RecordKind::Skip:
      break;
  }
  if (!object) return nullptr;
  if (auto* body = object->get<engine::Rigidbody>()) {
    if (record.gravityScale) body->gravityScale = *record.gravityScale;
    if (record.mass) body->mass = *record.mass;
  }
  return object;
}

void GameplayMgr::restoreRecord(engine::Node& object, const ModelObjectData& record) {
  if (auto* actions = object.get<IBaseActionObject>())
    for (int action : record.listActiveActions) replayAction(*actions, static_cast<ActionObjectType>(action));
  if (auto* saved = object.get<ISaveLoadObject>()) saved->SetParasObject(record.paras, &record);
  if (!object.get<ISaveChildObject>()) return;
  for (size_t i = 0; i < record.childObjects.size() && i < object.childCount(); ++i) {
    engine::Node& child = object.child(i);
    const ModelObjectData& childRecord = record.childObjects[i];
    placeLocally(child, childRecord);
    if (auto* saved = child.get<ISaveLoadObject>()) saved->SetParasObject(childRecord.paras, &childRecord);
    // A child's own statuses (a pinned gate, a part pinned after it came off) come back as its owner's
    // do; those its owner's replay has set on it already (a vehicle's pin on its parts) are not run twice.
    if (auto* actions = child.get<IBaseActionObject>())
      for (int saved : childRecord.listActiveActions) {
        const auto action = static_cast<ActionObjectType>(saved);
        const ActionStatuses& now = actions->GetStateAllAction();
        if (!now.contains(action) || !now.at(action)) replayAction(*actions, action);
      }
  }
}

engine::Node* GameplayMgr::SpawnItemAtPos(const ModelObjectData& dataObject) {
  const auto id = engine::parseEnum<ObjectID>(dataObject.id);
  const engine::Template* item = id ? prefab(*id) : nullptr;
  if (!item) {
    engine::logWarning("map: there is no item '{}'", dataObject.id);
    return nullptr;
  }
  const bool living = GameConfig::IsLiving(*id);
  const std::optional<int> layer = living ? firstFreeHumanLayer() : std::nullopt;
  if (living && !layer) {
    showToast(kToastLimitHuman);
    return nullptr;
  }

  const engine::Vec2 pos = dataObject.position();
  // Tool visuals go back to their pool when their joint breaks, so they come from it too.
  engine::Node* object = isToolItem(*id) ? &PyxenFramework::SimplePool::Spawn(*item, pos, spawnRotation(*id))
                                         : instantiateItem(*id, pos, spawnRotation(*id));
  if (!object) return nullptr;
  object->setLocalPosition(pos);
  auto* live = living ? object->get<ILiveObject>() : nullptr;
  if (live) {
    live->SetInitLayer(*layer);
    live->EndDrag();
    if (GameConfig::IsHuman(*id)) {
      std::erase(layerHumanAvailables, *layer);
      humanLayerGiven_[engine::Ref<engine::Node>(*object)] = *layer;
    }
    livingObjects.emplace_back(*object);
  } else {
    engine::logDebug("map: {}", dataObject.id);
    if (auto* general = object->get<IGeneralObject>()) general->EndDrag();
  }
  object->setName(dataObject.objectName);
  AddObjectToList(*object, *id);
  object->setLocalRotation(dataObject.rotation());
  object->setLocalScale(dataObject.localScale());
  return object;
}

engine::Node* GameplayMgr::spawnAuxiliaryAtPos(const ModelObjectData& dataObject) {
  const auto name = engine::parseEnum<PrefabName>(dataObject.id);
  const engine::Template* visual = name ? prefab(*name) : nullptr;
  if (!visual) {
    engine::logWarning("map: there is no template '{}'", dataObject.id);
    return nullptr;
  }
  engine::Node& object = PyxenFramework::SimplePool::Spawn(*visual, {0, 0}, 0);
  object.setName(dataObject.objectName);
  placeLocally(object, dataObject);
  AddObjectToList(object, *name);
  return &object;
}

engine::Node* GameplayMgr::GetObjectInMap(const std::string& objName) {
  if (objName.empty()) return nullptr;
  const size_t firstSlash = objName.find('/');
  const std::string_view owner = std::string_view(objName).substr(0, firstSlash);
  engine::Node* found = nullptr;
  if (loadingObjects_) {
    for (const auto& object : *loadingObjects_)
      if (object && object->name() == owner) {
        found = object.get();
        break;
      }
  } else {
    for (const auto& entry : allObjects.existing())
      if (entry.object->name() == owner) {
        found = entry.object.get();
        break;
      }
  }
  if (!found || firstSlash == std::string::npos) return found;
  const std::string_view childName = std::string_view(objName).substr(objName.rfind('/') + 1);
  for (const auto& child : found->children())
    if (child->name() == childName) return child.get();
  return nullptr;
}

}  // namespace Bramwick
