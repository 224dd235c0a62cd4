#include "framework/catalogue/data_records.h"

namespace PyxenFramework {

const std::vector<CsvField<DataItem>>& DataItem::csvFields() {
  using T = DataItem;
  static const std::vector<CsvField<T>> fields = {
      csvField("id", &T::id),
      csvField("name", &T::name),
      csvField("mass", &T::mass),
      csvField("damage", &T::damage),
      csvField("groupType", &T::groupType),
      csvField("spriteUIPath", &T::spriteUIPath),
      csvField("prefabPath", &T::prefabPath),
      csvField("rotationSpawnZ", &T::rotationSpawnZ),
      csvField("isHideItem", &T::isHideItem),
      csvField("isCanModEditor", &T::isCanModEditor),
      csvField("para1", &T::para1),
      csvField("para2", &T::para2),
      csvField("para3", &T::para3),
      csvField("para4", &T::para4),
      csvField("para5", &T::para5),
      csvField("timeUnlock", &T::timeUnlock),
  };
  return fields;
}

const std::vector<CsvField<DataAction>>& DataAction::csvFields() {
  using T = DataAction;
  static const std::vector<CsvField<T>> fields = {
      csvField("actionId", &T::actionId),           csvField("name", &T::name),
      csvField("spritePath", &T::spritePath),       csvField("category", &T::category),
      csvField("isTwoState", &T::isTwoState),       csvField("isOfRound2", &T::isOfRound2),
      csvField("angleOfCircle", &T::angleOfCircle),
  };
  return fields;
}

const std::vector<CsvField<DataBackground>>& DataBackground::csvFields() {
  using T = DataBackground;
  static const std::vector<CsvField<T>> fields = {
      csvField("bgId", &T::bgId),
      csvField("prefixPrefabName", &T::prefixPrefabName),
      csvField("iconUIPath", &T::iconUIPath),
  };
  return fields;
}

const std::vector<CsvField<DataWheather>>& DataWheather::csvFields() {
  using T = DataWheather;
  static const std::vector<CsvField<T>> fields = {
      csvField("id", &T::id),
      csvField("prefabPath", &T::prefabPath),
      csvField("iconUIPath", &T::iconUIPath),
  };
  return fields;
}

const std::vector<CsvField<DataCharacter>>& DataCharacter::csvFields() {
  using T = DataCharacter;
  static const std::vector<CsvField<T>> fields = {
      csvField("bodyType", &T::bodyType),
      csvField("mass", &T::mass),
      csvField("health", &T::health),
  };
  return fields;
}

}  // namespace PyxenFramework
