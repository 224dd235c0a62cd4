// The working vehicles in the game as it starts, on the real map, templates and physics: each stands
// whole on its wheels facing either way; the excavator drives up to a wall and digs into it, the hwacha
// sends a volley into a crate, the trebuchet throws a stone at what lives ahead of it; each stops when
// switched off, comes back from a saved map as it was (a wreck wrecked), and leaves nothing running when
// it is deleted or cleared away mid-job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/effects/animator.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/utils/paras_reader.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/blades/arrow_controller.h"
#include "world/breakables/breakable_object.h"
#include "world/vehicles/working_vehicles.h"

namespace {

using Bramwick::BaseVehicleController;
using Bramwick::ExcavatorController;
using Bramwick::HwachaArrowController;
using Bramwick::HwachaController;
using Bramwick::TrebuchetController;
using Bramwick::VehiclePart;
using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::CategoryItemType;
using PyxenFramework::ObjectID;

struct Worker {
  ObjectID id;
  size_t parts;
  float lengthPx;  // the drawing's length, parts included (a pickup is 230)
};
constexpr Worker kWorkers[] = {{ObjectID::Excavator, 2, 316},
                               {ObjectID::Hwacha, 3, 170},
                               {ObjectID::Trebuchet, 2, 229},
                               {ObjectID::TankT90, 2, 392}};

class WorkingVehicles : public sandbox_testing::SandboxTest {
 protected:
  WorkingVehicles() { enter(1); }

