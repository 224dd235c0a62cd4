#pragma once
// The duel's tables: text resources read with the catalogue's CSV grammar and field conversion. A table
// that is missing reads as empty text, which gives no records.
#include <string>
#include <string_view>
#include <vector>

#include "framework/catalogue/csv_serializer.h"

namespace Jungle::Rumble {

class ReadCSV {
 public:
  using Row = PyxenFramework::CSVSerializer::Row;

  /// The text resource at `path` (a ".csv" file), or "" when there is none.
  static std::string LoadTextFile(std::string_view path);

  static std::vector<Row> ParseCSV(std::string_view text, char separator = ',') {
    return PyxenFramework::CSVSerializer::ParseCSV(text, separator);
  }

  /// One record per data row; no rows at all give none.
  template <class T>
  static std::vector<T> CreateArray(const std::vector<Row>& rows, std::string_view table = "duel table") {
    if (rows.empty()) return {};
    return PyxenFramework::CSVSerializer::CreateArray<T>(rows, table);
  }

  template <class T>
  static std::vector<T> Deserialize(std::string_view text, std::string_view table = "duel table") {
    return CreateArray<T>(ParseCSV(text, ','), table);
  }
};

}  // namespace Jungle::Rumble
