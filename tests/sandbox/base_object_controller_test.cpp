/*
 * Runs sandbox items in a real engine scene and checks what each operation leaves behind on the
 * body, joints, layers and child nodes. The fixture writes small catalogue tables to a temporary
 * folder, builds the catalogue, and wires it into the game's context with a bar and a sandbox that
 * merely count or answer calls. A test spawns items, calls their operations, steps frames where
 * joints or motion need time, and reads the state back. Mass and damage expectations come from the
 * table rows, so a change to a row changes the numbers in the tests. The engine's fault count must
 * end where it stood after setup.
 */
#include "sandbox/base_object_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/game_start.h"
#include "engine/core/resources.h"
#include "engine/graphics/texture.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/services/preferences.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "sandbox/game_context.h"
#include "sandbox/material_objects.h"
#include "support/temp_folder.h"

using namespace Bramwick;
using engine::Node;
using engine::Vec2;
using PyxenFramework::GameConfig;

namespace {

// The three layers differ so that a move from one to another shows in a test.
constexpr int kItemLayer = 8;
constexpr int kNoTriggerLayer = 9;
constexpr int kHumanLayer = 12;
// Seconds per step: 40 frames are 0.8 s of scene time and 60 are 1.2 s.
constexpr float kFrame = 0.02f;

struct FakeBar : engine::Component, IMiniActionBar {
  TB_COMPONENT(FakeBar, engine::Component)
 public:
  int shown = 0, hidden = 0;
  void ShowMenuMiniAction(CategoryItemType, IBaseActionObject&, IGeneralObject&) override { ++shown; }
  void HideMenuMiniAction() override { ++hidden; }
};

// Something to aim at that never counts as dead and belongs to no team; the calls that would move
// or hurt it do nothing, so it stays where a test puts it.
struct Target : engine::Component, ILiveObject {
  TB_COMPONENT(Target, engine::Component)
 public:
  bool IsDied() override { return false; }
  TeamLivingType GetTeamType() override { return TeamLivingType::None; }
  void BeginDrag() override {}
  void EndDrag() override {}
  void SetInitLayer(int) override {}
  Vec2 GetRandomPosBody() override { return node().position(); }
  void LostControll(float) override {}
  void Dead() override {}
};

/// The sandbox's queries over one candidate target, within range or not.
struct FakeGameplay : engine::Component, IGameplayQueries {
  TB_COMPONENT(FakeGameplay, engine::Component)
 public:
  engine::Ref<Node> target;
  int camFollowStops = 0;
  // Looks at distance alone and ignores the excluded node and both flags. A target exactly at the
  // radius still counts. With a radius of 6 round the origin, a target at {0, 10} gives null and
  // one at {0, 3} is returned; with no target set the answer is null as well.
  Node* FindNearestLiveObject(const Node& centre, float radius, const Node*, bool, bool) override {
    if (!target || (target->position() - centre.position()).length() > radius) return nullptr;
    return target.get();
  }
  void DisableCamFollow() override { ++camFollowStops; }
};

/// An item that saves what a lamp would: whether it is on, its level, brightness and the name of what it
/// is wired to.
struct Lamp : BaseMaterialObject {
  TB_COMPONENT(Lamp, BaseMaterialObject)
 public:
  bool isOn = false;
  int level = 1;
  float brightness = 0.5f;
  std::string wiredTo;
  // The order of this list is the saved format: SetParasObject reads the texts back by position,
  // so a new value has to be added at the same place in both.
  std::optional<std::vector<ParaValue>> GetParasObject() override {
    return std::vector<ParaValue>{isOn, level, brightness, wiredTo};
  }
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData*) override {
    PyxenFramework::ParasReader in(paras);
    in.read(isOn, level, brightness, wiredTo);
  }
};

// Counts breaks without calling the base, so the part stays in the scene and can be hit again
// after it breaks.
struct Counted : PartObjectController {
  TB_COMPONENT(Counted, PartObjectController)
 public:
  int breaks = 0;
  void BreakObject() override { ++breaks; }
};