  template <class T = BaseVehicleController>
  T& drop(ObjectID id, Vec2 at, bool facingLeft = false) {
    // This throws where saveClearLoad asserts: gtest's ASSERT needs a void function, and this one
    // has to return a reference. The flip follows the spawn at once, before the test runs any
    // frames of its own.
    engine::Node* node = tap(id, at);
    if (!node) throw std::runtime_error("nothing spawned");
    auto& vehicle = node->require<T>();
    if (facingLeft) vehicle.Flip();
    return vehicle;
  }
  static size_t joined(BaseVehicleController& v) {
    size_t n = 0;
    for (VehiclePart* part : v.existingParts()) n += part->IsConnectedMainVehicle() ? 1 : 0;
    return n;
  }
  static float speed(BaseVehicleController& v) {
    return v.node().require<engine::Rigidbody>().velocity().length();
  }
  static float width(BaseVehicleController& v) {
    float lo = 1e9f, hi = -1e9f;
    for (auto* r : v.node().getAllInChildren<engine::SpriteRenderer>()) {
      if (r->node().name() == "highlight") continue;
      if (const auto b = r->worldBounds(r->node().worldMatrix())) {
        lo = std::min(lo, b->min().x);
        hi = std::max(hi, b->max().x);
      }
    }
    return hi - lo;
  }
  // Looks at the roots of the scene and skips inactive ones, so an arrow that has been put away
  // inactive no longer counts.
  std::vector<HwachaArrowController*> flyingArrows() {
    std::vector<HwachaArrowController*> out;
    for (const auto& root : scene.roots())
      if (root->activeInHierarchy())
        if (auto* arrow = root->get<HwachaArrowController>()) out.push_back(arrow);
    return out;
  }
  std::vector<engine::Node*> stones() {
    std::vector<engine::Node*> out;
    for (const auto& root : scene.roots())
      if (auto* item = root->get<Bramwick::BaseObjectController>();
          item && item->objectID == ObjectID::StoneProjectile && !root->destroying())
        out.push_back(root.get());
    return out;
  }
  void seconds(float s) { run(s); }
  void saveClearLoad(int slot) {
    ASSERT_TRUE(gameplay().SavecurrentMap(slot));
    gameplay().ClearEverything();
    frames(2);
    ASSERT_TRUE(gameplay().LoadMap(slot));
    frames(2);
  }
  template <class T>
  T* loaded() {
    for (auto& e : gameplay().allObjects.existing())
      if (auto* v = e.object->get<T>()) return v;
    return nullptr;
  }
};

TEST_F(WorkingVehicles, EachStandsWholeOnItsWheelsFacingEitherWay) {
  for (const Worker& w : kWorkers)
    for (bool left : {false, true}) {
      SCOPED_TRACE(engine::enumName(w.id) + (left ? " facing left" : " facing right"));
      const auto& row = hub().gameDataMgr->GetDataItem(w.id);
      EXPECT_EQ(row.groupType, CategoryItemType::Vehicle);
      EXPECT_TRUE(engine::Resources::exists(row.spriteUIPath, ".svg"));
      BaseVehicleController& v = drop(w.id, {0, 1.6f}, left);
      EXPECT_EQ(v.parts.size(), w.parts);
      // World units times 100 are pixels: the tank's 392 is a width of 3.92, and 8 pixels of
      // leeway are 0.08 units.
      EXPECT_NEAR(width(v) * 100, w.lengthPx, 8);
      seconds(3);
      EXPECT_EQ(joined(v), w.parts);
      EXPECT_LT(speed(v), 0.05f);
      EXPECT_LT(std::abs(std::remainder(v.node().rotation(), 360.0f)), 3);
      gameplay().ClearEverything();
      frames(2);
    }
}

TEST_F(WorkingVehicles, TheExcavatorDrivesUpToAWallDigsIntoItAndStopsWhenSwitchedOff) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    const float toward = left ? -1 : 1;
    // Multiplying by toward mirrors the scene: facing right, the excavator starts at -3 and the
    // wall at 2; facing left, at 3 and -2. Five units lie between them both times.
    auto& digger = drop<ExcavatorController>(ObjectID::Excavator, {-3 * toward, 1.2f}, left);
    auto& wall = tap(ObjectID::Wall, {2 * toward, 0.8f})->require<Bramwick::BreakableObject>();
    seconds(1);
    wall.Pin(true);  // a wall built into the map
    const float wallHealth = wall.Health();
    // The wall may be dug away during the test. The checks below ask this Ref before they use the
    // wall reference, and the order inside those conditions keeps Health from being called on a
    // wall that is gone.
    const engine::Ref<engine::Node> wallNode(&wall.node());
    seconds(0.5f);
    const float x0 = digger.node().position().x;
    digger.Active();
    bool dug = false;
    float nearest = 1e9f;
    // Ten seconds in steps of 0.1, because a dig can begin and end between two looks that are far
    // apart. The nearest distance is the smallest one seen while the wall still stands.
    for (int i = 0; i < 100; ++i) {
      seconds(0.1f);
      if (digger.isTargetFrontAvailable) {
        dug = true;
        EXPECT_EQ(digger.mAnimator->currentState(), "Attack");
        EXPECT_EQ(digger.constanceForce2D->relativeForce, Vec2(0, 0)) << "it stops to dig";
      }
      if (wallNode && wallNode->activeInHierarchy())
        nearest = std::min(nearest, std::abs(wallNode->position().x - digger.node().position().x));
    }
    EXPECT_TRUE(dug);
    EXPECT_GT((digger.node().position().x - x0) * toward, 2) << "it drove up to the wall";
    EXPECT_GT(nearest, 2) << "and no further than its bucket's reach";
    EXPECT_TRUE(!wallNode || !wallNode->activeInHierarchy() || wall.Health() < wallHealth)
        << "the bucket bit into it";
    // Waits up to three seconds for a dig to be under way, so that the switch-off falls in the
    // middle of one. With the wall already gone, the wait simply runs out.
    for (int i = 0; i < 60 && !digger.isTargetFrontAvailable; ++i) seconds(0.05f);
    // Switched off mid-dig: the arm goes back to rest and the bucket hurts nothing more.
    digger.Deactive();
    EXPECT_FALSE(digger.isAttacking);
    EXPECT_FALSE(digger.isTargetFrontAvailable);
    EXPECT_EQ(digger.mAnimator->currentState(), "Idle");
    if (wallNode && wallNode->activeInHierarchy()) {
      // Read after Deactive and compared exactly: a single further bite in the next two seconds
      // would change it.
      const float after = wall.Health();
      seconds(2);
      EXPECT_EQ(wall.Health(), after);
    }
    gameplay().ClearEverything();
    frames(2);
  }
}

