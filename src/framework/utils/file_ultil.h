#pragma once
// Whole-file reads and writes for maps and mods, over the engine's files. A write replaces the file whole
// or not at all: the old file stays until the new one is safely on the disk.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PyxenFramework {

struct FileUltil {
  static bool IsFileExists(const std::string& pathfile);
  /// False when the file is still there afterwards.
  static bool DeleteFile(const std::string& pathfile);
  /// Creates missing folders. Replacing is always safe, so `isReplace` changes nothing. False (and the
  /// earlier file untouched) when the file could not be written, or when the path names no folder.
  static bool WriteFile(const std::string& pathfile, std::string_view content, bool isReplace = false);
  static bool WriteFile(const std::string& pathfile, const std::vector<uint8_t>& datas,
                        bool isReplace = false);
  /// The whole file; empty when it is missing or unreadable.
  static std::string ReadFile(const std::string& pathfile);
  /// The whole file, or nothing when it is missing or unreadable: for callers that must tell an empty file
  /// from one they cannot read.
  static std::optional<std::string> TryReadFile(const std::string& pathfile);
  static std::vector<uint8_t> ReadFileByte(const std::string& pathfile);
};

}  // namespace PyxenFramework