class Objects : public ::testing::Test {
 protected:
  Objects() {
    // The root is shared by the whole process, which is why the destructor puts the old one back.
    engine::Resources::setRoot(root.path());
    write("Tables/dataItems.csv",
          "id,name,mass,damage,groupType,spriteUIPath,prefabPath,rotationSpawnZ,isHideItem,isCanModEditor,"
          "para1,para2,para3,para4,para5,timeUnlock\n"
          "Steel,Steel,5,2,Material,Icons/steel,Items/Materials/Steel,0,False,False,,,,,,0\n"
          "IronBlock,Iron block,8,0,Material,Icons/iron,Items/Materials/IronBlock,0,False,False,,,,,,0\n");
    // These three tables have a header and no rows.
    write("Tables/dataAction.csv", "actionId,name,spritePath,category,isTwoState,isOfRound2,angleOfCircle\n");
    write("Tables/dataBackground.csv", "bgId,prefixPrefabName,iconUIPath\n");
    write("Tables/dataWeather.csv", "id,prefabPath,iconUIPath\n");
    // These lists outlive a single test, so they are emptied before each one to keep an earlier
    // test's entries out.
    GameConfig::itemsLiving.clear();
    GameConfig::humansId.clear();
    GameConfig::PathSaveModFile.clear();
    // Comes after the tables are written and the root is set, since the rows have to be on disk
    // for the catalogue to take them from there.
    data = std::make_unique<PyxenFramework::GameDataMgr>(PyxenFramework::GameDataMgr::Sources{});
    application.setDataDir(root.path());
    scene.setService<engine::Application>(&application);
    scene.setService<engine::Preferences>(&preferences);
    start = std::make_unique<tumblebox::GameStart>(scene);
    // Code that asks for the layer by this name gets 9, the number the drag test expects.
    scene.layers().setName(kNoTriggerLayer, "NoTriggerAll");
    scene.physics().setGravity({0, 0});  // items float where they are put unless a test drops them
    // One node carries both the bar and the sandbox queries, so destroying it takes both away at
    // once, as the destruction test does with the HUD.
    Node& hud = scene.createNode("hud");
    bar = &hud.add<FakeBar>();
    gameplay = &hud.add<FakeGameplay>();
    // The game's context over the test's catalogue, bar and sandbox.
    GameContext& game = start->context;
    game.Wire({.catalogue = data.get()});
    game.SetMiniActionBar(bar.get());
    game.SetGameplay(gameplay.get());
    game.showToast = [this](std::string_view t) { toasts.emplace_back(t); };
    // Taken last, so the comparison in the destructor covers the test's body and not this setup.
    faultsBefore = engine::Faults::count();
  }
  ~Objects() override {
    EXPECT_EQ(engine::Faults::count(), faultsBefore);
    engine::Resources::setRoot(savedRoot);
  }

  void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // text is on disk when write returns. An existing file is replaced.
    std::ofstream(root / path) << text;
  }

  /// A 40 px square picture at `pixelsPerUnit`.
  static engine::SpritePtr square(float pixelsPerUnit = 100) {
    // At 100 pixels per unit the picture is 0.4 units wide, the same as the box that spawn adds;
    // at 50 it is 0.8 units wide while the box stays 0.4.
    engine::Image image(40, 40, {200, 200, 200, 255});
    return engine::Sprite::create(engine::Texture::create(std::move(image)), {0.5f, 0.5f}, pixelsPerUnit);
  }

  /// A crate-sized item as a template would build it: body, box, sprite and the item component.
  template <class T = BaseObjectController>
  T& spawn(ObjectID id = ObjectID::Steel, Vec2 at = {0, 0}, float pixelsPerUnit = 100) {
    // Stays open until the return, because the item's id is set only after the component is added.
    // Tests read catalogue values such as the mass of 5 straight after spawn, without running a
    // frame.
    engine::Scene::BuildScope build(scene);
    Node& n = scene.createNode("item");
    n.setLayer(kItemLayer);
    n.setLocalPosition(at);
    n.add<engine::Rigidbody>();
    n.add<engine::BoxCollider>().size = {0.4f, 0.4f};
    n.add<engine::SpriteRenderer>().sprite = square(pixelsPerUnit);
    T& item = n.add<T>();
    item.objectID = id;
    return item;
  }

  // Skips components already marked for destruction, since these stay in the node's list for a
  // while after they are given up.
  static int count(const Node& n, std::function<bool(const engine::Component&)> is) {
    int k = 0;
    for (auto& c : n.components())
      if (!c->destroying() && is(*c)) ++k;
    return k;
  }
  static int pins(const Node& n) {
    return count(n, [](auto& c) { return dynamic_cast<const engine::FixedJoint*>(&c) != nullptr; });
  }
  static int aimJoints(const Node& n) {
    return count(n, [](auto& c) { return dynamic_cast<const engine::DistanceJoint*>(&c) != nullptr; });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) scene.frame(kFrame);
  }

  // Declared first because preferences builds its path from it; members are also destroyed in
  // reverse, so the folder outlasts everything that uses it.
  testing_support::TempFolder root;
  // Member initialisers run before the constructor's body, so this holds the root from before
  // setRoot.
  std::filesystem::path savedRoot = engine::Resources::root();
  engine::Scene scene;
  engine::Application application;
  engine::Preferences preferences{root.path() / "preferences.json"};
  std::unique_ptr<PyxenFramework::GameDataMgr> data;
  std::unique_ptr<tumblebox::GameStart> start;
  engine::Ref<FakeBar> bar;
  engine::Ref<FakeGameplay> gameplay;
  std::vector<std::string> toasts;
  int64_t faultsBefore = 0;
};

}  // namespace

