// The four powers chosen in the Power tab and used by a touch on empty space beside a human and a crate,
// on the real physics: the blast throws both and hurts the human, the lightning also sets the human
// burning, the pull drags both toward the finger while it stays down, the fire's jet sets the human
// alight and a petrol can off. The blast and the lightning go back to their pool by themselves; none of
// them is an object of the map.
#include <gtest/gtest.h>

#include "engine/effects/effects_system.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/gameplay_input_fixture.h"

using Bramwick::HumanController;
using engine::Vec2;
using PyxenFramework::CategoryItemType;
using PyxenFramework::ObjectID;

namespace {

class Powers : public testing_support::SandboxInputTest {
 protected:
  Powers() { scene.addSystem(&effects); }
  ~Powers() override { scene.removeSystem(&effects); }

  engine::EffectsSystem effects{scene};

  /// An item as a tap with it chosen drops it.
  engine::Node& drop(ObjectID id, Vec2 at) {
    const CategoryItemType category =
        id == ObjectID::TomatoMan2 ? CategoryItemType::Living : hub().gameDataMgr->GetCategoryWeapon(id);
    mgr->ClickItem(category, id);
    mgr->SpawnItemAtPos(at);
    const auto last = mgr->allObjects.last();
    if (!last || !last->object) throw std::runtime_error("nothing was dropped");
    return *last->object;
  }
  /// The finger goes down on empty space with the power chosen: the power it made there.
  engine::Ref<engine::Node> press(ObjectID power, Vec2 at) {
    mgr->ClickItem(CategoryItemType::Power, power);
    down(at);
    return mgr->itemPowerTemp;
  }
  static int burning(HumanController& h) {
    int n = 0;
    for (auto& limb : h.bodyParts)
      if (limb && limb->isBurning) ++n;
    return n;
  }
  struct Stage {
    HumanController* man;
    engine::Node* crate;
    float health;
    Vec2 manAt, crateAt;
  };
  /// A human and a crate standing either side of x = 0, on the ground at y = 0.
  Stage humanAndCrate() {
    Stage s;
    s.man = &drop(ObjectID::TomatoMan2, {-0.5f, 1.2f}).require<HumanController>();
    s.crate = &drop(ObjectID::BrickCube, {0.6f, 0.4f});
    run(1);
    s.health = s.man->currentHealth;
    s.manAt = s.man->node().position();
    s.crateAt = s.crate->position();
    return s;
  }
};

TEST_F(Powers, TheBlastAndTheLightningThrowAHumanAndACrateAndHurtTheHuman) {
  struct Case {
    ObjectID power;
    bool burns;
    float backInPool;  // seconds
  };
  for (const Case& c : {Case{ObjectID::Blast, false, 2.5f}, Case{ObjectID::Lightning, true, 1.5f}}) {
    SCOPED_TRACE(engine::enumName(c.power));
    mgr->ClearEverything();
    frames(2);
    Stage s = humanAndCrate();
    engine::Ref<engine::Node> power = press(c.power, {0, 0.3f});
    ASSERT_TRUE(power);
    EXPECT_FALSE(mgr->allObjects.contains(power));
    up();  // these two stay until they are done
    EXPECT_TRUE(power->activeSelf());
    run(0.2f);
    EXPECT_LT(s.man->currentHealth, s.health);
    EXPECT_LT(s.man->node().position().x, s.manAt.x - 0.1f);  // thrown away from the touch
    EXPECT_GT(s.crate->position().x, s.crateAt.x + 0.1f);
    EXPECT_EQ(burning(*s.man) > 0, c.burns);
    run(c.backInPool);
    EXPECT_FALSE(power->activeSelf());
  }
}

TEST_F(Powers, ThePullDragsAHumanAndACrateToTheFingerWhileItStaysDown) {
  Stage s = humanAndCrate();
  engine::Ref<engine::Node> power = press(ObjectID::Pull, {0, 1.6f});
  ASSERT_TRUE(power);
  run(0.6f);
  EXPECT_GT(s.crate->position().y, s.crateAt.y + 0.3f);
  EXPECT_LT(distance(s.crate->position(), power->position()), distance(s.crateAt, power->position()) - 0.3f);
  EXPECT_LT(distance(s.man->node().position(), power->position()),
            distance(s.manAt, power->position()) - 0.1f);
  EXPECT_FLOAT_EQ(s.man->currentHealth, s.health);  // a pull does not hurt
  // It follows the finger, and goes when the finger lifts; what it held falls back.
  move({1.5f, 1.6f}, 0.3f);
  EXPECT_NEAR(power->position().x, 1.5f, 0.1f);
  up();
  EXPECT_FALSE(power->activeSelf());
  run(2.5f);
  EXPECT_LT(s.crate->position().y, s.crateAt.y + 0.1f);
}

TEST_F(Powers, TheFireSetsAHumanAlightAndAPetrolCanOff) {
  Stage s = humanAndCrate();
  engine::Ref<engine::Node> can = drop(ObjectID::PetrolGas, {2.6f, 0.6f});
  run(0.5f);
  engine::Ref<engine::Node> power = press(ObjectID::Fire, {-1.8f, 0.5f});
  ASSERT_TRUE(power);
  move({-1, 0.5f}, 0.2f);  // the jet turns toward the finger: at the human
  run(1);
  EXPECT_GT(burning(*s.man), 0);
  up();
  EXPECT_FALSE(power->activeSelf());
  power = press(ObjectID::Fire, {1.4f, 0.5f});
  move({2.2f, 0.5f}, 0.2f);
  run(1.5f);
  EXPECT_FALSE(can && mgr->allObjects.contains(can));
  up();
}

}  // namespace
