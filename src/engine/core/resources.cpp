/*
 * Maps resource paths onto files below one process-wide root folder, and reads or lists them.
 * exists, list and readText all go through file(), so its refusal of absolute and climbing paths
 * holds for them too. findAssetRoot only proposes a root; the caller has to hand it to setRoot.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/fault.h"

namespace engine {
namespace {
std::filesystem::path gRoot = "assets";
}

void Resources::setRoot(std::filesystem::path root) { gRoot = std::move(root); }
const std::filesystem::path& Resources::root() { return gRoot; }

std::filesystem::path Resources::file(std::string_view resourcePath, std::string_view extension) {
  std::filesystem::path rel(resourcePath);
  if (rel.is_absolute()) fault("resource path '{}' is absolute", resourcePath);
  // Compares whole path parts, so "a..b" passes while "a/../b" faults, even though it would stay
  // inside.
  for (auto& part : rel)
    if (part == "..") fault("resource path '{}' leaves the asset folder", resourcePath);
  std::filesystem::path p = gRoot / rel;
  // Appends instead of replacing an extension: "Gun.v2" with ".png" becomes "Gun.v2.png".
  p += std::string(extension);
  return p;
}

bool Resources::exists(std::string_view resourcePath, std::string_view extension) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file(resourcePath, extension), ec);
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(file(folder, ""), ec)) {
    const std::filesystem::path& p = entry.path();
    if (!entry.is_regular_file(ec) || p.extension() != extension) continue;
    out.push_back(std::string(folder) + "/" + p.stem().string());
  }
  // Directory iteration has no defined order, so without this the result could differ between
  // machines.
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::string> Resources::readText(std::string_view resourcePath, std::string_view extension) {
  std::ifstream in(file(resourcePath, extension), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  // An empty file gives empty text, not nullopt.
  return ss.str();
}

std::optional<std::filesystem::path> Resources::findAssetRoot(const std::filesystem::path& executable,
                                                              std::string_view marker) {
  std::vector<std::filesystem::path> candidates;
  // The variable is only the first candidate: a folder without the marker is passed over like the
  // others.
  if (const char* env = std::getenv("TUMBLEBOX_ASSETS")) candidates.emplace_back(env);
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::weakly_canonical(executable, ec);
  for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    candidates.push_back(dir / "assets");
    candidates.push_back(dir / "share" / "tumblebox" / "assets");
    // The parent of a root directory is itself, so without this break the climb would never end.
    if (dir == dir.root_path()) break;
  }
#ifdef TUMBLEBOX_INSTALLED_ASSETS
  candidates.emplace_back(TUMBLEBOX_INSTALLED_ASSETS);
#endif
#ifdef TUMBLEBOX_SOURCE_ASSETS
  candidates.emplace_back(TUMBLEBOX_SOURCE_ASSETS);
#endif
  for (auto& c : candidates)
    if (std::filesystem::exists(c / std::filesystem::path(marker), ec)) return c;
  return std::nullopt;
}

}  // namespace engine
