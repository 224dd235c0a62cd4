// The five maps and the weather, loaded through the real engine from the game's own assets: each map is
// closed by thick solid ground, keeps whatever is thrown in it, and covers every view the camera may take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "app/game_start.h"
#include "engine/core/fault.h"
#include "engine/core/resources.h"
#include "engine/effects/particle_system.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/data_records.h"
#include "framework/hub/game_mgr.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

// Each path is handed to the templates as it stands. Adding a map here puts it through the wall,
// crate and camera tests; the home and weather tests name map2 themselves.
constexpr const char* kMaps[] = {"Maps/map1", "Maps/map2", "Maps/map3", "Maps/map4", "Maps/map5"};
constexpr float kMaxZoom = 5;  // the largest orthographic size the player can pinch to
// An orthographic size is half the view's height, so at size 5 this ratio gives a view 10 units
// high and 5 * 20/9 * 2 = 22.2 units wide.
constexpr float kWidestScreen = 20.0f / 9.0f;
// The fastest crate below leaves at 100 units a second, which is 2 units in a frame of 1/50 s. A
// thinner wall could be stepped over between two positions.
constexpr float kShellThickness = 2;  // a body moves up to 2 units a physics step
constexpr float kFrame = 1.0f / 50.0f;
const Color kUncovered = Color::hex(0xff00ff);  // the camera's clear colour: no map may let it show

/// The sandbox's scene as the maps expect it: the game started as it starts, its screens put away so that
/// only the world shows through its main camera with the weather holder, and the map at the origin.
class MapsTest : public ::testing::Test, public Game {
 protected:
  // The fixture is itself the Game: open() passes it to the app, which calls back here with the
  // new scene. The main scene has to be loaded first, because the roots and the main camera used
  // below come from it.
  void start(Scene& scene) override {
    game = std::make_unique<tumblebox::GameStart>(scene);
    game->loadMainScene();
    templates = game->templates.get();
    PyxenFramework::GameMgr::Instance().GameStopAllCoroutine();  // the home view never opens
    for (const auto& root : scene.roots())
      if (root->name().starts_with("Canvas")) root->setActive(false);
    camera = PyxenFramework::GameMgr::Instance().mainCamera;
    camera->backgroundColor = kUncovered;
  }

  // The resource root is shared by the whole process, so it is saved here and put back in
  // TearDown. It must point at the real assets before a test reads a table or opens the game.
  void SetUp() override {
    savedRoot = Resources::root();
    Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
    Sprites::clear();
    faultsBefore = Faults::count();
  }
  // The game goes before the app because it was built on the app's scene. Faults are compared
  // after both are gone, so one raised while closing down also fails the test.
  void TearDown() override {
    game.reset();
    app.reset();
    EXPECT_EQ(Faults::count(), faultsBefore) << "unexpected faults";
    Resources::setRoot(savedRoot);
  }

  // May be called again within a test to change the screen size. Nodes, templates and the camera
  // from the previous call must not be used afterwards; start() fills those fields anew.
  void open(int width = 1100, int height = 600) {
    game.reset();
    app.reset();
    AppOptions options;
    options.width = width;
    options.height = height;
    options.dataDir = data.path();
    app = std::make_unique<App>(options, App::Mode::Headless);
    app->start(*this);
  }
  Scene& scene() { return app->scene(); }
  // Puts the map at the origin and runs one frame, so that a caller's physics queries come after
  // the scene has had a frame with the map in it.
  Node& enter(const char* map) {
    Node& m = templates->instantiate(map, nullptr, {0, 0}, 0);
    step();
    return m;
  }
  // Advances the game without drawing; 50 frames make one second. uncoveredPixels() asks for a
  // drawn frame itself.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->frame(kFrame, false);
  }

  /// The box around every collider of the map, as the sandbox computes the camera's limits.
  static Rect bounds(Node& map) {
    // Growing from an empty box at zero keeps the origin inside the result: a single collider from
    // x 2 to 6 gives a box from 0 to 6.
    Rect box{0, 0, 0, 0};
    for (Collider* c : map.getAllInChildren<Collider>()) {
      Rect b = c->bounds();
      float x0 = std::min(box.x, b.x), y0 = std::min(box.y, b.y);
      float x1 = std::max(box.x + box.width, b.x + b.width),
            y1 = std::max(box.y + box.height, b.y + b.height);
      box = {x0, y0, x1 - x0, y1 - y0};
    }
    return box;
  }
  // Turns the layer's index into a mask with one bit set: index 3 would give 8.
  uint32_t groundMask() { return 1u << scene().layers().require("Ground"); }
  bool solid(Vec2 p) { return bool(scene().physics().overlapPoint(p, groundMask())); }

  // Members are destroyed in reverse order, so the game goes before the app and the data folder
  // outlives both.
  testing_support::TempFolder data;
  std::unique_ptr<App> app;
  std::unique_ptr<tumblebox::GameStart> game;
  // Owned by the game, so it is valid only until the next game.reset().
  Templates* templates = nullptr;
  Ref<Camera> camera;
  std::filesystem::path savedRoot;
  int64_t faultsBefore = 0;
};

