/*
 * Loads the catalogue tables when constructed, indexes their rows by id and answers lookups on
 * them, and also keeps the saved mob records and the remotely listed locked, new and hidden items.
 * The remote lists are read later, by LoadDataItemLock and LoadDataItemNew, because parseIdList
 * checks each id with HasDataItem. Lock state is one time stamp per listed item in lockItems,
 * which IsItemLocked compares with the game clock and the remote unlock duration.
 */
#include "framework/catalogue/game_data_mgr.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "framework/config/game_config.h"

namespace PyxenFramework {

namespace {
constexpr float kLockedStamp = -2147483648.0f;  // -2^31: listed items start locked
// A stamp this far ahead makes the elapsed time in IsItemLocked hugely negative, so it does not
// pass a duration of 0.
constexpr float kFreeForEver = 2147483648.0f;

// A missing key is a fault, so callers need no null check. The result refers into the table passed
// in, which must therefore outlive its use.
template <class M, class K>
const auto& rowOf(const M& table, K key, const char* what) {
  auto it = table.find(key);
  if (it == table.end()) engine::fault("no {} row for {}", what, engine::enumName(key));
  return it->second;
}
}  // namespace

// GameConfig::PathSaveModFile must be set before this runs, or LoadDataMob returns without reading
// any records.
GameDataMgr::GameDataMgr(Sources sources) : sources_(std::move(sources)) {
  LoadData();
  LoadDataMob();
}

template <class T>
std::vector<T> GameDataMgr::readTable(const std::string& name) const {
  // Text that cannot be read becomes empty, which CreateArray turns into a "no header row" fault
  // naming the table, so a missing table does not pass for an empty one.
  std::string text = engine::Resources::readText(kTableFolder + name, ".csv").value_or("");
  return CSVSerializer::Deserialize<T>(text, name);
}

// Meant to run once per object: a second call would find the ids already indexed and fault on them
// as duplicates.
void GameDataMgr::LoadData() {
  dataWeapons = readTable<DataItem>("dataItems");
  dataActions = readTable<DataAction>("dataAction");
  dataBackgrounds = readTable<DataBackground>("dataBackground");
  for (const DataItem& row : dataWeapons) {
    if (!dictDataWeapons.emplace(row.id, row).second)
      engine::fault("dataItems: {} has two rows", engine::enumName(row.id));
    if (row.groupType != CategoryItemType::Living) continue;
    GameConfig::itemsLiving.push_back(row.id);
    bool human = false;
    try {
      // A living row must fill para3: an empty cell faults here too, though blank cells of typed
      // columns just keep their defaults. The catch swaps the message for one that names the row.
      human = csv::toBool(row.para3);
    } catch (const engine::Fault&) {
      engine::fault("dataItems: {} para3 '{}' is not True or False", engine::enumName(row.id), row.para3);
    }
    if (human) GameConfig::humansId.push_back(row.id);
    // For a living row para5 is the name of its body table. Without one the item has no body rows,
    // and the mass and health queries fault for it.
    if (!row.para5.empty()) dictCsvDataChar[row.id] = readTable<DataCharacter>(row.para5);
  }
  for (auto& [id, rows] : dictCsvDataChar) {
    auto& parts = dictDataCharacters[id];
    // The sums run over the raw rows and the part lookups over this index, so a part listed twice
    // would make the two disagree.
    for (const DataCharacter& r : rows)
      if (!parts.emplace(r.bodyType, r).second)
        engine::fault("body table of {}: {} twice", engine::enumName(id), engine::enumName(r.bodyType));
  }
  for (const DataAction& a : dataActions)
    if (!dictDataActions.emplace(a.actionId, a).second)
      engine::fault("dataAction: {} has two rows", engine::enumName(a.actionId));
  for (const DataWheather& w : readTable<DataWheather>("dataWeather"))
    if (!dictDataWheathers.emplace(w.id, w).second)
      engine::fault("dataWeather: {} has two rows", engine::enumName(w.id));
}

void GameDataMgr::LoadDataMob() {
  if (GameConfig::PathSaveModFile.empty()) return;
  for (auto& record : Bramwick::ModFiles::loadFolder(GameConfig::PathSaveModFile, &unreadMobFiles))
    dataMob.push_back(std::move(record));
}

// ---- rows

const DataItem& GameDataMgr::GetDataItem(ObjectID id) const {
  return rowOf(dictDataWeapons, id, "catalogue");
}

std::vector<ObjectID> GameDataMgr::GetWeaponsGroup(CategoryItemType category) const {
  std::vector<ObjectID> out;
  for (auto& row : dataWeapons)
    if (row.groupType == category) out.push_back(row.id);
  return out;
}

// Unlike GetDataItem, an id without a row is no fault here and counts as FireArm.
CategoryItemType GameDataMgr::GetCategoryWeapon(ObjectID id) const {
  for (auto& row : dataWeapons)
    if (row.id == id) return row.groupType;
  return CategoryItemType::FireArm;
}

const DataAction& GameDataMgr::GetDataActionItem(ActionObjectType action) const {
  return rowOf(dictDataActions, action, "action");
}

std::vector<DataAction> GameDataMgr::GetActionsCategoryItem(CategoryItemType category) const {
  std::vector<DataAction> out;
  // Each action of the category needs a row in dataAction; one without it faults the whole call.
  for (ActionObjectType a : GameConfig::actionsOf(category)) out.push_back(GetDataActionItem(a));
  return out;
}

const DataCharacter& GameDataMgr::GetDataPartCharacter(ObjectID character, BodyType part) const {
  return rowOf(rowOf(dictDataCharacters, character, "body table"), part, "body part");
}

float GameDataMgr::GetMassCharacter(ObjectID character) const {
  float sum = 0;
  for (auto& r : rowOf(dictCsvDataChar, character, "body table")) sum += r.mass;
  return sum;
}

float GameDataMgr::GetTotalHealthCharacter(ObjectID character) const {
  float sum = 0;
  for (auto& r : rowOf(dictCsvDataChar, character, "body table")) sum += r.health;
  return sum;
}

// Each of the three parts counts once, so rows of 8, 4 and 1 give 13. A body table that lacks one
// of them is a fault, not a zero.
float GameDataMgr::GetTotalMassLeg(ObjectID character) const {
  return GetDataPartCharacter(character, BodyType::UpperLeg).mass +
         GetDataPartCharacter(character, BodyType::LowerLeg).mass +
         GetDataPartCharacter(character, BodyType::Foot).mass;
}

float GameDataMgr::GetTotalMassHand(ObjectID character) const {
  return GetDataPartCharacter(character, BodyType::Arm).mass +
         GetDataPartCharacter(character, BodyType::Hand).mass;
}

// ---- remote lists

std::vector<ObjectID> GameDataMgr::parseIdList(const std::string& text) const {
  std::vector<ObjectID> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Names that do not parse, or that have no catalogue row, are dropped silently, so a remote
    // list may name items this catalogue lacks. Order and repeats are kept.
    if (auto id = engine::parseEnum<ObjectID>(piece); id && HasDataItem(*id)) out.push_back(*id);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// Only the first call reads the remote texts, so they must have arrived by then; later calls
// change nothing.
void GameDataMgr::LoadDataItemLock() {
  if (isLoadedItemLock) return;
  isLoadedItemLock = true;
  for (ObjectID id : parseIdList(sources_.remoteText(RemoteKey::ItemLock)))
    lockItems.emplace(id, kLockedStamp);
  hideItemsAndroid = parseIdList(sources_.remoteText(RemoteKey::HideItemAndroid));
  hideItemsIOS = parseIdList(sources_.remoteText(RemoteKey::HideItemIOS));
}

void GameDataMgr::LoadDataItemNew() {
  if (isLoadedItemNew) return;
  isLoadedItemNew = true;
  newItems = parseIdList(sources_.remoteText(RemoteKey::NewItem));
  // Without a random source the fixed seed gives the same order on each run.
  engine::Random fallback(1);
  engine::Random& rng = sources_.random ? *sources_.random : fallback;
  // Shuffles from the back: each pass swaps the last open slot with one at or before it. With
  // three items the first draw must be 0 to 2, so rangeInt's upper bound has to be exclusive.
  for (size_t i = newItems.size(); i > 1; --i)
    std::swap(newItems[i - 1], newItems[static_cast<size_t>(rng.rangeInt(0, static_cast<int>(i)))]);
}

bool GameDataMgr::IsNewItem(ObjectID id) const {
  return std::find(newItems.begin(), newItems.end(), id) != newItems.end();
}

// An unlock wears off. With a duration of 300 and a stamp of 1000, the item is free at 1200 (200
// elapsed) and locked again at 1301. An item that is not listed is never locked.
bool GameDataMgr::IsItemLocked(ObjectID id) const {
  auto it = lockItems.find(id);
  if (it == lockItems.end()) return false;
  float elapsed = sources_.gameClock() - it->second;
  return sources_.remoteNumber(RemoteKey::UnlockDuration) < elapsed;
}

void GameDataMgr::UnlockItem(ObjectID id) {
  // The callback runs while the item is still listed. The erase comes last and frees the item for
  // good, even if the callback stamped it through MarkUnlocked.
  sources_.onUnlockItem(id);
  lockItems.erase(id);
}

void GameDataMgr::MarkUnlocked(ObjectID id) {
  if (!lockItems.count(id)) return;
  double duration = sources_.remoteNumber(RemoteKey::UnlockDuration);
  // With a duration of 0, a stamp of the current time would lock the item again as soon as the
  // clock moved, so it gets the far stamp instead.
  lockItems[id] = duration > 0 ? sources_.gameClock() : kFreeForEver;
}

bool GameDataMgr::IsHideItem(ObjectID id) const {
  auto it = dictDataWeapons.find(id);
  if (it != dictDataWeapons.end() && it->second.isHideItem) return true;
  return std::find(hideItemsAndroid.begin(), hideItemsAndroid.end(), id) != hideItemsAndroid.end();
}

bool GameDataMgr::IsMobFileExits(const std::string& fileName) const {
  return std::any_of(dataMob.begin(), dataMob.end(), [&](auto& r) { return r->itemName == fileName; });
}

std::shared_ptr<Bramwick::DataMobFile> GameDataMgr::FindMobFile(std::string_view fileName,
                                                                ObjectID madeFrom) const {
  if (fileName.empty()) return nullptr;
  for (const auto& record : dataMob)
    if (record && record->itemName == fileName) return record->idItem == madeFrom ? record : nullptr;
  return nullptr;
}

void GameDataMgr::AddMobFile(std::shared_ptr<Bramwick::DataMobFile> record) {
  // Names are not checked for repeats. A record added under a name already present sits behind the
  // older one, which FindMobFile meets first.
  dataMob.push_back(std::move(record));
}

}  // namespace PyxenFramework
