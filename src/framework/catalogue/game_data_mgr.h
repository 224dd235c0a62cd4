#pragma once
// The catalogue: one row per item, the action buttons, backgrounds, weathers, the characters' body tables,
// the mod records read at launch, and the remote lists of new, locked and hidden items.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "framework/catalogue/data_records.h"
#include "framework/mods/mod_records.h"

namespace PyxenFramework {

class GameDataMgr {
 public:
  /// Where the game's remote values and clock come from; the hub wires them.
  struct Sources {
    std::function<std::string(RemoteKey)> remoteText = [](RemoteKey) { return std::string(); };
    std::function<double(RemoteKey)> remoteNumber = [](RemoteKey) { return 0.0; };
    std::function<float()> gameClock = [] { return 0.0f; };
    std::function<void(ObjectID)> onUnlockItem = [](ObjectID) {};
    /// Shuffles the new items; the scene's seeded source in the game.
    engine::Random* random = nullptr;
  };

  /// Reads every table, then the mod folder (GameConfig::PathSaveModFile must be set).
  explicit GameDataMgr(Sources sources);

  /// The text resource of a table: its name under the tables folder.
  static constexpr const char* kTableFolder = "Tables/";

  // ---- rows
  const DataItem& GetDataItem(ObjectID id) const;
  bool HasDataItem(ObjectID id) const { return dictDataWeapons.count(id) > 0; }
  std::vector<ObjectID> GetWeaponsGroup(CategoryItemType category) const;
  CategoryItemType GetCategoryWeapon(ObjectID id) const;
  const DataAction& GetDataActionItem(ActionObjectType action) const;
  std::vector<DataAction> GetActionsCategoryItem(CategoryItemType category) const;
  const DataCharacter& GetDataPartCharacter(ObjectID character, BodyType part) const;
  float GetMassCharacter(ObjectID character) const;
  float GetTotalHealthCharacter(ObjectID character) const;
  float GetTotalMassLeg(ObjectID character) const;
  float GetTotalMassHand(ObjectID character) const;

  // ---- remote lists, read once per launch
  void LoadDataItemLock();
  void LoadDataItemNew();
  bool IsNewItem(ObjectID id) const;
  bool IsItemLocked(ObjectID id) const;
  /// Lets listeners run while the item is still locked, then frees it.
  void UnlockItem(ObjectID id);
  /// Starts the item's free time now (or for ever when the remote duration is not positive).
  void MarkUnlocked(ObjectID id);
  bool IsHideItem(ObjectID id) const;

  // ---- mods
  bool IsMobFileExits(const std::string& fileName) const;
  /// The loaded mod record of that name built on the item `madeFrom`, or null: a saved map names the mod
  /// an object was made from, and the mod may since have been deleted or be another item's.
  std::shared_ptr<Bramwick::DataMobFile> FindMobFile(std::string_view fileName, ObjectID madeFrom) const;
  void AddMobFile(std::shared_ptr<Bramwick::DataMobFile> record);

  std::vector<DataItem> dataWeapons;
  std::map<ObjectID, DataItem> dictDataWeapons;
  std::vector<DataAction> dataActions;
  std::map<ActionObjectType, DataAction> dictDataActions;
  std::vector<DataBackground> dataBackgrounds;
  std::map<WheatherType, DataWheather> dictDataWheathers;
  std::map<ObjectID, std::vector<DataCharacter>> dictCsvDataChar;
  std::map<ObjectID, std::map<BodyType, DataCharacter>> dictDataCharacters;
  std::map<ObjectID, float> lockItems;
  std::vector<ObjectID> newItems;
  std::vector<ObjectID> hideItemsAndroid, hideItemsIOS;
  bool isLoadedItemLock = false, isLoadedItemNew = false;
  std::vector<std::shared_ptr<Bramwick::DataMobFile>> dataMob;
  /// The files of the mod folder that did not read as mod records, left as they are; the mod library tells
  /// the player of them once and clears the list.
  std::vector<std::filesystem::path> unreadMobFiles;
  std::shared_ptr<Bramwick::DataMobFile> mobFileLoaded;

 private:
  void LoadData();
  void LoadDataMob();
  template <class T>
  std::vector<T> readTable(const std::string& name) const;
  /// The ids of a remote list that have a catalogue row; other pieces are skipped.
  std::vector<ObjectID> parseIdList(const std::string& text) const;

  Sources sources_;
};

}  // namespace PyxenFramework