TEST_F(MapsTest, EveryMapIsClosedByThickGroundAndWiderThanTheWidestView) {
  open();
  for (const char* path : kMaps) {
    SCOPED_TRACE(path);
    Node& map = enter(path);
    auto colliders = map.getAllInChildren<Collider>();
    ASSERT_FALSE(colliders.empty());
    // bounds() looks at every collider while solid() asks only the Ground layer. These checks make
    // the two agree, so a side of the box can be expected to be ground.
    for (Collider* c : colliders) {
      EXPECT_EQ(c->node().layer(), scene().layers().require("Ground")) << c->node().path();
      EXPECT_EQ(c->node().tag(), "Ground") << c->node().path();
      EXPECT_EQ(c->attachedRigidbody(), nullptr) << c->node().path();
      EXPECT_FALSE(c->isTrigger) << c->node().path();
    }
    const Rect box = bounds(map);
    // With the constants above, at least 22.2 by 10 units; a smaller map could not hold the widest
    // view.
    EXPECT_GE(box.width, 2 * kMaxZoom * kWidestScreen);
    EXPECT_GE(box.height, 2 * kMaxZoom);

    // Walk the four sides: solid all along, through the whole thickness.
    const float x0 = box.x, y0 = box.y, x1 = box.x + box.width, y1 = box.y + box.height;
    // The probes lie 0.05, 1 and 1.95 units in from the outer edge. A wall only 1.5 thick would
    // pass the first two and fail the third.
    for (float depth : {0.05f, kShellThickness / 2, kShellThickness - 0.05f}) {
      // Starting 0.05 inside keeps the first probe off the box's very edge, where touching and
      // overlapping are hard to tell apart.
      for (float x = x0 + 0.05f; x < x1; x += 0.25f) {
        EXPECT_TRUE(solid({x, y0 + depth})) << "floor open at x " << x << " depth " << depth;
        EXPECT_TRUE(solid({x, y1 - depth})) << "ceiling open at x " << x << " depth " << depth;
      }
      for (float y = y0 + 0.05f; y < y1; y += 0.25f) {
        EXPECT_TRUE(solid({x0 + depth, y})) << "left wall open at y " << y << " depth " << depth;
        EXPECT_TRUE(solid({x1 - depth, y})) << "right wall open at y " << y << " depth " << depth;
      }
    }

    // The camera starts in the open, over ground it can see.
    Node* start = map.find("cameraStart");
    // An assertion rather than an expectation, since the next line dereferences the node.
    ASSERT_NE(start, nullptr);
    const Vec2 at = start->position();
    EXPECT_FALSE(solid(at));
    RaycastHit below = scene().physics().raycast(at, {0, -1}, 3, groundMask());
    EXPECT_TRUE(below) << "no ground within 3 units under the camera's start";
    // The old map must be gone before the next one enters, or its ground would answer the next
    // map's probes. The frame lets the destruction take effect.
    map.destroy();
    step();
  }
}

