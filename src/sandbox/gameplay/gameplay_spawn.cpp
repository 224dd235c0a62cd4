// Choosing and spawning: the item the bar chose, dropped where a tap lands (a living one on a free human
// layer, mirrored when its category is, with its lock badge while it waits behind a video), the tutorial
// page a first drop of its kind opens, and the power items that act under the finger.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

using PyxenFramework::GameConfig;
using PyxenFramework::GameMgr;
using PyxenFramework::LayermaskConfig;
using PyxenFramework::PrefsMgr;
using PyxenFramework::SimplePool;
using PyxenFramework::TutorialType;

// ---- choosing and spawning

void GameplayMgr::ClickItem(CategoryItemType categoryItem, ObjectID id) {
  // A plain choice drops the mob record of an earlier one, which would otherwise be applied to
  // this item.
  mobFileSelected = nullptr;
  categorySelected = categoryItem;
  itemSelected = id;
}

void GameplayMgr::ClickItem(CategoryItemType categoryItem, ObjectID id,
                            std::shared_ptr<DataMobFile> dataMob) {
  // This call clears mobFileSelected, so the new record has to be stored after it.
  ClickItem(categoryItem, id);
  mobFileSelected = std::move(dataMob);
}

// Water outweighs ground: a point in both is allowed, a point in ground alone is not. Whatever the
// terrain, a selectable object at the point blocks it.
bool GameplayMgr::isFreeSpawnPoint(engine::Vec2 pos) {
  engine::Physics& physics = scene().physics();
  const bool ground = bool(physics.overlapPoint(pos, LayermaskConfig::maskGround));
  const bool water = bool(physics.overlapPoint(pos, LayermaskConfig::maskWater));
  if (ground && !water) return false;
  return !physics.overlapPoint(pos, LayermaskConfig::maskCanSelect);
}

void GameplayMgr::SpawnItemAtPos(engine::Vec2 pos) {
  if (categorySelected == CategoryItemType::Power || categorySelected == CategoryItemType::Tool) return;
  if (itemSelected == ObjectID::None) return;
  // While the action menu is open, a tap spawns nothing and leaves the selection alone.
  if (hud && hud->IsShowingMenuAction()) return;
  // Comes before the test of the point, so a tap on a blocked spot still clears the selection.
  ClearMultilSelected();
  if (!isFreeSpawnPoint(pos)) return;

  if (const engine::Template* effect = prefab(PrefabName::EffectSpawnItem))
    SimplePool::Spawn(*effect, pos, 0);
  PyxenFramework::AnalyticsLogMgr::LogEvent("DropItem", {{"ItemId", engine::enumName(itemSelected)}});

  const bool living = GameConfig::IsLiving(itemSelected);
  if (living) {
    spawnLivingItem(pos, spawnRotation(itemSelected));
  } else {
    spawnOtherItem(pos, spawnRotation(itemSelected));
  }
  showTutorialAfterSpawn(living);
}

// An item without catalogue data stands upright at 0. Loading a map starts from this angle too,
// then sets the saved rotation over it.
float GameplayMgr::spawnRotation(ObjectID id) const {
  GameMgr* hub = hubOrNull();
  if (!hub || !hub->gameDataMgr || !hub->gameDataMgr->HasDataItem(id)) return 0;
  return hub->gameDataMgr->GetDataItem(id).rotationSpawnZ;
}

// Returns null, after a warning, when the id has no template, so callers must test the result
// before using it.
engine::Node* GameplayMgr::instantiateItem(ObjectID id, engine::Vec2 pos, float rotation) {
  const engine::Template* item = prefab(id);
  if (!item) {
    engine::logWarning("no template for {}: nothing spawned", engine::enumName(id));
    return nullptr;
  }
  engine::Templates::Placement placement;
  placement.position = pos;
  placement.rotation = rotation;
  return &scene().require<engine::Templates>().instantiate(*item, placement);
}

