// What a selection shows and what a searcher finds, on the real game: the nearest-target queries over the
// living objects, the menu gating of one and of several objects with the video lock, and the rectangle
// that lists an object of several colliders once.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/graphics/sprite_renderer.h"
#include "engine/services/local_services.h"
#include "framework/ads/ads_mgr.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/gameplay/rect_multil_select_controller.h"
#include "sandbox_fixture.h"

using namespace sandbox_testing;
using engine::Vec2;

namespace {

class Selection : public SandboxTest {
 protected:
  void SetUp() override {
    enter(1);
    hud = &scene.createNode("hud").add<RecordingHud>();
    gameplay().SetHud(hud);
  }
  /// A living test object at a point, of a team, alive or dead, registered as a tap registers it.
  TestCreature& creature(Vec2 at, TeamLivingType team = TeamLivingType::None, bool dead = false) {
    engine::Node* node = tap(kCreature, at);
    EXPECT_TRUE(node);
    auto& c = node->require<TestCreature>();
    c.team = team;
    c.dead = dead;
    return c;
  }
  /// A test object that answers a category (a sword, a gun, a tool ...) under an id.
  engine::Node& item(CategoryItemType category, ObjectID id, Vec2 at) {
    TestCreature& c = creature(at);
    c.category = category;
    c.objectID = id;
    return c.node();
  }
  /// The selection rectangle shown at a corner with no size yet: a test drags it out by setting its size.
  engine::SpriteRenderer& openRectangle(Vec2 corner) {
    engine::SpriteRenderer& frame = *gameplay().rectangeMultilSelect;
    frame.size = {0, 0};
    frame.node().setPosition(corner);
    frame.node().setActive(true);
    return frame;
  }
  /// One size of the rectangle and whether the object is then listed, once.
  struct RectStep {
    const char* what;
    Vec2 size;
    size_t listed;
  };
  /// Drags the rectangle through the steps; at each the object alone is listed, or nothing, and it is
  /// highlighted exactly while listed.
  void sweepRectangle(engine::SpriteRenderer& frame, engine::Node& object,
                      std::initializer_list<RectStep> steps) {
    GameplayMgr& g = gameplay();
    auto& rect = frame.node().require<Bramwick::RectMultilSelectController>();
    for (const RectStep& s : steps) {
      SCOPED_TRACE(s.what);
      frame.size = s.size;
      frames(3);
      ASSERT_EQ(g.multilObjectSelected.size(), s.listed);
      EXPECT_EQ(rect.totalObjectSelected, static_cast<int>(s.listed));
      if (s.listed) {
        EXPECT_EQ(g.multilObjectSelected.front().get(), &object);
      }
      EXPECT_EQ(object.require<Bramwick::BaseObjectController>().goHighlight->activeSelf(), s.listed > 0);
    }
  }
  void lock(ObjectID id) {
    auto& locks = hub().gameDataMgr->lockItems;
    locks[id] = locks.begin()->second;  // the same stamp as a shipped locked item
    ASSERT_TRUE(hub().gameDataMgr->IsItemLocked(id));
  }

