/*
 * Runs the catalogue on fixture tables, with the remote texts, the unlock duration and the clock
 * supplied by the test. Rows are looked up by id, and the remote lists of locked and new items are
 * filtered against them. A lock can then end for good through UnlockItem or for a time through
 * MarkUnlocked. The last test needs no manager: it checks how a row's text cells turn into
 * numbers.
 */
#include "framework/catalogue/game_data_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/fault.h"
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
    // These lists are static and outlive a test; entries left by an earlier one could spoil the
    // exact comparison of humansId.
    GameConfig::itemsLiving.clear();
    GameConfig::humansId.clear();
    GameConfig::PathSaveModFile.clear();
    GameDataMgr::Sources s;
    // A key the test never set gives an empty text, since operator[] inserts one.
    s.remoteText = [this](RemoteKey k) { return texts[k]; };
    s.remoteNumber = [this](RemoteKey) { return unlockDuration; };
    s.gameClock = [this] { return clock; };
    // The listener asks the manager back, so this may run only after data is assigned; during
    // construction the pointer is still null.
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
  // Pistol has a category without having a row, which is why GetDataItem faults on it further
  // down.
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
  // Knife and tomatoman2 remain: the space and the letter case do not matter, the empty entry is
  // passed over, and the second Knife adds nothing.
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
  // Unlocked at 100 for 30, the item is free until 130; at 131 the old lock holds again.
  clock += 31;
  EXPECT_TRUE(data->IsItemLocked(ObjectID::TomatoMan2));
}

TEST(CatalogueNumbers, OneReaderWithItsFallback) {
  // A point, or a comma as the tools' break limits were typed; anything else that is not a finite number
  // leaves the fallback, as an empty cell does.
  struct Case {
    std::string cell;
    float number;
  };
  const Case cases[] = {
      {"2.5", 2.5f}, {"2,5", 2.5f},  {" -0.75 ", -0.75f}, {"+400", 400}, {"1e-3", 1e-3f},
      {"", 9},       {"   ", 9},     {"abc", 9},          {"1.5.2", 9},  {"nan", 9},
      {"inf", 9},    {"1,000.5", 9}, {"0x10", 9},         {"12kg", 9},
  };
  DataItem row;
  row.id = ObjectID::Pistol;
  std::string* cells[] = {&row.para1, &row.para2, &row.para3, &row.para4, &row.para5};
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.cell + "'");
    EXPECT_EQ(DataItem::ReadNumber(c.cell, 9), c.number);
    for (int index = 1; index <= 5; ++index) {
      // All cells are reset to 7 and one gets the case, so reading a wrong cell shows up. The
      // neighbour of index 5 wraps round to 1.
      for (std::string* cell : cells) *cell = "7";
      *cells[index - 1] = c.cell;
      EXPECT_EQ(row.Para(index, 9), c.number);
      EXPECT_EQ(row.Para(index % 5 + 1, 9), 7) << "a neighbour's cell was read";
    }
  }
  row.para3 = "12";
  EXPECT_EQ(row.ParaInt(3, 4), 12);
  // A fraction is not rounded, and a number beyond the range of a 32-bit int is not cut down: both
  // give the fallback.
  for (const char* notWhole : {"1.5", "", "twelve", "99999999999"}) {
    row.para3 = notWhole;
    EXPECT_EQ(row.ParaInt(3, 4), 4) << notWhole;
  }
  // Indices run from 1 to 5; outside them the call faults instead of giving the fallback.
  EXPECT_THROW(row.Para(0, 1), engine::Fault);
  EXPECT_THROW(row.Para(6, 1), engine::Fault);
}
