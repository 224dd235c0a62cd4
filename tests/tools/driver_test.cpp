/*
 * Runs short scripts through the driver against a small game in a headless app, then checks the
 * exit code, the text on stderr and what the game itself saw. The fixture builds the app, hands
 * the driver to it, starts the game and steps one frame, so a script always meets a scene that is
 * already running. Script commands become input, the game's components react during their update,
 * and the tests read the results from the click count and the touch log. Both keep growing over
 * several scripts in one test, because the app is shared until the test ends.
 */
#include "driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/physics/colliders.h"
#include "engine/platform/app.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/widgets/button.h"

using namespace engine;
using namespace tumblebox::drive;

namespace {

/// Writes down every touch the game sees, one "finger:phase@x,y" a frame.
struct TouchLog : Component {
  TB_COMPONENT(TouchLog, Component)
 public:
  // Grows for as long as the scene runs. A frame without touches adds nothing, so a test can
  // compare the whole list and so rule out stray input.
  std::vector<std::string> lines;
  void OnUpdate() override {
    for (const Touch& t : scene().require<Input>().touches())
      lines.push_back(fmt::format("{}:{}@{:.0f},{:.0f}", t.fingerId, static_cast<int>(t.phase), t.position.x,
                                  t.position.y));
  }
};

// Gives scripts two ways to go wrong on demand: "key f" raises a fault and "key q" quits the game.
struct Faulty : Component {
  TB_COMPONENT(Faulty, Component)
 public:
  void OnUpdate() override {
    if (scene().require<Input>().keyDown("f")) fault("broken on purpose");
    if (scene().require<Input>().keyDown("q")) scene().require<Application>().quit();
  }
};

/// A camera two units high a side at the origin, a button "play" in a panel "menu", a hidden button
/// "secret" and, when asked, a cover over everything.
struct TestGame : Game {
  int clicks = 0;
  // Set in start() and owned by the watcher node, so it is valid only once the app has started the
  // game and while that scene lives.
  TouchLog* touches = nullptr;
  void start(Scene& scene) override {
    Node& cam = scene.createNode("camera");
    cam.setTag("MainCamera");
    cam.add<Camera>().orthographicSize = 2;
    Node& watcher = scene.createNode("watcher");
    touches = &watcher.add<TouchLog>();
    watcher.add<Faulty>();

    Node& canvas = scene.createNode("Canvas");
    canvas.add<Canvas>();
    Node& menu = scene.createNode("menu", &canvas);
    menu.add<RectTransform>().setSize({400, 300});
    Node& play = widget(scene, "play", menu, {0, 0});
    play.add<Button>().onClick.subscribe(nullptr, [this] { ++clicks; });
    // Made and then switched off, so that the driver finds it by name but must report it as not
    // showing, which is a different failure from an unknown widget.
    widget(scene, "secret", canvas, {300, 0}).setActive(false);
  }
  // The position is an offset from the parent's centre: "play" at {0, 0} in a centred menu lands
  // at 550,300 on the 1100 by 600 picture.
  static Node& widget(Scene& scene, const char* name, Node& parent, Vec2 at) {
    Node& n = scene.createNode(name, &parent);
    auto& rt = n.add<RectTransform>();
    rt.setSize({200, 80});
    rt.setAnchoredPosition(at);
    n.add<UiImage>();
    return n;
  }
};

struct DriverTest : testing::Test {
  DriverTest() {
    Faults::reset();  // each script answers for its own faults
    AppOptions options;
    options.width = 1100;
    options.height = 600;
    app = std::make_unique<App>(options, App::Mode::Headless);
    driver = std::make_unique<Driver>(*app);
    app->start(game);
    driver->step();
  }

  /// Runs the script; returns its exit code and keeps what it wrote in `errors`.
  int play(const std::string& script) {
    std::istringstream in(script);
    testing::internal::CaptureStderr();
    int code = driver->run(readScript(in), "test.play");
    errors = testing::internal::GetCapturedStderr();
    return code;
  }

  // Declared before the app and the driver, so it is destroyed after them: the button's handler
  // and the app both refer to it. The driver in turn goes before the app it refers to.
  TestGame game;
  std::unique_ptr<App> app;
  std::unique_ptr<Driver> driver;
  std::string errors;
};

}  // namespace

TEST_F(DriverTest, ClickPressesAWidgetThroughTheInput) {
  EXPECT_EQ(play("# a comment\n\nexpect play\nclick menu/play\nclick play\nexpect !secret\n"), 0) << errors;
  EXPECT_EQ(game.clicks, 2);
  ASSERT_FALSE(game.touches->lines.empty());
  EXPECT_EQ(game.touches->lines.front(), "0:0@550,300");  // the mouse, Began at the button's centre
}

TEST_F(DriverTest, PressHoldsAFingerOnAWidgetUntilUp) {
  EXPECT_EQ(play("press play 2\nwait 0.5\nup 2\n"), 0) << errors;
  EXPECT_EQ(game.clicks, 1);
  ASSERT_FALSE(game.touches->lines.empty());
  EXPECT_EQ(game.touches->lines.front(), "2:0@550,300");  // finger 2, Began at the button's centre
  EXPECT_NE(play("press secret\n"), 0);
}

