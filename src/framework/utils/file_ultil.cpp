/*
 * Thin layer over the engine's file calls, where both writers end in the text WriteFile() and the
 * readers in TryReadFile().
 */
#include "framework/utils/file_ultil.h"

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace PyxenFramework {

bool FileUltil::IsFileExists(const std::string& pathfile) { return engine::Files::exists(pathfile); }

bool FileUltil::DeleteFile(const std::string& pathfile) { return engine::Files::remove(pathfile); }

// The flag is unnamed because it is never read.
bool FileUltil::WriteFile(const std::string& pathfile, std::string_view content, bool) {
  // Only '/' counts as a folder separator, so a bare "map.txt" is refused before the disk is
  // touched.
  if (pathfile.find('/') == std::string::npos) {
    engine::logWarning("'{}' names no folder; not written", pathfile);
    return false;
  }
  return engine::Files::replace(pathfile, content);
}

bool FileUltil::WriteFile(const std::string& pathfile, const std::vector<uint8_t>& datas, bool isReplace) {
  // The view borrows the vector's bytes without copying them, and zero bytes don't end it because
  // the size is passed.
  return WriteFile(pathfile, std::string_view(reinterpret_cast<const char*>(datas.data()), datas.size()),
                   isReplace);
}

std::string FileUltil::ReadFile(const std::string& pathfile) {
  return TryReadFile(pathfile).value_or(std::string());
}

std::optional<std::string> FileUltil::TryReadFile(const std::string& pathfile) {
  return engine::Files::readText(pathfile);
}

std::vector<uint8_t> FileUltil::ReadFileByte(const std::string& pathfile) {
  // A failed read gives an empty vector, just as an empty file does.
  const std::string text = ReadFile(pathfile);
  return {text.begin(), text.end()};
}

}  // namespace PyxenFramework
