/*
 * Builds the whole set of local services on a scene, uses them through their interfaces, and
 * checks that they leave the scene when the set is destroyed.
 */
#include "engine/services/local_services.h"

#include <gtest/gtest.h>

#include "engine/services/files.h"
#include "support/temp_folder.h"

using namespace engine;
using testing_support::TempFolder;

TEST(LocalServices, EveryInterfaceIsOnTheSceneAndKeepsToTheDataFolder) {
  TempFolder tmp;
  Scene scene;
  {
    // Lives in an inner block so that it is destroyed while the scene still exists.
    LocalServices services(scene, tmp.path());
    ASSERT_NE(scene.service<RemoteConfig>(), nullptr);
    ASSERT_NE(scene.service<Ads>(), nullptr);
    EXPECT_TRUE(scene.require<Network>().reachable());

    Consent& consent = scene.require<Consent>();
    int answers = 0;
    // The callbacks count through a reference to a local, which works because they run during the
    // calls.
    consent.requestUpdate({}, [&](const std::optional<std::string>& error) {
      EXPECT_FALSE(error);
      ++answers;
    });
    EXPECT_EQ(consent.status(), ConsentStatus::NotRequired);
    consent.loadForm([&](const std::optional<std::string>&) { ++answers; });
    consent.showForm([&](const std::optional<std::string>&) { ++answers; });
    EXPECT_EQ(answers, 3);  // each called back at once

    scene.require<Preferences>().setInt("sessionPlay", 1);
    scene.require<Analytics>().logEvent("DropItem", {{"ItemId", "Knife"}});
    EXPECT_TRUE(Files::exists(tmp / "preferences.json"));
    EXPECT_TRUE(Files::exists(tmp / "analytics.jsonl"));
  }
  // Lookups now give null instead of a pointer to a destroyed service.
  EXPECT_EQ(scene.service<Ads>(), nullptr);
  EXPECT_EQ(scene.service<Preferences>(), nullptr);
}
