// The item bar: category tabs, one group menu of cells per category, the player's mods, the new marks,
// and the strip of new items with its unlock countdowns. A chosen cell goes to GameplayMgr::ClickItem.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "framework/ads/ads_mgr.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "framework/mods/mod_records.h"
#include "framework/popups/popup_unlock_item.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/prefs/time_mgr.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/services/remote_config_mgr.h"
#include "framework/utils/ultils_funtion.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "ui/hud/hud_widgets.h"
#include "ui/hud/item_ui_event_controller.h"
#include "ui/hud/ui_gameplay.h"

namespace Bramwick {

using namespace PyxenFramework;
using hud::findDescendant;

namespace {

// The tab of each category: its child name in the HUD template.
const char* tabName(CategoryItemType c) {
  // There is no default case, so a compiler can warn when a new category has no tab, and a value
  // outside the enum ends in the fault below. buildGroupMenus needs a Button on the child with the
  // returned name.
  switch (c) {
    case CategoryItemType::Living:
      return "tabLive";
    case CategoryItemType::Stabbing:
      return "tabStabbing";
    case CategoryItemType::FireArm:
      return "tabGun";
    case CategoryItemType::Explosive:
      return "tabExplosive";
    case CategoryItemType::Material:
      return "tabMaterial";
    case CategoryItemType::Power:
      return "bt_power";
    case CategoryItemType::Tool:
      return "bt_tool";
    case CategoryItemType::Chemical:
      return "tabChemical";
    case CategoryItemType::Vehicle:
      return "tabVehicle";
    case CategoryItemType::Clothes:
      return "tabClothes";
    case CategoryItemType::Mechanics:
      return "tabMechanics";
  }
  engine::fault("no tab for category {}", static_cast<int>(c));
}

// Child names looked up in grid cells and strip cells, and kTagNew on the tabs too. Whether the
// lock child shows is what the click handlers go by, so it must be kept in step with the
// catalogue.
constexpr std::string_view kLock = "lock", kTagNew = "tagnew";
constexpr float kUnlockedForever = 2147483648.0f;  // 2^31 s: never locks again in this run

bool isLiquidLevel(ObjectID id) {
  return id == ObjectID::LevelWater || id == ObjectID::LevelAcid || id == ObjectID::LevelLava;
}

GameDataMgr& catalogue() { return *GameMgr::Instance().gameDataMgr; }

void logItemEvent(const char* event, ObjectID id) {
  AnalyticsLogMgr::LogEvent(event, {{"ItemId", engine::enumName(id)}});
}

}  // namespace

// Decides the container, the prefabs and the tab map of a category, so menuSideRight has to be
// filled before buildGroupMenus runs.
bool UIGameplay::isRightHand(CategoryItemType category) const {
  return std::find(menuSideRight.begin(), menuSideRight.end(), category) != menuSideRight.end();
}

// Gives null both for a key that has no entry and for a cell whose node has been destroyed. The
// key pairs the object with a mod's name, so several mods of one object can each have a cell.
engine::Node* UIGameplay::cellOf(const CellKey& key) const {
  auto it = dictButtonWeapons.find(key);
  return it == dictButtonWeapons.end() ? nullptr : it->second.get();
}

void UIGameplay::buildGroupMenus() {
  for (CategoryItemType c : engine::enumValues<CategoryItemType>()) {
    const bool right = isRightHand(c);
    engine::Node& tabParent = right ? *goContainRightContent : *goContainTabItem;
    auto& tab = findDescendant(tabParent, tabName(c)).require<engine::Button>();
    (right ? dictTabMenuRight : dictTabMenuLeft)[c] = &tab.node();
    // Only the tab is hidden. The menu and cells of the category are still built, so lookups by
    // category find them.
    if (c == CategoryItemType::Clothes) tab.node().setActive(false);
    tab.onClick.subscribe(this, [this, c] { OnClickTab(c, false); });

    engine::Node& menu = right ? hud::instantiate(*menuToolPrefab, rectContainMenuRight->node())
                               : hud::instantiate(*menuItemPrefab, rectContainMenuItem->node());
    menu.setName(fmt::format("menu{}", engine::enumName(c)));
    findDescendant(menu, "txt_group").require<engine::UiText>().setText(engine::enumName(c));
    if (!right) hud::rectOf(menu).stretch();
    // The group is handed to buildItemCells directly because it enters dictMenuGroupItems only
    // afterwards.
    MenuGroup group{&tab, &menu, &hud::rectOf(findDescendant(menu, "GroupItem"))};
    buildItemCells(c, group);
    dictMenuGroupItems[c] = group;
  }
}

void UIGameplay::buildItemCells(CategoryItemType category, const MenuGroup& group) {
  const bool right = isRightHand(category);
  for (ObjectID id : catalogue().GetWeaponsGroup(category)) {
    const DataItem& record = catalogue().GetDataItem(id);
    // An item without a UI sprite gets no cell, so cellOf returns null for it. OnClickNewItem and
    // LoadNewItem allow for that.
    if (record.spriteUIPath.empty()) continue;
    engine::Node& cell = hud::instantiate(right ? *itemToolPrefab : *itemPrefab, group.cells->node());
    cell.setName(engine::enumName(id));
    // A hidden item still gets its cell and its key. fitGroupMenu leaves it out when it counts
    // lines.
    if (catalogue().IsHideItem(id)) cell.setActive(false);
    hud::showIcon(cell, "icon", record.spriteUIPath);
    hud::setDescendant(cell, kLock, false);
    const bool fresh = IsNewItem(id);
    hud::setDescendant(cell, kTagNew, fresh);
    if (auto* drag = cell.get<ItemUIEventController>()) drag->idItem = id;
    cell.require<engine::Button>().onClick.subscribe(
        this, [this, category, id] { OnClickItem(category, id, false); });
    // One new item is enough to mark the tab. OnClickNewItem takes the mark off when the last new
    // item of the category is gone.
    if (fresh) hud::setDescendant(group.tab->node(), kTagNew, true);
    dictButtonWeapons[{id, ""}] = &cell;
  }
}

float UIGameplay::GroupMenuHeight(int cells) {
  // Integer division rounds the line count up. With 4 cells per line, 9 cells give (9 + 3) / 4 = 3
  // lines, and 8 give 11 / 4 = 2. No cells give no lines, which leaves the frame alone.
  return static_cast<float>((cells + kCellsPerLine - 1) / kCellsPerLine) * kGridLine + kGridFrame;
}

// Counts hidden cells too, unlike fitGroupMenu. The background menu must have been built by then,
// since its grid is sized here as well.
void UIGameplay::sizeGroupMenus() {
  auto size = [](engine::Node& cells) {
    if (engine::Node* frame = cells.parent())
      hud::rectOf(*frame).setSize(1, GroupMenuHeight(static_cast<int>(cells.childCount())));
  };
  for (auto& [category, group] : dictMenuGroupItems) size(group.cells->node());
  size(findDescendant(*goMenuBackground, "GroupItem"));
}

void UIGameplay::fitMenu(engine::Node& menu, float contentHeight, float header) {
  // The panel hugs what it holds, up to the height of its container; longer ones scroll.
  auto& rect = hud::rectOf(menu);
  const auto* container = rect.parentTransform();
  if (!container) return;
  const float wanted = header + contentHeight + 2 * kMenuPadding;
  // The height left over in the container becomes the inset. In a container of 600, a wanted
  // height of 450 leaves 150 free, while 700 gives 0 and the menu fills the container.
  rect.stretch({0, std::max(0.0f, container->size().y - wanted)}, {0, 0});
}

void UIGameplay::fitGroupMenu(engine::Node& menu) {
  int shown = 0;
  for (const auto& cell : findDescendant(menu, "GroupItem").children()) shown += cell->activeSelf() ? 1 : 0;
  const int lines = (shown + kCellsPerLine - 1) / kCellsPerLine;
  float content = static_cast<float>(lines) * kGridLine;
  // A grid longer than the room scrolls. It ends on half a line of cells, so that the cut reads as more to
  // come: wherever the room happened to end, the last line could show as a sliver or all but whole.
  if (const auto* container = hud::rectOf(menu).parentTransform()) {
    const float viewport = container->size().y - kMenuHeader - kMenuPadding;
    // The same test as fitMenu's wanted height exceeding the container: the viewport has already
    // lost the header and one padding, so one padding remains to be added here.
    if (content + kMenuPadding > viewport) {
      const float lead = kGridTop + kGridCell / 2;
      // Counts the whole lines that fit above the half line. With a viewport of 400, a lead of 60
      // and lines of 100, floor(340 / 100) = 3, so 3 * 100 + 60 = 360 is shown and the cut falls
      // midway through the fourth line of cells. A very small room gives 0 and shows half of the
      // first line.
      const float whole = std::max(0.0f, std::floor((viewport - lead) / kGridLine));
      // One padding is taken off because fitMenu adds two, while the viewport allowed for one.
      content = whole * kGridLine + lead - kMenuPadding;
    }
  }
  fitMenu(menu, content, kMenuHeader);
}

void UIGameplay::refitOpenMenus() {
  // Closed menus can be left alone, because OnClickTab fits a menu each time it opens it.
  for (auto& [c, group] : dictMenuGroupItems)
    if (group.menu->activeSelf()) fitGroupMenu(*group.menu);
  if (goMenuBackground->activeSelf()) fitGroupMenu(*goMenuBackground);
  // Action bars are fitted to a container only when the menu is docked. A floating one is
  // positioned by placeFollowingMenu instead.
  if (floatingMenu()) return;
  for (auto& [c, bar] : dictMenuActionBars)
    if (bar && bar->activeSelf()) fitActionBar(*bar);
}

// Both sources have to call the item new, so the tag is gone as soon as either stops doing so.
bool UIGameplay::IsNewItem(ObjectID id) { return PrefsMgr::IsNewItem(id) && catalogue().IsNewItem(id); }

void UIGameplay::OnClickTab(CategoryItemType groupID, bool forceActive) {
  // forceActive only spares the player the ad, for calls made by the HUD itself. The menu opens
  // either way.
  if (!forceActive) requestInterstitial();
  AnalyticsLogMgr::LogEvent("ClickCategory", {{"Category", engine::enumName(groupID)}});
  const bool right = isRightHand(groupID);
  if (right) {
    ResetClickTabRight();
    ShowMenuWheather(false);
  } else {
    // Set for grid tabs only, so opening a right-hand menu leaves OnClickFlip acting on the grid's
    // category.
    categorySelected = groupID;
    rectContainMenuItem->node().setActive(true);
    rectContainMenuAction->node().setActive(false);
    // This loop closes right-hand menus as well, but only the grid tabs lose their marks below. A
    // right-hand tab stays marked until chooseCell or ResetClickTabRight clears it.
    for (auto& [c, group] : dictMenuGroupItems)
      if (group.menu->activeSelf()) group.menu->setActive(false);
    for (auto& [c, tab] : dictTabMenuLeft) hud::setDirect(*tab, hud::kActive, false);
  }
  auto& tabs = right ? dictTabMenuRight : dictTabMenuLeft;
  hud::setDirect(*tabs.at(groupID), hud::kActive, true);
  engine::Node& menu = *dictMenuGroupItems.at(groupID).menu;
  menu.setActive(true);
  fitGroupMenu(menu);
  ShowMenuItem(true);
}

void UIGameplay::ResetClickTabRight() {
  // Walks the container's children rather than dictMenuGroupItems, so the background menu, which
  // has no category, closes too.
  for (const auto& child : rectContainMenuRight->node().children())
    if (child->activeSelf()) child->setActive(false);
  for (auto& [c, tab] : dictTabMenuRight) hud::setDirect(*tab, hud::kActive, false);
  hud::setDirect(bt_tab_background->node(), hud::kActive, false);
}

// Switches on the container alone. How far the grid has slid and which group menu is open stay as
// they were.
void UIGameplay::ActiveMenuItem() { rectContainMenuItem->node().setActive(true); }
void UIGameplay::ForceShowMenuItem() { rectContainMenuItem->node().setActive(true); }

void UIGameplay::toggleChosenCell(const CellKey& key, CategoryItemType category,
                                  const std::shared_ptr<DataMobFile>& mob) {
  engine::Node& cell = *cellOf(key);
  if (hud::directShown(cell, hud::kActive)) {
    // A second tap withdraws the choice by sending ObjectID::None. lastWeaponSelected keeps the
    // key, so a third tap comes back here, finds the cell unmarked and chooses it again.
    gameplay().ClickItem(CategoryItemType::Living, ObjectID::None);
    hud::setDirect(cell, hud::kActive, false);
  } else {
    if (mob) {
      gameplay().ClickItem(category, key.first, mob);
    } else {
      gameplay().ClickItem(category, key.first);
    }
    hud::setDirect(cell, hud::kActive, true);
  }
}

void UIGameplay::chooseCell(const CellKey& key, CategoryItemType category,
                            const std::shared_ptr<DataMobFile>& mob) {
  // The last cell can be missing, before a first choice or after its mod was deleted, hence the
  // test. The new key must have a cell, as the next line uses it unchecked.
  if (engine::Node* last = cellOf(lastWeaponSelected)) hud::setDirect(*last, hud::kActive, false);
  hud::setDirect(*cellOf(key), hud::kActive, true);
  // A right-hand tab whose menu is put away stays marked while its power or tool is chosen; a choice
  // from the grid ends that.
  if (!isRightHand(category))
    for (auto& [c, tab] : dictTabMenuRight)
      if (!dictMenuGroupItems.at(c).menu->activeSelf()) hud::setDirect(*tab, hud::kActive, false);
  if (mob) {
    gameplay().ClickItem(category, key.first, mob);
  } else {
    gameplay().ClickItem(category, key.first);
  }
  // Stored last, because the lines above still need the old key to unmark the previous cell.
  lastWeaponSelected = key;
}

bool UIGameplay::liquidLevelChosen() const {
  if (!isLiquidLevel(lastWeaponSelected.first)) return false;
  const engine::Node* cell = cellOf(lastWeaponSelected);
  // The key alone does not prove a choice, since toggleChosenCell leaves it in place when it
  // withdraws one. The mark on the cell decides.
  return cell && hud::directShown(*cell, hud::kActive);
}

void UIGameplay::clearStripMark() {
  if (lastGoActiveNewItem) lastGoActiveNewItem->setActive(false);
  lastGoActiveNewItem = nullptr;
}

void UIGameplay::OnClickItem(CategoryItemType categoryItem, ObjectID id, bool /*isForceActive*/) {
  logItemEvent("ClickItem", id);
  const CellKey key{id, ""};
  engine::Node& cell = *cellOf(key);
  // A locked cell only offers the unlock popup and returns, so the current choice, its marks and
  // the open panels stay as they were.
  if (hud::descendantShown(cell, kLock)) {
    logItemEvent("ClickLockItem", id);
    GameMgr& hub = GameMgr::Instance();
    engine::Node& popup = hub.popupMgr->ShowPopup(UIName::PopupUnlockItem, CanvasType::CanvasPopupGameplay);
    const auto mode = engine::parseEnum<UnlockItemMode>(
        hub.remoteConfigMgr->GetValueRemoteConfig<std::string>(RemoteKey::UnlockMode));
    auto& unlock = popup.require<PopupUnlockItem>();
    // The reward can arrive after the HUD has been destroyed. The reference is then empty and the
    // callback does nothing.
    engine::Ref<UIGameplay> self(this);
    // Text that does not parse becomes -1, which matches no case, so no callback is set. Inside a
    // case the mode is known to hold a value, which makes *mode valid there.
    switch (mode.value_or(static_cast<UnlockItemMode>(-1))) {
      case UnlockItemMode::single:
        unlock.SetCallbackRewardDone(*mode, [self, id] {
          if (self) self->UnlockItem(id);
        });
        break;
      case UnlockItemMode::group:
        unlock.SetCallbackRewardDone(*mode, [self, categoryItem] {
          if (self) self->UnlockItemOfCategory(categoryItem);
        });
        break;
      case UnlockItemMode::all:
        unlock.SetCallbackRewardDone(*mode, [self] {
          if (self) self->UnlockAllItem();
        });
        break;
    }
    return;
  }
  requestInterstitial();
  clearStripMark();
  if (lastWeaponSelected == key) {
    toggleChosenCell(key, categoryItem, nullptr);
  } else {
    if (PrefsMgr::ClickNewItem(id)) GameMgr::Instance().gameEvents->onClickNewItem.raise(id);
    ShowToast(catalogue().GetDataItem(id).name);
    chooseCell(key, categoryItem, nullptr);
  }
  if (categoryItem == CategoryItemType::Power) HidePanelChangeLevelLiquid();
  // The mark is read after the toggle: choosing a tool closes the tool menu, while withdrawing the
  // choice leaves it open.
  if (categoryItem == CategoryItemType::Tool && hud::directShown(cell, hud::kActive)) closeToolMenu();
  if (isLiquidLevel(id)) {
    if (hud::directShown(cell, hud::kActive)) {
      ShowPanelChangeLevelLiquid();
    } else {
      HidePanelChangeLevelLiquid();
    }
  }
  GameEvents& events = *GameMgr::Instance().gameEvents;
  // Raised for each tap on an unlocked cell, also the one that withdraws the choice.
  if (events.onClickItem.count() > 0) events.onClickItem.raise(id);
}

void UIGameplay::UnlockItem(ObjectID id) {
  GameDataMgr& data = catalogue();
  const double duration =
      GameMgr::Instance().remoteConfigMgr->GetValueRemoteConfig<double>(RemoteKey::UnlockDuration);
  // What is stored is the scene time of the unlock in seconds. With a duration of 600 at second 95
  // this is 95; with a duration of 0 it is 2147483648.
  data.lockItems[id] = duration <= 0 ? kUnlockedForever : static_cast<float>(scene().time().time);
  if (engine::Node* cell = cellOf({id, ""})) hud::setDescendant(*cell, kLock, false);
}

// Leaves the tab's mark alone, so the tab still shows that one of its tools is chosen.
void UIGameplay::closeToolMenu() {
  engine::Node& menu = *dictMenuGroupItems.at(CategoryItemType::Tool).menu;
  if (menu.activeSelf()) menu.setActive(false);
}

void UIGameplay::UnlockItemOfCategory(CategoryItemType category) {
  // The count test keeps items that have no lock entry from gaining one through UnlockItem's []
  // write.
  for (ObjectID id : catalogue().GetWeaponsGroup(category))
    if (catalogue().lockItems.count(id)) UnlockItem(id);
}

void UIGameplay::UnlockAllItem() {
  std::vector<ObjectID> ids;
  // Goes by cells, so a locked item without a cell is not covered. Mods share the id of their
  // object, so an id can be listed twice; the second pass just repeats the unlock.
  for (const auto& [key, cell] : dictButtonWeapons)
    if (catalogue().lockItems.count(key.first)) ids.push_back(key.first);
  for (ObjectID id : ids) UnlockItem(id);
}

void UIGameplay::OnClickNewItem(ObjectID id) {
  engine::Node* cell = cellOf({id, ""});
  if (!cell) {
    engine::logWarning("new mark of {} cleared, but it has no cell", engine::enumName(id));
    return;
  }
  hud::setDescendant(*cell, kTagNew, false);
  const CategoryItemType category = catalogue().GetCategoryWeapon(id);
  // The tab keeps its mark while another cell of the category is new. With two new items, the
  // first tap clears one tag and the second clears the other and the tab.
  for (ObjectID other : catalogue().GetWeaponsGroup(category))
    if (engine::Node* c = cellOf({other, ""}); c && hud::descendantShown(*c, kTagNew)) return;
  hud::setDescendant(dictMenuGroupItems.at(category).tab->node(), kTagNew, false);
}

// Can run again after the mods change: a record that already has a cell keeps it, and only its
// icon and visibility are refreshed.
void UIGameplay::LoadMobItems() {
  for (const auto& record : catalogue().dataMob) {
    if (!record) continue;
    engine::Node* cell = nullptr;
    if (auto it = dictMobItems.find(record); it != dictMobItems.end() && it->second) {
      cell = it->second.get();
    } else {
      const CellKey key{record->idItem, record->itemName};
      // A second mod with the same object and name would replace the first one's entry in
      // dictButtonWeapons and leave its cell out of reach, so it is skipped.
      if (cellOf(key)) {
        engine::logWarning("mod '{}' of {} skipped: that cell is taken", record->itemName,
                           engine::enumName(record->idItem));
        continue;
      }
      cell = &hud::instantiate(*itemPrefab, dictMenuGroupItems.at(record->category).cells->node());
      cell->setName(fmt::format("{} {}", engine::enumName(record->idItem), record->itemName));
      if (auto* drag = cell->get<ItemUIEventController>()) drag->idItem = record->idItem;
      // The handler holds its own shared pointer, which keeps the record alive for as long as the
      // button can be tapped.
      std::shared_ptr<DataMobFile> mob = record;
      cell->require<engine::Button>().onClick.subscribe(
          this, [this, mob] { OnClickItemMob(mob->category, mob->idItem, mob); });
      dictButtonWeapons[key] = cell;
      dictMobItems[record] = cell;
      hud::setDescendant(*cell, kLock, false);
      hud::setDescendant(*cell, kTagNew, false);
    }
    // Image data that yields no sprite leaves the cell with the icon it has.
    if (auto sprite = UltilsFuntion::CreateSpriteFromByteArray(record->iconData))
      findDescendant(*cell, "icon").require<engine::UiImage>().setSprite(sprite);
    // Outside the branch on purpose of reuse: a mod switched on or off since the last load shows
    // or hides its existing cell.
    cell->setActive(record->isUsing);
  }
}

void UIGameplay::OnClickItemMob(CategoryItemType categoryItem, ObjectID id,
                                const std::shared_ptr<DataMobFile>& mobData) {
  logItemEvent("ClickItemMob", id);
  requestInterstitial();
  clearStripMark();
  // The mod's name is part of the key, so going from one mod to another of the same object is a
  // new choice, not a second tap.
  const CellKey key{id, mobData->itemName};
  if (lastWeaponSelected == key) {
    toggleChosenCell(key, categoryItem, mobData);
  } else {
    ShowToast(mobData->itemName);
    chooseCell(key, categoryItem, mobData);
  }
  if (categoryItem == CategoryItemType::Power) HidePanelChangeLevelLiquid();
  GameEvents& events = *GameMgr::Instance().gameEvents;
  if (events.onClickItem.count() > 0) events.onClickItem.raise(id);
}

void UIGameplay::OnDeleteMobFileEvent(const std::shared_ptr<DataMobFile>& mobData) {
  auto it = dictMobItems.find(mobData);
  // A mod skipped by LoadMobItems ends here. Going on would erase the entry of the other mod that
  // holds the same key.
  if (it == dictMobItems.end()) return;
  if (it->second) it->second->destroy();
  dictMobItems.erase(it);
  const CellKey key{mobData->idItem, mobData->itemName};
  dictButtonWeapons.erase(key);
  // Without this, a mod loaded later under the same key would have its first tap taken for a
  // second one.
  if (lastWeaponSelected == key) lastWeaponSelected = {ObjectID::None, ""};
}

void UIGameplay::LoadNewItem() {
  const engine::Template& prefab = hud::loadTemplate(scene(), "UI/ItemNewPrefab");
  GameMgr& hub = GameMgr::Instance();
  engine::Ref<UIGameplay> self(this);
  for (ObjectID id : catalogue().newItems) {
    // A strip cell chooses its grid cell; an item without one has nothing to choose.
    if (!cellOf({id, ""})) {
      engine::logWarning("new item {} left out of the strip: it has no cell", engine::enumName(id));
      continue;
    }
    engine::Node& cell = hud::instantiate(prefab, rectContentNewItem->node());
    cell.setName(engine::enumName(id));
    const bool locked = catalogue().IsItemLocked(id);
    hud::setDescendant(cell, kLock, locked);
    hud::setDescendant(cell, kTagNew, !locked);
    hud::showIcon(cell, "icon", catalogue().GetDataItem(id).spriteUIPath);
    cell.require<engine::Button>().onClick.subscribe(this, [this, id] { OnClickNewItemLock(id); });
    dictNewItems[id] = &cell;
    // The countdown can outlast the strip, so it holds a reference that turns empty with the label
    // instead of a bare pointer.
    engine::Ref<engine::UiText> label(findDescendant(cell, "txt_timeCountdown").require<engine::UiText>());
    coroutinesCd.push_back(TimeMgr::CheckCountDownItem(
        id, 1,
        [label](float remaining) {
          if (label) label->setText(TimeMgr::CountdownText(remaining));
        },
        [self, id, &hub] {
          // The strip is updated only if the HUD still exists, but the catalogue is unlocked in
          // either case.
          if (self) self->UnlockNewItem(id);
          hub.gameDataMgr->UnlockItem(id);
        }));
  }
}

void UIGameplay::OnClickNewItemLock(ObjectID id) {
  engine::Node& strip = *dictNewItems.at(id);
  GameMgr& hub = GameMgr::Instance();
  clearStripMark();
  if (hud::descendantShown(strip, kLock)) {
    // With no video ready the tap ends here and the item stays locked.
    if (!hub.adsMgr->RewardVideoReadyOrToast(AdsNetwork::Applovin, AdditionAdsType::General)) return;
    engine::Ref<UIGameplay> self(this);
    hub.adsMgr->ShowAds(AdsNetwork::Applovin, AdsType::RewardVideo, AdditionAdsType::General,
                        [self, id, &hub] {
                          // The same two steps as at the end of the countdown. The reward only
                          // unlocks; choosing the item takes another tap.
                          if (self) self->UnlockNewItem(id);
                          hub.gameDataMgr->UnlockItem(id);
                        });
    return;
  }
  // Remembered so that clearStripMark can take the mark off at the next choice, whether from the
  // grid or the strip.
  lastGoActiveNewItem = &findDescendant(strip, hud::kActive);
  lastGoActiveNewItem->setActive(true);
  const CellKey key{id, ""};
  const CategoryItemType category = catalogue().GetCategoryWeapon(id);
  // A tap on the map drops nothing while an object's menu shows: choosing from the strip puts that menu
  // away for the item's grid, as a tab does, so that the next tap drops what was chosen.
  if (isShowingAllMenu && rectContainMenuAction->node().activeSelf()) OnClickTab(category, true);
  // A repeated tap on the strip chooses the item again, where a repeated tap on the grid withdraws
  // it. The mark is set again because the grid may have removed it.
  if (lastWeaponSelected == key) {
    gameplay().ClickItem(category, id);
    hud::setDirect(*cellOf(key), hud::kActive, true);
    return;
  }
  if (PrefsMgr::ClickNewItem(id)) hub.gameEvents->onClickNewItem.raise(id);
  ShowToast(catalogue().GetDataItem(id).name);
  chooseCell(key, category, nullptr);
}

// Changes only how the strip cell looks; the callers unlock the item in the catalogue. An item
// without a strip cell is ignored.
void UIGameplay::UnlockNewItem(ObjectID id) {
  auto it = dictNewItems.find(id);
  if (it == dictNewItems.end() || !it->second) return;
  hud::setDescendant(*it->second, kLock, false);
  hud::setDescendant(*it->second, kTagNew, true);
}

}  // namespace Bramwick
