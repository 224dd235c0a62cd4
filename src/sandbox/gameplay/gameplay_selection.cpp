/*
 * Finds the object a query, a tap or a selection means, and shows the menu that goes with it. The
 * queries for living things walk livingObjects and read the interfaces of each entry, while the
 * query by id asks physics for colliders instead. The menu methods turn objectSelected or
 * multilObjectSelected into a highlight, a HUD menu and an auto-attack check, and a locked item
 * ends them early. GetTotalHumanSelected and ShowMenuActionMultilObject also write objectSelected,
 * so calling them can change the single selection.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "framework/ads/ads_mgr.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

using PyxenFramework::AdditionAdsType;
using PyxenFramework::AdsNetwork;
using PyxenFramework::AdsType;
using PyxenFramework::GameConfig;
using PyxenFramework::GameMgr;

namespace {

/// Distance in the plane between two nodes' world positions.
float planeDistance(const engine::Node& a, const engine::Node& b) {
  const engine::Vec2 d = b.position() - a.position();
  return std::sqrt(d.x * d.x + d.y * d.y);
}

// Goes by the interface on the node, whereas spawning asks GameConfig::IsHuman about the id.
bool isHuman(const engine::Node& node) { return node.get<IHuman>() != nullptr; }

// None as the origin team switches the filter off: everyone then counts as another team.
bool isOtherTeam(ILiveObject& live, TeamLivingType originTeam) {
  return originTeam == TeamLivingType::None || live.GetTeamType() != originTeam;
}

}  // namespace

// ---- the nearest living object: one scan, each query with its own filter

template <class Accept>
engine::Node* GameplayMgr::nearestLiving(const engine::Node& trTarget, float radius, Accept&& accept) {
  engine::Node* best = nullptr;
  float within = radius;
  // Empty entries are stepped over and stay in the list; nothing here changes livingObjects.
  for (const engine::Ref<engine::Node>& entry : livingObjects) {
    if (!entry) continue;
    auto* live = entry->get<ILiveObject>();
    if (!live || !accept(*entry, *live)) continue;
    // With radius 10 and accepted entries at 6, 8 and 6, the first narrows the search to 6, the 8
    // is skipped, and the second 6 replaces the first.
    const float distance = planeDistance(trTarget, *entry);
    if (distance > within)
      continue;  // one exactly at the radius counts, and of two equally near the later wins
    best = entry.get();
    within = distance;
  }
  return best;
}

// The sign of the target's local x scale is the way it faces. A target at x 5 with scale -1 has an
// entry at x 2 in front of it, since (2 - 5) * -1 = 3. An entry at the same x gives 0 and is not
// in front.
bool GameplayMgr::isInFront(const engine::Node& trTarget, const engine::Node& entry) {
  return (entry.position().x - trTarget.position().x) * trTarget.localScale().x > 0;
}

// Passing false for isLiving or isFront drops that filter, and a null excludeObj excludes nothing.
engine::Node* GameplayMgr::FindNearestLiveObject(const engine::Node& trTarget, float radius,
                                                 const engine::Node* excludeObj, bool isLiving,
                                                 bool isFront) {
  return nearestLiving(trTarget, radius, [&](engine::Node& entry, ILiveObject& live) {
    return &entry != excludeObj && !(isLiving && live.IsDied()) && !(isFront && !isInFront(trTarget, entry));
  });
}

// Excludes by layer instead of by node, so it can leave out several entries at once.
engine::Node* GameplayMgr::FindNearestLiveObject(const engine::Node& trTarget, float radius, int excludeLayer,
                                                 bool isLiving, bool isFront) {
  return nearestLiving(trTarget, radius, [&](engine::Node& entry, ILiveObject& live) {
    return entry.layer() != excludeLayer && !(isLiving && live.IsDied()) &&
           !(isFront && !isInFront(trTarget, entry));
  });
}

engine::Node* GameplayMgr::FindNearestLiveObject(const engine::Node& trTarget, float radius,
                                                 const engine::Node* excludeObj, TeamLivingType originTeam,
                                                 bool isLiving) {
  return nearestLiving(trTarget, radius, [&](engine::Node& entry, ILiveObject& live) {
    return &entry != excludeObj && !(isLiving && live.IsDied()) && isOtherTeam(live, originTeam);
  });
}

// Corpses are always left out here; FindNearestHuman is the query that can return one.
engine::Node* GameplayMgr::FindNearestHumanLive(const engine::Node& trTarget, float radius,
                                                const engine::Node* excludeObj, TeamLivingType originTeam) {
  return nearestLiving(trTarget, radius, [&](engine::Node& entry, ILiveObject& live) {
    return &entry != excludeObj && isHuman(entry) && !live.IsDied() && isOtherTeam(live, originTeam);
  });
}

// Nothing is excluded: if trTarget is itself a human in livingObjects, it is a candidate at
// distance 0.
engine::Node* GameplayMgr::FindNearestHuman(const engine::Node& trTarget, float radius) {
  // One pass, two candidates: a living human is preferred, a corpse is still found.
  engine::Node* nearestAny = nullptr;
  engine::Node* nearestAlive = nullptr;
  // The two distances shrink separately, so a near corpse does not hide a living human farther
  // off. With radius 10, a corpse at 2 and a living human at 7, the corpse becomes nearestAny and
  // the living one is still found and returned.
  float withinAny = radius, withinAlive = radius;
  for (const engine::Ref<engine::Node>& entry : livingObjects) {
    if (!entry || !isHuman(*entry)) continue;
    auto* live = entry->get<ILiveObject>();
    if (!live) continue;
    const float distance = planeDistance(trTarget, *entry);
    if (distance <= withinAny) nearestAny = entry.get(), withinAny = distance;
    if (!live->IsDied() && distance <= withinAlive) nearestAlive = entry.get(), withinAlive = distance;
  }
  return nearestAlive ? nearestAlive : nearestAny;
}

engine::Node* GameplayMgr::FindObjectNearest(ObjectID id, engine::Vec2 posTarget, float radius) {
  engine::Node* best = nullptr;
  float within = radius;
  for (const engine::Ref<engine::Collider>& collider : scene().physics().overlapCircleAll(
           posTarget, radius, PyxenFramework::LayermaskConfig::maskCanSelect)) {
    if (!collider) continue;
    // The collider may sit on a child node, so the search climbs to the closest ancestor that is
    // an IGeneralObject. Only that one's id is compared; a match higher up is not looked for.
    engine::Node* object = &collider->node();
    while (object && !object->get<IGeneralObject>()) object = object->parent();
    if (!object || object->require<IGeneralObject>().GetObjectId() != id) continue;
    const engine::Vec2 d = object->position() - posTarget;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // The distance is to the object's own position, not to its collider. One whose collider
    // touches the circle but whose position lies at the radius or beyond is dropped.
    if (distance >= within) continue;  // strictly nearer: of two equally near the first wins
    best = object;
    within = distance;
  }
  return best;
}

// ---- what a tap or the rectangle selects

engine::Node& GameplayMgr::SelectionTargetOf(engine::Node& object) {
  // A part still joined to its vehicle stands for the whole vehicle. A loose part, or one whose
  // vehicle is no IGeneralObject, stands for itself, so the caller always gets a node.
  auto* part = object.get<IVehiclePart>();
  if (!part || !part->IsConnectedMainVehicle()) return object;
  engine::Node* vehicle = part->GetParentControll();
  return vehicle && vehicle->get<IGeneralObject>() ? *vehicle : object;
}

// ---- one human in the selection

int GameplayMgr::GetTotalHumanSelected() {
  std::vector<engine::Ref<engine::Node>> humans;
  for (const engine::Ref<engine::Node>& selected : multilObjectSelected) {
    if (!selected) continue;
    auto* limb = selected->get<IBodyPart>();
    if (!limb) continue;
    engine::Ref<engine::Node> human(limb->GetParentObject());
    // Limbs of one body count once: two arms of one human and a leg of another make 2.
    if (std::find(humans.begin(), humans.end(), human) == humans.end()) humans.push_back(human);
  }
  // With exactly one human, the selection moves from the limb to the whole body. With none or
  // several, objectSelected stays as it was.
  if (humans.size() == 1) objectSelected = humans.front();
  return static_cast<int>(humans.size());
}

// ---- what a selection shows

bool GameplayMgr::offerUnlock(ObjectID id) {
  // True means the item is locked and the caller must stop; without a hub or a catalogue the
  // answer is false and the menu goes ahead.
  GameMgr* hub = GameMgr::instance.get();
  if (!hub || !hub->gameDataMgr || !hub->gameDataMgr->IsItemLocked(id)) return false;
  PyxenFramework::AdsMgr* ads = hub->adsMgr.get();
  if (ads && ads->CheckAdsLoaded(AdsNetwork::Applovin, AdsType::RewardVideo, AdditionAdsType::General)) {
    // The reward frees the item that was asked for, whatever is selected by the time the video ends.
    ads->ShowAds(AdsNetwork::Applovin, AdsType::RewardVideo, AdditionAdsType::General, [id] {
      // The hub is looked up again because this runs later, when the one seen above may be gone.
      if (GameMgr* h = GameMgr::instance.get(); h && h->gameDataMgr) h->gameDataMgr->UnlockItem(id);
    });
  } else {
    showToast(GameConfig::TextNoVideo);
  }
  if (hud) {
    hud->HideMenuAction();
    hud->ActiveMenuItem();
  }
  return true;
}

void GameplayMgr::ShowMenuActionSingleObject() {
  if (!objectSelected) return;
  auto* object = objectSelected->get<IGeneralObject>();
  if (!object) return;
  // Asked before the highlight, so a locked object gets neither highlight nor menu.
  if (offerUnlock(object->GetObjectId())) return;
  object->ShowHighLight(GameConfig::ColorHighlightYellow);
  const CategoryItemType category = object->GetCategoryItem();
  if (category == CategoryItemType::Power || category == CategoryItemType::Tool) return;  // no menu
  if (hud) hud->ShowMenuAction(category);
  if (GameMgr* hub = GameMgr::instance.get();
      hub && hub->gameEvents && hub->gameEvents->onHideRangeAttack.count())
    hub->gameEvents->onHideRangeAttack.raise();
  checkAutoAttackOf(*objectSelected, category);
}

void GameplayMgr::ShowMenuActionMultilObject() {
  if (multilObjectSelected.empty()) return;
  GameMgr* hub = GameMgr::instance.get();
  // Material is the starting rank, and also the menu shown when no entry below takes its place.
  CategoryItemType current = CategoryItemType::Material;
  for (const engine::Ref<engine::Node>& entry : multilObjectSelected) {
    if (!entry) continue;
    auto* object = entry->get<IGeneralObject>();
    if (!object) continue;
    // A locked item in the selection: no menu for the whole of it, and no message.
    if (hub && hub->gameDataMgr && hub->gameDataMgr->IsItemLocked(object->GetObjectId())) return;
    const CategoryItemType category = object->GetCategoryItem();
    const int rank = GameConfig::PriorityMenuActionCategory(category);
    if (rank < 0) continue;  // powers and tools have no menu and do not compete for it
    // Of two entries with equal rank the later one wins, and objectSelected follows the category
    // whose menu will be shown.
    if (rank >= GameConfig::PriorityMenuActionCategory(current)) {
      objectSelected = entry;
      current = category;
    }
    checkAutoAttackOf(*entry, category);
  }
  if (hud) hud->ShowMenuAction(current);
}

void GameplayMgr::checkAutoAttackOf(engine::Node& object, CategoryItemType category) {
  if (category != CategoryItemType::Living) return;
  if (auto* actions = object.get<IBaseActionObject>()) actions->CheckAutoAttack();
}

}  // namespace Bramwick
