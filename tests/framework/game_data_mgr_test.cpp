#include "framework/catalogue/game_data_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "framework/config/game_config.h"

using namespace PyxenFramework;

namespace {
struct Catalogue : ::testing::Test {
  std::map<RemoteKey, std::string> texts;
  double unlockDuration = -1;
  float clock = 100;
  std::vector<std::pair<ObjectID, bool>> unlockCalls;
  std::unique_ptr<GameDataMgr> data;

  void SetUp() override {
    engine::Resources::setRoot(std::string(TUMBLEBOX_TEST_DATA) + "/catalogue");
    GameConfig::itemsLiving.clear();
    GameConfig::humansId.clear();
    GameConfig::PathSaveModFile.clear();
    GameDataMgr::Sources s;
    s.remoteText = [this](RemoteKey k) { return texts[k]; };
    s.remoteNumber = [this](RemoteKey) { return unlockDuration; };
    s.gameClock = [this] { return clock; };
    s.onUnlockItem = [this](ObjectID id) { unlockCalls.emplace_back(id, data->IsItemLocked(id)); };
    data = std::make_unique<GameDataMgr>(s);
  }
};
}  // namespace

TEST_F(Catalogue, RowsAndBodyTables) {
  EXPECT_EQ(data->GetDataItem(ObjectID::Knife).timeUnlock, 60);
  EXPECT_EQ(data->GetWeaponsGroup(CategoryItemType::Living),
            (std::vector<ObjectID>{ObjectID::TomatoMan2, ObjectID::AlienBug}));
  EXPECT_EQ(GameConfig::humansId, std::vector<ObjectID>{ObjectID::TomatoMan2});
  EXPECT_EQ(data->GetCategoryWeapon(ObjectID::Pistol), CategoryItemType::FireArm);
  EXPECT_FLOAT_EQ(data->GetMassCharacter(ObjectID::TomatoMan2), 31.1f);
  EXPECT_FLOAT_EQ(data->GetTotalMassLeg(ObjectID::TomatoMan2), 5.6f);
  EXPECT_FLOAT_EQ(data->GetTotalHealthCharacter(ObjectID::TomatoMan2), 155);
  EXPECT_TRUE(data->IsHideItem(ObjectID::Steel));
  EXPECT_THROW(data->GetDataItem(ObjectID::Pistol), engine::Fault);
  EXPECT_THROW(data->GetActionsCategoryItem(CategoryItemType::Living),
               engine::Fault);  // the fixture lacks rows
  EXPECT_EQ(data->GetActionsCategoryItem(CategoryItemType::Power).size(), 0u);
}

TEST_F(Catalogue, RemoteListsSkipWhatHasNoRowAndLocksLetListenersSeeTheLock) {
  texts[RemoteKey::ItemLock] = "Knife, tomatoman2,,Foo,Pistol,Knife";
  texts[RemoteKey::NewItem] = "AlienBug,Bar,Steel";
  data->LoadDataItemLock();
  data->LoadDataItemNew();
  EXPECT_EQ(data->lockItems.size(), 2u);  // Pistol has no row, Foo is no item
  EXPECT_TRUE(data->IsItemLocked(ObjectID::Knife));
  EXPECT_FALSE(data->IsItemLocked(ObjectID::AlienBug));
  EXPECT_EQ(data->newItems.size(), 2u);
  data->UnlockItem(ObjectID::Knife);
  ASSERT_EQ(unlockCalls.size(), 1u);
  EXPECT_TRUE(unlockCalls[0].second);  // still locked while the listeners run
  EXPECT_FALSE(data->IsItemLocked(ObjectID::Knife));

  unlockDuration = 30;  // a rewarded unlock frees the item for that long
  data->MarkUnlocked(ObjectID::TomatoMan2);
  EXPECT_FALSE(data->IsItemLocked(ObjectID::TomatoMan2));
  clock += 31;
  EXPECT_TRUE(data->IsItemLocked(ObjectID::TomatoMan2));
}
