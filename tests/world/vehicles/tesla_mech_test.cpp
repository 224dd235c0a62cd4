// The tesla mech in the game as it starts, on the real map, template and physics: it shoots a human
// ahead dead with its rider unhurt, fires both cannons together only at what is ahead and only as often as
// its catalogue says, is wrecked by any part torn off (a bomb beside it does it) or by its health running
// out, comes back wrecked from a saved map, and mirrors its joints' limits with its facing. Its walk, and
// deleting it mid-walk, stand in the mechs' tables of flyers_mechs_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/catalogue/game_data_mgr.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/explosives/blast.h"
#include "world/vehicles/tesla_mech.h"

namespace {

using Bramwick::HumanController;
using Bramwick::TeslaMechController;
using Bramwick::VehiclePart;
using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::ObjectID;
using PyxenFramework::SourceTakeDamage;

class TeslaMech : public sandbox_testing::SandboxTest {
 protected:
  TeslaMech() { enter(1); }
  TeslaMechController& mech(Vec2 at, bool left = false) {
    engine::Node* node = tap(ObjectID::TeslaMech, at);
    if (!node) throw std::runtime_error("nothing spawned");
    auto& m = node->require<TeslaMechController>();
    if (left) m.Flip();
    return m;
  }
  HumanController& human(Vec2 at) { return tap(ObjectID::TomatoMan2, at)->require<HumanController>(); }
  HumanController& rider(TeslaMechController& m) {
    HumanController& h = human(m.seat.trPointSit->position() + Vec2{0, 1});
    run(1.5f);
    return h;
  }
  static bool wrecked(const TeslaMechController& m) {
    return m.isBreaked && m.breakEffect->activeSelf() && !m.Walking() && !m.Attacking() &&
           m.constanceForceHead->force == Vec2(0, 0);
  }
  TeslaMechController* loaded() {
    for (auto& e : gameplay().allObjects.existing())
      if (auto* v = e.object->get<TeslaMechController>()) return v;
    return nullptr;
  }
  void clear() {
    gameplay().ClearEverything();
    frames(2);
  }
};

TEST_F(TeslaMech, ItShootsAHumanAheadDeadFacingEitherWayAndSparesItsRider) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    const float toward = left ? -1 : 1;
    auto& m = mech({-3 * toward, 1.5f}, left);
    run(1.5f);
    HumanController& seated = rider(m);
    ASSERT_TRUE(seated.isConnectedChair);
    HumanController& enemy = human({3 * toward, 1.2f});
    m.Active();
    EXPECT_TRUE(m.Attacking());
    bool dead = false;
    for (int i = 0; i < 100 && !dead; ++i) {
      run(0.1f);
      dead = enemy.isDied || !enemy.node().activeInHierarchy();
    }
    EXPECT_TRUE(dead) << "it found and shot the human ahead";
    EXPECT_FALSE(seated.isDied) << "its rounds pass its own rider";
    EXPECT_TRUE(seated.isConnectedChair);
    m.Deactive();
    EXPECT_FALSE(m.Attacking());
    EXPECT_FALSE(m.Walking());
    clear();
  }
}

TEST_F(TeslaMech, BothCannonsFireTogetherOnlyAtWhatIsAheadAndNoFasterThanItsRate) {
  auto& m = mech({0, 1.5f});
  run(1.5f);
  human({-3, 1.2f});  // behind it
  m.Pin(true);        // parked: it fires without walking into anyone
  m.Active();
  run(3);
  EXPECT_EQ(m.lastTimeAttack, 0) << "nothing behind its front is fired at";
  EXPECT_EQ(m.gunFront.lastTimeAttack, 0);

  const float rate = hub().gameDataMgr->GetDataItem(ObjectID::TeslaMech).Para(4, 0);
  ASSERT_GT(rate, 0);
  human({2.5f, 1.2f});
  std::vector<float> shots;
  for (int i = 0; i < 150; ++i) {
    frames(1);
    if (shots.empty() || m.lastTimeAttack != shots.back()) {
      if (m.lastTimeAttack > 0) shots.push_back(m.lastTimeAttack);
      EXPECT_EQ(m.gunFront.lastTimeAttack, m.gunBack.lastTimeAttack) << "the two fire together";
    }
  }
  ASSERT_GE(shots.size(), 2u);
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_GT(shots[i] - shots[i - 1], rate);
}

