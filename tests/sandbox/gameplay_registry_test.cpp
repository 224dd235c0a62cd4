// The sandbox manager on the real game: entering a map, taps that drop the chosen item or refuse to,
// the registry's order through delete and undo, the thirteen human layers, camera follow and weather.
#include <gtest/gtest.h>

#include "engine/effects/particle_system.h"
#include "engine/graphics/camera.h"
#include "engine/physics/colliders.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/config/resource_config.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/gameplay/rect_multil_select_controller.h"
#include "sandbox_fixture.h"

using namespace sandbox_testing;
using engine::Vec2;

namespace {

/// Open air a little above the meadow's ground (its top is y = 0).
constexpr Vec2 kAir{0, 1};

const engine::Template& dropEffect() {
  return *PyxenFramework::GameMgr::Instance().prefabMgr->GetPrefab(
      PyxenFramework::PrefabName::EffectSpawnItem);
}

TEST_F(SandboxTest, EnteringTheMeadowSpawnsItBoundsItAndStartsTheCameraOnItsGround) {
  enter(1);
  GameplayMgr& g = gameplay();
  ASSERT_TRUE(g.goMap);
  EXPECT_EQ(g.goMap->name().rfind("map2", 0), 0u) << g.goMap->name();
  EXPECT_LT(g.minBoundMap.x, -20);
  EXPECT_GT(g.maxBoundMap.x, 20);
  EXPECT_GE(g.maxBoundMap.y, 15);
  ASSERT_TRUE(g.mainCam);
  EXPECT_NEAR(g.mainCam->node().position().x, 0, 1e-4);
  EXPECT_NEAR(g.mainCam->node().position().y, 0.8f, 1e-4);
  EXPECT_EQ(g.layerHumanAvailables.size(), 13u);
  EXPECT_EQ(g.layerHumanAvailables.front(), layer("Human"));
  EXPECT_TRUE(g.rigiTarget);
  ASSERT_TRUE(g.camStatic);
  EXPECT_FALSE(g.camStatic->node().activeSelf());
  EXPECT_EQ(&Bramwick::GameContext::of(scene).gameplay(), static_cast<Bramwick::IGameplayQueries*>(&g));

  // Going home returns the map and empties the sandbox; entering another map replaces it.
  tap(ObjectID::Steel, kAir);
  hub().sceneMgr->LoadSceneHome();
  EXPECT_FALSE(g.goMap);
  EXPECT_TRUE(g.allObjects.empty());
  g.EnterGame(2);
  EXPECT_EQ(g.goMap->name().rfind("map3", 0), 0u) << g.goMap->name();
}

TEST_F(SandboxTest, TapsDropIntoAirAndWaterButNeverIntoGroundOrOntoAnObject) {
  enter(1);
  // A pond sunk into the ground to the right.
  engine::Node& pond = scene.createNode("pond");
  pond.setLayer(layer("Water"));
  pond.setPosition({6, -0.5f});
  pond.add<engine::BoxCollider>().size = {2, 1};
  frames(1);

  struct Case {
    const char* what;
    Vec2 at;
    bool spawns;
  };
  const Case cases[] = {
      {"open air", kAir, true},
      {"solid ground", {0, -1}, false},
      {"water over ground", {6, -0.5f}, true},
      {"onto the plate just dropped", kAir, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t events = analytics.events.size();
    engine::Node* item = tap(ObjectID::Steel, c.at);
    EXPECT_EQ(item != nullptr, c.spawns);
    EXPECT_EQ(analytics.events.size(), events + (c.spawns ? 1 : 0));
    if (!item) continue;
    EXPECT_EQ(analytics.events.back(), "DropItem ItemId=Steel");
    EXPECT_NEAR(item->position().x, c.at.x, 1e-4);
    EXPECT_NEAR(item->position().y, c.at.y, 1e-4);
    auto& body = item->require<engine::Rigidbody>();
    EXPECT_EQ(body.bodyType, engine::RigidbodyType::Dynamic);  // spawned objects fall at once
    engine::Ref<engine::Node> effect = PyxenFramework::SimplePool::GetLastActiveobj(dropEffect());
    ASSERT_TRUE(effect);
    EXPECT_NEAR(effect->position().x, c.at.x, 1e-4);
    frames(2);
    EXPECT_GT(effect->require<engine::ParticleSystem>().particleCount(), 0u);
  }

  // Nothing chosen, or a tool chosen: a tap drops nothing.
  gameplay().ClickItem(CategoryItemType::Tool, ObjectID::Rope);
  gameplay().SpawnItemAtPos({-5, 1});
  gameplay().ClickItem(CategoryItemType::Material, ObjectID::None);
  gameplay().SpawnItemAtPos({-5, 1});
  EXPECT_EQ(gameplay().allObjects.size(), 2u);
  run(1.2f);
  EXPECT_FALSE(PyxenFramework::SimplePool::GetLastActiveobj(dropEffect()));  // the effect went back
}

TEST_F(SandboxTest, DeleteThenSpawnFillsTheGapSoUndoTakesTheLastPlaceNotTheNewest) {
  enter(1);
  GameplayMgr& g = gameplay();
  engine::Node* sword = tap(ObjectID::Steel, {-6, 1});
  engine::Node* gun = tap(ObjectID::IronBlock, {-3, 1});
  engine::Node* bomb = tap(ObjectID::BrickCube, {0, 1});
  ASSERT_TRUE(sword && gun && bomb);
  g.multilObjectSelected = {engine::Ref<engine::Node>(*gun)};
  g.DestroyObjectSelected();
  EXPECT_TRUE(g.multilObjectSelected.empty());
  engine::Node* box = tap(ObjectID::WoodChair, {3, 1});
  ASSERT_TRUE(box);
  EXPECT_EQ(registeredIds(), (std::vector<std::string>{"Steel", "WoodChair", "BrickCube"}));

  engine::Ref<engine::Node> bombRef(*bomb), boxRef(*box);
  g.Undo();
  frames(1);
  EXPECT_FALSE(bombRef);
  EXPECT_TRUE(boxRef);
  EXPECT_EQ(registeredIds(), (std::vector<std::string>{"Steel", "WoodChair"}));
  EXPECT_EQ(g.CountObjectInMap(ObjectID::Steel), 1);
  EXPECT_EQ(g.CountObjectInmapOfCategory(CategoryItemType::Material), 2);

  // The last entry destroyed by something else: undo drops it and removes the one before.
  box->destroy();
  frames(1);
  engine::Ref<engine::Node> swordRef(*sword);
  g.Undo();
  frames(1);
  EXPECT_FALSE(swordRef);
  EXPECT_TRUE(g.allObjects.empty());
  g.Undo();  // nothing left: nothing happens
  EXPECT_TRUE(g.allObjects.empty());
}

TEST_F(SandboxTest, ThirteenHumansTakeEveryLayerThenLimitHumanStillShowsTheDropEffect) {
  enter(1);
  GameplayMgr& g = gameplay();
  std::vector<int> layers;
  for (int i = 0; i < 13; ++i) {
    engine::Node* human = tap(kHuman, {-12.0f + 2.0f * static_cast<float>(i), 1});
    ASSERT_TRUE(human) << i;
    layers.push_back(human->layer());
  }
  EXPECT_EQ(layers, g.configLayerHuman);  // each its own, handed out in order
  EXPECT_TRUE(g.layerHumanAvailables.empty());
  EXPECT_EQ(g.livingObjects.size(), 13u);

  const size_t events = analytics.events.size();
  for (ObjectID refused : {kHuman, kCreature}) {
    SCOPED_TRACE(engine::enumName(refused));
    EXPECT_FALSE(tap(refused, {16, 1}));
    engine::Ref<engine::Node> effect = PyxenFramework::SimplePool::GetLastActiveobj(dropEffect());
    ASSERT_TRUE(effect);
    EXPECT_NEAR(effect->position().x, 16, 1e-4);
  }
  EXPECT_EQ(analytics.events.size(), events + 2);
  EXPECT_TRUE(hub().popupMgr->dictPopupTexts.count("Limit Human"));

  // Undo of a human gives its layer back: one more fits.
  g.Undo();
  ASSERT_EQ(g.layerHumanAvailables, std::vector<int>{g.configLayerHuman.back()});
  EXPECT_EQ(g.livingObjects.size(), 12u);
  frames(1);
  engine::Node* again = tap(kHuman, {16, 1});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->layer(), g.configLayerHuman.back());

  // A creature that is not a human wears the first free layer without using it up.
  // Clearing the map forgets them all: the list the nearest-living queries walk does not grow with
  // every map a long session clears.
  g.ClearEverything();
  EXPECT_TRUE(g.livingObjects.empty());
  frames(1);
  engine::Node* bug = tap(kCreature, {0, 1});
  ASSERT_TRUE(bug);
  EXPECT_EQ(bug->layer(), layer("Human"));
  EXPECT_EQ(g.layerHumanAvailables.size(), 13u);
}

TEST_F(SandboxTest, RemovingAHumanThatJoinedATeamFreesItsOwnLayerOnce) {
  enter(1);
  GameplayMgr& g = gameplay();
  engine::Node* first = tap(kHuman, {-2, 1});
  engine::Node* second = tap(kHuman, {2, 1});
  ASSERT_TRUE(first && second);
  const int own = second->layer();
  const int red = layer("TeamRed");
  second->require<TestCreature>().JoinTeamLayer(red);

  // Deleting it through two of its parts (the body and a child) frees its own layer once, never the team's.
  engine::Node& part = scene.createNode("part", second);
  g.multilObjectSelected = {engine::Ref<engine::Node>(*second), engine::Ref<engine::Node>(part)};
  g.DestroyObjectSelected();
  EXPECT_EQ(std::count(g.layerHumanAvailables.begin(), g.layerHumanAvailables.end(), own), 1);
  EXPECT_EQ(std::count(g.layerHumanAvailables.begin(), g.layerHumanAvailables.end(), red), 0);
  EXPECT_EQ(g.layerHumanAvailables.size(), 12u);
  EXPECT_EQ(g.livingObjects.size(), 1u);

  // Unregistered by its own behaviour, then undone: still only once.
  g.RemoveObjectToList(*first);
  g.RemoveObjectToList(*first);
  EXPECT_EQ(g.layerHumanAvailables.size(), 13u);
}

TEST_F(SandboxTest, CameraFollowsTheSelectionUntilItEmpties) {
  enter(1);
  GameplayMgr& g = gameplay();
  engine::Node* a = tap(ObjectID::Steel, {-4, 1});
  engine::Node* b = tap(ObjectID::Steel, {4, 1});
  ASSERT_TRUE(a && b);
  a->require<engine::Rigidbody>().bodyType = engine::RigidbodyType::Kinematic;
  b->require<engine::Rigidbody>().bodyType = engine::RigidbodyType::Kinematic;
  g.multilObjectSelected = {engine::Ref<engine::Node>(*a), engine::Ref<engine::Node>(*b)};
  g.MakeCameraFollow(g.multilObjectSelected);
  EXPECT_TRUE(g.isCamFollowingObject);
  frames(10);
  EXPECT_NEAR(g.mainCam->node().position().x, 0, 0.01);
  EXPECT_NEAR(g.mainCam->node().position().y, 1, 0.01);

  // One of them gone: it follows the other.
  b->destroy();
  frames(10);
  EXPECT_NEAR(g.mainCam->node().position().x, -4, 0.01);
  EXPECT_TRUE(g.isCamFollowingObject);

  // The selection emptied: the follow ends on the next frame and the camera stays.
  g.ClearMultilSelected();
  frames(2);
  EXPECT_FALSE(g.isCamFollowingObject);
  const Vec2 rest = g.mainCam->node().position();
  a->setPosition({8, 3});
  frames(3);
  EXPECT_NEAR(g.mainCam->node().position().x, rest.x, 1e-5);

  // Switching it off from an object's own action.
  g.multilObjectSelected = {engine::Ref<engine::Node>(*a)};
  g.MakeCameraFollow(g.multilObjectSelected);
  a->require<Bramwick::IBaseActionObject>().CameraFollow(false);
  EXPECT_FALSE(g.isCamFollowingObject);
}

TEST_F(SandboxTest, WeatherComesOnUnderTheCameraAndGoesOff) {
  enter(1);
  GameplayMgr& g = gameplay();
  g.ChangeWheather(PyxenFramework::WheatherType::Rain);
  frames(5);
  ASSERT_TRUE(g.dictWheatherObject[PyxenFramework::WheatherType::Rain]);
  engine::Node& rain = *g.dictWheatherObject[PyxenFramework::WheatherType::Rain];
  EXPECT_TRUE(rain.activeInHierarchy());
  EXPECT_EQ(rain.parent(), g.trContainWheather.get());
  EXPECT_TRUE(rain.require<engine::ParticleSystem>().isPlaying());
  EXPECT_GT(rain.require<engine::ParticleSystem>().particleCount(), 0u);

  g.ChangeWheather(PyxenFramework::WheatherType::Snow);
  EXPECT_FALSE(rain.activeSelf());
  ASSERT_TRUE(g.dictWheatherObject[PyxenFramework::WheatherType::Snow]);
  EXPECT_TRUE(g.dictWheatherObject[PyxenFramework::WheatherType::Snow]->activeSelf());

  g.ChangeWheather(PyxenFramework::WheatherType::Rain);  // made once, used again
  EXPECT_EQ(g.dictWheatherObject[PyxenFramework::WheatherType::Rain].get(), &rain);
  EXPECT_TRUE(rain.activeSelf());
  g.ChangeWheather(PyxenFramework::WheatherType::None);
  EXPECT_FALSE(rain.activeSelf());
  EXPECT_FALSE(g.dictWheatherObject[PyxenFramework::WheatherType::Snow]->activeSelf());
}

TEST_F(SandboxTest, MirroredCategoriesSpawnMirrored) {
  enter(1);
  RecordingHud& hud = scene.createNode("hud").add<RecordingHud>();
  gameplay().SetHud(&hud);
  engine::Node* plain = tap(ObjectID::Steel, {-4, 1});
  hud.flipped = {CategoryItemType::Material, CategoryItemType::Living};
  engine::Node* mirrored = tap(ObjectID::Steel, {-2, 1});
  engine::Node* creature = tap(kCreature, {2, 1});
  hud.flipped = {CategoryItemType::Living};
  engine::Node* other = tap(ObjectID::BrickCube, {4, 1});
  ASSERT_TRUE(plain && mirrored && creature && other);
  EXPECT_GT(plain->localScale().x, 0);
  EXPECT_LT(mirrored->localScale().x, 0);
  EXPECT_LT(creature->localScale().x, 0);
  EXPECT_GT(other->localScale().x, 0);
}

TEST_F(SandboxTest, SpawnsOpenTheTutorialPageTheyTeachOnce) {
  enter(1);
  using PyxenFramework::PrefsMgr;
  using PyxenFramework::TutorialType;
  using PyxenFramework::UIName;
  for (TutorialType page :
       {TutorialType::UseConnectTool, TutorialType::ResizeObject, TutorialType::ShowMenuAction})
    ASSERT_FALSE(PrefsMgr::IsShowTutType(page));
  ASSERT_TRUE(tap(ObjectID::Steel, {-4, 1}));
  EXPECT_TRUE(hub().popupMgr->CheckPopupActive(UIName::UITutorial));
  EXPECT_TRUE(PrefsMgr::IsShowTutType(TutorialType::UseConnectTool));
  hub().popupMgr->HidePopUp(UIName::UITutorial);

  ASSERT_TRUE(tap(ObjectID::Steel, {-2, 1}));  // that page is done, and two materials are not yet three
  EXPECT_FALSE(hub().popupMgr->CheckPopupActive(UIName::UITutorial));
  ASSERT_TRUE(tap(ObjectID::Steel, {0, 1}));
  EXPECT_TRUE(PrefsMgr::IsShowTutType(TutorialType::ResizeObject));
  hub().popupMgr->HidePopUp(UIName::UITutorial);

  // Also after the "Limit Human" refusal, a living item opens its own page.
  gameplay().layerHumanAvailables.clear();
  EXPECT_FALSE(tap(kHuman, {4, 1}));
  EXPECT_TRUE(PrefsMgr::IsShowTutType(TutorialType::ShowMenuAction));
}

}  // namespace
