/*
 * Ties the fields of each catalogue record to their column names and reads the item parameters
 * that stay text in the row. CSVSerializer walks the csvFields lists while a table loads, and a
 * bad cell there is a fault that ends the read. Para and ParaInt convert para1 to para5 only when
 * asked, so a bad number there costs a warning and the caller's fallback.
 */
#include "framework/catalogue/data_records.h"

#include <fmt/format.h>

#include "engine/core/enum.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "framework/utils/paras_reader.h"

namespace PyxenFramework {

namespace {

/// An empty cell gives the fallback, and so does one that does not read, with a warning saying where.
template <class T, class Parse>
T readCell(std::string_view cell, T fallback, Parse parse, const std::string& where) {
  // Blank cells leave before the parse, so a parameter left out on purpose logs no warning.
  if (cell.find_first_not_of(" \t") == std::string_view::npos) return fallback;
  // This tests whether a value was read, not the value itself, so a cell of 0 gives 0 and not the
  // fallback.
  if (auto value = parse(cell)) return *value;
  engine::logWarning("{}'{}' is not a number", where, cell);
  return fallback;
}

}  // namespace

// The reference points into this row, so it must not outlive the row.
const std::string& DataItem::ParaText(int index) const {
  switch (index) {
    case 1:
      return para1;
    case 2:
      return para2;
    case 3:
      return para3;
    case 4:
      return para4;
    case 5:
      return para5;
    default:
      engine::fault("there is no parameter {} of a catalogue row", index);
  }
}

float DataItem::ReadNumber(std::string_view cell, float fallback) {
  return readCell(cell, fallback, ParasReader::parseFloat, "the catalogue's ");
}

// With para2 "abc" and a fallback of 1.5, Para(2, 1.5f) logs the row and parameter and returns
// 1.5. The fallback does not cover a wrong index: Para(6, 1.5f) faults in ParaText.
float DataItem::Para(int index, float fallback) const {
  return readCell(ParaText(index), fallback, ParasReader::parseFloat,
                  fmt::format("dataItems: {} para{} ", engine::enumName(id), index));
}

int DataItem::ParaInt(int index, int fallback) const {
  return readCell(ParaText(index), fallback, ParasReader::parseInt,
                  fmt::format("dataItems: {} para{} ", engine::enumName(id), index));
}

const std::vector<CsvField<DataItem>>& DataItem::csvFields() {
  using T = DataItem;
  // Built once, on the first call, since Create asks for the list for each row. A field missing
  // here, or whose name matches no column, keeps its default without a message. The para fields
  // are strings and take any text at load.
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
  // A blank bodyType cell leaves the default Head, so it clashes with a real Head row when
  // LoadData indexes the table.
  static const std::vector<CsvField<T>> fields = {
      csvField("bodyType", &T::bodyType),
      csvField("mass", &T::mass),
      csvField("health", &T::health),
  };
  return fields;
}

}  // namespace PyxenFramework
