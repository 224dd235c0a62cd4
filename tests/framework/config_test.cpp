/*
 * Pins the game's fixed tables: the actions and menu ranks of item categories, the resource paths
 * behind enum members, and the layer masks. Paths come from a table under the resource root, so
 * the root is set before any lookup. Masks are computed from layer names, so every name is
 * registered before LayermaskConfig::init runs. The counts are exact: adding an action or a layer
 * means updating them here.
 */
#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/core/resources.h"
#include "engine/scene/layers.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "framework/config/resource_config.h"

using namespace PyxenFramework;

TEST(GameConfig, ActionListsAndRanks) {
  auto& living = GameConfig::actionsOf(CategoryItemType::Living);
  EXPECT_EQ(living.size(), 13u);
  EXPECT_EQ(std::count(living.begin(), living.end(), ActionObjectType::Crawl), 0);
  for (auto c : {CategoryItemType::Material, CategoryItemType::Clothes}) {
    auto& list = GameConfig::actionsOf(c);
    EXPECT_EQ(std::count(list.begin(), list.end(), ActionObjectType::Active), 0);
    EXPECT_EQ(list.front(), ActionObjectType::Freeze);
  }
  EXPECT_EQ(GameConfig::actionsOf(CategoryItemType::FireArm).size(), 8u);
  // A category without actions gives an empty list, not a fault.
  EXPECT_TRUE(GameConfig::actionsOf(CategoryItemType::Power).empty());
  // Only the order of the ranks is checked, so their numbers may change.
  EXPECT_GT(GameConfig::PriorityMenuActionCategory(CategoryItemType::Living),
            GameConfig::PriorityMenuActionCategory(CategoryItemType::FireArm));
  EXPECT_EQ(GameConfig::IndexsAroundTile().front(), std::make_pair(-1, 1));
}

TEST(ResourceConfig, KeysOfDifferentEnumerationsStaySeparate) {
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);  // the paths table ships with the game
  EXPECT_EQ(PrefabConfig::PrefabPath(PrefabName::BloodEffect), "Effects/effectBlood");
  EXPECT_EQ(PrefabConfig::PrefabPath(MapName::Map1), "Maps/map1");
  EXPECT_EQ(PrefabConfig::PrefabPath(MapName::Map5), "Maps/map5");
  // PrefabPath accepts members of both enumerations, so their keys must not collide or one would
  // find the other's path.
  EXPECT_NE(EnumKey(PrefabName::BaseCube), EnumKey(MapName::Map1));
  EXPECT_EQ(PrefabConfig::PrefabPath(PrefabName::BloodSplash3), "Effects/BloodSplash3");
  EXPECT_EQ(AudioConfig::dictAudioPaths(SoundID::BulletNavalExplosion), "Sounds/bulletNavalExplosion");
  EXPECT_EQ(AudioConfig::dictAudioPaths(SoundID::WallHit), "Sounds/WallHit");
  EXPECT_EQ(UIConfig::UIPrefabPath(UIName::UIScreenMobData), "UI/UIScreenModData");
  EXPECT_EQ(UIConfig::UIPrefabPath(UIName::UIHome), "UI/UIHome");
  // A missing template raises a Fault instead of returning an empty path.
  EXPECT_THROW(PrefabConfig::ModTemplatePath(ObjectID::Knife), engine::Fault);
}

TEST(LayermaskConfig, MasksFromNames) {
  engine::Layers layers;
  // Four names here and 22 from AllLayerNames() take indices 1 to 26, which fit the bits of a
  // 32-bit mask.
  int next = 1;
  for (const char* n : {"UI", "NoTriggerAll", "Clothes", "Water"}) layers.setName(next++, n);
  for (auto& n : LayermaskConfig::AllLayerNames()) layers.setName(next++, n);
  LayermaskConfig::init(layers);
  uint32_t human13 = 1u << layers.require("Human13");
  EXPECT_EQ(LayermaskConfig::maskHumanAndWeapon & human13, 0u);
  EXPECT_NE(LayermaskConfig::maskCanSelect & human13, 0u);
  // Each set bit is one layer, so the bit count is the number of layers in the mask.
  EXPECT_EQ(__builtin_popcount(LayermaskConfig::maskCanSelect), 21);
  EXPECT_EQ(__builtin_popcount(LayermaskConfig::maskHumanAndWeapon), 17);
  EXPECT_EQ(LayermaskConfig::AllLayerNames().size(), 22u);
}