TEST_F(DriverTest, FailuresNameTheLineAndTheReason) {
  struct Case {
    const char* script;
    const char* message;
  };
  // All cases run in order on one app, so state carries over from each to the next, and the one
  // that quits the game comes last. Messages are matched as substrings; those ending in a newline
  // also pin where the reason ends.
  const Case cases[] = {
      {"wait 0.1\nexpect nothing\n", "test.play:2: expect nothing: no widget 'nothing'\n"},
      {"click secret\n", "test.play:1: click secret: 'secret' is not showing"},
      {"expect !play\n", "test.play:1: expect !play: 'play' is showing"},
      {"wait 1\nclikc play\n", "test.play:2: clikc play: unknown command 'clikc'\n"},
      {"tap 1\n", "test.play:1: tap 1: usage: tap X Y\n"},
      {"wait soon\n", "test.play:1: wait soon: SECONDS must be a number, not 'soon'\n"},
      {"up\n", "test.play:1: up: finger 0 is not down\n"},
      {"shot picture.jpg\n", "test.play:1: shot picture.jpg: FILE must end in .png\n"},
      {"key f\n",
       "test.play:1: key f: a fault was counted: fault in OnUpdate of watcher:Faulty: broken on purpose\n"},
      {"key q\nwait 1\n", "test.play:1: key q: the game quit before the script's end\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(play(c.script), 1);
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
  }
}

TEST_F(DriverTest, ScriptIsCheckedWholeBeforeItRuns) {
  // The bad second line has to stop the first one from clicking.
  EXPECT_EQ(play("click play\nnonsense\n"), 1);
  EXPECT_EQ(game.clicks, 0);
}

TEST_F(DriverTest, CoveredWidgetCannotBeClicked) {
  // Added to the canvas after the menu, so it lies on top and takes the touch although it has no
  // handler.
  Node& cover = TestGame::widget(app->scene(), "cover", *app->scene().find("Canvas"), {0, 0});
  cover.require<RectTransform>().setSize({1100, 600});
  EXPECT_EQ(play("click play\n"), 1);
  EXPECT_NE(errors.find("'play' is covered by 'Canvas/cover'"), std::string::npos) << errors;
  EXPECT_EQ(game.clicks, 0);
}

TEST_F(DriverTest, WorldPointsGoThroughTheMainCameraAndFingersMoveOverFrames) {
  // Two units from the centre to the top: 150 pixels a unit on a 600-pixel-high picture.
  EXPECT_EQ(play("down 1 1 2\nmove 2 -1 0.02 2\nup 2\ntap 0 0\n"), 0) << errors;
  // World (1, 1) is 550 + 150, 300 + 150 = 700,450, and (2, -1) is 850,150. The move takes two
  // frames, so its first stop is halfway, at 775,300.
  const std::vector<std::string> expected = {
      "2:0@700,450",                 // down: Began
      "2:1@775,300", "2:1@850,150",  // two frames of movement
      "2:3@850,150",                 // up: Ended
      "0:0@550,300", "0:3@550,300",  // the tap, with the mouse
  };
  EXPECT_EQ(game.touches->lines, expected);
  // With the camera centred on (1, 1), that world point now falls in the middle of the picture.
  EXPECT_EQ(play("camera 1 1 1\ntap 1 1\n"), 0) << errors;
  EXPECT_EQ(game.touches->lines.back(), "0:3@550,300");
}

TEST_F(DriverTest, KeysTextAndWaitsTakeSimulatedFrames) {
  const int64_t before = app->scene().time().frameCount;
  EXPECT_EQ(play("wait 1\nkey space\ntype hello world\n"), 0) << errors;
  // One second is 90 frames, the key takes two and the whole typed text one.
  EXPECT_EQ(app->scene().time().frameCount - before, 90 + 2 + 1);
  // The 93 frames of the script and the one stepped by the fixture make 94.
  EXPECT_NEAR(app->scene().time().realTime, 94 * App::kSimulatedFrame, 1e-4);
}

TEST_F(DriverTest, ScreenshotsShowColliderOutlinesWhenAsked) {
  // The crate has a collider but nothing that draws it, so only the outline can make it visible.
  app->scene().createNode("crate").add<BoxCollider>().size = {1, 1};
  // Names of this process's own, so that runs side by side do not share the files.
  const auto dir = std::filesystem::path(testing::TempDir());
  const std::string pid = std::to_string(getpid());
  const auto plain = dir / ("driver-plain-" + pid + ".png"),
             outlined = dir / ("driver-outlined-" + pid + ".png");
  ASSERT_EQ(play(fmt::format("shot {}\ncolliders on\nshot {}\n", plain.string(), outlined.string())), 0)
      << errors;
  auto before = Image::load(plain), after = Image::load(outlined);
  ASSERT_TRUE(before && after);
  EXPECT_EQ(before->width(), 1100);
  // The crate's left side: half a unit left of the centre, 150 pixels a unit.
  const Color32 edge = after->pixel(475, 300);
  EXPECT_NE(before->pixel(475, 300), edge);
  // One unit left of the centre, 550 - 150 = 400, is outside the crate, so the outlines must leave
  // this pixel alone.
  EXPECT_EQ(after->pixel(400, 300), before->pixel(400, 300));
  std::filesystem::remove(plain);
  std::filesystem::remove(outlined);
}