// The excavator is wrecked while the wall still blocks its way. Once the wall is gone, nothing
// ahead accounts for the zero push any more, so it has to come from the excavator being broken.
TEST_F(WorkingVehicles, AWreckedExcavatorNeitherDrivesNorDigsWhenItsObstructionLeaves) {
  auto& digger = drop<ExcavatorController>(ObjectID::Excavator, {-3, 1.2f});
  engine::Node* wall = tap(ObjectID::Wall, {3.5f, 0.8f});
  seconds(1);
  digger.Active();
  seconds(5);
  ASSERT_TRUE(digger.isTargetFrontAvailable);
  digger.TakeDamage(10000, digger.node().position(), PyxenFramework::SourceTakeDamage::Bullet);
  EXPECT_TRUE(digger.isBreaked);
  EXPECT_TRUE(digger.breakEffect->activeSelf());
  EXPECT_FALSE(digger.mAnimator->enabled());
  wall->destroy();
  seconds(2);
  EXPECT_EQ(digger.constanceForce2D->relativeForce, Vec2(0, 0));
  EXPECT_LT(speed(digger), 0.1f);
  // Enabled again it is whole: health refilled, the smoke gone.
  digger.node().setActive(false);
  digger.node().setActive(true);
  EXPECT_FALSE(digger.isBreaked);
  EXPECT_FALSE(digger.breakEffect->activeSelf());
  EXPECT_FLOAT_EQ(digger.currentHealth, hub().gameDataMgr->GetDataItem(ObjectID::Excavator).Para(4, 0));
}

TEST_F(WorkingVehicles, TheHwachaSendsOneVolleyAtACrateFacingEitherWay) {
  const auto& row = hub().gameDataMgr->GetDataItem(ObjectID::Hwacha);
  // The size of the volley and the pause come from the catalogue row, so the waits and counts
  // below follow along when the row changes.
  const int volley = row.ParaInt(2, 0);
  const float pause = row.Para(1, 0);
  seconds(pause + 0.2f);  // no volley before the pause has passed once since the start
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    const float toward = left ? -1 : 1;
    auto& cart = drop<HwachaController>(ObjectID::Hwacha, {-4 * toward, 1.4f}, left);
    auto& crate = tap(ObjectID::Wood, {4.2f * toward, 0.5f})->require<Bramwick::BreakableObject>();
    const float crateHealth = crate.Health();
    const engine::Ref<engine::Node> crateNode(&crate.node());
    // Waiting out the pause again makes sure the first press fires, also in the second round,
    // after the volley of the first.
    seconds(pause + 0.5f);
    cart.Active();
    EXPECT_FALSE(cart.GetStateAction(ActionObjectType::Active)) << "the menu offers Active again";
    cart.Active();  // a second press within the pause fires nothing more
    // Long enough for the volley to leave, short enough for its arrows to be still in flight: 0.03
    // s per arrow plus 0.15, so 20 arrows would get 0.75 s. The count must equal one volley
    // although Active was called twice.
    seconds(volley * 0.03f + 0.15f);
    const auto arrows = flyingArrows();
    EXPECT_EQ(static_cast<int>(arrows.size()), volley);
    for (HwachaArrowController* arrow : arrows)
      EXPECT_GT(arrow->node().require<engine::Rigidbody>().velocity().x * toward, 3);
    seconds(2);
    EXPECT_TRUE(!crateNode || crate.Health() < crateHealth) << "arrows struck the crate";
    seconds(2);
    EXPECT_LT(static_cast<int>(flyingArrows().size()), volley) << "those that hit nothing went back";
    gameplay().ClearEverything();
    frames(2);
    EXPECT_TRUE(flyingArrows().empty());
  }
}

// The sideways speed is the distance over the flight time. The table tests which distance is
// taken: a target 5 or 11 ahead is aimed at, while one at 1.5, at 13, behind or absent gives the
// fixed distance of 6.
TEST_F(WorkingVehicles, TheTrebuchetAimsAtWhatLivesAheadWithinRangeOrThrowsAFixedDistance) {
  auto& trebuchet = drop<TrebuchetController>(ObjectID::Trebuchet, {0, 1});
  seconds(1);
  const float t = trebuchet.timeFly;
  const float x = trebuchet.node().position().x;
  struct Case {
    const char* what;
    float dx;  // where the target stands; NaN for none
    float vx;
  };
  const Case cases[] = {{"no target", NAN, 6 / t}, {"5 ahead", 5, 5 / t},   {"1.5 ahead", 1.5f, 6 / t},
                        {"behind", -5, 6 / t},     {"13 ahead", 13, 6 / t}, {"11 ahead", 11, 11 / t}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Node& target = scene.createNode("target");
    // For the case without a target the node is made but not passed on. NaN marks that case and
    // needs isnan, since it does not compare equal even to itself.
    target.setPosition({x + (std::isnan(c.dx) ? 0 : c.dx), trebuchet.node().position().y});
    const Vec2 v = trebuchet.ThrowVelocity(std::isnan(c.dx) ? nullptr : &target);
    EXPECT_NEAR(v.x, c.vx, 1e-4f);
    // The total speed stays maxVelocity whatever the aim, and the height gets what the sideways
    // part leaves: with 10 in total and 6 sideways, that is 8.
    EXPECT_NEAR(v.length(), trebuchet.maxVelocity, 1e-3f);
    target.destroy();
  }
  // A catalogue too slow for the distance throws flat instead of failing.
  const float fast = trebuchet.maxVelocity;
  // When the sideways part alone exceeds the total, the share left for height would be the root of
  // a negative number. Zero is expected there, not NaN.
  trebuchet.maxVelocity = 1;
  const Vec2 flat = trebuchet.ThrowVelocity(nullptr);
  EXPECT_TRUE(std::isfinite(flat.y));
  EXPECT_EQ(flat.y, 0);
  trebuchet.maxVelocity = fast;
}