TEST_F(Objects, CreationTakesTheCatalogueRowTheLayerAndAHiddenHighlight) {
  // A picture at 50 pixels per unit makes the expected highlight scale 2; at the usual 100 it
  // would be 1, which a highlight that was never scaled would also show.
  auto& item = spawn(ObjectID::Steel, {0, 0}, 50);
  EXPECT_FLOAT_EQ(item.initMass, 5);
  EXPECT_FLOAT_EQ(item.GetMassObject(), 5);
  EXPECT_FLOAT_EQ(item.damage, 2);
  EXPECT_FLOAT_EQ(item.GetWeightObject(), 5 * 9.81f);
  EXPECT_EQ(item.initLayer, kItemLayer);
  EXPECT_EQ(item.GetCategoryItem(), CategoryItemType::Material);
  EXPECT_EQ(item.GetMaterialObject(), MaterialType::Concrete);

  std::vector<ActionObjectType> order;
  for (auto& [action, on] : item.GetStateAllAction()) {
    order.push_back(action);
    EXPECT_FALSE(on);
  }
  using A = ActionObjectType;
  // Compared as a whole list, so an action added, dropped or moved fails here, not just a wrong
  // state.
  EXPECT_EQ(order, (std::vector<A>{A::Active, A::Freeze, A::Record, A::CameraFollow, A::Resize,
                                   A::ChangeGravity, A::AutoAim, A::QuickHoldWeapon}));
  EXPECT_THROW(item.GetStateAction(A::Walk), engine::Fault);  // never registered
  EXPECT_THROW(item.GetCurrentRadiusAttack(), engine::Fault);

  ASSERT_TRUE(item.goHighlight);
  EXPECT_EQ(item.goHighlight->name(), "highlight");
  EXPECT_EQ(item.goHighlight->parent(), &item.node());
  EXPECT_FALSE(item.goHighlight->activeSelf());
  EXPECT_EQ(item.goHighlight->localScale(), Vec2(2, 2));  // 100 / the picture's 50 pixels per unit
}

