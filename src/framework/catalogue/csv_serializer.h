#pragma once
// The reader of the catalogue tables: CSV text whose first row names the fields of a record type.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fault.h"

namespace PyxenFramework {

/// How one field of a record is written from a cell. A record type lists its fields with CsvFields.
template <class T>
struct CsvField {
  std::string name;
  std::function<void(T&, std::string_view)> set;
};

namespace csv {
// Conversions of one cell; each throws engine::Fault when the cell does not convert.
float toFloat(std::string_view cell);
int toInt(std::string_view cell);
bool toBool(std::string_view cell);
int64_t toEnum(std::string_view cell, const engine::EnumTable& table);

template <class M>
void convert(std::string_view cell, M& out) {
  if constexpr (std::is_same_v<M, std::string>) {
    out = std::string(cell);
  } else if constexpr (std::is_same_v<M, bool>) {
    out = toBool(cell);
  } else if constexpr (std::is_floating_point_v<M>) {
    out = toFloat(cell);
  } else if constexpr (std::is_integral_v<M>) {
    out = static_cast<M>(toInt(cell));
  } else if constexpr (engine::ReflectedEnum<M>) {
    out = static_cast<M>(toEnum(cell, engine::EnumTraits<M>::table()));
  } else {
    static_assert(sizeof(M) == 0, "no CSV conversion for this field type");
  }
}
}  // namespace csv

template <class T, class M>
CsvField<T> csvField(std::string name, M T::*member) {
  return {std::move(name), [member](T& rec, std::string_view cell) { csv::convert(cell, rec.*member); }};
}

class CSVSerializer {
 public:
  using Row = std::vector<std::string>;

  /// Splits the text into rows of cells. Empty lines add nothing; quotes may open anywhere in a cell.
  static std::vector<Row> ParseCSV(std::string_view text, char separator = ',');

  /// One record per row after the header. `table` names the text in messages. Any cell that does not convert
  /// is a fault naming the table, its line and its column, and ends the read.
  template <class T>
  static std::vector<T> Deserialize(std::string_view text, std::string_view table = "table") {
    return CreateArray<T>(ParseCSV(text, ','), table);
  }

  template <class T>
  static std::vector<T> CreateArray(const std::vector<Row>& rows, std::string_view table) {
    if (rows.empty()) engine::fault("{}: no header row", table);
    const ColumnTable columns = columnTable(rows[0], table);
    std::vector<T> out;
    out.reserve(rows.size() - 1);
    for (size_t r = 1; r < rows.size(); ++r) out.push_back(Create<T>(rows[r], columns, table, r + 1));
    return out;
  }

 private:
  struct ColumnTable {
    std::vector<std::pair<std::string, size_t>> entries;
    const size_t* find(std::string_view name) const {
      for (auto& e : entries)
        if (e.first == name) return &e.second;
      return nullptr;
    }
  };
  static ColumnTable columnTable(const Row& header, std::string_view table);
  static std::string normalForm(std::string_view header);

  template <class T>
  static T Create(const Row& cells, const ColumnTable& columns, std::string_view table, size_t line) {
    T rec{};
    for (const CsvField<T>& f : T::csvFields()) {
      const size_t* col = columns.find(f.name);
      if (!col || *col >= cells.size() || cells[*col].empty()) continue;
      try {
        f.set(rec, cells[*col]);
      } catch (const engine::Fault& e) {
        engine::fault("{}: line {}, column {}: {}", table, line, f.name, e.what());
      }
    }
    return rec;
  }
};

}  // namespace PyxenFramework