TEST_F(WorkingVehicles, TheTrebuchetThrowsAStoneOntoAHumanAheadFacingEitherWay) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    const float toward = left ? -1 : 1;
    auto& trebuchet = drop<TrebuchetController>(ObjectID::Trebuchet, {-3 * toward, 1}, left);
    engine::Node* human = tap(ObjectID::TomatoMan2, {3 * toward, 1.2f});
    ASSERT_TRUE(human);
    seconds(1.5f);
    trebuchet.Active();
    EXPECT_FALSE(trebuchet.GetStateAction(ActionObjectType::Active));
    // Active only starts the swing; the stone appears during it, and 0.6 s later exactly one has
    // to be there.
    EXPECT_TRUE(stones().empty());
    seconds(0.6f);
    const auto thrown = stones();
    ASSERT_EQ(thrown.size(), 1u);
    engine::Node& stone = *thrown.front();
    EXPECT_TRUE(gameplay().allObjects.contains(engine::Ref<engine::Node>(&stone)))
        << "registered, so a clear takes it";
    EXPECT_GT(stone.require<engine::Rigidbody>().velocity().x * toward, 2);
    float nearest = 1e9f;
    // Follows the stone for three seconds in steps of 0.02 and keeps the closest distance, because
    // it can roll on after coming down and its last position would tell nothing.
    for (int i = 0; i < 150; ++i) {
      run(0.02f);
      nearest = std::min(nearest, (stone.position() - human->position()).length());
    }
    EXPECT_LT(nearest, 1.6f) << "it came down on the human";
    seconds(2);
    // The state's name is still Attack after the swing has ended, so isPlaying is what tells that
    // the arm has stopped.
    EXPECT_EQ(trebuchet.mAnimator->currentState(), "Attack");
    EXPECT_FALSE(trebuchet.mAnimator->isPlaying()) << "the arm came back to rest";
    gameplay().ClearEverything();
    frames(2);
    EXPECT_TRUE(stones().empty());
  }
}

TEST_F(WorkingVehicles, SavedMapsBringThemBackAsTheyWereAndAWreckWrecked) {
  auto& digger = drop<ExcavatorController>(ObjectID::Excavator, {-5, 1.2f});
  drop(ObjectID::Hwacha, {0, 1.4f}, true);
  drop(ObjectID::Trebuchet, {5, 1});
  seconds(2);
  // Switched on, shrunk and then wrecked, so the saved map holds an Active state, a size and
  // damage at once. Loading replays Active on a wreck, which must not set it driving.
  digger.Active();
  digger.Resize(0.8f);
  digger.TakeDamage(1000, digger.node().position(), PyxenFramework::SourceTakeDamage::Bullet);
  ASSERT_TRUE(digger.isBreaked);
  saveClearLoad(6);
  auto* back = loaded<ExcavatorController>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isBreaked);
  EXPECT_TRUE(back->breakEffect->activeSelf()) << "it smokes as it did";
  EXPECT_FALSE(back->mAnimator->enabled());
  EXPECT_NEAR(back->node().localScale().y, 0.8f, 1e-4f);
  EXPECT_EQ(back->constanceForce2D->relativeForce, Vec2(0, 0)) << "its replayed Active drives nothing";
  auto* cart = loaded<HwachaController>();
  ASSERT_TRUE(cart);
  EXPECT_LT(cart->node().localScale().x, 0);
  ASSERT_TRUE(loaded<TrebuchetController>());
  // Two seconds of physics before the joints are counted, so one that came back badly has the
  // chance to give way. The 3 and 2 expected are the counts in kWorkers.
  seconds(2);
  EXPECT_EQ(joined(*cart), 3u);
  EXPECT_EQ(joined(*loaded<TrebuchetController>()), 2u);
  EXPECT_LT(speed(*back), 0.1f);
}

