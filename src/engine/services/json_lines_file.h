#pragma once
// An append-only log of JSON records, one a line, that never grows past a size cap: when the next line
// would pass it, the file is renamed to "<name>.1" (replacing the one before) and a new one begun. So at
// most twice the cap is kept, and the newest records always are.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>

namespace engine {

class JsonLinesFile {
 public:
  static constexpr uintmax_t kDefaultCap = 1024 * 1024;  // bytes

  explicit JsonLinesFile(std::filesystem::path file, uintmax_t capBytes = kDefaultCap);

  /// Appends `record` as one line. False when it could not be written, or when the line alone is larger
  /// than the cap (it is dropped).
  bool append(const nlohmann::ordered_json& record);

  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path previousFile() const;
  uintmax_t cap() const { return cap_; }

 private:
  std::filesystem::path file_;
  uintmax_t cap_;
};

}  // namespace engine
