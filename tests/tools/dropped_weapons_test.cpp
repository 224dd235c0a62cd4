// Items dropped as a player drops them, by a tap above the ground. Blades and clubs, from low and from
// high: each that is much longer than it is wide falls over and lies along the ground, as a real sword
// or bat does, and none stands on its hilt. Vehicles, from a tap a little above the ground: each lands
// whole, every part still on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/hub/game_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "session.h"

namespace {

using PyxenFramework::CategoryItemType;

/// The world bounds of every solid collider of the object.
engine::Rect solidBounds(const engine::Node& n) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (engine::Collider* c : n.getAllInChildren<engine::Collider>()) {
    if (c->isTrigger) continue;
    const engine::Rect b = c->bounds();
    x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

/// The sandbox of map 1, and the rows of the item bar's cells of one tab.
class DroppedWeapons : public ::testing::Test {
 protected:
  DroppedWeapons() { s.play("sandbox\n"); }
  static void SetUpTestSuite() { engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS); }
  static std::vector<PyxenFramework::DataItem> cells(CategoryItemType tab) {
    std::vector<PyxenFramework::DataItem> out;
    for (const auto& row : PyxenFramework::GameMgr::instance->gameDataMgr->dataWeapons)
      if (row.groupType == tab && !row.isHideItem && !row.spriteUIPath.empty()) out.push_back(row);
    return out;
  }
  /// The one object on the map.
  static engine::Node& dropped() {
    return *PyxenFramework::GameMgr::instance->gameplayMgr->allObjects.existing().front().object;
  }
  tumblebox::drive::Session s;
};

TEST_F(DroppedWeapons, EveryItemOfTheStabbingTabLiesAlongTheGroundOnceItSettles) {
  int drops = 0;
  for (const auto& row : cells(CategoryItemType::Stabbing)) {
    const std::string id = engine::enumName(row.id);
    // Its template as drawn, upright, in the air: a hammer or a book may well stand on its end.
    engine::Node& upright =
        s.scene().service<engine::Templates>()->instantiate(row.prefabPath, nullptr, {0, 6}, 0);
    s.driver().step();
    const engine::Rect drawn = solidBounds(upright);
    upright.destroy();
    s.driver().step();
    if (drawn.height < 1.75f * drawn.width) continue;
    // Just above the ground, and from as high as a tap at the top of the view.
    for (float height : {0.6f, 3.5f}) {
      s.play("spawn " + id + " 0 " + std::to_string(height) + "\nwait 4\ncheck objects 1\n");
      const engine::Rect b = solidBounds(dropped());
      // Anything much longer than it is wide lies on its side.
      EXPECT_LE(b.height, 1.5f * b.width)
          << id << " dropped from " << height << " stands " << b.height << " tall on " << b.width;
      s.play("clear\nwait 0.2\n");
      ++drops;
    }
  }
  EXPECT_GE(drops, 2 * 15);
}

int actingJoints(const engine::Node& n) {
  int acting = 0;
  for (engine::Joint* j : n.getAllInChildren<engine::Joint>()) acting += j->isActing();
  return acting;
}

TEST_F(DroppedWeapons, EveryVehicleDroppedALittleAboveTheGroundLandsWhole) {
  int drops = 0;
  for (const auto& row : cells(CategoryItemType::Vehicle)) {
    const std::string id = engine::enumName(row.id);
    s.play("spawn " + id + " 0 2.6\ncheck objects 1\n");
    const engine::Node& vehicle = dropped();
    s.play("wait 0.1\n");
    const int joints = actingJoints(vehicle);
    s.play("wait 4\n");
    EXPECT_EQ(actingJoints(vehicle), joints) << id << " lost a part on landing";
    s.play("clear\nwait 0.2\n");
    ++drops;
  }
  EXPECT_GE(drops, 13);
}

}  // namespace