TEST_F(MapsTest, TheHomeMapHasFlatEmptyGroundAtZeroWithRoomAbove) {
  open();
  Node& map = enter("Maps/map2");
  // Quarter-unit steps from -20 to 20 test 161 columns, each with a ray down, a point just below
  // the surface and a ray up.
  for (float x = -20; x <= 20; x += 0.25f) {
    SCOPED_TRACE(x);
    // No layer mask here: anything standing on the ground would stop the ray above height 0 and
    // fail the next check.
    RaycastHit down = scene().physics().raycast({x, 15}, {0, -1}, 20);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down.point.y, 0, 1e-3f);
    EXPECT_TRUE(solid({x, -0.02f}));
    // The ray starts 0.02 above the surface so that it does not hit the ground it is meant to
    // leave.
    EXPECT_FALSE(bool(scene().physics().raycast({x, 0.02f}, {0, 1}, 15)));
  }
  const Vec2 start = map.require("cameraStart").position();
  EXPECT_NEAR(start.x, 0, 1);
  EXPECT_GT(start.y, 0);
  EXPECT_LT(start.y, 2);
}

TEST_F(MapsTest, BoxesThrownHardComeToRestInside) {
  open();
  // Straight throws at 95 and slanted ones at about 99 and exactly 100 units a second, since 60
  // and 80 are the sides of a triangle whose longest side is 100.
  const Vec2 throws[] = {{95, 0}, {-95, 0}, {0, 95}, {0, -95}, {70, 70}, {-70, -70}, {60, -80}};
  for (const char* path : kMaps) {
    SCOPED_TRACE(path);
    Node& map = enter(path);
    const Rect box = bounds(map);
    const Vec2 from = map.require("cameraStart").position() + Vec2{0, 1};
    std::vector<Ref<Rigidbody>> crates;
    for (Vec2 v : throws) {
      Node& crate = scene().createNode("crate");
      crate.setPosition(from);
      crate.add<BoxCollider>().size = {0.4f, 0.4f};
      auto& body = crate.add<Rigidbody>();
      body.mass = 5;
      body.setVelocity(v);
      crates.emplace_back(body);
      // One frame between throws lets the last crate clear the starting point: at 95 units a
      // second it covers 1.9 units if nothing stops it, against a width of 0.4.
      step();
    }
    // 400 frames, or 8 seconds, for the crates to lose their speed.
    step(8 * 50);
    for (auto& body : crates) {
      // The reference turns false if the body was destroyed meanwhile, and the lines below need
      // it.
      ASSERT_TRUE(body);
      const Vec2 p = body->position();
      // The margin is the shell itself: in a box from x 0 to 30 a crate must rest between 2 and
      // 28.
      EXPECT_GT(p.x, box.x + kShellThickness);
      EXPECT_LT(p.x, box.x + box.width - kShellThickness);
      EXPECT_GT(p.y, box.y + kShellThickness);
      EXPECT_LT(p.y, box.y + box.height - kShellThickness);
      EXPECT_FALSE(solid(p)) << "a crate ended inside the ground at " << p.x << ", " << p.y;
      EXPECT_LT(body->velocity().length(), 0.2f);
      body->node().destroy();
    }
    map.destroy();
    step();
  }
}

/// Draws the map with the camera at the given centre and size and tells whether any pixel shows the
/// clear colour. Saves the picture when TUMBLEBOX_MAP_SHOTS names a folder.
bool uncoveredPixels(App& app, Camera& camera, Vec2 at, float size, const std::string& shotName) {
  // The camera is placed before the frame is drawn because the pixels read back are those of that
  // frame.
  camera.node().setPosition(at);
  camera.orthographicSize = size;
  app.frame(kFrame, true);
  Image picture = app.renderer().readPixels();
  // Saved before the pixels are searched, so a picture that fails the test can be looked at too.
  if (const char* dir = std::getenv("TUMBLEBOX_MAP_SHOTS"))
    picture.savePng(std::filesystem::path(dir) / (shotName + ".png"));
  // Compared as whole bytes after the same conversion, with alpha left out. One exact match is
  // enough, so no map art may use this colour.
  const Color32 clear = toColor32(kUncovered);
  for (Color32 px : picture.pixels())
    if (px.r == clear.r && px.g == clear.g && px.b == clear.b) return true;
  return false;
}