TEST_F(TeslaMech, TearingAnyPartOffWrecksItWhateverItsHealth) {
  const size_t count = mech({0, 1.5f}).parts.size();
  clear();
  ASSERT_EQ(count, 8u) << "two arms, and thigh, shin and foot of each leg";
  for (size_t i = 0; i < count; ++i) {
    auto& m = mech({0, 1.5f});
    run(1);
    m.Active();
    run(0.5f);
    VehiclePart& part = *m.parts[i];
    SCOPED_TRACE(part.node().name());
    part.SetParasObject({"True"}, nullptr);  // torn off as a saved map tears it
    EXPECT_TRUE(part.isBreaked);
    EXPECT_GT(m.currentHealth, 0);
    EXPECT_TRUE(wrecked(m));
    clear();
  }
  // A bomb going off beside it tears something off.
  auto& m = mech({0, 1.5f});
  run(1.5f);
  Bramwick::Blast bomb;
  bomb.centre = m.node().position() + Vec2{1.6f, -0.6f};
  bomb.radius = 4.5f;
  bomb.damage = 120;
  bomb.maxForce = 26000;
  bomb.lift = 5000;
  Bramwick::Detonate(scene, bomb);
  run(1);
  EXPECT_TRUE(m.isBreaked);
}

TEST_F(TeslaMech, HealthToZeroWrecksItOnceAndASavedWreckComesBackWrecked) {
  auto& m = mech({0, 1.5f});
  run(1.5f);
  m.Active();
  run(1);
  m.TakeDamage(m.currentHealth, m.node().position(), SourceTakeDamage::Bullet);  // to exactly 0
  EXPECT_TRUE(wrecked(m));
  // A wreck still steps when switched on, but its cannons stay quiet.
  m.Deactive();
  m.Active();
  EXPECT_TRUE(m.Walking());
  EXPECT_FALSE(m.Attacking());
  ASSERT_TRUE(gameplay().SavecurrentMap(9));
  clear();
  ASSERT_TRUE(gameplay().LoadMap(9));
  frames(2);
  TeslaMechController* back = loaded();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isBreaked);
  EXPECT_TRUE(back->breakEffect->activeSelf());
  EXPECT_FALSE(back->Attacking()) << "its replayed Active fires nothing";
  clear();

  // One that was only hurt comes back hurt and whole; strings that do not all read leave it as made.
  auto& hurt = mech({0, 1.5f});
  hurt.TakeDamage(100, hurt.node().position(), SourceTakeDamage::Bullet);
  const float health = hurt.currentHealth;
  ASSERT_TRUE(gameplay().SavecurrentMap(9));
  clear();
  ASSERT_TRUE(gameplay().LoadMap(9));
  frames(2);
  ASSERT_TRUE(loaded());
  EXPECT_FALSE(loaded()->isBreaked);
  EXPECT_FLOAT_EQ(loaded()->currentHealth, health);
  clear();
  const float full = hub().gameDataMgr->GetDataItem(ObjectID::TeslaMech).Para(2, 0);
  for (const std::vector<std::string>& paras : {std::vector<std::string>{"True", "0.5"},
                                                {"yes", "0.5", "3"},
                                                {"True", "x", "3"},
                                                {"True", "0.5", "inf"}}) {
    SCOPED_TRACE(testing::PrintToString(paras));
    auto& fresh = mech({0, 1.5f});
    const float size = fresh.node().localScale().y;
    fresh.SetParasObject(paras, nullptr);
    EXPECT_FALSE(fresh.isBreaked);
    EXPECT_FLOAT_EQ(fresh.node().localScale().y, size);
    EXPECT_FLOAT_EQ(fresh.currentHealth, full);
    clear();
  }
}

TEST_F(TeslaMech, FlippingMirrorsEveryJointsLimitsAndCleaningPutsThemBack) {
  auto& m = mech({0, 1.5f});
  ASSERT_EQ(m.dictHingeJoints.size(), 6u);
  auto limits = [&m] {
    std::vector<std::pair<float, float>> out;
    for (engine::HingeJoint* j : m.node().getAllInChildren<engine::HingeJoint>())
      out.emplace_back(j->lowerAngle, j->upperAngle);
    return out;
  };
  const auto right = limits();
  m.Flip();
  const auto left = limits();
  for (size_t i = 0; i < right.size(); ++i) {
    EXPECT_FLOAT_EQ(left[i].first, -right[i].second);
    EXPECT_FLOAT_EQ(left[i].second, -right[i].first);
  }
  m.Clear();
  EXPECT_GT(m.node().localScale().x, 0);
  EXPECT_EQ(limits(), right);
}

}  // namespace
