// Saving the sandbox into a slot and loading it back, in the game as it starts: the exact text of a
// small scene's file, the scene it loads to, and map files that are damaged in every way we could think
// of, none of which may fault or stop the good records from loading.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <memory>
#include <sstream>

#include "engine/core/fault.h"
#include "engine/core/resources.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/services/files.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/maps/save_load_map_mgr.h"
#include "framework/utils/paras_reader.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/base_object_controller.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox_fixture.h"

using namespace Bramwick;
using engine::Vec2;
using PyxenFramework::SaveLoadMapMgr;

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeAll(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

/// A keepsake remembers another object (or a child of one) by name, a strength and a flag, and keeps its
/// children: a small stand-in for the ropes, humans and clothes that save links to each other.
class Keepsake : public BaseObjectController, public ISaveChildObject {
  TB_COMPONENT(Keepsake, BaseObjectController)
 public:
  engine::Ref<engine::Node> tiedTo;
  float strength = 1;
  bool sealed = false;
  std::string readError;

  std::optional<std::vector<ParaValue>> GetParasObject() override {
    return std::vector<ParaValue>{tiedTo ? linkName(*tiedTo) : std::string(), strength, sealed};
  }
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData*) override {
    PyxenFramework::ParasReader in(paras);
    std::string name;
    if (!in.read(name, strength, sealed)) readError = in.error();
    tiedTo = game().gameplay().GetObjectInMap(name);
  }
  static std::string linkName(const engine::Node& n) {
    return n.parent() ? n.parent()->name() + "/" + n.name() : n.name();
  }
};

/// A child's label, saved in the child's own record.
class KeepsakeLabel : public engine::Component, public ISaveLoadObject {
  TB_COMPONENT(KeepsakeLabel, engine::Component)
 public:
  std::string text = "blank";
  std::optional<std::vector<ParaValue>> GetParasObject() override { return std::vector<ParaValue>{text}; }
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData*) override {
    PyxenFramework::ParasReader(paras).read(text);
  }
};

/// The game entered into the meadow, whose ground's top is y = 0. Keepsakes are the catalogue's iron
/// drum with a template of their own.
class MapSaveLoad : public sandbox_testing::SandboxTest {
 protected:
  static constexpr ObjectID kKeepsake = ObjectID::IronBarrel;

  MapSaveLoad() {
    registry.add<Keepsake>();
    registry.add<KeepsakeLabel>();
    std::ofstream(assets / "TestItems/keepsake.yaml")
        << "layer: Weapon\n"
           "components:\n"
           "  Rigidbody: {}\n"
           "  BoxCollider: {size: [0.4, 0.4]}\n"
           "  SpriteRenderer: {sprite: Sprites/Materials/Steel}\n"
           "  Keepsake: {objectID: IronBarrel}\n"
           "children:\n"
           "  hook: {position: [0.2, 0]}\n"
           "  label:\n"
           "    position: [-0.2, 0]\n"
           "    components: {KeepsakeLabel: {}}\n";
    enter(1);
    hub().prefabMgr->dictPrefabs.insert_or_assign(
        kKeepsake, PyxenFramework::PrefabsMgr::PrefabInfo{nullptr, "TestItems/keepsake"});
    mgr = &gameplay();
  }

  /// An item as a tap drops it, exactly there.
  BaseObjectController& drop(ObjectID id, Vec2 at) {
    engine::Node* node = tap(id, at);
    if (!node) throw std::runtime_error("nothing was dropped");
    return node->require<BaseObjectController>();
  }
  Keepsake& keepsake(Vec2 at) { return dynamic_cast<Keepsake&>(drop(kKeepsake, at)); }
  /// Every registered object goes, as the clear button does.
  void removeAll() {
    mgr->ClearEverything();
    frames(1);
  }
  std::vector<engine::Node*> registered() {
    std::vector<engine::Node*> out;
    for (auto& e : mgr->allObjects.existing()) out.push_back(e.object.get());
    return out;
  }
  std::string slotPath(int slot) { return SaveLoadMapMgr::MapPath(slot); }
  /// The toasts showing now; each shows once at a time, so a test forgets them between cases.
  std::vector<std::string> toasts() {
    std::vector<std::string> out;
    for (const auto& [text, node] : hub().popupMgr->dictPopupTexts) out.push_back(text);
    return out;
  }
  void forgetToasts() { hub().popupMgr->dictPopupTexts.clear(); }

