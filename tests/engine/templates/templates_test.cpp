/*
 * Checks that YAML templates become live nodes with the right values, order and references, and
 * that broken ones fail with an exact message. The fixture points resources at the test data,
 * registers the component types and loads the layers; after that each of its tests asks for a
 * template or scene by path and inspects the resulting tree. Small local components stand in for
 * game ones, so that merged fields, component order and the moment of creation can be observed.
 * Probe reports through a static log pointer that a test has to set before instantiating and clear
 * afterwards. The fixture also compares the fault count before and after, so an unexpected fault
 * fails a test whose own checks pass.
 */
#include "engine/templates/templates.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/yaml_document.h"

using namespace engine;

namespace {

// Templates give a member by its name, and the broken cases expect both the rejected text and the
// enum's name in the message.
TB_ENUM(MoveMode, int, Slow, Fast)

struct Key {
  float time = 0;
  float value = 0;
};
// The order given here is the one the "known: time, value" part of an error message is expected to
// follow.
TB_STRUCT_FIELDS(Key, time, value)

struct Mover : Component {
  TB_COMPONENT(Mover, Component)
 public:
  float speed = 1;  // units per second
  std::string label;
  std::vector<int> counts;
  MoveMode mode = MoveMode::Slow;
  // The default is Fast, while the gun template yields Slow and the pistol yields no value. Three
  // different results show which layer had the last word: an ignored null in the pistol would
  // leave Slow here, not an empty optional.
  std::optional<MoveMode> fallback = MoveMode::Fast;
  Color tint;
  std::vector<Key> keys;
  TB_FIELDS(speed, label, counts, mode, fallback, tint, keys)
};

struct Marker : Component {
  // Several of these can sit on one node, so their ids show how lists of components are merged and
  // ordered.
  TB_COMPONENT(Marker, Component)
 public:
  int id = 0;
  TB_FIELDS(id)
};

/// Writes down, when it is created, what its references point at.
struct Probe : Component {
  TB_COMPONENT(Probe, Component)
 public:
  // Borrowed from the test, which points it at a local vector. It must be null again before that
  // vector goes out of scope, since the pointer is shared by all Probes and outlives the test.
  static inline std::vector<std::string>* log = nullptr;
  Ref<Probe> partner;
  Ref<Node> target;
  TB_FIELDS(partner, target)
  void OnCreate() override {
    // With no log attached a Probe does nothing, so tests that don't care about creation order can
    // use templates containing one.
    if (!log) return;
    log->push_back(node().path() + " -> " + (partner ? partner->node().path() : "none") + ", " +
                   (target ? target->path() : "none"));
  }
};

/// A component that cannot be made.
struct Fragile : Component {
  TB_COMPONENT(Fragile, Component)
 public:
  // Raised while the component is being constructed. The "fragile" case expects it to arrive as a
  // TemplateError that carries the template's file and line in front of this text.
  Fragile() { fault("out of parts"); }
};

// Covers the node's own components and not those of its children: the pistol gives 1, 20, 3
// although its muzzle holds a Marker with id 10.
std::vector<int> markerIds(const Node& n) {
  std::vector<int> out;
  for (auto* m : n.getAll<Marker>()) out.push_back(m->id);
  return out;
}

std::vector<std::string> childNames(const Node& n) {
  std::vector<std::string> out;
  for (auto& c : n.children()) out.push_back(c->name());
  return out;
}

// Turns a resource path into the file name that error messages begin with, so the expectations
// don't depend on where the test data lies.
std::string fileOf(std::string_view path) { return Resources::file(path, ".yaml").string(); }

class TemplatesTest : public ::testing::Test {
 protected:
  TemplatesTest() {
    // The root has to be set before loadLayers, whose path is relative to it.
    Resources::setRoot(TUMBLEBOX_TEST_DATA);
    registry.add<Mover>();
    registry.add<Marker>();
    registry.add<Probe>();
    registry.add<Fragile>();
    registerEngineComponents(registry);
    templates.loadLayers("Templates/layers");
    // Taken last, so faults counted during the set-up are not charged to the test.
    faultsBefore = Faults::count();
  }
  // Runs while the scene and templates still exist, because members are destroyed after this body.
  // Faults raised by their teardown are therefore not seen here.
  ~TemplatesTest() override { EXPECT_EQ(Faults::count(), faultsBefore); }