void GameplayMgr::spawnLivingItem(engine::Vec2 pos, float rotation) {
  // The layer is found before anything is made, so a refusal leaves no object to take back.
  const std::optional<int> layer = firstFreeHumanLayer();
  if (!layer) {
    showToast(kLimitHuman);
    return;
  }
  engine::Node* object = instantiateItem(itemSelected, pos, rotation);
  if (!object) return;
  markIfLocked(*object, *object);
  auto* live = object->get<ILiveObject>();
  if (live) live->SetInitLayer(*layer);
  mirrorIfFlipped(*object);
  if (live) live->EndDrag();
  // Other living creatures wear the layer without using it up.
  if (GameConfig::IsHuman(itemSelected)) {
    // Erases the front entry without comparing it with the layer, so it relies on
    // firstFreeHumanLayer having handed out that front one. A load erases by value instead.
    layerHumanAvailables.erase(layerHumanAvailables.begin());
    humanLayerGiven_[engine::Ref<engine::Node>(*object)] = *layer;
  }
  // Both lists must hold the object before showTutorialAfterSpawn runs, because its counts include
  // the item just dropped.
  livingObjects.emplace_back(*object);
  AddObjectToList(*object, itemSelected);
  applyMobRecord(*object);
}

void GameplayMgr::spawnOtherItem(engine::Vec2 pos, float rotation) {
  engine::Node* object = instantiateItem(itemSelected, pos, rotation);
  if (!object) return;
  // A garment's badge follows its first piece, which is what lands on the ground.
  const bool clothes = isClothes(itemSelected);
  // A garment without children carries the badge itself.
  engine::Node& markerTarget = clothes && object->childCount() > 0 ? object->child(0) : *object;
  markIfLocked(*object, markerTarget);
  if (auto* general = object->get<IGeneralObject>()) {
    mirrorIfFlipped(*object);
    general->EndDrag();
  }
  if (clothes) mirrorClothes(*object);
  AddObjectToList(*object, itemSelected);
  applyMobRecord(*object);
}

// HasDataItem is asked first, so an id the catalogue does not know is simply not clothes.
bool GameplayMgr::isClothes(ObjectID id) const {
  GameMgr* hub = hubOrNull();
  return hub && hub->gameDataMgr && hub->gameDataMgr->HasDataItem(id) &&
         hub->gameDataMgr->GetCategoryWeapon(id) == CategoryItemType::Clothes;
}

void GameplayMgr::mirrorClothes(engine::Node& object) {
  if (!hud || !hud->IsCategoryFlipped(CategoryItemType::Clothes)) return;
  const engine::Vec2 s = object.localScale();
  // Taking the absolute value first makes x negative whatever it was: 1.5 and -1.5 both end as
  // -1.5, so a second pass would not turn the garment back.
  object.setLocalScale({-std::abs(s.x), s.y});
}

// The category is read from the object itself, not from categorySelected. An object without
// IGeneralObject or IBaseActionObject is left unmirrored.
void GameplayMgr::mirrorIfFlipped(engine::Node& object) {
  auto* general = object.get<IGeneralObject>();
  if (!hud || !general || !hud->IsCategoryFlipped(general->GetCategoryItem())) return;
  if (auto* actions = object.get<IBaseActionObject>()) actions->Flip();
}

// The object gives the badge its starting position, and markerTarget is what the badge is tied to;
// for most items they are the same node. A locked item is still placed, with or without a badge.
void GameplayMgr::markIfLocked(engine::Node& object, engine::Node& markerTarget) {
  GameMgr* hub = hubOrNull();
  if (!hub || !hub->gameDataMgr || !hub->gameDataMgr->IsItemLocked(itemSelected)) return;
  const engine::Template* badge = prefab(PrefabName::LockItem);
  if (!badge) {
    engine::logInfo("no lock badge template: {} placed without its badge", object.name());
    return;
  }
  engine::Node& marker = SimplePool::Spawn(*badge, object.position(), 0);
  if (auto* lock = marker.get<ILockMarker>()) lock->SetTarget(itemSelected, markerTarget);
}

void GameplayMgr::applyMobRecord(engine::Node& object) {
  // The record stays selected after a drop, so the next drop of the same choice gets it too, until
  // ClickItem replaces or clears it.
  if (!mobFileSelected) return;
  if (auto* mob = object.get<IApplyMobData>()) mob->ApplyMobData(mobFileSelected);
}

void GameplayMgr::showToast(std::string_view text) {
  GameMgr* hub = hubOrNull();
  if (hub && hub->popupMgr)
    hub->popupMgr->ShowPopupText(std::string(text), PyxenFramework::CanvasType::CanvasPopupGeneral);
}

