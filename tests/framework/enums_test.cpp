/*
 * Pins enum names and numbers that must not move. Stored data refers to members in both forms, so
 * inserting a member in the middle or respelling one would make old data point at something else.
 * The checks use parseEnum for names, enumName for the way back and plain casts for numbers.
 */
#include "framework/config/enums.h"
#include "minigames/duel/duel_enums.h"

#include <gtest/gtest.h>

using namespace PyxenFramework;
using engine::enumName;
using engine::enumValues;
using engine::parseEnum;

// Files store these by name and by number, so the table pins a sample of both.
TEST(Enums, NamesAndNumbersAreThoseThatFilesStore) {
  // The stored items come first; hidden catalogue rows (parts, rounds) follow them.
  EXPECT_GE(enumValues<ObjectID>().size(), 212u);
  // None is 35, not 0, so a zero number means Knife. Letter case counts as well, as in redtomato.
  struct Case {
    const char* name;
    int number;
  } objects[] = {{"Knife", 0},       {"Pistol", 9},      {"None", 35},
                 {"TomatoMan2", 27}, {"Shotgun", 11},    {"TankT90", 92},
                 {"redtomato", 205}, {"VoidDroid", 211}, {"PairGateTeleport", 161},
                 {"LevelLava", 140}, {"Skeleton", 175},  {"ChristmasBall", 194}};
  for (auto& c : objects) {
    EXPECT_EQ(parseEnum<ObjectID>(c.name), static_cast<ObjectID>(c.number)) << c.name;
    EXPECT_EQ(enumName(static_cast<ObjectID>(c.number)), c.name);
  }
  EXPECT_EQ(static_cast<int>(PrefabName::VoidElectrict), 93);
  EXPECT_EQ(static_cast<int>(SoundID::PowerHammerHit), 12);
  EXPECT_EQ(static_cast<int>(UIName::UIScreenMobData), 10);
  EXPECT_EQ(static_cast<int>(ActionObjectType::Controll), 16);
  EXPECT_EQ(static_cast<int>(TutorialType::UseYonduArrow), 11);
  EXPECT_EQ(static_cast<int>(RemoteKey::OpenAdDelay), 12);
}

TEST(Enums, TheDuelGamesKeys) {
  using namespace Jungle::Rumble;
  // ShurikenBullet exists in two enumerations, so the template argument decides which one
  // parseEnum searches.
  EXPECT_EQ(static_cast<int>(DLWeaponID::ShurikenDL), 4);
  EXPECT_EQ(parseEnum<DLBulletID>("ShurikenBullet"), DLBulletID::ShurikenBullet);
  EXPECT_EQ(static_cast<int>(WeaponSkillName::ShurikenBullet), 1);
}
