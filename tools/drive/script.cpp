/*
 * Turns script text into numbered lines of words, then hands those words to a command as strings,
 * numbers or on/off flags. Args keeps a reference to its ScriptLine, so the line must outlive it.
 * A missing required word or a malformed one throws ScriptError.
 */
#include "script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

namespace tumblebox::drive {

namespace {
std::string trim(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}
}  // namespace

std::vector<ScriptLine> readScript(std::istream& in) {
  std::vector<ScriptLine> lines;
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    ScriptLine line;
    line.number = number;
    line.text = trim(raw);
    // Skipped lines still advance the counter: a command after one comment and one blank line gets
    // number 3.
    if (line.text.empty() || line.text[0] == '#') continue;
    std::istringstream words(line.text);
    for (std::string w; words >> w;) line.words.push_back(w);
    lines.push_back(std::move(line));
  }
  return lines;
}

const std::string& Args::word(size_t i) const {
  // words[0] is the command's name, so argument i sits at i + 1; the message counts arguments from
  // 1.
  if (i >= count()) throw ScriptError(fmt::format("missing word {}", i + 1));
  return line_.words[i + 1];
}

float Args::number(size_t i, std::string_view what) const {
  const std::string& w = word(i);
  float v = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // from_chars stops at the first character it cannot use, so the end test rejects 1.5x; it does
  // parse inf and nan, hence isfinite.
  if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v))
    throw ScriptError(fmt::format("{} must be a number, not '{}'", what, w));
  return v;
}

int Args::integer(size_t i, std::string_view what, int min) const {
  const std::string& w = word(i);
  int v = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // 2.5 stops at the dot; overflow sets ec.
  if (ec != std::errc() || end != w.data() + w.size() || v < min)
    throw ScriptError(fmt::format("{} must be a whole number from {}, not '{}'", what, min, w));
  return v;
}

std::optional<int> Args::optionalInteger(size_t i, std::string_view what, int min) const {
  if (i >= count()) return std::nullopt;
  return integer(i, what, min);
}

std::string Args::rest() const {
  const std::string& t = line_.text;
  // The text is trimmed, so the first blank ends the name.
  const size_t afterName = t.find_first_of(" \t");
  if (afterName == std::string::npos) return {};
  const size_t start = t.find_first_not_of(" \t", afterName);
  return start == std::string::npos ? std::string() : t.substr(start);
}

bool Args::flag(size_t i) const {
  const std::string& w = word(i);
  if (w == "on") return true;
  if (w == "off") return false;
  throw ScriptError(fmt::format("expected on or off, not '{}'", w));
}

}  // namespace tumblebox::drive
