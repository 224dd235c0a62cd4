/*
 * Holds all preferences in memory as one JSON object, read once at construction. Getters look only
 * at that object and return the fallback for a missing key or a value of the wrong kind. Each
 * change goes through set() or remove(), which rewrite the whole file before returning, so their
 * result tells whether the change reached the disk.
 */
#include "engine/services/preferences.h"

#include <charconv>
#include <limits>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {
using Json = nlohmann::ordered_json;

namespace {
constexpr int kIndent = 2;

/// The double with the fewest digits that reads back as `value`, so that 0.1f is saved as 0.1 and not
/// as 0.10000000149011612.
double shortestDouble(float value) {
  char text[32];
  // Writes the shortest text that identifies the float, then reads that text as a double. If the
  // writing fails, the plainly widened value is kept.
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  if (ec == std::errc()) std::from_chars(text, end, shortest);
  return shortest;
}
}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::optional<std::string> text = Files::readText(file_);
  if (!text) return;  // a first launch
  Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  // Moved out of the way because the next save would otherwise overwrite what the player had.
  // Broken text is discarded by the parser; valid JSON such as [1] gets the second reason.
  Files::moveAside(file_, parsed.is_discarded() ? "not JSON" : "not a JSON object");
}

const Json* Preferences::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

int Preferences::getInt(std::string_view key, int fallback) const {
  const Json* v = find(key);
  if (!v || !v->is_number_integer()) return fallback;
  int64_t n = v->get<int64_t>();
  // Must be tested on the unsigned value: 18446744073709551615 turns into -1 as int64_t and would
  // pass the range check below.
  if (v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
    return fallback;
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(n);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  const Json* v = find(key);
  // Integers are accepted too, so a value saved as 2 reads as 2.0.
  if (!v || !v->is_number()) return fallback;
  return v->get<float>();
}

bool Preferences::getBool(std::string_view key, bool fallback) const {
  const Json* v = find(key);
  if (!v || !v->is_number_integer()) return fallback;
  // Flags are stored as the integers 1 and 0. Any other integer reads as false, and a JSON true or
  // false gives the fallback.
  return v->get<int64_t>() == 1;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
  const Json* v = find(key);
  if (!v || !v->is_string()) return std::string(fallback);
  return v->get<std::string>();
}

bool Preferences::setInt(std::string_view key, int value) { return set(key, value); }
bool Preferences::setFloat(std::string_view key, float value) { return set(key, shortestDouble(value)); }
bool Preferences::setBool(std::string_view key, bool value) { return set(key, value ? 1 : 0); }
bool Preferences::setString(std::string_view key, std::string_view value) { return set(key, value); }

bool Preferences::has(std::string_view key) const { return find(key) != nullptr; }

bool Preferences::remove(std::string_view key) {
  auto it = values_.find(key);
  // A missing key already counts as removed, so nothing is written.
  if (it == values_.end()) return true;
  values_.erase(it);
  return save();
}

bool Preferences::set(std::string_view key, Json value) {
  // A new key gets a null slot here, which differs from the numbers and strings the setters pass,
  // so it is always saved.
  Json& slot = values_[std::string(key)];
  // An unchanged value skips the write, which makes it cheap to set the same preference
  // repeatedly.
  if (slot == value) return true;
  slot = std::move(value);
  return save();
}

bool Preferences::save() const {
  // Text that is not valid UTF-8 (a name typed on some keyboard, a mod's label) is saved with
  // replacement characters rather than failing the whole file.
  return Files::replace(file_, values_.dump(kIndent, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace engine
