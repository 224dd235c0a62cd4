/*
 * Converts parameter values to text and text back to typed values. ParaText() writes forms that
 * the matching parsers accept for bools, ints and finite floats, independent of regional settings.
 * The parsers trim blanks, demand that the whole text fits the type, and answer with nothing
 * otherwise. fail() records which parameter went wrong.
 */
#include "framework/utils/paras_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

namespace PyxenFramework {

namespace {

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast matters because tolower() is undefined for negative values, which a plain
           // char may hold.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string floatText(float v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);  // shortest exact form, with a point
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

std::string ParaText(const ParaValue& value) {
  struct Visitor {
    // parseBool() reads these words back in any letter case.
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return floatText(f); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, value);
}

std::vector<std::string> ParaTexts(const std::vector<ParaValue>& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (const ParaValue& v : values) out.push_back(ParaText(v));
  return out;
}

std::optional<bool> ParasReader::parseBool(std::string_view text) {
  text = trimmed(text);
  if (equalsIgnoringCase(text, "True")) return true;
  if (equalsIgnoringCase(text, "False")) return false;
  return std::nullopt;
}

std::optional<int> ParasReader::parseInt(std::string_view text) {
  text = trimmed(text);
  // from_chars() accepts a minus sign but no leading plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Stopping short of the end is a failure, so "12a" and "1.5" are refused, as are numbers too
  // large for int.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<float> ParasReader::parseFloat(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::string s(text);
  // A comma or a point may serve as the decimal mark, but only one in all: "1,5" reads as 1.5,
  // "1,234" as 1.234, and "1,234.5" is refused.
  if (std::count(s.begin(), s.end(), ',') + std::count(s.begin(), s.end(), '.') > 1) return std::nullopt;
  std::replace(s.begin(), s.end(), ',', '.');
  // Only digits, a sign, the point and an exponent: from_chars would also take "inf", "nan" and hex.
  if (s.empty() || s.find_first_not_of("0123456789.-eE+") != std::string::npos) return std::nullopt;
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Values beyond float's range, such as "1e40", are refused here through ec.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A later failure replaces the message, while failed_ stays set.
void ParasReader::fail(size_t at, const std::string& why) {
  failed_ = true;
  error_ = fmt::format("parameter {} of {}: {}", at, paras_.size(), why);
}

}  // namespace PyxenFramework