// ---- the tutorial pages that follow a spawn

std::optional<TutorialType> GameplayMgr::tutorialAfterSpawn(bool living) {
  // At most one page opens per drop, and the order of the tests is the priority. A page already
  // shown falls through to the next test.
  auto notShown = [](TutorialType page) { return !PrefsMgr::IsShowTutType(page); };
  if (living) {
    if (notShown(TutorialType::ShowMenuAction)) return TutorialType::ShowMenuAction;
    // The count must be exactly 2, the new one included. Once the menu page has been shown, the
    // second living object opens this page; a drop that makes the count 3 does not.
    if (notShown(TutorialType::HumanAutoAttack) && livingObjects.size() == 2)
      return TutorialType::HumanAutoAttack;
    if (notShown(TutorialType::UsePower) && CountObjectInMap(ObjectID::PlasticMan2) == 2)
      return TutorialType::UsePower;
    return std::nullopt;
  }
  GameMgr* hub = hubOrNull();
  // Pages for other items depend on their category, so an item the catalogue does not know opens
  // none.
  if (!hub || !hub->gameDataMgr || !hub->gameDataMgr->HasDataItem(itemSelected)) return std::nullopt;
  const CategoryItemType category = hub->gameDataMgr->GetCategoryWeapon(itemSelected);
  using C = CategoryItemType;
  if (notShown(TutorialType::HoldAndUseMiniBar) && category == C::FireArm)
    return TutorialType::HoldAndUseMiniBar;
  if (notShown(TutorialType::HumanHoldWeapon) && category == C::Stabbing)
    return TutorialType::HumanHoldWeapon;
  if (notShown(TutorialType::MultilSelect) && category == C::Explosive) return TutorialType::MultilSelect;
  if (notShown(TutorialType::UseConnectTool) && category == C::Material) return TutorialType::UseConnectTool;
  // Reached for a material only once the connect tool page has been shown, and then only by the
  // drop that brings the materials on the map to 3.
  if (notShown(TutorialType::ResizeObject) && category == C::Material &&
      CountObjectInmapOfCategory(C::Material) == 3)
    return TutorialType::ResizeObject;
  if (notShown(TutorialType::ActiveSyringe) && category == C::Chemical) return TutorialType::ActiveSyringe;
  if (notShown(TutorialType::WearClothes) && category == C::Clothes) return TutorialType::WearClothes;
  // Tested last, so a page still due for the arrow's category comes first and this one waits for a
  // later drop.
  if (notShown(TutorialType::UseYonduArrow) && itemSelected == ObjectID::YonduArrow)
    return TutorialType::UseYonduArrow;
  return std::nullopt;
}

void GameplayMgr::showTutorialAfterSpawn(bool living) {
  const std::optional<TutorialType> page = tutorialAfterSpawn(living);
  GameMgr* hub = hubOrNull();
  if (!page || !hub || !hub->popupMgr) return;
  engine::Node& screen = hub->popupMgr->ShowPopup(PyxenFramework::UIName::UITutorial,
                                                  PyxenFramework::CanvasType::CanvasPopupGameplay);
  if (auto* tutorial = screen.get<ITutorialScreen>()) tutorial->ForceShowTut(*page, false);
}

// ---- the power items under the finger

void GameplayMgr::SpawnPowerItemAtPos(engine::Vec2 pos) {
  const engine::Template* power = prefab(itemSelected);
  if (!power) return;
  // Kept so that DespawnPowerItem can find it when the finger lifts; it comes from the pool
  // because it is handed back there.
  itemPowerTemp = SimplePool::Spawn(*power, pos, spawnRotation(itemSelected));
}

void GameplayMgr::DespawnPowerItem() {
  // An inactive item has already finished, and despawning it here would return it a second time.
  if (!itemPowerTemp || !itemPowerTemp->activeSelf()) return;
  // Pull and Fire act only while the finger is down; the others finish on their own.
  if (itemSelected == ObjectID::Pull || itemSelected == ObjectID::Fire)
    SimplePool::Despawn(itemPowerTemp.get());
  // Only the handle is dropped for the other powers; their objects stay in the scene and run on.
  itemPowerTemp = nullptr;
}

}  // namespace Bramwick
