/*
 * Splits CSV text into rows of string cells and turns single cells into typed values. Deserialize
 * runs the text through ParseCSV, has columnTable map the header row to column positions, then
 * fills one record per remaining row through csv::convert and the conversions here. Create catches
 * their faults and raises them again with table, line and column, so the messages here name only
 * the cell.
 */
#include "framework/catalogue/csv_serializer.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace PyxenFramework {

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}
}  // namespace

namespace csv {

float toFloat(std::string_view cell) {
  std::string_view s = trim(cell);
  // from_chars takes a leading minus but no plus, so "+5" would fail without this.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character that does not fit, so the end check is what makes
  // "1,5" a fault instead of a 1.
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
    engine::fault("'{}' is not a number", cell);
  return v;
}

int toInt(std::string_view cell) {
  std::string_view s = trim(cell);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
    engine::fault("'{}' is not a whole number", cell);
  return v;
}

bool toBool(std::string_view cell) {
  std::string lower;
  for (char c : trim(cell)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  engine::fault("'{}' is not True or False", cell);
}

int64_t toEnum(std::string_view cell, const engine::EnumTable& table) {
  std::string_view s = trim(cell);
  for (auto& m : table.members())
    if (m.name == s) return m.value;  // names match with their letter case
  // A number passes only if the table has that value, so the cast in convert cannot make a value
  // outside the enum.
  int64_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (!s.empty() && ec == std::errc() && ptr == s.data() + s.size() && table.isMember(v)) return v;
  engine::fault("'{}' is not a member of {}", cell, table.typeName());
}

}  // namespace csv

std::vector<CSVSerializer::Row> CSVSerializer::ParseCSV(std::string_view text, char separator) {
  std::vector<Row> rows;
  Row row;
  std::string cell;
  bool quoted = false;
  auto endCell = [&] {
    row.push_back(std::move(cell));
    cell.clear();
  };
  auto endLine = [&] {
    // An open cell is pushed only when it has text: "a,b," gives two cells, and the second half of
    // a \r\n pair finds an empty row and adds nothing.
    if (!cell.empty()) endCell();
    if (!row.empty()) rows.push_back(std::move(row));
    row.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (!quoted) {
      if (c == '\r' || c == '\n') {
        endLine();
      } else if (c == separator) {
        endCell();
      } else if (c == '"') {
        quoted = true;
      } else {
        cell += c;
      }
      continue;
    }
    if ((c == '\\' && next == '"') || (c == '"' && next == '"')) {
      cell += '"';
      ++i;
    } else if (c == '\\' && next == 'n') {
      cell += '\n';
      ++i;
    } else if (c == '"') {
      // A closing quote ends the cell at once, with the separator that follows it.
      quoted = false;
      // Pushing here, not at the line's end, keeps an empty quoted cell that stands last on its
      // line.
      endCell();
      if (next == separator) ++i;
    } else {
      cell += c;
    }
  }
  endLine();
  return rows;
}

std::string CSVSerializer::normalForm(std::string_view header) {
  std::string out;
  for (char c : header) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
  }
  return out;
}

CSVSerializer::ColumnTable CSVSerializer::columnTable(const Row& header, std::string_view table) {
  ColumnTable t;
  for (size_t c = 0; c < header.size(); ++c) {
    if (t.find(header[c])) engine::fault("{}: column '{}' is named twice", table, header[c]);
    t.entries.emplace_back(header[c], c);
    std::string normal = normalForm(header[c]);
    // Lets the header "Para 1" answer to the field name para1. When two headers share a normal
    // form, the first column keeps it.
    if (!t.find(normal)) t.entries.emplace_back(normal, c);
  }
  return t;
}

}  // namespace PyxenFramework
