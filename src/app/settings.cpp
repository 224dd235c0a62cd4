/*
 * Copies the texts it knows from a JSON file into the framework's static configuration, where a
 * value that is not given stays as it was.
 */
#include "app/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "framework/ads/ads_config.h"
#include "framework/config/game_config.h"

namespace tumblebox {

void readSettings(const std::filesystem::path& file) {
  auto text = engine::Files::readText(file);
  if (!text) return;
  // With exceptions off, broken JSON gives a discarded value, which is not an object either, so
  // one test covers both cases.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::logWarning("{} is not a JSON object; no settings read", file.filename().string());
    return;
  }
  auto read = [&](const char* key, std::string& out) {
    if (auto it = json.find(key); it != json.end() && it->is_string()) out = it->get<std::string>();
  };
  read("storeLink", PyxenFramework::GameConfig::storeLink);
  read("adSdkKey", PyxenFramework::AdsConfig::SdkKey);
}

}  // namespace tumblebox
