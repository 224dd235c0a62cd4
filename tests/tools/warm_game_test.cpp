// The real game, played from code: once a shot, a wound and a blast have happened, another of each
// parses no template and decodes no picture, because the pools and caches already hold what they need.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/hub/game_mgr.h"
#include "humans/body_part_tomato.h"
#include "humans/human_controller.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "session.h"

namespace {

using Bramwick::HumanController;

std::vector<HumanController*> humans() {
  std::vector<HumanController*> all;
  for (const auto& entry : PyxenFramework::GameMgr::instance->gameplayMgr->allObjects.existing())
    if (auto* h = entry.object->get<HumanController>()) all.push_back(h);
  return all;
}

/// A human with a pistol shoots another, and a blast goes off beside the target. Returns the health
/// the target has left.
float shotWoundAndBlast(tumblebox::drive::Session& s) {
  s.play("clear\nspawn TomatoMan2 -2 1.4\nspawn TomatoMan2 2 1.4\nwait 1.5\nspawn Pistol -2 1\n");
  auto men = humans();
  EXPECT_EQ(men.size(), 2u);
  if (men.size() != 2) return 1;
  men[0]->PickWeaponNearest(1.5f);
  EXPECT_TRUE(men[0]->holdingWeapon);
  men[0]->currentRadiusAttack = 10;
  men[0]->AutoAttack(true);
  s.play("wait 2\n");
  const float shot = men[1]->healthRatio();
  EXPECT_LT(shot, 1.0f) << "the shot did not wound the target";
  s.play("spawn Blast 2.5 0.5\nwait 1\n");
  EXPECT_LT(men[1]->healthRatio(), shot) << "the blast did not reach the target";
  return men[1]->healthRatio();
}

TEST(WarmGame, ShotWoundAndBlastLoadNothingOnceWarm) {
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  tumblebox::drive::Session s;
  s.play("sandbox\nwait 0.5\n");
  shotWoundAndBlast(s);
  auto& templates = s.scene().require<engine::Templates>();
  const size_t parsed = templates.parseCount(), decoded = engine::Image::decodeCount();
  // Wounds pick among their effects at random: a few rounds meet every one of them.
  for (int round = 0; round < 3; ++round) {
    shotWoundAndBlast(s);
    EXPECT_EQ(templates.parseCount(), parsed) << "round " << round;
    EXPECT_EQ(engine::Image::decodeCount(), decoded) << "round " << round;
  }
}

// A human reads what its wounds leave when it is made: the first wound of a game, in the middle of a
// fight, reads nothing.
TEST(WarmGame, AHumansFirstWoundsReadNothing) {
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  tumblebox::drive::Session s;
  s.play("sandbox\nwait 0.5\nspawn TomatoMan2 0 1.4\nwait 1\n");
  auto men = humans();
  ASSERT_EQ(men.size(), 1u);
  const std::vector<Bramwick::BodyPartTomato*> limbs =
      men[0]->node().getAllInChildren<Bramwick::BodyPartTomato>();
  ASSERT_FALSE(limbs.empty());
  auto& templates = s.scene().require<engine::Templates>();
  const size_t parsed = templates.parseCount(), decoded = engine::Image::decodeCount();
  // Each splash is one of four at random: a wound on every limb, twice, meets them all.
  for (int round = 0; round < 2; ++round)
    for (Bramwick::BodyPartTomato* limb : limbs) limb->BleedingEffect(limb->node().position(), 6, 0.8f);
  s.play("wait 0.2\n");
  EXPECT_EQ(templates.parseCount(), parsed);
  EXPECT_EQ(engine::Image::decodeCount(), decoded);
}

}  // namespace