  RecordingHud* hud = nullptr;
};

TEST_F(Selection, NearestLivingQueriesTable) {
  GameplayMgr& g = gameplay();
  engine::Node& searcher = scene.createNode("searcher");
  searcher.setPosition({0, 1});
  engine::Node& left = creature({-2, 1}, TeamLivingType::Red).node();
  engine::Node& right =
      creature({2, 1}, TeamLivingType::Green).node();                  // as near as `left`, registered later
  engine::Node& above = creature({0, 4}, TeamLivingType::Red).node();  // at the searcher's own x
  engine::Node& corpse = creature({1, 1}, TeamLivingType::None, /*dead=*/true).node();
  g.livingObjects.emplace_back(nullptr);  // a destroyed entry is skipped

  struct Case {
    const char* what;
    float facing;  // the searcher's local x scale
    std::function<engine::Node*()> query;
    engine::Node* expected;
  };
  const Case cases[] = {
      {"the dead count when not only the living are asked for", 1,
       [&] { return g.FindNearestLiveObject(searcher, 10, nullptr, false, false); }, &corpse},
      {"equally near: the later registered wins", 1,
       [&] { return g.FindNearestLiveObject(searcher, 10, nullptr, true, false); }, &right},
      {"exactly at the radius is found", 1,
       [&] { return g.FindNearestLiveObject(searcher, 2, nullptr, true, false); }, &right},
      {"just inside nothing", 1,
       [&] { return g.FindNearestLiveObject(searcher, 1.99f, nullptr, true, false); }, nullptr},
      {"excluded object skipped", 1,
       [&] { return g.FindNearestLiveObject(searcher, 10, &right, true, false); }, &left},
      {"in front facing right", 1, [&] { return g.FindNearestLiveObject(searcher, 10, nullptr, true, true); },
       &right},
      {"in front facing left", -1, [&] { return g.FindNearestLiveObject(searcher, 10, nullptr, true, true); },
       &left},
      {"the same x is never in front", 1,
       [&] { return g.FindNearestLiveObject(searcher, 10, &right, true, true); }, nullptr},
      {"excluded layer", 1,
       [&] { return g.FindNearestLiveObject(searcher, 10, layer("Human"), true, false); }, nullptr},
      {"no team: every team is a target", 1,
       [&] { return g.FindNearestLiveObject(searcher, 10, nullptr, TeamLivingType::None, true); }, &right},
      {"red skips red", 1,
       [&] { return g.FindNearestLiveObject(searcher, 10, &right, TeamLivingType::Red, true); }, nullptr},
      {"green finds red", 1,
       [&] { return g.FindNearestLiveObject(searcher, 10, &left, TeamLivingType::Green, true); }, &above},
      {"red finds the team-less, dead or alive when asked", 1,
       [&] { return g.FindNearestLiveObject(searcher, 10, nullptr, TeamLivingType::Red, false); }, &corpse},
      {"the humans' queries find no creature", 1, [&] { return g.FindNearestHuman(searcher, 10); }, nullptr},
      {"nor do the living humans'", 1,
       [&] { return g.FindNearestHumanLive(searcher, 10, nullptr, TeamLivingType::None); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    searcher.setLocalScale({c.facing, 1});
    EXPECT_EQ(c.query(), c.expected);
  }
}

TEST_F(Selection, ObjectOfOneKindIsFoundOnlyStrictlyInsideTheRadius) {
  GameplayMgr& g = gameplay();
  engine::Node* plate = tap(ObjectID::Steel, {2, 1});
  engine::Node* brick = tap(ObjectID::BrickCube, {1, 1});
  ASSERT_TRUE(plate && brick);
  EXPECT_EQ(g.FindObjectNearest(ObjectID::Steel, {0, 1}, 3), plate);  // the nearer brick is another kind
  EXPECT_EQ(g.FindObjectNearest(ObjectID::Steel, {0, 1}, 2),
            nullptr);  // its collider reaches in, its centre does not
  EXPECT_EQ(g.FindObjectNearest(ObjectID::BrickCube, {0, 1}, 3), brick);
}

TEST_F(Selection, SeveralObjectsShowTheMenuOfTheHighestRankedCategory) {
  GameplayMgr& g = gameplay();
  engine::Node& sword = item(CategoryItemType::Stabbing, ObjectID::Katana, {-6, 1});
  engine::Node& gun = item(CategoryItemType::FireArm, ObjectID::Pistol, {-4, 1});
  engine::Node& human = item(CategoryItemType::Living, ObjectID::AlienBug, {-2, 1});
  engine::Node& gun2 = item(CategoryItemType::FireArm, ObjectID::Ak47, {0, 1});
  engine::Node& rope = item(CategoryItemType::Tool, ObjectID::Rope, {2, 1});
  engine::Node& power = item(CategoryItemType::Power, ObjectID::Blast, {4, 1});
  engine::Node& locked = item(CategoryItemType::Material, ObjectID::IronBlock, {6, 1});
  using R = engine::Ref<engine::Node>;

  struct Case {
    const char* what;
    std::vector<R> selection;
    std::optional<CategoryItemType> menu;
    engine::Node* selected;
  };
  const std::vector<Case> cases = {
      {"sword, gun and a living one: the living",
       {R(sword), R(gun), R(human)},
       CategoryItemType::Living,
       &human},
      {"two guns: the later", {R(gun), R(gun2)}, CategoryItemType::FireArm, &gun2},
      {"a tool and a power after a gun rank nowhere",
       {R(gun), R(rope), R(power)},
       CategoryItemType::FireArm,
       &gun},
      {"only a tool: the material menu, selection kept", {R(rope)}, CategoryItemType::Material, &gun},
      {"a locked item: no menu", {R(gun2), R(locked), R(human)}, std::nullopt, &gun2},
  };
  lock(ObjectID::IronBlock);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hud->menus.clear();
    g.multilObjectSelected = c.selection;
    g.ShowMenuActionMultilObject();
    if (c.menu) {
      EXPECT_EQ(hud->menus, std::vector<CategoryItemType>{*c.menu});
    } else {
      EXPECT_TRUE(hud->menus.empty());
    }
    EXPECT_EQ(g.objectSelected.get(), c.selected);
  }
  g.multilObjectSelected.clear();
  hud->menus.clear();
  g.ShowMenuActionMultilObject();
  EXPECT_TRUE(hud->menus.empty());
}

TEST_F(Selection, OneObjectIsHighlightedAndShowsItsMenuUnlessItIsLocked) {
  GameplayMgr& g = gameplay();
  engine::Node* plate = tap(ObjectID::Steel, {-2, 1});
  ASSERT_TRUE(plate);
  g.objectSelected = plate;
  g.ShowMenuActionSingleObject();
  EXPECT_EQ(hud->menus, std::vector<CategoryItemType>{CategoryItemType::Material});
  EXPECT_TRUE(plate->require<Bramwick::BaseObjectController>().goHighlight->activeSelf());

  // A tool is highlighted but has no menu.
  engine::Node& rope = item(CategoryItemType::Tool, ObjectID::Rope, {2, 1});
  hud->menus.clear();
  g.objectSelected = rope;
  g.ShowMenuActionSingleObject();
  EXPECT_TRUE(hud->menus.empty());
  EXPECT_TRUE(rope.require<Bramwick::BaseObjectController>().goHighlight->activeSelf());
}

TEST_F(Selection, TheVideoUnlocksTheItemItWasAskedForNotWhateverIsSelectedWhenItEnds) {
  GameplayMgr& g = gameplay();
  engine::Node* plate = tap(ObjectID::Steel, {-2, 1});
  engine::Node* block = tap(ObjectID::IronBlock, {2, 1});
  ASSERT_TRUE(plate && block);
  lock(ObjectID::Steel);
  lock(ObjectID::IronBlock);
  ASSERT_TRUE(hub().adsMgr->CheckAdsLoaded(PyxenFramework::AdsNetwork::Applovin,
                                           PyxenFramework::AdsType::RewardVideo,
                                           PyxenFramework::AdditionAdsType::General));
  g.objectSelected = plate;
  g.ShowMenuActionSingleObject();
  EXPECT_TRUE(hud->menus.empty());
  EXPECT_EQ(hud->hides, 1);
  EXPECT_EQ(hud->itemGrids, 1);
  EXPECT_FALSE(plate->require<Bramwick::BaseObjectController>().goHighlight->activeSelf());

  g.objectSelected = block;  // the player taps the other while the video plays
  engine::AdInfo reward;
  reward.format = engine::AdFormat::Rewarded;
  services->ads.rewardReceived.raise(reward);
  EXPECT_FALSE(hub().gameDataMgr->IsItemLocked(ObjectID::Steel));
  EXPECT_TRUE(hub().gameDataMgr->IsItemLocked(ObjectID::IronBlock));

  // With no video ready (the one shown is not replaced yet) the player is told so, and the menu stays shut.
  ASSERT_FALSE(hub().adsMgr->CheckAdsLoaded(PyxenFramework::AdsNetwork::Applovin,
                                            PyxenFramework::AdsType::RewardVideo,
                                            PyxenFramework::AdditionAdsType::General));
  g.ShowMenuActionSingleObject();
  EXPECT_TRUE(hub().popupMgr->dictPopupTexts.count("Video not available!"));
  EXPECT_TRUE(hud->menus.empty());
  EXPECT_EQ(hud->hides, 2);
}

TEST_F(Selection, TheRectangleListsAnObjectOfSeveralCollidersOnceWhileAnyIsInside) {
  GameplayMgr& g = gameplay();
  engine::Node* chair = tap(ObjectID::WoodChair, {0, 1});  // three colliders: back, seat, front leg
  ASSERT_TRUE(chair);
  chair->require<engine::Rigidbody>().bodyType = engine::RigidbodyType::Kinematic;
  ASSERT_TRUE(g.rectangeMultilSelect);
  engine::SpriteRenderer& frame = openRectangle({-1, 0.5f});
  auto& rect = frame.node().require<Bramwick::RectMultilSelectController>();
  sweepRectangle(frame, *chair,
                 {
                     {"over the whole chair", {2, 1}, 1},
                     {"over its back and seat only", {1.05f, 1}, 1},
                     {"over its back and the end of its seat", {0.88f, 1}, 1},
                     {"clear of it", {0.5f, 1}, 0},
                     {"dragged back over it the other way", {1.5f, 1}, 1},
                 });
  // Drawn from the corner leftwards and down: a negative size covers the other side.
  frame.size = {0.5f, 1};
  frames(3);
  ASSERT_TRUE(g.multilObjectSelected.empty());
  frame.node().setPosition({1, 1.5f});
  frame.size = {-2, -1};
  frames(3);
  EXPECT_EQ(g.multilObjectSelected.size(), 1u);
  EXPECT_EQ(rect.totalObjectSelected, 1);
}

TEST_F(Selection, TheRectangleAndADoubleTapTakeAVehiclePartForItsWholeVehicleUntilItComesOff) {
  GameplayMgr& g = gameplay();
  engine::Node* bike = tap(ObjectID::Motobike, {0, 0.4f});
  ASSERT_TRUE(bike);
  frames(30);  // standing on its wheels
  engine::Node& wheel = bike->require("wheelFront");
  const float wheelX = wheel.position().x;
  ASSERT_TRUE(g.rectangeMultilSelect);
  engine::SpriteRenderer& frame = openRectangle({wheelX - 0.05f, -0.05f});
  sweepRectangle(frame, *bike,
                 {
                     {"over a bit of the front wheel", {0.1f, 0.1f}, 1},
                     {"over both wheels and the frame", {-1, 0.8f}, 1},
                     {"clear of it", {0.02f, -0.02f}, 0},
                 });
  if (HasFatalFailure()) return;
  frame.node().setActive(false);
  // What a tap selects: the vehicle while the part is on it, the part once it has come off.
  EXPECT_EQ(&GameplayMgr::SelectionTargetOf(wheel), bike);
  EXPECT_EQ(&GameplayMgr::SelectionTargetOf(*bike), bike);
  wheel.require<Bramwick::ISaveLoadObject>().SetParasObject({"True"}, nullptr);
  EXPECT_EQ(&GameplayMgr::SelectionTargetOf(wheel), &wheel);
}

}  // namespace