TEST_F(MapsTest, EveryViewTheCameraMayTakeIsDrawn) {
  // Ratios of about 1.83, 2.22 and 1.33. The second equals kWidestScreen, the third is the
  // narrowest.
  const std::pair<int, int> screens[] = {{1100, 600}, {2400, 1080}, {1024, 768}};
  for (auto [w, h] : screens) {
    // Each screen size needs a fresh app. With six views for each of the five maps, the whole test
    // draws 90 pictures.
    open(w, h);
    const float ratio = float(w) / float(h);
    for (const char* path : kMaps) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", path, w, h));
      Node& map = enter(path);
      const Rect box = bounds(map);
      const std::string name = fmt::format("{}_{}x{}", map.name(), w, h);
      const Vec2 start = map.require("cameraStart").position();
      EXPECT_FALSE(uncoveredPixels(*app, *camera, start, 1.3f, name + "_start"));
      // The corners the panning clamps to at the widest zoom, and the middle.
      const float hx = kMaxZoom * ratio, hy = kMaxZoom;
      // Each centre lies half a view in from two sides, so the view's edges fall exactly on the
      // box. At 1100x600 hx is 5 * 1.833 = 9.17, and the view's left edge is box.x + 9.17 - 9.17.
      const Vec2 corners[] = {{box.x + hx, box.y + hy},
                              {box.x + box.width - hx, box.y + box.height - hy},
                              {box.x + hx, box.y + box.height - hy},
                              {box.x + box.width - hx, box.y + hy}};
      EXPECT_FALSE(uncoveredPixels(*app, *camera, box.center(), kMaxZoom, name + "_whole"));
      int i = 0;
      for (Vec2 c : corners)
        EXPECT_FALSE(uncoveredPixels(*app, *camera, c, kMaxZoom, fmt::format("{}_corner{}", name, i++)));
      map.destroy();
      step();
    }
  }
}

TEST_F(MapsTest, RainAndSnowFillTheViewWhereverTheCameraGoesAndEndOnTheGround) {
  using PyxenFramework::DataWheather;
  using PyxenFramework::WheatherType;
  auto rows = PyxenFramework::CSVSerializer::Deserialize<DataWheather>(
      Resources::readText("Tables/dataWeather", ".csv").value_or(""), "dataWeather");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, WheatherType::None);
  open();
  enter("Maps/map2");
  // The holder sits under the camera's node, which is why weather placed in it follows a pan.
  Node& holder = camera->node().require("containWheather");
  for (const DataWheather& row : rows) {
    if (row.id == WheatherType::None) continue;
    SCOPED_TRACE(row.prefabPath);
    EXPECT_TRUE(Sprites::load(row.iconUIPath)) << row.iconUIPath;
    camera->node().setPosition({0, 4});
    camera->orthographicSize = kMaxZoom;
    Node& weather = templates->instantiate(row.prefabPath, &holder);
    weather.setLocalPosition({0, 0});
    auto& particles = weather.require<ParticleSystem>();
    particles.play();
    // 600 frames, or 12 seconds, so that the count below is taken from weather that has been
    // falling for a while.
    step(12 * 50);
    // Then the camera pans away: the weather comes along at once.
    camera->node().setPosition({12, 9});
    // Five frames are only 0.1 s, too short to fill a new view from scratch: the particles already
    // falling have to move with the camera.
    step(5);
    const Vec2 centre = camera->node().position();
    const float halfWidth = kMaxZoom * kWidestScreen, halfHeight = kMaxZoom;
    // With the camera at {12, 9} the window counted runs from x 0.89 to 23.11 and from y 4 to 14.
    int inView = 0, underGround = 0;
    for (const Particle& p : particles.particles()) {
      // Particle positions are relative to the weather's node, so they are taken to world space
      // before being compared with the view or the ground.
      const Vec2 world = weather.worldMatrix().apply(p.position);
      if (std::abs(world.x - centre.x) < halfWidth && std::abs(world.y - centre.y) < halfHeight) ++inView;
      // The home map's ground lies at height 0, as its own test checks; 0.1 is the tolerance.
      if (world.y < -0.1f) ++underGround;
      EXPECT_LT(p.velocity.y, 0) << "weather falls";
    }
    EXPECT_GT(inView, 100);
    EXPECT_EQ(underGround, 0);
    camera->node().setPosition({4, 2.5});
    step(10);
    // A centre at size - 0.5 puts the bottom of the view at -0.5 for both sizes, so the ground
    // shows. The result is ignored: these frames are drawn for the saved pictures and for the
    // fault count in TearDown.
    for (float size : {kMaxZoom, 1.3f})
      uncoveredPixels(*app, *camera, {4, size - 0.5f}, size, fmt::format("{}_{}", weather.name(), size));
    weather.destroy();
    step();
  }
}

}  // namespace
