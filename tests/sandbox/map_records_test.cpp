// The records of a map file as they are built from the scene: ids of every kind, names in registry
// order, the body's values, the actions that are on, parameter strings with a point, and the children of
// an object that keeps them.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "sandbox/gameplay/map_records.h"
#include "sandbox/object_interfaces.h"

using namespace Bramwick;
using PyxenFramework::MapJson;
using PyxenFramework::ModelObjectData;
using PyxenFramework::PrefabName;

namespace {

/// Saves a flag, a count, a fraction and the name of the object it is tied to; keeps its children.
struct Memento : engine::Component, ISaveLoadObject, IBaseActionObject, ISaveChildObject {
  TB_COMPONENT(Memento, engine::Component)
 public:
  // A plain string rather than a link to a node, so it doesn't follow a rename: the test has to
  // copy the rope's new name in before the text it checks is built.
  std::string tiedTo;
  ActionStatuses statuses;

  std::optional<std::vector<ParaValue>> GetParasObject() override {
    // One value of each kind a parameter can hold, to pin down their spelling. They come out as
    // "True", "3", "0.5", "1e-07", "-1234.5" and the name, in this order, and a reader has to take
    // them back by position.
    return std::vector<ParaValue>{true, 3, 0.5f, 1e-7f, -1234.5f, tiedTo};
  }
  void SetParasObject(const std::vector<std::string>&, const PyxenFramework::ModelObjectData*) override {}

