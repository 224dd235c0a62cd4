#pragma once
// The records of the catalogue tables. Fields in declaration order; the tables' headers name them.
#include <string>
#include <string_view>
#include <vector>

#include "framework/catalogue/csv_serializer.h"
#include "framework/config/enums.h"

namespace PyxenFramework {

/// One catalogue row: an item the player can spawn or use.
struct DataItem {
  ObjectID id = ObjectID::Knife;
  std::string name;
  float mass = 0;
  float damage = 0;
  CategoryItemType groupType = CategoryItemType::Living;
  std::string spriteUIPath;
  std::string prefabPath;
  float rotationSpawnZ = 0;
  bool isHideItem = false;
  bool isCanModEditor = false;
  std::string para1, para2, para3, para4, para5;
  int timeUnlock = 0;  // seconds

  /// The item's own numbers, parameter `index` 1 to 5, read as ReadNumber does; a whole number for ParaInt.
  float Para(int index, float fallback) const;
  int ParaInt(int index, int fallback) const;
  /// The text of parameter `index`, 1 to 5; another index is a fault.
  const std::string& ParaText(int index) const;
  /// A number of the catalogue: a point before the decimals, or a comma (the tools' break limits were
  /// typed in the regional format), finite numbers only. An empty cell gives `fallback`; so does a cell
  /// that is not a number, with a warning.
  static float ReadNumber(std::string_view cell, float fallback);

  static const std::vector<CsvField<DataItem>>& csvFields();
};

/// One button of the action menus.
struct DataAction {
  ActionObjectType actionId = ActionObjectType::Active;
  std::string name;
  std::string spritePath;
  CategoryAction category = CategoryAction::None;
  bool isTwoState = false;
  bool isOfRound2 = false;  // on the outer ring of the circular menu
  float angleOfCircle = 0;  // degrees

  static const std::vector<CsvField<DataAction>>& csvFields();
};

struct DataBackground {
  BackgroundType bgId = BackgroundType::Default;
  std::string prefixPrefabName;
  std::string iconUIPath;

  static const std::vector<CsvField<DataBackground>>& csvFields();
};

struct DataWheather {
  WheatherType id = WheatherType::None;
  std::string prefabPath;
  std::string iconUIPath;

  static const std::vector<CsvField<DataWheather>>& csvFields();
};

/// One body part of a character's body table.
struct DataCharacter {
  BodyType bodyType = BodyType::Head;
  float mass = 0;
  float health = 0;

  static const std::vector<CsvField<DataCharacter>>& csvFields();
};

}  // namespace PyxenFramework