  GameplayMgr* mgr = nullptr;
};

TEST_F(MapSaveLoad, SavedSceneHasTheMapFileKeysInOrderAndLoadsToTheSameScene) {
  BaseObjectController& plate = drop(ObjectID::Steel, {-2, 0.5f});
  plate.node().setLocalRotation(30);
  plate.Resize(2);
  plate.Pin(true);
  BaseObjectController& chair = drop(ObjectID::WoodChair, {3.25f, 0.75f});
  chair.Flip();
  chair.ChangeGravity(0.5f);

  ASSERT_TRUE(mgr->SavecurrentMap(0));
  EXPECT_EQ(readAll(slotPath(0)),
            R"({"objects":[)"
            R"({"id":"Steel","objectName":"Object_0","objectType":"ObjectID","pos":{"x":-2.0,"y":0.5},)"
            R"("rot":{"x":0.0,"y":0.0,"z":30.0},"scale":{"x":2.0,"y":2.0,"z":1.0},"gravityScale":1.0,)"
            R"("mass":40.0,"childObjects":[],"listActiveActions":[3],"paras":[]},)"
            R"({"id":"WoodChair","objectName":"Object_1","objectType":"ObjectID","pos":{"x":3.25,"y":0.75},)"
            R"("rot":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":-1.0,"y":1.0,"z":1.0},"gravityScale":0.5,)"
            R"("mass":4.0,"childObjects":[],"listActiveActions":[],"paras":[]}]})");
  EXPECT_EQ(plate.node().name(), "Object_0");  // the names stay in the scene

  removeAll();
  ASSERT_TRUE(mgr->LoadMap(0));
  const auto objects = registered();
  ASSERT_EQ(objects.size(), 2u);
  engine::Node& plate2 = *objects[0];
  engine::Node& chair2 = *objects[1];
  EXPECT_EQ(plate2.name(), "Object_0");
  EXPECT_EQ(*mgr->allObjects.idOf(plate2), RegistryId(ObjectID::Steel));
  EXPECT_EQ(plate2.localPosition(), Vec2(-2, 0.5f));
  EXPECT_FLOAT_EQ(plate2.localRotation(), 30);
  EXPECT_EQ(plate2.localScale(), Vec2(2, 2));
  EXPECT_FLOAT_EQ(plate2.require<engine::Rigidbody>().mass, 40);
  auto& plateItem = plate2.require<BaseObjectController>();
  EXPECT_TRUE(plateItem.GetStateAction(ActionObjectType::Freeze));
  EXPECT_TRUE(plateItem.fixedJointPin);
  EXPECT_EQ(chair2.localPosition(), Vec2(3.25f, 0.75f));
  EXPECT_EQ(chair2.localScale(), Vec2(-1, 1));
  EXPECT_FLOAT_EQ(chair2.require<engine::Rigidbody>().gravityScale, 0.5f);
  EXPECT_FALSE(chair2.require<BaseObjectController>().GetStateAction(ActionObjectType::Freeze));

  frames(90);  // the pinned plate stays in the air; the chair comes down to the floor
  EXPECT_NEAR(plate2.position().x, -2, 1e-3f);
  EXPECT_NEAR(plate2.position().y, 0.5f, 1e-3f);
  EXPECT_LT(chair2.position().y, 0.75f);
  EXPECT_TRUE(toasts().empty());
}

