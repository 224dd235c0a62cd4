/*
 * Checks where RemoteConfigMgr takes a key's answer from: the built-in default until UpdateConfig
 * has fetched, then the fetched JSON wherever its value is of the kind asked for. The Remote
 * fixture gives the service two temporary folders, one for its data and one as the asset root, so
 * nothing that ships can slip into the answers. The last test does the opposite and fetches with
 * the shipped assets as the root.
 */
#include "framework/services/remote_config_mgr.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/resources.h"
#include "engine/services/local_remote_config.h"
#include "support/temp_folder.h"

using namespace PyxenFramework;

namespace {
struct Remote : ::testing::Test {
  testing_support::TempFolder data;
  testing_support::TempFolder assets;
  // Read while the fixture is constructed, before SetUp moves the root. The root is shared by the
  // whole process, so TearDown has to put it back for the tests that follow.
  std::filesystem::path savedRoot = engine::Resources::root();

  void SetUp() override { engine::Resources::setRoot(assets.path()); }
  void TearDown() override { engine::Resources::setRoot(savedRoot); }
  // The stream is a temporary that closes at the end of the statement, so the file is complete by
  // the time UpdateConfig reads it. Call it before UpdateConfig.
  void serve(const std::string& json) { std::ofstream(data / "remote-config.json") << json; }
};
}  // namespace

TEST_F(Remote, EveryKeyAnswersItsDefaultBeforeAnyFetch) {
  engine::LocalRemoteConfig service(data.path());
  RemoteConfigMgr remote(service);
  EXPECT_EQ(remote.GetValueRemoteConfig<double>(RemoteKey::InterDelay), 60);
  EXPECT_EQ(remote.GetValueRemoteConfig<double>(RemoteKey::OpenAdDelay), 60);
  EXPECT_EQ(remote.GetValueRemoteConfig<double>(RemoteKey::UnlockDuration), -1);
  EXPECT_EQ(remote.GetValueRemoteConfig<int>(RemoteKey::RateLimit), 3);
  EXPECT_EQ(remote.GetValueRemoteConfig<float>(RemoteKey::TotalTimeplayShowrate), 300);
  EXPECT_EQ(remote.GetValueRemoteConfig<std::string>(RemoteKey::UnlockMode), "single");
  EXPECT_EQ(remote.GetValueRemoteConfig<std::string>(RemoteKey::HideItemAndroid), "");
  EXPECT_EQ(remote.GetValueRemoteConfig<std::string>(RemoteKey::ItemLock),
            "PowerHammer,LightSaberRed,RocketLaucher,TeslaGun,DroneBomb,NavalTurret,ClusterBomb,YonduArrow,"
            "TankT90,OpticBlast,Beowulf");
  EXPECT_EQ(RemoteConfigMgr::dictKeysRemoteConfig(RemoteKey::NewItem).name, "NewItems");
  EXPECT_EQ(remote.GetConfigPlatform().admob_show_inter, 1);
  EXPECT_EQ(remote.GetConfigPlatform().inter_delay, 60);

  remote.UpdateConfig();  // nothing to fetch: the defaults stay
  EXPECT_EQ(service.lastFetchStatus(), engine::FetchStatus::Failure);
  EXPECT_EQ(remote.GetValueRemoteConfig<int>(RemoteKey::RateLimit), 3);
}

TEST_F(Remote, AFetchedValueOfTheWrongKindReadsAsTheDefault) {
  // Text where a number belongs, a fraction for a whole number and a number for text each fall
  // back alone: LockItems, OpenAdDelay and UnlockDuration come from the same fetch and are still
  // taken.
  serve(R"({"InterDelay": "soon", "RateLimit": 2.5, "UnlockMode": 2, "LockItems": "Knife",
            "OpenAdDelay": 30, "UnlockDuration": 120.5, "TotalTimeplayShowrate": "ten"})");
  engine::LocalRemoteConfig service(data.path());
  RemoteConfigMgr remote(service);
  remote.UpdateConfig();
  ASSERT_EQ(service.lastFetchStatus(), engine::FetchStatus::Success);
  EXPECT_EQ(remote.GetValueRemoteConfig<double>(RemoteKey::InterDelay), 60);
  EXPECT_EQ(remote.GetValueRemoteConfig<int>(RemoteKey::RateLimit), 3);
  EXPECT_EQ(remote.GetValueRemoteConfig<std::string>(RemoteKey::UnlockMode), "single");
  EXPECT_EQ(remote.GetValueRemoteConfig<float>(RemoteKey::TotalTimeplayShowrate), 300);
  EXPECT_EQ(remote.GetValueRemoteConfig<std::string>(RemoteKey::ItemLock), "Knife");
  EXPECT_EQ(remote.GetValueRemoteConfig<double>(RemoteKey::OpenAdDelay), 30);
  EXPECT_EQ(remote.GetValueRemoteConfig<double>(RemoteKey::UnlockDuration), 120.5);
  // The same 120.5 is answered in full as a double just above. Asked for as an int it is not cut
  // to 120 but gives the default.
  EXPECT_EQ(remote.GetValueRemoteConfig<int>(RemoteKey::UnlockDuration), -1);  // not a whole number
}

TEST(RemoteShipped, TheShippedValuesAreTheBuiltInDefaults) {
  testing_support::TempFolder data;
  const std::filesystem::path saved = engine::Resources::root();
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  engine::LocalRemoteConfig service(data.path());
  RemoteConfigMgr remote(service);
  remote.UpdateConfig();
  // There is no fixture here to restore the root, and the fetch is already over, so it goes back
  // before the values are checked.
  engine::Resources::setRoot(saved);
  EXPECT_EQ(remote.GetValueRemoteConfig<int>(RemoteKey::RateLimit), 3);
  EXPECT_EQ(remote.GetValueRemoteConfig<double>(RemoteKey::InterDelay), 60);
}