  // The actions do nothing here; the test fills in `statuses` directly, and the two state getters
  // below answer from it.
  void Active() override {}
  void Deactive() override {}
  void Pin(bool) override {}
  void ChangeGravity(float) override {}
  void ShowChangeGravity(bool) override {}
  void Resize(float) override {}
  void ShowResize(bool) override {}
  void Flip() override {}
  void Clear() override {}
  void AutoAttack(bool) override {}
  void CameraFollow(bool) override {}
  void SetTeam(TeamLivingType) override {}
  void RunAnimWalk(bool) override {}
  void RunAnimSit(bool) override {}
  void RunAnimCrawl(bool) override {}
  void ClearAnim() override {}
  void AutoAim(bool, float, float) override {}
  bool GetStateAction(ActionObjectType a) override { return statuses.at(a); }
  const ActionStatuses& GetStateAllAction() override { return statuses; }
  void ChangeRangeAttack(float) override {}
  void HoldActive() override {}
  void StopHoldActive() override {}
  void CheckAutoAttack() override {}
};

TEST(MapFile, RecordsNameTheObjectsInRegistryOrderAndKeepEveryKeyInItsPlace) {
  engine::Scene scene;
  ObjectRegistry registry;
  engine::Node& gone = scene.createNode("gone");
  engine::Node& body = scene.createNode("body");
  engine::Node& hole = scene.createNode("hole");
  engine::Node& sheep = scene.createNode("sheep");
  engine::Node& rope = scene.createNode("rope");
  // Destroyed further down but never taken out of the registry, to show that a dead entry gets no
  // record and uses up no number: `body`, registered second, becomes Object_0.
  registry.add(gone, ObjectID::Steel);
  registry.add(body, ObjectID::Steel);
  // An empty string still counts as an id of type "String", whereas the `std::monostate` below is
  // written with an empty type. Both objects keep their record and their number.
  registry.add(hole, std::string());
  registry.add(sheep, std::monostate{});
  registry.add(rope, PrefabName::Rope);
  gone.destroy();
  // The one frame of this test runs before any body or transform is set up, so physics can't move
  // the values compared below.
  scene.frame(0.02f);

  auto& keepsake = body.add<Memento>();
  keepsake.tiedTo = "whatever the rope is called";
  keepsake.statuses.add(ActionObjectType::Active);
  // Walk is set before Freeze, and the list reads [11,3]: the order of setting is kept, not sorted
  // by number. Active was added but not switched on, so it is left out.
  keepsake.statuses.set(ActionObjectType::Walk, true);
  keepsake.statuses.set(ActionObjectType::Freeze, true);
  // The angle is written within a full turn, so -90 becomes 270, while the mirrored x scale keeps
  // its sign.
  body.setLocalTransform({0.1f, -2.5f}, -90, {-1.5f, 1.5f});
  auto& rigidbody = body.add<engine::Rigidbody>();
  rigidbody.mass = 3.3f;
  rigidbody.gravityScale = 0;
  engine::Node& arm = scene.createNode("Arm", &body);
  // Children are recorded relative to their parent: 45 stays 45 although the body itself is turned
  // by -90.
  arm.setLocalTransform({0.25f, 0}, 45, {1, 1});
  arm.add<engine::Rigidbody>().mass = 1.5f;
  // Has no rigidbody, so its record falls back to gravity scale 1 and mass 1.
  scene.createNode("Leg", &body);
  scene.createNode("Foot", &scene.createNode("Knee", &sheep));  // a plain object keeps no children

  // Building the records also renames the nodes in the scene, which is why this first pass is
  // needed: the rope is called Object_3 only afterwards.
  const auto map = BuildMapData(registry);
  ASSERT_EQ(map.objects.size(), 4u);
  EXPECT_EQ(body.name(), "Object_0");
  EXPECT_EQ(rope.name(), "Object_3");
  keepsake.tiedTo = rope.name();

  // The second pass gives the same names again, so the name just stored in `tiedTo` still fits the
  // rope's record.
  const std::string text = BuildMapData(registry).ToJson().dump();
  EXPECT_EQ(
      text,
      R"({"objects":[)"
      R"({"id":"Steel","objectName":"Object_0","objectType":"ObjectID","pos":{"x":0.1,"y":-2.5},)"
      R"("rot":{"x":0.0,"y":0.0,"z":270.0},"scale":{"x":-1.5,"y":1.5,"z":1.0},"gravityScale":0.0,"mass":3.3,)"
      R"("childObjects":[)"
      R"({"id":"","objectName":"","objectType":"","pos":{"x":0.25,"y":0.0},"rot":{"x":0.0,"y":0.0,"z":45.0},)"
      R"("scale":{"x":1.0,"y":1.0,"z":1.0},"gravityScale":1.0,"mass":1.5,"childObjects":[],)"
      R"("listActiveActions":[],"paras":[]},)"
      R"({"id":"","objectName":"","objectType":"","pos":{"x":0.0,"y":0.0},"rot":{"x":0.0,"y":0.0,"z":0.0},)"
      R"("scale":{"x":1.0,"y":1.0,"z":1.0},"gravityScale":1.0,"mass":1.0,"childObjects":[],)"
      R"("listActiveActions":[],"paras":[]}],)"
      R"("listActiveActions":[11,3],"paras":["True","3","0.5","1e-07","-1234.5","Object_3"]},)"
      R"({"id":"","objectName":"Object_1","objectType":"String","pos":{"x":0.0,"y":0.0},)"
      R"("rot":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0},"gravityScale":1.0,"mass":1.0,)"
      R"("childObjects":[],"listActiveActions":[],"paras":[]},)"
      R"({"id":"","objectName":"Object_2","objectType":"","pos":{"x":0.0,"y":0.0},)"
      R"("rot":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0},"gravityScale":1.0,"mass":1.0,)"
      R"("childObjects":[],"listActiveActions":[],"paras":[]},)"
      R"({"id":"Rope","objectName":"Object_3","objectType":"PrefabName","pos":{"x":0.0,"y":0.0},)"
      R"("rot":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0},"gravityScale":1.0,"mass":1.0,)"
      R"("childObjects":[],"listActiveActions":[],"paras":[]}]})");
}

TEST(MapFile, FloatsReadBackAsTheSame32BitValue) {
  engine::Scene scene;
  engine::Node& n = scene.createNode("n");
  // Values with no exact short decimal form, plus very small and many-digit ones, where rounding
  // to too few digits would show.
  const float awkward[] = {0.1f, 1.0f / 3, -7.000001f, 12345.679f, 1e-6f, 3.4e-3f};
  for (float v : awkward) {
    SCOPED_TRACE(v);
    n.setLocalPosition({v, -v});
    std::vector<std::string> problems;
    // Goes through real text, not just the JSON tree, so both the printing and the parsing of the
    // digits are covered.
    const MapJson json = MapJson::parse(RecordOfObject(n, nullptr).ToJson().dump());
    const ModelObjectData back = ModelObjectData::FromJson(json, problems);
    // Compared exactly on purpose: a tolerance would hide a drift that could grow with each save
    // and load.
    EXPECT_EQ(back.pos.x, v);
    EXPECT_EQ(back.pos.y, -v);
    EXPECT_TRUE(problems.empty());
  }
}

}  // namespace
