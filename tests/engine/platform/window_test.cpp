// The window's events as the game's input sees them. SDL's dummy video driver gives a real window
// without a display; events are pushed into its queue as the system would.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/app.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"

using namespace engine;

namespace {

// The helpers only put events into SDL's queue. Nothing reaches the app until frame() pumps that
// queue, so several pushes before one frame() arrive together in the same frame.
struct WindowTest : testing::Test {
  static AppOptions options() {
    AppOptions o;
    o.width = 640;
    o.height = 360;
    return o;
  }
  WindowTest() : app(options(), App::Mode::Window) {
    // SDL does not hand the test its window here, so the id is found by trying numbers until one
    // names a window. Mouse and window events carry this id.
    for (uint32_t id = 1; id < 10000 && !windowId; ++id)  // the test's is the only window
      if (SDL_GetWindowFromID(id)) windowId = id;
  }
  void push(SDL_Event e) { SDL_PushEvent(&e); }
  // SDL gives finger positions as fractions of the window, from 0 to 1, with y growing downwards.
  void finger(uint32_t type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  // Mouse positions are in window pixels from the top left, unlike the fractions used by finger().
  void mouseButton(uint32_t type, int x, int y, uint32_t which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = windowId;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void key(SDL_Keycode k, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    push(e);
  }
  void windowEvent(uint8_t what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = what;
    push(e);
  }
  /// Takes the waiting events into a frame; the touches of that frame as "id:phase@x,y".
  std::string frame() {
    app.pumpEvents();
    app.frame(App::kSimulatedFrame, false);
    std::string out;
    // The phase prints as its number: 0 after a press, 1 after a move, 2 when nothing new came for
    // a held finger, 3 after release, 4 when cancelled.
    for (const Touch& t : app.input().touches())
      out += fmt::format("{}{}:{}@{:.0f},{:.0f}", out.empty() ? "" : " ", t.fingerId,
                         static_cast<int>(t.phase), t.position.x, t.position.y);
    return out;
  }

  App app;
  uint32_t windowId = 0;
};

}  // namespace

TEST_F(WindowTest, TouchesGetFingerIdsFromOneAndFreedIdsAreReused) {
  finger(SDL_FINGERDOWN, 100, 0.25f, 0.25f);
  finger(SDL_FINGERDOWN, 200, 0.5f, 0.5f);
  // The y axis is flipped to grow upwards: 0.25 of 360 is 90 from the top, which is 270 from the
  // bottom.
  EXPECT_EQ(frame(), "1:0@160,270 2:0@320,180");
  finger(SDL_FINGERUP, 100, 0.25f, 0.25f);
  finger(SDL_FINGERMOTION, 200, 0.75f, 0.5f);
  EXPECT_EQ(frame(), "1:3@160,270 2:1@480,180");
  // Finger 100 ended in the frame before, so its id 1 is free and goes to the new finger 300.
  finger(SDL_FINGERDOWN, 300, 0, 1);
  EXPECT_EQ(frame(), "2:2@480,180 1:0@0,0");
}

TEST_F(WindowTest, MouseIsFingerZeroAndTouchesAreNotCountedTwice) {
  mouseButton(SDL_MOUSEBUTTONDOWN, 40, 40, SDL_TOUCH_MOUSEID);  // the system's mouse copy of a touch
  EXPECT_EQ(frame(), "");
  mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60);
  EXPECT_EQ(frame(), "0:0@100,300");
  mouseButton(SDL_MOUSEBUTTONUP, 100, 60);
  EXPECT_EQ(frame(), "0:3@100,300");

  // Twice as wide: the picture keeps its shape, with bars of 320 on either side.
  SDL_SetWindowSize(SDL_GetWindowFromID(windowId), 1280, 360);
  // A frame takes in the new window size before the click. The click at 800 then loses the 320 bar
  // and lands at 480, and 270 from the top becomes 90 from the bottom.
  frame();
  mouseButton(SDL_MOUSEBUTTONDOWN, 800, 270);
  EXPECT_EQ(frame(), "0:0@480,90");
}

TEST_F(WindowTest, KeysByNameWithoutRepeatsAndWheelSteps) {
  key(SDLK_ESCAPE, true);
  key(SDLK_LEFT, true);
  frame();
  EXPECT_TRUE(app.input().keyDown("escape"));
  EXPECT_TRUE(app.input().keyDown("left"));
  // A system key repeat keeps key() true but must not count as a new press.
  key(SDLK_LEFT, true, true);
  frame();
  EXPECT_FALSE(app.input().keyDown("left"));
  EXPECT_TRUE(app.input().key("left"));

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1;
  // A flipped wheel reports its steps with the opposite sign, so 1 has to arrive as -1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  push(wheel);
  frame();
  EXPECT_FLOAT_EQ(app.input().scrollDelta(), -1);
}

TEST_F(WindowTest, LosingFocusPausesAndCancelsTouches) {
  std::string log;
  app.application().paused.subscribe(nullptr, [&] { log += "P"; });
  app.application().resumed.subscribe(nullptr, [&] { log += "R"; });
  finger(SDL_FINGERDOWN, 100, 0.5f, 0.5f);
  frame();
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(frame(), "1:4@320,180");
  EXPECT_TRUE(app.application().isPaused());
  // Gaining focus alone must not resume a minimized window; both conditions have to clear, which
  // happens only with the restore below.
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  frame();
  EXPECT_EQ(log, "P");  // still hidden
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  frame();
  EXPECT_EQ(log, "PR");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  frame();
  EXPECT_TRUE(app.application().quitRequested());
}