  ComponentRegistry registry;
  Scene scene;
  // Must stay below scene and registry: members are initialised in declaration order, and this one
  // is built from both.
  Templates templates{scene, registry};
  int64_t faultsBefore = 0;
};

}  // namespace

TEST_F(TemplatesTest, BaseAndPlacedTemplatesMergeTheirOverridesInOrder) {
  Node& gun = templates.instantiate("Templates/Gun/pistol");
  EXPECT_EQ(gun.name(), "pistol");
  EXPECT_EQ(gun.tag(), "Weapon");
  EXPECT_EQ(gun.layer(), 8);
  EXPECT_EQ(gun.localScale(), Vec2(2, 2));
  EXPECT_FLOAT_EQ(gun.localRotation(), 15);

  auto& mover = gun.require<Mover>();
  EXPECT_FLOAT_EQ(mover.speed, 5);  // overridden
  EXPECT_EQ(mover.label, "gun");    // from the base
  EXPECT_EQ(mover.counts, (std::vector<int>{1, 2}));
  EXPECT_EQ(mover.mode, MoveMode::Fast);
  EXPECT_EQ(mover.fallback, std::nullopt);  // the base's member taken away with null
  EXPECT_EQ(mover.tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(markerIds(gun), (std::vector<int>{1, 20, 3}));  // merged one by one, the extra appended

  // The base's grip, muzzle and barrel keep their places, as the plain gun below confirms, and the
  // nodes the pistol adds follow them.
  EXPECT_EQ(childNames(gun), (std::vector<std::string>{"grip", "muzzle", "barrel", "scope", "magazine"}));
  Node& muzzle = gun.require("muzzle");
  EXPECT_EQ(muzzle.localPosition(), Vec2(0.14f, 0.04f));
  EXPECT_EQ(markerIds(muzzle), (std::vector<int>{10}));
  EXPECT_EQ(gun.require("grip").localPosition(), Vec2(-0.07f, -0.02f));

  Node& scope = gun.require("scope");
  EXPECT_EQ(scope.localPosition(), Vec2(0.02f, 0.05f));
  EXPECT_EQ(markerIds(scope), (std::vector<int>{7}));
  EXPECT_EQ(childNames(scope), (std::vector<std::string>{"lens", "mount"}));
  EXPECT_FALSE(gun.require("scope/lens").activeSelf());
  EXPECT_EQ(markerIds(gun.require("scope/lens")), (std::vector<int>{8}));

  // The base alone is untouched by what its heirs override.
  Node& plain = templates.instantiate("Templates/Gun/gun");
  EXPECT_FLOAT_EQ(plain.require<Mover>().speed, 2);
  EXPECT_EQ(plain.require<Mover>().fallback, MoveMode::Slow);
  EXPECT_EQ(plain.require<Mover>().tint, (Color{0.5f, 0.25f, 1, 1}));
  // An assertion rather than an expectation, because the next lines index keys[1].
  ASSERT_EQ(plain.require<Mover>().keys.size(), 2u);
  EXPECT_FLOAT_EQ(plain.require<Mover>().keys[1].time, 0.5f);
  EXPECT_FLOAT_EQ(plain.require<Mover>().keys[1].value, 0);
  EXPECT_EQ(markerIds(plain), (std::vector<int>{1, 2}));
  EXPECT_EQ(childNames(plain), (std::vector<std::string>{"grip", "muzzle", "barrel"}));
}

TEST_F(TemplatesTest, AFolderListsItsResourcesOfOneKindByName) {
  EXPECT_EQ(Resources::list("Templates/Gun", ".yaml"),
            (std::vector<std::string>{"Templates/Gun/gun", "Templates/Gun/pistol", "Templates/Gun/scope",
                                      "Templates/Gun/stripped"}));
  EXPECT_TRUE(Resources::list("Templates/Gun", ".png").empty());
  // A folder that does not exist gives an empty list and not an error.
  EXPECT_TRUE(Resources::list("Templates/NoSuchFolder", ".yaml").empty());
}

TEST_F(TemplatesTest, AnHeirTakesOffTheComponentsOfATypeItsBaseHad) {
  Node& stripped = templates.instantiate("Templates/Gun/stripped");
  EXPECT_TRUE(markerIds(stripped).empty());
  ASSERT_TRUE(stripped.get<Probe>());
  // The newcomer stands where the removed ones stood: after the base's Mover, not at the end.
  ASSERT_EQ(stripped.components().size(), 2u);
  EXPECT_EQ(stripped.components()[1].get(), stripped.get<Probe>());
  EXPECT_FLOAT_EQ(stripped.require<Mover>().speed, 2);
  // Instantiating the base after its heir shows that the removal did not reach the base's own
  // Markers.
  EXPECT_EQ(markerIds(templates.instantiate("Templates/Gun/gun")), (std::vector<int>{1, 2}));
}

TEST_F(TemplatesTest, ReferencesAreSetBeforeAnyOnCreateParentsFirst) {
  std::vector<std::string> log;
  Probe::log = &log;
  Node& rig = templates.instantiate("Templates/Refs/rig");
  Probe::log = nullptr;
  // The rig's entry comes first yet already names rig/arm/hand, whose own entry is third. The
  // references were thus resolved across the whole tree before the first OnCreate ran.
  EXPECT_EQ(log,
            (std::vector<std::string>{
                "rig -> rig/arm/hand, rig/arm", "rig/arm -> rig, rig/arm/hand", "rig/arm/hand -> none, none",
                "rig/tool -> none, rig/tool/tip",  // a placed template's paths start where it is placed
            }));
  EXPECT_EQ(rig.require<Probe>().partner, rig.require("arm/hand").get<Probe>());
}

TEST_F(TemplatesTest, BodiesAndJointsOfATemplateSimulate) {
  Node& pendulum = templates.instantiate("Templates/Physics/pendulum", nullptr, {0, 5}, 0);
  auto& hinge = pendulum.require("arm").require<HingeJoint>();
  EXPECT_EQ(hinge.connectedBody, pendulum.get<Rigidbody>());
  // Thirty frames of 0.02 make 0.6 seconds of simulation, enough to show whether the hinge holds:
  // the arm must still be between 0.18 and 0.22 from the pivot body.
  for (int i = 0; i < 30; ++i) scene.frame(0.02f);
  EXPECT_TRUE(hinge.isActing());
  EXPECT_NEAR(distance(pendulum.require("arm").position(), pendulum.position()), 0.2f, 0.02f);
}

TEST_F(TemplatesTest, InstancesComeFromTheCacheWithTheirPlacement) {
  Node& holder = scene.createNode("holder");
  // The offset tells world from local placement. The instance is placed at x = 1 under a parent at
  // x = 10, and its world x must be 1; read as a local position it would come out as 11.
  holder.setLocalPosition({10, 0});
  Node& a = templates.instantiate("Templates/Gun/pistol", &holder, {1, 2}, 90);
  size_t parsed = templates.parseCount();
  EXPECT_EQ(parsed, 3u);  // the pistol, its base and its scope
  Templates::Placement at;
  at.name = "pistol (2)";
  Node& b = templates.instantiate("Templates/Gun/pistol", at);
  // An unchanged count proves that the second instance needed no parsing, neither for the pistol
  // nor for its base and scope.
  EXPECT_EQ(templates.parseCount(), parsed);

  EXPECT_EQ(a.parent(), &holder);
  EXPECT_NEAR(a.position().x, 1, 1e-5);
  EXPECT_NEAR(a.position().y, 2, 1e-5);
  EXPECT_NEAR(a.rotation(), 90, 1e-4);
  EXPECT_EQ(b.name(), "pistol (2)");
  EXPECT_EQ(b.parent(), nullptr);
  EXPECT_FLOAT_EQ(b.localRotation(), 15);  // the template's own pose when none is given
  EXPECT_NE(a.get<Mover>(), b.get<Mover>());
}

TEST_F(TemplatesTest, BrokenTemplatesSayFileLineAndWhat) {
  struct Case {
    const char* path;
    int line;
    const char* what;
  };
  // For a missing base or nested template the expected file is the one that refers to it, since
  // that is where the mistake can be corrected.
  const Case cases[] = {
      {"Templates/Broken/unknown_component", 3, "unknown component 'Movr'"},
      {"Templates/Broken/unknown_value", 4, "Mover: no value 'sped' (known: speed, label,"},
      {"Templates/Broken/wrong_kind", 5, "Mover.label: expected text"},
      {"Templates/Broken/bad_layer", 2, "no layer named 'Nowhere'"},
      {"Templates/Broken/missing_base", 2, "no template 'Templates/Broken/nothing'"},
      {"Templates/Broken/missing_nested", 3, "no template 'Templates/Broken/nothing'"},
      {"Templates/Broken/bad_syntax", 4, ""},
      {"Templates/Broken/bad_reference", 3, "Probe.partner: no node 'arm/hnd' in this template"},
      {"Templates/Broken/reference_without_component", 3, "Probe.partner: node 'arm' has no Probe"},
      {"Templates/Broken/unknown_struct_value", 6,
       "Mover.keys[1].valu: no value 'valu' (known: time, value)"},
      {"Templates/Broken/unknown_node_key", 2, "unknown key 'compnents'"},
      {"Templates/Broken/colour_out_of_range", 2, "Mover.tint[1]: 2 is outside 0..1"},
      {"Templates/Broken/not_finite", 3, "Mover.speed: expected a number"},
      {"Templates/Broken/bad_child_name", 2, "'a/b' cannot name a node"},
      {"Templates/Broken/missing_resource", 4, "SpriteRenderer.sprite: no sprite 'Sprites/none'"},
      {"Templates/Broken/fragile", 3, "Fragile: out of parts"},
      {"Templates/Broken/bad_enum", 2, "Mover.mode: 'Sideways' is not a member of MoveMode"},
      {"Templates/Broken/bad_optional_enum", 2, "Mover.fallback: 'Never' is not a member of MoveMode"},
      {"Templates/Broken/remove_missing", 3, "no Probe to remove"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string expected = fmt::format("{}:{}: {}", fileOf(c.path), c.line, c.what);
    try {
      templates.instantiate(c.path);
      ADD_FAILURE() << "loaded";
    } catch (const TemplateError& e) {
      // Compares just the beginning of the message. This lets a case give a shortened text, and
      // lets bad_syntax leave it empty and check file and line alone.
      EXPECT_EQ(std::string_view(e.what()).substr(0, expected.size()), expected) << e.what();
    }
    EXPECT_FALSE(templates.isLoaded(c.path));
  }
  // Some cases fail late, such as "fragile" in the middle of making a component. None may leave a
  // half-built node among the roots.
  scene.frame(0.01f);
  EXPECT_TRUE(scene.roots().empty());
}

TEST_F(TemplatesTest, CyclesAreFoundWhereTheyClose) {
  try {
    templates.load("Templates/Broken/cycle_a");
    ADD_FAILURE() << "loaded";
  } catch (const TemplateError& e) {
    std::string msg = e.what();
    // Looking for the text backwards from position 0 is a "starts with" test. The error belongs to
    // cycle_b, whose reference back to cycle_a closes the loop, and the check below wants the step
    // through cycle_a mentioned too.
    EXPECT_EQ(
        msg.rfind(
            fileOf("Templates/Broken/cycle_b") +
                ":1: template 'Templates/Broken/cycle_a' contains "
                "itself: Templates/Broken/cycle_a -> Templates/Broken/cycle_b -> Templates/Broken/cycle_a",
            0),
        0u)
        << msg;
    EXPECT_NE(msg.find(fileOf("Templates/Broken/cycle_a") + ":3"), std::string::npos) << msg;
  }
  EXPECT_THROW(templates.load("Templates/Broken/cycle_b"), TemplateError);  // and again: nothing was cached
}

TEST_F(TemplatesTest, SceneReplacesAllButKeptRoots) {
  Node& hub = scene.createNode("hub");
  hub.setKeepOnLoad(true);
  // A Ref turns false once its node is destroyed, which makes it usable for checking both the
  // refused load and the successful one.
  Ref<Node> old(scene.createNode("old"));
  std::vector<std::string> log;
  // Attached before the refused load as well, so a Probe created by it would show up as an extra
  // entry in the final comparison.
  Probe::log = &log;

  EXPECT_THROW(templates.loadScene("Templates/Scenes/broken"), TemplateError);
  EXPECT_TRUE(old);  // refused before anything was unloaded

  templates.loadScene("Templates/Scenes/level");
  Probe::log = nullptr;
  EXPECT_FALSE(old);
  std::vector<std::string> roots;
  for (auto& r : scene.roots()) roots.push_back(r->name());
  EXPECT_EQ(roots, (std::vector<std::string>{"hub", "Canvas", "Director", "Gun"}));
  EXPECT_EQ(scene.find("Gun")->position(), Vec2(3, 1));
  EXPECT_EQ(log, (std::vector<std::string>{"Canvas/HUD -> none, none", "Director -> Canvas/HUD, none"}));
}

TEST_F(TemplatesTest, LayerSettingsNameLayersAndTheirCollisions) {
  EXPECT_EQ(scene.layers().find("Human"), 9);
  EXPECT_EQ(scene.layers().name(0), "Default");
  // Loaded separately from the fixture's copy, so the parsed settings are checked on their own
  // before the physics that received them.
  LayerSettings s = LayerSettings::load("Templates/layers");
  EXPECT_FALSE(s.collide(9, 9));
  EXPECT_FALSE(s.collide(8, 10));
  // The pair is asked for in both orders because collision settings must be symmetric.
  EXPECT_FALSE(s.collide(10, 8));
  EXPECT_TRUE(s.collide(8, 9));
  EXPECT_TRUE(s.collide(0, 0));
  EXPECT_FALSE(scene.physics().layersCollide(9, 9));
  EXPECT_FALSE(scene.physics().layersCollide(8, 10));
  EXPECT_TRUE(scene.physics().layersCollide(8, 9));

  const std::pair<const char*, std::string> broken[] = {
      {"Templates/Broken/layers_out_of_range", ":3: '40' is not a layer number from 0 to 31"},
      {"Templates/Broken/layers_unknown_pair", ":4: no layer named \"Nowhere\""},
  };
  for (auto& [path, what] : broken) {
    try {
      LayerSettings::load(path);
      ADD_FAILURE() << path;
    } catch (const TemplateError& e) {
      // Compares the whole message, unlike the template cases above, which match a prefix.
      EXPECT_EQ(std::string(e.what()), fileOf(path) + what);
    }
  }
}

TEST(ComponentRegistry, FindsByNameAndRefusesATakenName) {
  ComponentRegistry registry;
  registry.add<Mover>();
  registry.add<Marker>();
  ASSERT_NE(registry.find("Marker"), nullptr);
  EXPECT_EQ(registry.find("Marker")->fields.names(), (std::vector<std::string_view>{"id"}));
  EXPECT_EQ(registry.find("Nothing"), nullptr);
  // Types are kept in the order they were added; sorted by name, Marker would come first.
  EXPECT_EQ(registry.types().front()->name, "Mover");
  EXPECT_THROW(registry.add<Marker>(), Fault);

  ComponentRegistry engineOnly;
  registerEngineComponents(engineOnly);
  EXPECT_NE(engineOnly.find("ParticleSystem"), nullptr);
}
