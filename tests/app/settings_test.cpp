/*
 * Runs readSettings on one temporary file while it is missing, valid and then cut short, checking
 * the static fields it fills. The steps depend on their order: the last check expects the key
 * stored by the second read.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "framework/ads/ads_config.h"
#include "framework/config/game_config.h"

using PyxenFramework::AdsConfig;
using PyxenFramework::GameConfig;

TEST(Settings, PublisherValuesComeFromTheSettingsFileOnly) {
  const auto file =
      std::filesystem::path(testing::TempDir()) / ("settings-" + std::to_string(getpid()) + ".json");
  GameConfig::storeLink.clear();
  AdsConfig::SdkKey.clear();
  tumblebox::readSettings(file);  // no file: nothing is built in
  EXPECT_EQ(GameConfig::LinkRateGame(), "");
  EXPECT_EQ(AdsConfig::SdkKey, "");

  // The unnamed stream is destroyed at the semicolon, which flushes and closes the file before
  // readSettings opens it.
  std::ofstream(file) << R"({"storeLink":"https://example.org/tumblebox","adSdkKey":"k-123","other":1})";
  tumblebox::readSettings(file);
  EXPECT_EQ(GameConfig::LinkRateGame(), "https://example.org/tumblebox");
  EXPECT_EQ(AdsConfig::SdkKey, "k-123");

  auto old = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
  std::ofstream(file) << R"({"storeLink": 5)";  // broken: the values already read stay
  tumblebox::readSettings(file);
  engine::Log::setSink(old);
  EXPECT_EQ(AdsConfig::SdkKey, "k-123");
  std::filesystem::remove(file);
  GameConfig::storeLink.clear();
  AdsConfig::SdkKey.clear();
}
