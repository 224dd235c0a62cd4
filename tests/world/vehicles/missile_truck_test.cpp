// The missile truck in the game as it starts: switched on it raises its rail and sends one ballistic
// missile off, which comes down on what it seeks and blasts a crate beside it; it launches no more until
// it is reset, a saved map brings it back fired without a second launch, a wreck with its missile aboard
// blasts at the launcher, and a missile in flight is gone with the sandbox's clearing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/catalogue/game_data_mgr.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/explosives/base_explosive_object.h"
#include "world/breakables/breakable_object.h"
#include "world/vehicles/working_vehicles.h"

namespace {

using Bramwick::HwasongController;
using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::ObjectID;

class MissileTruck : public sandbox_testing::SandboxTest {
 protected:
  MissileTruck() { enter(1); }
  HwasongController& truck(Vec2 at, bool left = false) {
    auto& t = tap(ObjectID::Hwasong, at)->require<HwasongController>();
    if (left) t.Flip();
    return t;
  }
  // Searches the sandbox afresh at each call and skips inactive nodes. The pointers are plain
  // ones, so a list should not be kept across frames in which a missile may explode.
  std::vector<engine::Node*> missiles() {
    std::vector<engine::Node*> out;
    for (auto& e : gameplay().allObjects.existing())
      if (auto* item = e.object->get<Bramwick::BaseObjectController>();
          item && item->objectID == ObjectID::BallisticMissile && e.object->activeInHierarchy())
        out.push_back(e.object.get());
    return out;
  }
};

TEST_F(MissileTruck, OneActiveSendsOneMissileUpThatBlastsACrateByItsTarget) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    // The crate and the human stay to the right in both passes. With the truck facing left the
    // missile therefore has to come down behind it, which shows that the target and not the facing
    // decides where it lands.
    auto& t = truck({0, 1}, left);
    auto& crate = tap(ObjectID::Wood, {6, 0.4f})->require<Bramwick::BreakableObject>();
    // The blast may destroy the crate, so its existence is checked through a Ref. The final check
    // tests the node first and reads the health only if the crate is still there and active.
    const engine::Ref<engine::Node> crateNode(&crate.node());
    const float health = crate.Health();
    tap(ObjectID::TomatoMan2, {6.8f, 1.2f});
    run(1.5f);
    ASSERT_TRUE(t.Loaded());
    t.Active();
    EXPECT_TRUE(t.GetStateAction(ActionObjectType::Active));
    // Enough time for the rail to rise and the missile to leave, yet short enough to catch it
    // while it is still close to upright.
    run(1.8f);
    EXPECT_FALSE(t.Loaded());
    ASSERT_EQ(missiles().size(), 1u);
    engine::Node& missile = *missiles().front();
    EXPECT_LT(std::abs(std::remainder(missile.rotation(), 360.0f)), 10) << "it leaves standing up";
    t.Active();  // raised and empty: nothing more
    run(0.5f);
    EXPECT_LE(missiles().size(), 1u);
    EXPECT_GT(missile.position().y, t.node().position().y);
    // Up to fifteen seconds of flight, ending as soon as no active missile is left.
    for (int i = 0; i < 150 && !missiles().empty(); ++i) run(0.1f);
    EXPECT_TRUE(missiles().empty()) << "it came down and blew up";
    EXPECT_TRUE(!crateNode || !crateNode->activeInHierarchy() || crate.Health() < health);
    gameplay().ClearEverything();
    frames(2);
  }
}

TEST_F(MissileTruck, AFiredTruckFromASavedMapLaunchesNoMoreAndAResetReloadsIt) {
  auto& t = truck({0, 1});
  run(1);
  t.Active();
  run(2);
  ASSERT_FALSE(t.Loaded());
  gameplay().ClearEverything();
  frames(2);
  EXPECT_TRUE(missiles().empty()) << "the missile in flight went with the clearing";

  auto& fired = truck({0, 1});
  run(1);
  fired.Active();
  run(2);
  // The missile is removed before saving so that the map holds just the fired truck; one saved in
  // flight would be found after loading and look like a second launch. The loop runs over a copied
  // list, so destroying nodes does not disturb it.
  for (engine::Node* m : missiles()) m->destroy();
  run(0.1f);
  ASSERT_TRUE(gameplay().SavecurrentMap(10));
  gameplay().ClearEverything();
  frames(2);
  ASSERT_TRUE(gameplay().LoadMap(10));
  frames(2);
  HwasongController* back = nullptr;
  for (auto& e : gameplay().allObjects.existing())
    if (auto* h = e.object->get<HwasongController>()) back = h;
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->GetStateAction(ActionObjectType::Active));
  // Longer than the two seconds in which the first launch took place, so a repeated launch would
  // have had time to show.
  run(3);
  EXPECT_TRUE(missiles().empty()) << "its replayed Active launched nothing";
  EXPECT_FALSE(back->Loaded());
  back->Clear();
  EXPECT_TRUE(back->Loaded()) << "reset, it is loaded again";
}

TEST_F(MissileTruck, AWreckWithItsMissileAboardBlastsAtTheLauncherAndAWreckFromAMapDoesNot) {
  auto& t = truck({0, 1});
  run(1);
  // Wrecked without ever being switched on, so the missile is still aboard. It has to count as
  // gone at once, and no separate missile may appear half a second later.
  t.TakeDamage(t.currentHealth, t.node().position(), PyxenFramework::SourceTakeDamage::Bullet);
  EXPECT_TRUE(t.isBreaked);
  EXPECT_TRUE(t.breakEffect->activeSelf());
  EXPECT_FALSE(t.Loaded());
  run(0.5f);
  EXPECT_FALSE(t.Loaded());
  EXPECT_TRUE(missiles().empty()) << "the missile went off where it lay";
  // A wreck switched on must not drive, and the map is then saved in that state, so loading
  // replays Active on a wreck whose missile is already spent.
  t.Active();
  EXPECT_EQ(t.constanceForce2D->relativeForce, Vec2(0, 0));
  ASSERT_TRUE(gameplay().SavecurrentMap(11));
  gameplay().ClearEverything();
  frames(2);
  ASSERT_TRUE(gameplay().LoadMap(11));
  frames(2);
  HwasongController* back = nullptr;
  for (auto& e : gameplay().allObjects.existing())
    if (auto* h = e.object->get<HwasongController>()) back = h;
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isBreaked);
  EXPECT_TRUE(back->breakEffect->activeSelf());
  run(2);
  EXPECT_FALSE(back->Loaded());
  EXPECT_TRUE(missiles().empty());
}

}  // namespace
