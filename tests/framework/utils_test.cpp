/*
 * Checks the framework's small static helpers: searches and partial updates on a node tree, blast
 * push, angles and grids, enum parsing, shuffling, time scale and touches on the UI. The tests on
 * nodes share the Tree fixture, while the others build a scene of their own or need none. In the
 * float helpers a NaN argument means that the part keeps its value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/ui_image.h"
#include "framework/config/enums.h"
#include "framework/utils/extensions.h"
#include "framework/utils/kelto_fuction.h"
#include "framework/utils/ultils_funtion.h"

using namespace PyxenFramework;
using engine::Node;
using engine::Vec2;
// NaN can mark a part to keep because 0 and negative numbers are real values here. It is unequal
// even to itself, so a helper cannot find it with ==.
constexpr float kKeep = engine::kNaN;

namespace {
/// root
///   a            (its subtree holds Gun and Deep)
///     a1
///       Gun      (deep)
///       Deep
///   Gun          (direct)
///   b
///     Deep       (shallower than a's, but in the second subtree)
struct Tree : ::testing::Test {
  // Members are built in this order, so a parent must stand above its children. The order also
  // makes the siblings a, Gun, b, and the searches below depend on that.
  engine::Scene scene;
  Node& root = scene.createNode("root");
  Node& a = scene.createNode("a", &root);
  Node& a1 = scene.createNode("a1", &a);
  Node& deepGun = scene.createNode("Gun", &a1);
  Node& deepInA = scene.createNode("Deep", &a1);
  Node& directGun = scene.createNode("Gun", &root);
  Node& b = scene.createNode("b", &root);
  Node& deepInB = scene.createNode("Deep", &b);
};
}  // namespace

TEST_F(Tree, NamedSearchesKeepTheirOrder) {
  // The subtree of `a` comes first and holds a Gun too, yet the direct child wins: a node's own
  // children are tried before the search goes deeper.
  EXPECT_EQ(TransformExtension::FindTransformRecursive(root, "Gun"), &directGun);
  EXPECT_EQ(TransformExtension::FindTransformRecursive(root, "Deep"), &deepInA);  // first subtree first
  EXPECT_EQ(TransformExtension::FindTransformRecursive(root, "root"), nullptr);   // never the parent
  EXPECT_EQ(TransformExtension::FindTransformRecursive(a, "gun"), nullptr);       // exact case

  using ZezUder::Vozavevurire::KeltoFuction;
  EXPECT_EQ(KeltoFuction::FindFirstChildWithName(root, "Deep"), &deepInB);  // breadth first: b's is shallower
  // Unlike FindTransformRecursive, this search starts with the node it is given.
  EXPECT_EQ(KeltoFuction::FindFirstChildWithName(root, "root"), &root);
  // Nearest first: the direct child, then the Gun three levels down, although the latter was
  // created earlier.
  EXPECT_EQ(KeltoFuction::FindAllChildrenWithName(root, "Gun"), (std::vector<Node*>{&directGun, &deepGun}));

  b.setActive(false);
  TransformExtension::ChangeLayerChilds(root, 9);
  EXPECT_EQ(deepInB.layer(), 9);  // inactive ones too
  EXPECT_EQ(root.layer(), 9);
}

TEST_F(Tree, PartialUpdatesKeepWhatIsNaN) {
  a.setLocalScale({3, 4});
  TransformExtension::ChangeLocalScale(a, kKeep, 2);
  EXPECT_EQ(a.localScale(), Vec2(3, 2));
  a.setLocalPosition({1, 1});
  TransformExtension::ChangeLocalPosition(a, 5, kKeep);
  EXPECT_EQ(a.localPosition(), Vec2(5, 1));
  // The parents' scale over a1 is now (2 x 3, -2 x 2) = (6, -4). A world x of 1 needs a local x of
  // 1/6, while the kept y must stay 1 locally and not pick up the parents' -4.
  root.setLocalScale({2, -2});
  TransformExtension::ChangeWorldScale(a1, 1, kKeep);
  EXPECT_NEAR(a1.lossyScale().x, 1, 1e-5);
  EXPECT_NEAR(a1.localScale().y, 1, 1e-5);
  a.setLocalRotation(30);
  TransformExtension::ChangeLocalEulerAngle(a, kKeep);
  EXPECT_FLOAT_EQ(a.localRotation(), 30);

  EXPECT_EQ(VectorExtension::ChangeMember(Vec2(1, 2), kKeep, 7), Vec2(1, 7));
  const engine::Color32 c{10, 20, 30, 40};
  // Bytes have no NaN, so a value outside 0 to 255 means keep: -1 and 256 change nothing, while
  // the limits 255 and 0 are written.
  EXPECT_EQ(OtherExtension::ChangeMember(c, -1, 255, 256, 0), (engine::Color32{10, 255, 30, 0}));
  const engine::Color f{0.1f, 0.2f, 0.3f, 0.4f};
  // For float colours, 1.5 lies outside 0 to 1 and keeps the old value just as NaN does.
  EXPECT_EQ(OtherExtension::ChangeMember(f, kKeep, 1, 1.5f, 0), (engine::Color{0.1f, 1, 0.3f, 0}));
}

TEST(Helpers, BlastPushFallsOffToTheRadiusPlusTheUpwardTerm) {
  engine::Scene scene;
  scene.physics().setGravity({0, 0});
  struct Case {
    Vec2 at;
    Vec2 velocity;  // after an impulse on a body of mass 2
  };
  const Vec2 up{0, 3};
  const std::vector<Case> cases = {
      {{0, 0}, {0, 1.5f}},   // at the centre: the upward term alone
      {{2, 0}, {25, 1.5f}},  // half the radius: half the peak of 100 along +x
      {{0, -4}, {0, 1.5f}},  // at the radius
      {{-9, 0}, {0, 1.5f}},  // beyond it
  };
  for (const Case& c : cases) {
    Node& n = scene.createNode("body");
    n.setPosition(c.at);
    auto& body = n.add<engine::Rigidbody>();
    body.mass = 2;
    scene.physics().syncTransforms();
    // For the body at (2, 0) the push is 100 x (1 - 2/4) = 50, and over a mass of 2 that is 25.
    // The upward 3 gives 1.5 at every distance, even beyond the radius.
    RigiBody2DExtension::AddExplosionForce(body, 100, 4, {0, 0}, up, engine::ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-4) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(body.velocity().y, c.velocity.y, 1e-4) << c.at.x << "," << c.at.y;
    // A blast of no radius pushes nothing along, and never with a number that is not one.
    RigiBody2DExtension::AddExplosionForce(body, 100, 0, c.at, {}, engine::ForceMode::Impulse);
    // Here the body sits at the blast's own centre with a radius of 0, where distance over radius
    // would be 0/0.
    EXPECT_TRUE(std::isfinite(body.velocity().x));
  }
}

TEST(Helpers, AnglesGridsAndEnumerations) {
  // Whole turns are added or taken off until the angle lies within -180 to 180: -725 + 720 = -5.
  // The upper end stays as it is, so 180 does not become -180.
  for (auto [in, out] : std::vector<std::pair<float, float>>{
           {370.5f, 10.5f}, {-190, 170}, {359.9f, -0.1f}, {-725, -5}, {180, 180}, {0, 0}})
    EXPECT_NEAR(UltilsFuntion::NormalizeAngle(in, -180), out, 1e-3) << in;
  EXPECT_NEAR(UltilsFuntion::NormalizeAngle(350, -90, 90), -10, 1e-4);

  // Indices are held to 0 to size - 1, so 70 in a grid of 64 becomes 63.
  EXPECT_EQ(UltilsFuntion::ClaimInsideMaxtrix(-3, 70, 64, 64), (std::pair<int, int>{0, 63}));
  EXPECT_EQ(UltilsFuntion::ClaimInsideMaxtrix(10, 20, 64, 64), (std::pair<int, int>{10, 20}));
  EXPECT_FALSE(UltilsFuntion::IsInsideMatrix(64, 0, 64, 64));
  EXPECT_TRUE(UltilsFuntion::IsInsideMatrix(63, 63, 64, 64));
  EXPECT_FALSE(UltilsFuntion::IsInsideMatrix(0, -1, 64, 64));

  // Names match in any case and with spaces around them, and digits are read as the enumerator's
  // value. A near miss or an empty text is a fault, not a default.
  EXPECT_EQ(UltilsFuntion::ParseEnum<ObjectID>("knife"), ObjectID::Knife);
  EXPECT_EQ(UltilsFuntion::ParseEnum<ObjectID>("  TankT90 "), ObjectID::TankT90);
  EXPECT_EQ(UltilsFuntion::ParseEnum<ObjectID>("9"), ObjectID::Pistol);
  EXPECT_THROW(UltilsFuntion::ParseEnum<ObjectID>("Knif"), engine::Fault);
  EXPECT_THROW(UltilsFuntion::ParseEnum<ObjectID>(""), engine::Fault);
}

TEST(Helpers, ShuffleIsAUniformPermutation) {
  // The fixed seed makes the counts below the same on every run.
  engine::Random random(7);
  std::map<std::vector<int>, int> seen;
  constexpr int kRuns = 6000;
  for (int i = 0; i < kRuns; ++i) {
    std::vector<int> list = {1, 2, 3};
    UltilsFuntion::ShuffleList(list, random);
    ++seen[list];
  }
  ASSERT_EQ(seen.size(), 6u);  // every order, and nothing else
  // Each of the 6 orders should come about 1000 times. The standard deviation is near 29, so 120
  // allows a little over four of them.
  for (auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 120);
}

TEST(Helpers, TimeScaleSetsTheStepAndPausesSound) {
  engine::Scene scene;
  engine::Audio audio;
  scene.setService<engine::Audio>(&audio);
  UltilsFuntion::ChangeTimeScale(scene, 0);
  EXPECT_EQ(scene.time().timeScale, 0);
  // At scale 0 the fixed step keeps its full 0.02 instead of shrinking to nothing. Otherwise it
  // follows the scale: 0.02 x 0.2 = 0.004.
  EXPECT_FLOAT_EQ(scene.time().fixedDeltaTime, 0.02f);
  EXPECT_TRUE(audio.paused());
  UltilsFuntion::ChangeTimeScale(scene, 0.2f);
  EXPECT_FLOAT_EQ(scene.time().fixedDeltaTime, 0.004f);
  EXPECT_FALSE(audio.paused());
}

TEST(Helpers, AskingWhetherATouchIsOffTheUiFindsThatTouchsFinger) {
  // Touches count from finger 1 (finger 0 is the mouse): the first touch is index 0, whatever its finger.
  engine::Scene scene;
  engine::Input input;
  scene.setService<engine::Input>(&input);
  engine::UiSystem ui(scene);
  scene.addSystem(&ui);
  Node& canvasNode = scene.createNode("Canvas");
  auto& canvas = canvasNode.add<engine::Canvas>();
  Node& panel = scene.createNode("panel", &canvasNode);
  auto& rt = panel.add<engine::RectTransform>();
  rt.sizeDelta = {200, 200};
  rt.write();
  panel.add<engine::UiImage>();
  // The panel needs its place before the touches are tested against it.
  ui.layout();
  const Vec2 onPanel = canvas.canvasToScreen({0, 0});
  // The panel is 200 wide, so a point 400 to the side of one that lies on it is clear of it.
  const Vec2 offPanel = canvas.canvasToScreen({400, 0});

  input.fingerDown(1, offPanel);
  input.fingerDown(2, onPanel);
  input.beginFrame();
  scene.frame(1.0f / 90);
  // True means that the touch is off the UI. Index 1 is finger 2, on the panel, and gives false;
  // index 2 has no touch and counts as off.
  EXPECT_TRUE(UltilsFuntion::isClickOverUI(ui));
  EXPECT_FALSE(UltilsFuntion::isClickOverUITouch(ui, 1));
  EXPECT_TRUE(UltilsFuntion::isClickOverUITouch(ui, 2));  // no third touch
  // `ui` is destroyed before the scene, which would otherwise still hold a pointer to it.
  scene.removeSystem(&ui);
}
