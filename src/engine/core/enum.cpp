/*
 * Turns the text of an enumerator list into name and value pairs, then answers lookups by
 * searching them in declaration order. The constructor parses the text once, and the lookups only
 * read the result. Explicit enumerator values and numbers given to parse go through the same
 * integer reader.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<int64_t> parseInteger(std::string_view s) {
  s = trim(s);
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  // A prefix needs something after it: "0x1F" gives 31, while a bare "0x" is read as decimal,
  // stops at the x and is refused.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return std::nullopt;
  int64_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // Leftover characters or a value out of range refuse the whole text, so "12a" is not read as 12.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return negative ? -v : v;
}

}  // namespace

std::vector<EnumMember> parseEnumerators(std::string_view text) {
  std::vector<EnumMember> out;
  int64_t next = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string_view item =
        trim(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
    // The empty piece after a trailing comma adds no member and leaves the numbering alone.
    if (!item.empty()) {
      size_t eq = item.find('=');
      std::string_view name = trim(item.substr(0, eq));
      if (eq != std::string_view::npos) {
        auto v = parseInteger(item.substr(eq + 1));
        if (!v)
          throw std::invalid_argument("enumerator value is not an integer literal: " + std::string(item));
        // An explicit value restarts the numbering: "A = 3, B, C = -1, D" gives 3, 4, -1 and 0.
        next = *v;
      }
      out.push_back({std::string(name), next});
      ++next;
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

EnumTable::EnumTable(std::string_view typeName, std::string_view text)
    : typeName_(typeName), members_(parseEnumerators(text)) {}

std::optional<int64_t> EnumTable::parse(std::string_view text) const {
  // The exact pass runs over all members first, so names that differ only in case each find their
  // own.
  for (auto& m : members_)
    if (m.name == text) return m.value;
  std::string_view t = trim(text);
  for (auto& m : members_)
    if (equalsIgnoreCase(m.name, t)) return m.value;
  if (auto v = parseInteger(t); v && isMember(*v)) return v;
  return std::nullopt;
}

std::string EnumTable::nameOf(int64_t value) const {
  // When members share a value, the one declared first gives the name.
  for (auto& m : members_)
    if (m.value == value) return m.name;
  return std::to_string(value);
}

bool EnumTable::isMember(int64_t value) const {
  return std::any_of(members_.begin(), members_.end(), [&](auto& m) { return m.value == value; });
}

}  // namespace engine
