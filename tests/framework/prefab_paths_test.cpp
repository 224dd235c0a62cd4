// The table of the templates that are not catalogue items, against the game's own assets: every row
// names a template that ships and loads, no two rows share one, and a name without a row is known to the
// templates' registry with nothing to load.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/enum.h"
#include "engine/core/fault.h"
#include "framework/config/resource_config.h"
#include "framework/hub_fixture.h"
#include "framework/managers/prefabs_mgr.h"

using namespace PyxenFramework;

namespace {
class PrefabPaths : public testing_support::HubTest {};
}  // namespace

TEST_F(PrefabPaths, EveryRowNamesATemplateThatShipsAndLoads) {
  const auto& table = PrefabConfig::PrefabPaths();
  ASSERT_GE(table.size(), 60u) << "the table no longer reads";
  std::set<std::string> paths;
  for (const auto& [name, path] : table) {
    SCOPED_TRACE(engine::enumName(name));
    EXPECT_TRUE(paths.insert(path).second) << path << " has two rows";
    ASSERT_TRUE(engine::Resources::exists(path, ".yaml")) << path;
    EXPECT_NO_THROW(templates->load(path));
  }
  // What the shipped guns and bombs fire, eject and leave behind is there.
  for (PrefabName shipped : {PrefabName::BulletPistol, PrefabName::Rocket, PrefabName::ShellsCasingAK47,
                             PrefabName::ShellsCasingShotgun, PrefabName::GrenadeExplosion,
                             PrefabName::NuclearBombExplosion, PrefabName::RocketExplosion})
    EXPECT_TRUE(table.count(shipped)) << engine::enumName(shipped);
}

TEST_F(PrefabPaths, ANameWhoseTemplateIsStillToComeHasNothingToLoad) {
  ASSERT_FALSE(PrefabConfig::PrefabPaths().count(PrefabName::BaseCube));
  EXPECT_THROW(PrefabConfig::PrefabPath(PrefabName::BaseCube), engine::Fault);
  engine::Random random(1);
  PrefabsMgr prefabs(*templates, random);
  prefabs.Init({});
  EXPECT_EQ(prefabs.GetPrefab(PrefabName::BaseCube), nullptr);
  EXPECT_NE(prefabs.GetPrefab(PrefabName::BulletPistol), nullptr);
}
