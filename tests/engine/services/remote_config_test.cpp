/*
 * Takes the local remote config through launches, fetches and activations, using files in a
 * temporary data folder and asset folder. A value travels in steps: defaults answer first, fetch()
 * reads a file, and activate() puts the fetched values in force and keeps them for the next
 * launch. Tests write or damage the files between those steps and look at the status returned with
 * each value.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/resources.h"
#include "engine/services/files.h"
#include "engine/services/local_remote_config.h"
#include "support/temp_folder.h"

using namespace engine;
using testing_support::LogRecorder;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

/// A data folder and an asset folder of its own, with the game's defaults registered.
class RemoteConfigTest : public ::testing::Test {
 protected:
  // The asset root is shared by the whole process, so the earlier one is remembered here and put
  // back by the destructor.
  RemoteConfigTest() : savedRoot_(Resources::root()) {
    fs::create_directories(data());
    fs::create_directories(assets());
    Resources::setRoot(assets());
  }
  ~RemoteConfigTest() override { Resources::setRoot(savedRoot_); }

  fs::path data() const { return tmp_ / "data"; }
  fs::path assets() const { return tmp_ / "assets"; }
  static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  // Each call makes a new object over the same data folder, like a new start of the game. Whatever
  // it knows beyond these defaults must come from disk.
  std::unique_ptr<LocalRemoteConfig> launch() {
    auto config = std::make_unique<LocalRemoteConfig>(data());
    config->setDefaults(
        {{"InterDelay", 60.0}, {"RateLimit", 3}, {"UnlockMode", "single"}, {"HideItemAndroid", ""}});
    return config;
  }
  /// Fetches and returns what the callback was told.
  static std::pair<FetchStatus, std::string> fetch(RemoteConfig& config) {
    // Starts with a marker, so a callback that does not run during fetch() shows up in the
    // comparison. The callback writes to this local and must not come later.
    std::pair<FetchStatus, std::string> told{FetchStatus::NoFetchYet, "not called"};
    config.fetch([&](FetchStatus s, const std::string& why) { told = {s, why}; });
    return told;
  }

 private:
  TempFolder tmp_;
  fs::path savedRoot_;
};

}  // namespace

TEST_F(RemoteConfigTest, DefaultsAnswerWithTheirKinds) {
  auto config = launch();
  EXPECT_EQ(config->lastFetchStatus(), FetchStatus::NoFetchYet);
  // The status expected when the same key is read as each of the three kinds.
  struct Read {
    const char* name;
    RemoteRead asInt, asDouble, asString;
  };
  const Read reads[] = {
      {"InterDelay", RemoteRead::Ok, RemoteRead::Ok, RemoteRead::WrongKind},  // 60.0 has no fraction
      {"RateLimit", RemoteRead::Ok, RemoteRead::Ok, RemoteRead::WrongKind},
      {"UnlockMode", RemoteRead::WrongKind, RemoteRead::WrongKind, RemoteRead::Ok},
      {"NoSuchKey", RemoteRead::Missing, RemoteRead::Missing, RemoteRead::Missing},
  };
  for (const Read& r : reads) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(config->getInt(r.name).status, r.asInt);
    EXPECT_EQ(config->getDouble(r.name).status, r.asDouble);
    EXPECT_EQ(config->getString(r.name).status, r.asString);
  }
  EXPECT_EQ(config->getDouble("InterDelay").value, 60.0);
  EXPECT_EQ(config->getInt("RateLimit").value, 3);
  EXPECT_EQ(config->getString("UnlockMode").value, "single");
  EXPECT_EQ(config->getString("HideItemAndroid").value, "");
  // valueOr() gives the fallback because the read ended with WrongKind, not Ok.
  EXPECT_EQ(config->getInt("UnlockMode").valueOr(-1), -1);
}

TEST_F(RemoteConfigTest, FetchPrefersDataFolderThenAssets) {
  // Only the assets have a file at this point, so the first fetch must take its 5 from there.
  write(assets() / "remote-config.json", R"({"RateLimit": 5})");
  auto config = launch();
  EXPECT_EQ(fetch(*config), std::make_pair(FetchStatus::Success, std::string()));
  EXPECT_EQ(config->getInt("RateLimit").value, 3);  // fetched values wait for activation
  EXPECT_TRUE(config->activate());
  // The fetched values were already taken over, so there is nothing new to activate.
  EXPECT_FALSE(config->activate());
  EXPECT_EQ(config->getInt("RateLimit").value, 5);

  // Both folders now have a file, and the data folder's 7 wins over the assets' 5.
  write(data() / "remote-config.json", R"({"RateLimit": 7, "InterDelay": "soon"})");
  fetch(*config);
  config->activate();
  EXPECT_EQ(config->getInt("RateLimit").value, 7);
  // The fetched text replaces the default 60, and reading it as a number reports the wrong kind
  // without quietly returning the default.
  EXPECT_EQ(config->getDouble("InterDelay").status, RemoteRead::WrongKind);  // the game falls back
  EXPECT_EQ(config->getString("UnlockMode").value, "single");                // not fetched: the default

  // A damaged file in the data folder is passed over for the assets' one, with a warning.
  write(data() / "remote-config.json", "{\"RateLimit\": ");
  LogRecorder log;
  EXPECT_EQ(fetch(*config).first, FetchStatus::Success);
  config->activate();
  // Back from 7 to 5: the values come from the assets' file, not from the earlier activation.
  EXPECT_EQ(config->getInt("RateLimit").value, 5);
  EXPECT_TRUE(log.contains("not a JSON object"));
}

TEST_F(RemoteConfigTest, FailedFetchKeepsCurrentValuesAndSaysWhy) {
  write(data() / "remote-config.json", "{broken");
  LogRecorder log;
  auto config = launch();
  auto [status, why] = fetch(*config);
  EXPECT_EQ(status, FetchStatus::Failure);
  EXPECT_EQ(config->lastFetchStatus(), FetchStatus::Failure);
  // The reason covers both places that were tried, so a log line is enough to see why neither
  // served.
  EXPECT_NE(why.find("not a JSON object"), std::string::npos);
  EXPECT_NE(why.find("missing"), std::string::npos);  // the assets have none either
  EXPECT_EQ(config->lastFailureReason(), why);
  // A failed fetch leaves nothing to activate, and the default 3 stays in force.
  EXPECT_FALSE(config->activate());
  EXPECT_EQ(config->getInt("RateLimit").value, 3);
}

TEST_F(RemoteConfigTest, ActivatedValuesServeTheNextLaunch) {
  write(data() / "remote-config.json", R"({"RateLimit": 9, "UnlockMode": "group"})");
  {
    auto config = launch();
    fetch(*config);
    config->activate();
  }
  // With the fetched file gone, 9 can only come from what activate() stored.
  fs::remove(data() / "remote-config.json");
  auto next = launch();
  EXPECT_EQ(next->getInt("RateLimit").value, 9);  // before this launch's fetch answers
  EXPECT_EQ(next->getString("UnlockMode").value, "group");
  // This key was not in the fetched file, so its default still shows through beside the stored
  // values.
  EXPECT_EQ(next->getDouble("InterDelay").value, 60.0);

  // A damaged cache is moved aside; the defaults apply.
  write(data() / LocalRemoteConfig::kActivatedName, "{\"RateLimit\": 9");
  LogRecorder log;
  auto afterDamage = launch();
  // The cut-off cache also says 9, so reading 3 shows that none of its content was used.
  EXPECT_EQ(afterDamage->getInt("RateLimit").value, 3);
  EXPECT_TRUE(log.contains("damaged"));
}