/// A plate at (1, 2): the record every damaged file below also holds, and that must still load.
std::string goodRecord() {
  return R"({"id":"Steel","objectName":"Object_9","objectType":"ObjectID","pos":{"x":1.0,"y":2.0},)"
         R"("rot":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0},"gravityScale":1.0,)"
         R"("mass":20.0,"childObjects":[],"listActiveActions":[],"paras":[]})";
}
std::string mapOf(const std::string& records) { return R"({"objects":[)" + records + "]}"; }
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(MapSaveLoad, DamagedMapFilesLoadTheirGoodRecordsAndNeverFault) {
  constexpr auto kDamaged = "Map file damaged!";
  struct Case {
    const char* what;
    std::string text;
    bool read;           // LoadMap's answer; false comes with the toast and loads nothing
    size_t loaded;       // registered objects afterwards
    Vec2 firstAt{1, 2};  // where the first loaded object stands
  };
  const std::string g = goodRecord();
  const Case cases[] = {
      {"truncated", mapOf(g + R"(,{"id":"Ste)").substr(0, 60 + g.size()), false, 0},
      {"cut inside a record", mapOf(g).substr(0, g.size() / 2), false, 0},
      {"empty file", "", true, 0},
      {"only blanks", " \n\t", true, 0},
      {"not JSON", "objects: Steel", false, 0},
      {"a list, not a map", "[" + g + "]", false, 0},
      {"objects is not a list", R"({"objects":{"id":"Steel"}})", false, 0},
      {"no objects key", "{}", true, 0},
      {"NaN bare", mapOf(R"({"id":"Steel","objectType":"ObjectID","pos":{"x":NaN,"y":0}},)" + g), false, 0},
      {"infinity written as a huge exponent",
       mapOf(R"({"id":"Steel","objectType":"ObjectID","pos":{"x":1e999,"y":0}},)" + g), false, 0},
      {"records that are not objects", mapOf(R"(5,"Steel",null,[],)" + g), true, 1},
      {"unknown id", mapOf(R"({"id":"Dragon","objectType":"ObjectID"},)" + g), true, 1},
      {"unknown template", mapOf(R"({"id":"Dragon","objectType":"PrefabName"},)" + g), true, 1},
      {"id that is a path",
       mapOf(
           R"({"id":"../../../etc/passwd","objectType":"ObjectID"},)"
           R"({"id":"Items/Materials/Steel","objectType":"PrefabName"},{"id":"/tmp/x","objectType":"PrefabName"},)" +
           g),
       true, 1},
      {"id in the wrong case and blanks",
       mapOf(R"({"id":" steel ","objectType":"ObjectID"})"),
       true,
       1,
       {0, 0}},
      {"unknown type", mapOf(R"({"id":"Steel","objectType":"Weapon"},)" + g), true, 1},
      {"empty id", mapOf(R"({"id":"","objectType":"String"},)" + g), true, 1},
      {"only an id and a type", mapOf(R"({"id":"Steel","objectType":"ObjectID"},)" + g), true, 2, {0, 0}},
      {"wrong types everywhere",
       mapOf(R"({"id":"Steel","objectName":5,"objectType":"ObjectID","pos":"left","rot":[1,2],)"
             R"("scale":{"x":"big","y":true},"gravityScale":null,"mass":"heavy","childObjects":7,)"
             R"("listActiveActions":"all","paras":{"a":1}},)" +
             g),
       true,
       2,
       {0, 0}},
      {"NaN and infinity as text",
       mapOf(R"({"id":"Steel","objectType":"ObjectID","pos":{"x":"NaN","y":"-inf"},"scale":{"x":"inf"},)"
             R"("mass":"NaN","paras":["NaN","inf","1e999"]},)" +
             g),
       true,
       2,
       {0, 0}},
      {"huge numbers",
       mapOf(R"({"id":"Steel","objectType":"ObjectID","pos":{"x":1e30,"y":-1e300},"rot":{"z":1e300},)"
             R"("scale":{"x":1e20,"y":1e38},"gravityScale":-1e25,"mass":1e30,)"
             R"("listActiveActions":[99999999999999999999,-1,3.5,"3",16]},)" +
             g),
       true,
       2,
       {0, 0}},
      {"zero and negative mass",
       mapOf(
           R"({"id":"Steel","objectType":"ObjectID","mass":0},{"id":"Steel","objectType":"ObjectID","mass":-5},)" +
           g),
       true,
       3,
       {0, 0}},
      {"short and odd paras",
       mapOf(R"({"id":"Steel","objectType":"ObjectID","paras":["True",1,null,[[]]]},)" + g),
       true,
       2,
       {0, 0}},
      {"children on an object that keeps none",
       mapOf(R"({"id":"Steel","objectType":"ObjectID","childObjects":[{"pos":{"x":5,"y":5}},3]},)" + g),
       true,
       2,
       {0, 0}},
      {"deep nesting", mapOf(nested(100000) + "," + g), true, 1},
      {"deep nesting inside a record",
       mapOf(R"({"id":"Steel","objectType":"ObjectID","pos":)" + nested(50000) + R"(,"paras":[)" +
             nested(50000) + "]}," + g),
       true,
       2,
       {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    removeAll();
    forgetToasts();
    writeAll(slotPath(7), c.text);
    EXPECT_EQ(mgr->LoadMap(7), c.read);
    EXPECT_EQ(toasts(), c.read ? std::vector<std::string>{} : std::vector<std::string>{kDamaged});
    // Nothing writes over the slot's file: not the load, not a reload of it, not a save of another slot.
    EXPECT_EQ(mgr->LoadMap(7), c.read);
    EXPECT_TRUE(mgr->SavecurrentMap(8));
    EXPECT_EQ(readAll(slotPath(7)), c.text);
    removeAll();
    EXPECT_EQ(mgr->LoadMap(7), c.read);
    forgetToasts();
    const auto objects = registered();
    ASSERT_EQ(objects.size(), c.loaded);
    for (engine::Node* o : objects) {
      const Vec2 s = o->localScale();
      EXPECT_TRUE(s == Vec2(1, 1)) << s.x << ", " << s.y;  // no unusable scale got through
      const float mass = o->require<engine::Rigidbody>().mass;
      EXPECT_TRUE(mass == 20) << mass;  // the record's, or the catalogue's when the record has none
      EXPECT_FLOAT_EQ(o->require<engine::Rigidbody>().gravityScale, 1);
    }
    if (!objects.empty()) {
      EXPECT_EQ(objects.front()->localPosition(), c.firstAt);
    }
    frames(10);  // the sandbox goes on
    EXPECT_EQ(engine::Faults::count(), faultsBefore);
  }
}

TEST_F(MapSaveLoad, SlotsNumberTheObjectsAndReplaceTheirFile) {
  ASSERT_TRUE(mgr->SavecurrentMap(0));
  EXPECT_EQ(readAll(slotPath(0)), R"({"objects":[]})");
  EXPECT_TRUE(mgr->LoadMap(0));
  EXPECT_TRUE(mgr->LoadMap(12));  // no file in that slot: nothing happens
  EXPECT_TRUE(registered().empty());

  // Five plates, the second destroyed but still registered: four records, numbered without a gap.
  std::vector<BaseObjectController*> plates;
  for (int i = 0; i < 5; ++i) plates.push_back(&drop(ObjectID::Steel, {-4.0f + 2 * i, 1}));
  plates[1]->node().destroy();
  frames(1);
  ASSERT_TRUE(mgr->SavecurrentMap(-3));
  EXPECT_TRUE(engine::Files::exists(data.path() / "map-3"));
  const std::string five = readAll(slotPath(-3));
  for (int n = 0; n < 4; ++n)
    EXPECT_NE(five.find(fmt::format(R"("objectName":"Object_{}")", n)), std::string::npos);
  EXPECT_EQ(five.find("Object_4"), std::string::npos);
  EXPECT_EQ(plates[4]->node().name(), "Object_3");

  // Saving again into the slot replaces its file.
  plates[0]->node().destroy();
  frames(1);
  ASSERT_TRUE(mgr->SavecurrentMap(-3));
  EXPECT_EQ(readAll(slotPath(-3)).find("Object_3"), std::string::npos);
  EXPECT_EQ(plates[4]->node().name(), "Object_2");

  // A save that cannot be written says so and changes nothing, not even the names.
  std::filesystem::create_directory(data.path() / "map5");
  EXPECT_FALSE(mgr->SavecurrentMap(5));
  EXPECT_EQ(toasts(), std::vector<std::string>{"Save failed!"});
  EXPECT_EQ(plates[4]->node().name(), "Object_2");
  EXPECT_TRUE(std::filesystem::is_directory(data.path() / "map5"));
}

TEST_F(MapSaveLoad, ALinkWhoseEndWentInTheFrameOfTheSaveIsLeftOut) {
  engine::Node& a = drop(ObjectID::Steel, {-1, 1}).node();
  engine::Node& b = drop(ObjectID::Steel, {1, 1}).node();
  frames(30);
  mgr->itemSelected = ObjectID::Rope;
  mgr->MakeConnection2Object(mgr->CheckCastObject(a.position()), mgr->CheckCastObject(b.position()),
                             b.position());
  ASSERT_EQ(registered().size(), 3u);
  b.destroy();
  ASSERT_TRUE(mgr->SavecurrentMap(6));
  const std::string text = readAll(slotPath(6));
  EXPECT_NE(text.find(R"("id":"Steel")"), std::string::npos);
  EXPECT_EQ(text.find(R"("id":"Rope")"), std::string::npos);
}

TEST_F(MapSaveLoad, LoadingTwiceDoublesAndNamesFindTheirObjectsAndChildren) {
  drop(ObjectID::Steel, {-1, 1});
  drop(ObjectID::IronBlock, {1, 1});
  ASSERT_TRUE(mgr->SavecurrentMap(2));
  ASSERT_TRUE(mgr->LoadMap(2));
  ASSERT_TRUE(mgr->LoadMap(2));
  const auto objects = registered();
  ASSERT_EQ(objects.size(), 6u);
  for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]->name(), fmt::format("Object_{}", i % 2));

  // Outside a load the first of a name in registry order wins; a slash reaches a direct child only.
  EXPECT_EQ(mgr->GetObjectInMap("Object_1"), objects[1]);
  engine::Node* highlight = objects[0]->find("highlight");
  ASSERT_TRUE(highlight);
  EXPECT_EQ(mgr->GetObjectInMap("Object_0/highlight"), highlight);
  EXPECT_EQ(mgr->GetObjectInMap("Object_0/anything/highlight"), highlight);
  EXPECT_EQ(mgr->GetObjectInMap("Object_0/nothing"), nullptr);
  EXPECT_EQ(mgr->GetObjectInMap("Object_7"), nullptr);
  EXPECT_EQ(mgr->GetObjectInMap(""), nullptr);
  EXPECT_EQ(mgr->GetObjectInMap("/highlight"), nullptr);
}

TEST_F(MapSaveLoad, LivingRecordsTakeAFreeLayerOrAreSkippedWithTheToast) {
  writeAll(slotPath(3), mapOf(R"({"id":"TomatoMan2","objectName":"Object_0","objectType":"ObjectID"},)"
                              R"({"id":"AlienBug","objectName":"Object_1","objectType":"ObjectID"},)" +
                              goodRecord()));
  ASSERT_TRUE(mgr->LoadMap(3));
  auto objects = registered();
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(mgr->livingObjects.size(), 2u);
  // The human used up the first layer; the creature wears the next free one without using it up.
  EXPECT_EQ(objects[0]->layer(), mgr->configLayerHuman[0]);
  EXPECT_EQ(objects[1]->layer(), mgr->configLayerHuman[1]);
  EXPECT_EQ(mgr->layerHumanAvailables.size(), 12u);
  removeAll();
  EXPECT_EQ(mgr->layerHumanAvailables.size(), 13u);

  mgr->layerHumanAvailables.clear();  // every layer taken
  ASSERT_TRUE(mgr->LoadMap(3));
  EXPECT_EQ(toasts(), std::vector<std::string>{"Limit Human"});
  objects = registered();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(*mgr->allObjects.idOf(*objects[0]), RegistryId(ObjectID::Steel));
}

TEST_F(MapSaveLoad, LinksResolveAmongTheObjectsOfTheirOwnLoad) {
  Keepsake& left = keepsake({-1, 1});
  Keepsake& right = keepsake({1, 1});
  left.tiedTo = right.node();
  left.strength = 2.5f;
  left.sealed = true;
  right.tiedTo = *left.node().find("hook");
  engine::Node& label = *left.node().find("label");
  label.setLocalPosition({-0.3f, 0.1f});
  label.require<KeepsakeLabel>().text = "left one";
  ASSERT_TRUE(mgr->SavecurrentMap(4));
  const std::string file = readAll(slotPath(4));
  EXPECT_NE(file.find(R"("paras":["Object_1","2.5","True"])"), std::string::npos) << file;
  EXPECT_NE(file.find(R"("paras":["Object_0/hook","1","False"])"), std::string::npos) << file;

  // Twice into the sandbox that still holds the originals: three objects of each name.
  ASSERT_TRUE(mgr->LoadMap(4));
  ASSERT_TRUE(mgr->LoadMap(4));
  const auto objects = registered();
  ASSERT_EQ(objects.size(), 6u);
  for (size_t copy : {2u, 4u}) {
    SCOPED_TRACE(copy);
    auto& a = objects[copy]->require<Keepsake>();
    auto& b = objects[copy + 1]->require<Keepsake>();
    EXPECT_EQ(a.tiedTo.get(), &b.node());
    EXPECT_EQ(b.tiedTo.get(), a.node().find("hook"));
    EXPECT_FLOAT_EQ(a.strength, 2.5f);
    EXPECT_TRUE(a.sealed);
    EXPECT_TRUE(a.readError.empty()) << a.readError;
    // Children come back by index, with their own strings.
    engine::Node& restored = *a.node().find("label");
    EXPECT_EQ(restored.localPosition(), Vec2(-0.3f, 0.1f));
    EXPECT_EQ(restored.require<KeepsakeLabel>().text, "left one");
    EXPECT_EQ(b.node().find("label")->require<KeepsakeLabel>().text, "blank");
  }
  // Outside a load a name finds the first object that bears it.
  EXPECT_EQ(mgr->GetObjectInMap("Object_1"), &right.node());
}

TEST_F(MapSaveLoad, ParameterStringsReadAPointOrACommaAndShortOnesKeepTheDefaults) {
  struct Case {
    const char* paras;
    float strength;
    bool sealed;
    bool fails;
  };
  const Case cases[] = {
      {R"("", "0.5", "True")", 0.5f, true, false},
      {R"("", "0,5", "true")", 0.5f, true, false},
      {R"("", "-1,25e1", "False")", -12.5f, false, false},
      {R"("")", 1, false, true},
      {R"("", "2.5")", 1, false, true},
      {R"("", "1.000,5", "True")", 1, false, true},
      {R"("", "NaN", "True")", 1, false, true},
      {R"("", "inf", "True")", 1, false, true},
      {R"("", "1e39", "True")", 1, false, true},
      {R"("", " 7 ", "maybe")", 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paras);
    removeAll();
    writeAll(slotPath(6),
             mapOf(std::string(R"({"id":"IronBarrel","objectName":"Object_0","objectType":"ObjectID",)") +
                   R"("paras":[)" + c.paras + "]}," + goodRecord()));
    ASSERT_TRUE(mgr->LoadMap(6));
    const auto objects = registered();
    ASSERT_EQ(objects.size(), 2u);  // the record after it loads too
    auto& k = objects[0]->require<Keepsake>();
    EXPECT_FLOAT_EQ(k.strength, c.strength);
    EXPECT_EQ(k.sealed, c.sealed);
    EXPECT_EQ(k.readError.empty(), !c.fails) << k.readError;
    EXPECT_FALSE(k.tiedTo);
  }
}

}  // namespace