TEST_F(Objects, ActionOperationsSetTheirStatusAndJointsOnce) {
  using A = ActionObjectType;
  // One row per sequence of calls: the status of a single action and the number of each joint the
  // item should carry one frame later.
  struct Case {
    const char* name;
    std::function<void(BaseObjectController&)> act;
    A action;
    bool status;
    int pins, aimJoints;
  };
  // Repeated calls must not pile up: pinning twice leaves one joint, not two. The last row checks
  // the status of Freeze alone; that the aim was cleared too shows in its count of 0 aim joints.
  const Case cases[] = {
      {"pin", [](auto& o) { o.Pin(true); }, A::Freeze, true, 1, 0},
      {"pin twice", [](auto& o) { o.Pin(true), o.Pin(true); }, A::Freeze, true, 1, 0},
      {"unpin", [](auto& o) { o.Pin(true), o.Pin(false); }, A::Freeze, false, 0, 0},
      {"unpin unpinned", [](auto& o) { o.Pin(false); }, A::Freeze, false, 0, 0},
      {"repin", [](auto& o) { o.Pin(true), o.Pin(false), o.Pin(true); }, A::Freeze, true, 1, 0},
      {"aim", [](auto& o) { o.AutoAim(true, 6, 0); }, A::AutoAim, true, 0, 1},
      {"aim twice", [](auto& o) { o.AutoAim(true, 6, 0), o.AutoAim(true, 6, 0); }, A::AutoAim, true, 0, 1},
      {"aim off", [](auto& o) { o.AutoAim(true, 6, 0), o.AutoAim(false, 6, 0); }, A::AutoAim, false, 0, 0},
      {"resize panel", [](auto& o) { o.ShowResize(true); }, A::Resize, true, 0, 0},
      {"gravity panel", [](auto& o) { o.ShowChangeGravity(true); }, A::ChangeGravity, true, 0, 0},
      {"follow", [](auto& o) { o.CameraFollow(true); }, A::CameraFollow, true, 0, 0},
      {"clean", [](auto& o) { o.Pin(true), o.AutoAim(true, 6, 0), o.ShowResize(true), o.Clear(); }, A::Freeze,
       false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& item = spawn();
    c.act(item);
    frames(1);  // joints taken away go at the end of the frame
    EXPECT_EQ(item.GetStateAction(c.action), c.status);
    EXPECT_EQ(pins(item.node()), c.pins);
    EXPECT_EQ(aimJoints(item.node()), c.aimJoints);
    // The item's own references must agree with the components found on the node, so that a
    // removed joint is not still held and a live one is not forgotten.
    EXPECT_EQ(bool(item.fixedJointPin), c.pins > 0);
    EXPECT_EQ(bool(item.jointAutoAim), c.aimJoints > 0);
    item.node().destroy();
  }
  // The count of 1 takes in the rows above as well: the item left following when it was destroyed
  // and the one that was cleared added no stop of their own.
  auto& item = spawn();
  item.CameraFollow(true);
  item.CameraFollow(false);
  EXPECT_EQ(gameplay->camFollowStops, 1);  // only turning it off stops the camera
}

TEST_F(Objects, CleanRestoresTheSpawnedState) {
  auto& item = spawn();
  // Size, mirroring, gravity, mass and a joint are all changed first, so Clear has each of them to
  // undo: the scale stands at (-2, 2) and the mass at 10 when it is called.
  item.Resize(2);
  item.Flip();
  item.ChangeGravity(0.25f);
  item.Pin(true);
  item.Clear();
  frames(1);
  EXPECT_EQ(item.node().localScale(), Vec2(1, 1));
  EXPECT_FLOAT_EQ(item.GetCurrentGravity(), 1);
  EXPECT_FLOAT_EQ(item.GetMassObject(), 5);
  EXPECT_TRUE(item.GetStateAllAction().activeActions().empty());
}

TEST_F(Objects, GravitySwitchedOffTwiceStillRestoresTheValuesFromBefore) {
  auto& item = spawn();
  item.ChangeGravity(0.5f);
  // Mass follows size: 5 from the catalogue times 2 gives 10.
  item.Resize(2);
  ASSERT_FLOAT_EQ(item.GetMassObject(), 10);

  item.TurnOffGravityScale();
  item.TurnOffGravityScale();  // must not cache the switched-off values
  EXPECT_FLOAT_EQ(item.GetCurrentGravity(), 0);
  EXPECT_FLOAT_EQ(item.GetMassObject(), 1);
  item.Resize(3);
  item.ChangeGravity(2);
  EXPECT_FLOAT_EQ(item.GetMassObject(), 1);  // off gravity leaves the body alone
  EXPECT_FLOAT_EQ(item.GetCurrentGravity(), 0);
  EXPECT_EQ(item.node().localScale(), Vec2(3, 3));

  // Brings back 0.5 and 10, the values from before the switch, not the gravity of 2 asked for
  // meanwhile or the 15 that a size of 3 would give. The scale itself did change while gravity was
  // off.
  item.TurnOnGravityScale();
  EXPECT_FLOAT_EQ(item.GetCurrentGravity(), 0.5f);
  EXPECT_FLOAT_EQ(item.GetMassObject(), 10);
  // Gravity moves away from the cached 0.5 first, so a second switch-on that applied the cache
  // again would show.
  item.ChangeGravity(0.75f);
  item.TurnOnGravityScale();  // on while on changes nothing
  EXPECT_FLOAT_EQ(item.GetCurrentGravity(), 0.75f);
  EXPECT_FALSE(item.isOffGravity);
}

TEST_F(Objects, FlipAndResizeCarryAJointedPartAlong) {
  auto& item = spawn();
  Node* arm;
  {
    engine::Scene::BuildScope build(scene);
    arm = &scene.createNode("arm", &item.node());
    arm->setLocalPosition({0.5f, 0});
    arm->add<engine::Rigidbody>().mass = 1;
    arm->add<engine::BoxCollider>().size = {0.4f, 0.1f};
    // The anchor is in the arm's own space: 0.5 - 0.25 puts the hinge 0.25 to the right of the
    // item's centre. A flip has to carry both the arm and this point to the other side, or the
    // joint would pull them together.
    auto& hinge = arm->add<engine::HingeJoint>();
    hinge.connectedBody = item.node().get<engine::Rigidbody>();
    hinge.anchor = {-0.25f, 0};
  }
  frames(3);
  item.Flip();
  frames(10);
  EXPECT_NEAR(arm->position().x, -0.5f, 0.02f);
  EXPECT_NEAR(arm->position().y, 0, 0.02f);
  EXPECT_LT(arm->lossyScale().x, 0);

  // The arm's x goes from -0.5 to -1.0 as the size doubles, and the mass from 5 to 10.
  item.Resize(2);  // mirrored: keeps its sign
  EXPECT_EQ(item.node().localScale(), Vec2(-2, 2));
  EXPECT_FLOAT_EQ(item.GetMassObject(), 10);
  frames(10);
  EXPECT_NEAR(arm->position().x, -1.0f, 0.03f);
  EXPECT_TRUE(arm->get<engine::HingeJoint>());  // nothing jerked it apart

  item.Flip();
  EXPECT_EQ(item.node().localScale(), Vec2(2, 2));
  item.Resize(100);  // the size slider's bounds hold whatever it is sent
  EXPECT_FLOAT_EQ(item.node().localScale().y, GameConfig::MaxScaleObject);
  item.Resize(0);
  EXPECT_FLOAT_EQ(item.node().localScale().y, GameConfig::MinScaleObject);
  // Both sides take the size of x, 2, and y's 3 is dropped; the flags give just the signs, true
  // for positive and false for negative.
  item.node().setLocalScale({-2, 3});
  item.ForceSetScale(true, false);
  EXPECT_EQ(item.node().localScale(), Vec2(2, -2));
}

TEST_F(Objects, HighlightKeepsTheColourItWasShownWith) {
  auto& item = spawn();
  // Reads the renderer anew at each call, so every check sees the present colour.
  auto colour = [&] { return item.goHighlight->get<engine::SpriteRenderer>()->color; };
  item.ShowHighLight(GameConfig::ColorHighlightYellow);
  item.ShowHighLight(GameConfig::ColorHighlightBlue);
  EXPECT_TRUE(item.goHighlight->activeSelf());
  EXPECT_EQ(colour(), GameConfig::ColorHighlightYellow);
  // Hiding is what frees the colour: the blue refused while the highlight was showing is taken
  // once it is shown again.
  item.HideHighLight();
  item.ShowHighLight(GameConfig::ColorHighlightBlue);
  EXPECT_EQ(colour(), GameConfig::ColorHighlightBlue);
}

TEST_F(Objects, DragAndHumanHoldMoveEveryPartToTheirLayerAndMass) {
  auto& item = spawn();
  // The item finds its grip by this name. It also serves as the child whose layer shows that a
  // move reaches the parts and not just the root.
  Node& grip = scene.createNode("pointHandHold", &item.node());
  grip.setLocalTransform({0.1f, -0.05f}, 30, {1, 1});

  item.BeginDrag();
  EXPECT_EQ(grip.layer(), kNoTriggerLayer);
  EXPECT_EQ(item.node().get<engine::Rigidbody>()->bodyType, engine::RigidbodyType::Kinematic);
  item.EndDrag();
  EXPECT_EQ(grip.layer(), kItemLayer);
  EXPECT_EQ(item.node().get<engine::Rigidbody>()->bodyType, engine::RigidbodyType::Dynamic);

  item.HumanPickup(kHumanLayer, nullptr);
  EXPECT_EQ(grip.layer(), kHumanLayer);
  EXPECT_FLOAT_EQ(item.GetMassObject(), 1);
  item.Resize(2);
  EXPECT_FLOAT_EQ(item.GetMassObject(), 1);  // a hand holds it light whatever its size
  // Mirroring turns the offset's x from 0.1 to -0.1. The offset is not scaled by the size of 2,
  // and the angle stays 30.
  item.Flip();
  EXPECT_EQ(item.GetOffsetHumanHold(), Vec2(-0.1f, -0.05f));
  EXPECT_FLOAT_EQ(item.GetAngleOffsetHumanHold(), 30);
  // The mass is worked out again and not put back: it was 5 before the pickup, but the item grew
  // in the hand, so 5 times 2 gives 10.
  item.HumanDrop();
  EXPECT_FLOAT_EQ(item.GetMassObject(), 10);  // the catalogue mass times its size
}

TEST_F(Objects, FingerHoldAndDestructionDriveTheMiniBarAndTheDestroyNotice) {
  auto& item = spawn();
  item.AutoAim(true, 6, 0);
  item.HoldObject();
  EXPECT_EQ(bar->shown, 1);
  EXPECT_FALSE(item.jointAutoAim->enabled());  // a held object is not kept in place
  item.DropObject();
  EXPECT_EQ(bar->hidden, 1);
  EXPECT_TRUE(item.jointAutoAim->enabled());

  int notices = 0;
  engine::Ref<Node> noticed;
  item.onDestroyThis.subscribe(nullptr, [&](engine::Ref<Node> n) { ++notices, noticed = n; });
  const engine::Ref<Node> itemNode = &item.node();
  // Destroyed while still held, so the item has to close the bar itself: hidden goes from 1 to 2
  // with no DropObject.
  item.HoldObject();
  item.node().destroy();
  frames(1);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(noticed, itemNode);
  EXPECT_EQ(bar->hidden, 2);

  auto& last = spawn();  // the HUD goes before the item it held: nothing is asked of the gone bar
  last.HoldObject();
  bar->node().destroy();
  frames(1);
  last.node().destroy();
  frames(1);
  EXPECT_FALSE(bar);
  EXPECT_EQ(engine::Faults::count(), faultsBefore);
}

TEST_F(Objects, AutoAimTurnsTowardTheNearestLivingTargetAndStaysPut) {
  auto& item = spawn();
  Node& target = scene.createNode("target");
  target.add<Target>();
  // At a distance of 10 the target lies beyond the aim's 6, so 0.8 s of frames must leave the item
  // unturned.
  target.setPosition({0, 10});  // out of range
  gameplay->target = &target;
  item.AutoAim(true, 6, 0);
  frames(40);
  EXPECT_NEAR(item.node().rotation(), 0, 0.01f);

  // Straight up is 90 degrees from the item's resting direction along x. The position check shows
  // that it turns on the spot.
  target.setPosition({0, 3});
  frames(60);
  EXPECT_NEAR(item.node().rotation(), 90, 1);
  EXPECT_NEAR(item.node().position().length(), 0, 0.01f);

  item.AutoAim(false, 6, 0);
  // Facing this target would mean turning back to 0, so a rotation still near 90 shows that the
  // aiming has stopped.
  target.setPosition({3, 0});
  frames(30);
  EXPECT_NEAR(item.node().rotation(), 90, 1);  // the loop is gone
}

TEST_F(Objects, MaterialBlocksAndBreakableParts) {
  auto& block = spawn<BaseMaterialObject>(ObjectID::IronBlock);
  EXPECT_FLOAT_EQ(block.GetMassObject(), 8);
  EXPECT_EQ(block.GetMaterialObject(), MaterialType::Concrete);

  {
    // Built by hand because fixedMass and materialType have to be set while the scope is open, and
    // spawn closes its own before returning. The fixed mass of 20 then wins over the 8 in the row.
    engine::Scene::BuildScope build(scene);
    Node& n = scene.createNode("heavy");
    n.add<engine::Rigidbody>();
    n.add<engine::SpriteRenderer>().sprite = square();
    auto& heavy = n.add<BaseMaterialObject>();
    heavy.objectID = ObjectID::IronBlock;
    heavy.fixedMass = 20;
    heavy.materialType = MaterialType::Wood;
  }
  auto& heavy = scene.find("heavy")->require<BaseMaterialObject>();
  EXPECT_FLOAT_EQ(heavy.initMass, 20);
  EXPECT_FLOAT_EQ(heavy.GetMassObject(), 20);
  EXPECT_EQ(heavy.GetMaterialObject(), MaterialType::Wood);
  // The material comes from the class here: the same Steel row on the base controller gives
  // Concrete.
  EXPECT_EQ(spawn<SteelObjectController>().GetMaterialObject(), MaterialType::Metal);

  auto& part = scene.createNode("part").add<Counted>();
  part.maxHealth = 10;
  // Called by hand because maxHealth is set after the component was added; the part has to start
  // its hits from 10.
  part.OnEnable();
  // Health runs 10, 6, 2, -2: the third hit breaks the part and the fourth breaks it again, which
  // makes two.
  for (int hit = 0; hit < 4; ++hit) part.TakeDamage(4, {0, 0}, SourceTakeDamage::Bullet);
  EXPECT_EQ(part.breaks, 2);  // the third hit and every later one
  // Setting the health directly stores the value and does not count as a break.
  part.Health(5);
  EXPECT_FLOAT_EQ(part.Health(), 5);
  EXPECT_EQ(part.breaks, 2);
}

TEST_F(Objects, LockedItemsTellThePlayerAndKeepTheMiniBarClosed) {
  auto& item = spawn();
  EXPECT_FALSE(item.IsItemLocked());
  data->lockItems[ObjectID::Steel] = -2147483648.0f;  // listed as locked, never unlocked
  ASSERT_TRUE(data->IsItemLocked(ObjectID::Steel));
  EXPECT_TRUE(item.IsItemLocked());
  // Exactly one toast: neither the earlier call on the unlocked item nor the catalogue's own query
  // shows one.
  EXPECT_EQ(toasts, std::vector<std::string>{"Watch video to use item"});
  item.HoldObject();
  EXPECT_EQ(bar->shown, 0);
  // A lock keeps the bar shut but does not stop the hold itself.
  EXPECT_TRUE(item.isHolding);
}

TEST_F(Objects, SavedStringsComeBackAsTheValuesTheyWereMadeFrom) {
  auto& lamp = spawn<Lamp>();
  lamp.isOn = true;
  lamp.level = -3;
  // 0.1 has no exact binary form, so the text must be precise enough to give back the very same
  // float; the check on the copy is for equality, not nearness.
  lamp.brightness = 0.1f;
  lamp.wiredTo = "Object_4";
  const auto texts = PyxenFramework::ParaTexts(*lamp.GetParasObject());
  EXPECT_EQ(texts, (std::vector<std::string>{"True", "-3", "0.1", "Object_4"}));

  auto& copy = spawn<Lamp>();
  copy.SetParasObject(texts, nullptr);
  EXPECT_TRUE(copy.isOn);
  EXPECT_EQ(copy.level, -3);
  EXPECT_EQ(copy.brightness, 0.1f);
  EXPECT_EQ(copy.wiredTo, "Object_4");

  auto& damaged = spawn<Lamp>();
  // The third text is the bad one, yet the first two, readable by themselves, are not applied
  // either: a set of values is taken whole or not at all.
  damaged.SetParasObject({"True", "2", "nan", "Object_1"}, nullptr);  // keeps every default
  EXPECT_FALSE(damaged.isOn);
  EXPECT_EQ(damaged.level, 1);
  EXPECT_EQ(damaged.brightness, 0.5f);
  // An item with nothing to save gives no list at all, which is not the same as an empty one.
  EXPECT_FALSE(spawn().GetParasObject().has_value());
}
