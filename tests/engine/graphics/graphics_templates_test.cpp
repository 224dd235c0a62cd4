// The graphics components as templates write them.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

// Resource root, sprite cache and layer list are shared by the whole process, so the fixture
// points them at a temporary folder and undoes that afterwards. The old root is read in the
// initialiser list, before the body replaces it.
struct GraphicsTemplates : ::testing::Test {
  GraphicsTemplates() : previousRoot(Resources::root()) {
    Resources::setRoot(folder.path());
    Sprites::clear();
    SortingLayers::define({"Background", "Default", "Effect"});
    registerEngineComponents(registry);
    std::filesystem::create_directories(folder / "Things");
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and can't be used
    // in a constructor.
    EXPECT_TRUE(Image(8, 8, {255, 255, 255, 255}).savePng(folder / "Things/lamp.png"));
  }
  // The cache is emptied so that no later test is handed a sprite loaded from this folder.
  ~GraphicsTemplates() override {
    Sprites::clear();
    SortingLayers::define({"Default"});
    Resources::setRoot(previousRoot);
  }
  void write(const std::string& path, const std::string& yaml) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before a template is read from it.
    std::ofstream(folder / (path + ".yaml")) << yaml;
  }

  testing_support::TempFolder folder;
  std::filesystem::path previousRoot;
  ComponentRegistry registry;
  Scene scene;
  Templates templates{scene, registry};
};

}  // namespace

TEST_F(GraphicsTemplates, SpritesLayersAndCamerasReadFromTemplates) {
  write("Things/lamp", R"(components:
  SpriteRenderer: {sprite: Things/lamp, sortingLayer: Effect, sortingOrder: 4, drawMode: Sliced, size: [2, 1],
                   flipX: true, color: [1, 0, 0, 1]}
  Camera: {orthographicSize: 3, viewport: [0, 0, 0.5, 1], cullingMask: 6}
)");
  Node& lamp = templates.instantiate("Things/lamp");
  auto& s = lamp.require<SpriteRenderer>();
  // This compares pointers: loading the same name again must give the very sprite that the
  // template received.
  EXPECT_EQ(s.sprite, Sprites::load("Things/lamp"));
  EXPECT_EQ(s.sortingLayer.name(), "Effect");
  EXPECT_EQ(s.sortingOrder, 4);
  EXPECT_EQ(s.drawMode, SpriteDrawMode::Sliced);
  EXPECT_EQ(s.size, (Vec2{2, 1}));
  EXPECT_TRUE(s.flipX);
  EXPECT_EQ(s.color, (Color{1, 0, 0, 1}));
  auto& cam = lamp.require<Camera>();
  EXPECT_EQ(cam.orthographicSize, 3);
  EXPECT_EQ(cam.viewport, (Rect{0, 0, 0.5f, 1}));
  // 6 is binary 110, so this camera draws layers 1 and 2.
  EXPECT_EQ(cam.cullingMask, 6u);
}

TEST_F(GraphicsTemplates, UnknownSpritesAndLayersAreErrorsWithTheirLine) {
  write("Things/no_sprite", "components:\n  SpriteRenderer: {sprite: Things/none}\n");
  write("Things/no_layer", "components:\n  SpriteRenderer:\n    sortingLayer: Nowhere\n");
  struct Case {
    const char* path;
    const char* what;
  };
  for (const Case& c :
       {Case{"Things/no_sprite", "no sprite 'Things/none'"},
        Case{"Things/no_layer", "no_layer.yaml:3: SpriteRenderer.sortingLayer: no sorting layer"}}) {
    try {
      templates.instantiate(c.path);
      // Reached only when no Fault was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.path << " loaded";
    } catch (const Fault& e) {
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
    }
  }
}
