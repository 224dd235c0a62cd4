#pragma once
// A fresh folder per test, removed afterwards, and a log recorder for the warnings a test expects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace testing_support {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tumblebox-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

/// Makes `folder` the resource root: the game's assets, one link per top folder, and beside them one more
/// template of the test's own at `resourcePath` (without ".yaml").
inline void UseAssetsWithTemplate(const TempFolder& folder, const std::string& resourcePath,
                                  const std::string& yaml) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(TUMBLEBOX_SOURCE_ASSETS))
    fs::create_symlink(entry.path(), folder / entry.path().filename().string());
  const fs::path file = folder / (resourcePath + ".yaml");
  fs::create_directories(file.parent_path());
  std::ofstream(file) << yaml;
  engine::Resources::setRoot(folder.path());
}

/// Collects what is logged while it lives, instead of printing it.
class LogRecorder {
 public:
  LogRecorder() {
    previous_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Warning) lines_.emplace_back(text);
    });
  }
  ~LogRecorder() { engine::Log::setSink(previous_); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view part) const {
    for (auto& l : lines_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  engine::Log::Sink previous_;
  std::vector<std::string> lines_;
};

}  // namespace testing_support
