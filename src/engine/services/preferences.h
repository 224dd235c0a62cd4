#pragma once
// Small typed values under text keys, kept between launches in one JSON file of the data folder. Every
// change is saved at once, whole (Files::replace). Whole numbers and floats are stored as JSON numbers,
// flags as 1 and 0, text as strings; keys keep the order in which they were first set.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  /// Reads `file`. A file that is not a JSON object is moved aside (renamed with a ".damaged-<time>"
  /// suffix, so it can still be looked at), logged, and every key reads its default.
  explicit Preferences(std::filesystem::path file);

  /// The stored value, or `fallback` when the key is missing or holds a value of another kind.
  int getInt(std::string_view key, int fallback = 0) const;
  /// Whole numbers read as floats too.
  float getFloat(std::string_view key, float fallback = 0) const;
  /// True exactly when the stored number is 1.
  bool getBool(std::string_view key, bool fallback = false) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

  /// Each returns false when the file could not be saved; the value is then kept for this run only.
  bool setInt(std::string_view key, int value);
  bool setFloat(std::string_view key, float value);
  bool setBool(std::string_view key, bool value);
  bool setString(std::string_view key, std::string_view value);

  bool has(std::string_view key) const;
  bool remove(std::string_view key);

  const std::filesystem::path& file() const { return file_; }

 private:
  const nlohmann::ordered_json* find(std::string_view key) const;
  bool set(std::string_view key, nlohmann::ordered_json value);
  bool save() const;

  std::filesystem::path file_;
  nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};

}  // namespace engine