// The three strings, broken flag, scale and health, stand or fall together: {"True", "big", "100"}
// leaves the excavator whole, at scale 1 and full health, although the flag and the health can be
// read.
TEST_F(WorkingVehicles, AnExcavatorTakesOnlySavedStringsThatAllRead) {
  struct Case {
    std::vector<std::string> paras;
    bool broken;
    float scale, health;
  };
  const float full = hub().gameDataMgr->GetDataItem(ObjectID::Excavator).Para(4, 0);
  // Health can overrule the flag: "False" with "-3" still gives a wreck, and the health is kept at
  // -3 instead of being raised to zero.
  const Case cases[] = {
      {{"True", "0.7", "0"}, true, 0.7f, 0},
      {{"False", "1,2", "150,5"}, false, 1.2f, 150.5f},  // a comma region's file
      {{"False", "0.7", "-3"}, true, 0.7f, -3},          // health gone wrecks it
      {{"True", "0.7"}, false, 1, full},                 // one short: all kept
      {{"maybe", "0.7", "100"}, false, 1, full},
      {{"True", "big", "100"}, false, 1, full},
      {{"True", "0.7", "nan"}, false, 1, full},
      {{}, false, 1, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.paras));
    auto& digger = drop<ExcavatorController>(ObjectID::Excavator, {0, 1.2f});
    digger.SetParasObject(c.paras, nullptr);
    EXPECT_EQ(digger.isBreaked, c.broken);
    EXPECT_EQ(digger.breakEffect->activeSelf(), c.broken);
    EXPECT_NEAR(digger.node().localScale().y, c.scale, 1e-5f);
    EXPECT_NEAR(digger.currentHealth, c.health, 1e-3f);
    gameplay().ClearEverything();
    frames(2);
  }
}

TEST_F(WorkingVehicles, DeletingOrClearingThemMidJobLeavesNothingRunning) {
  const float pause = hub().gameDataMgr->GetDataItem(ObjectID::Hwacha).Para(1, 0);
  seconds(pause + 0.2f);
  // The hwacha deleted a few arrows into its volley sends no more.
  auto& cart = drop<HwachaController>(ObjectID::Hwacha, {0, 1.4f});
  seconds(1);
  cart.Active();
  frames(3);
  const size_t sent = flyingArrows().size();
  EXPECT_GT(sent, 0u);
  cart.node().destroy();
  seconds(1);
  // At most, not equal: arrows already out may be put away during that second, but no new ones may
  // join them.
  EXPECT_LE(flyingArrows().size(), sent);
  gameplay().ClearEverything();
  frames(2);

  // The trebuchet deleted mid-swing throws nothing; cleared mid-swing likewise.
  for (bool clear : {false, true}) {
    auto& trebuchet = drop<TrebuchetController>(ObjectID::Trebuchet, {0, 1});
    seconds(1);
    trebuchet.Active();
    // After 0.2 s the arm is in its swing and the stone has yet to appear. The two seconds that
    // follow are well beyond the 0.6 s by which the throwing test expects it.
    seconds(0.2f);
    if (clear) {
      gameplay().ClearEverything();
    } else {
      trebuchet.node().destroy();
    }
    seconds(2);
    EXPECT_TRUE(stones().empty());
  }

  // The excavator deleted while it digs, and another undone while it drives.
  auto& digger = drop<ExcavatorController>(ObjectID::Excavator, {-3, 1.2f});
  tap(ObjectID::Wall, {3.5f, 0.8f});
  seconds(1);
  digger.Active();
  seconds(5);
  EXPECT_TRUE(digger.isTargetFrontAvailable);
  digger.node().destroy();
  seconds(1);
  auto& second = drop<ExcavatorController>(ObjectID::Excavator, {-3, 1.2f});
  seconds(1);
  second.Active();
  seconds(0.5f);
  // Undo takes back the excavator placed last, here while it is driving.
  gameplay().Undo();
  seconds(1);
  gameplay().ClearEverything();
  frames(2);
  // An empty registry at the end shows that neither the deletions nor the undo left behind an
  // entry that the clear could not remove.
  EXPECT_EQ(gameplay().allObjects.existing().size(), 0u);
}

}  // namespace
