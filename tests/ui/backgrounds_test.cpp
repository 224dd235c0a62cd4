// Every background the picker offers has a backdrop for every map, drawn between the map's backdrop and
// its ground.
#include <gtest/gtest.h>

#include "../framework/hub_fixture.h"
#include "engine/graphics/sprite_renderer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/enums.h"

using namespace PyxenFramework;

namespace {
// The maps draw their backdrop at order -60 and below, their ground and walls from -20 up.
constexpr int kMapBackdropTop = -60, kMapGroundBottom = -20;

struct Backgrounds : testing_support::HubTest {
  Backgrounds() { launchToHome(); }
};
}  // namespace

TEST_F(Backgrounds, EachOneFitsEveryMapBetweenItsBackdropAndItsGround) {
  const auto& rows = hub().gameDataMgr->dataBackgrounds;
  ASSERT_EQ(rows.size(), engine::enumValues<BackgroundType>().size()) << "a row for every background";
  for (const DataBackground& row : rows) {
    SCOPED_TRACE(engine::enumName(row.bgId));
    EXPECT_FALSE(row.iconUIPath.empty());
    if (row.bgId == BackgroundType::Default) {
      EXPECT_TRUE(row.prefixPrefabName.empty()) << "the default is the map's own look";
      continue;
    }
    for (MapName map : engine::enumValues<MapName>()) {
      const std::string path =
          "Backgrounds/" + row.prefixPrefabName + std::to_string(static_cast<int>(map) + 1);
      engine::Node& backdrop = templates->instantiate(path);
      const auto layers = backdrop.getAllInChildren<engine::SpriteRenderer>();
      EXPECT_GE(layers.size(), 4u) << path << ": a layered backdrop";
      for (const engine::SpriteRenderer* layer : layers) {
        EXPECT_GT(layer->sortingOrder, kMapBackdropTop) << path;
        EXPECT_LT(layer->sortingOrder, kMapGroundBottom) << path;
      }
      backdrop.destroy();
    }
  }
}
