/*
 * Feeds raw events to Input and checks the state a game reads after each beginFrame. Events wait
 * until beginFrame takes them in, and a press and release that arrive together are shown over
 * successive frames so that neither is missed. The touch and key tests are tables: a small text
 * language describes the events of each frame, feed plays them, and the outcome is compared frame
 * by frame. The remaining tests call Input directly to check positions, wheel, text and the order
 * of fast typing.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/enum.h"

using namespace engine;

namespace {

// Feeds a frame's events written as "down 1 5 5, move 1 6 5, up 1 6 5, cancel 1, press 10 20, mouse 3 4,
// release, key a, keyup a, releaseall" (press and release are the left button at the pointer).
void feed(Input& in, const std::string& frame) {
  std::stringstream events(frame);
  std::string event;
  while (std::getline(events, event, ',')) {
    std::stringstream words(event);
    std::string verb;
    // A blank event has no verb and is skipped, so an empty string stands for a frame in which
    // nothing happens.
    if (!(words >> verb)) continue;
    int id = 0;
    float x = 0, y = 0;
    std::string name;
    if (verb == "down" || verb == "move" || verb == "up") {
      words >> id >> x >> y;
      if (verb == "down") in.fingerDown(id, {x, y});
      if (verb == "move") in.fingerMove(id, {x, y});
      if (verb == "up") in.fingerUp(id, {x, y});
    } else if (verb == "cancel") {
      words >> id;
      in.fingerCancel(id);
    } else if (verb == "mouse") {
      words >> x >> y;
      in.mouseMove({x, y});
    } else if (verb == "press" || verb == "release") {
      in.mouseButtonEvent(MouseButton::Left, verb == "press");
    } else if (verb == "key" || verb == "keyup") {
      words >> name;
      in.keyEvent(name, verb == "key");
    } else if (verb == "releaseall") {
      in.releaseAll();
    } else {
      // A misspelt verb fails the test; passed over quietly, it would leave a case checking less
      // than it says.
      ADD_FAILURE() << "unknown event " << verb;
    }
  }
}

const char* phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  // Reached only by a value outside the phases listed above.
  return "?";
}

// The touches of the frame as "1:Began 2:Moved", or "-" for none.
std::string describe(const Input& in) {
  std::string out;
  // Touches are written in the order Input holds them, so the comparison checks the order as well
  // as the phases.
  for (const Touch& t : in.touches()) {
    if (!out.empty()) out += ' ';
    out += std::to_string(t.fingerId) + ':' + phaseName(t.phase);
  }
  return out.empty() ? "-" : out;
}

// Cuts at each bar and trims the spaces around a part. Empty parts are kept, because they are
// frames without events: "down 1 0 0 | |" gives three parts, the last two empty.
std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    size_t bar = s.find('|', from);
    std::string part = s.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    auto b = part.find_first_not_of(' '), e = part.find_last_not_of(' ');
    // A part of nothing but spaces has no first character to cut from, so it becomes an empty
    // string.
    out.push_back(b == std::string::npos ? "" : part.substr(b, e - b + 1));
    // Checked after the part is stored, so the text behind the last bar counts as a frame too.
    if (bar == std::string::npos) return out;
    from = bar + 1;
  }
}

struct PhaseCase {
  const char* name;
  const char* frames;    // events fed before each frame, frames separated by '|'
  const char* expected;  // touches seen in each frame
};

}  // namespace

TEST(Input, TouchPhasesFollowTheEventsFrameByFrame) {
  // A finger shows one phase a frame and later events wait their turn. In the case of two taps in
  // one frame, all four events arrive before the first frame, and the four frames show Began,
  // Ended, Began, Ended; the fifth is empty.
  const PhaseCase cases[] = {
      {"tap within one frame", "down 1 5 5, up 1 5 5 | |", "1:Began | 1:Ended | -"},
      {"hold, move, rest, lift", "down 1 0 0 | move 1 3 4 | | up 1 3 4 | ",
       "1:Began | 1:Moved | 1:Stationary | 1:Ended | -"},
      {"moves within a frame make one Moved", "down 1 0 0 | move 1 1 0, move 1 2 0 |",
       "1:Began | 1:Moved | 1:Stationary"},
      {"fingers keep the order they went down in", "down 2 0 0, down 1 0 0 | up 2 0 0 | ",
       "2:Began 1:Began | 2:Ended 1:Stationary | 1:Stationary"},
      {"the system cancels a touch", "down 1 0 0 | cancel 1 | ", "1:Began | 1:Canceled | -"},
      {"two taps of one finger in one frame", "down 1 0 0, up 1 0 0, down 1 0 0, up 1 0 0 | | | |",
       "1:Began | 1:Ended | 1:Began | 1:Ended | -"},
      {"lift and touch again in one frame", "down 1 0 0 | up 1 0 0, down 1 0 0 |",
       "1:Began | 1:Ended | 1:Began"},
      {"a second down of a finger that is down moves it", "down 1 0 0 | down 1 2 0", "1:Began | 1:Moved"},
      {"a lift of an unknown finger is nothing", "up 7 0 0 | move 7 1 1", "- | -"},
      {"the left button is finger 0", "mouse 10 10, press | mouse 12 10 | release | ",
       "0:Began | 0:Moved | 0:Ended | -"},
      {"a pointer without a button is no touch", "mouse 1 1 | mouse 2 2", "- | -"},
      {"a click within one frame", "mouse 4 4, press, release | | ", "0:Began | 0:Ended | -"},
      {"mouse and touch at once", "down 1 0 0, press | move 1 2 2", "1:Began 0:Began | 1:Moved 0:Stationary"},
      {"losing focus cancels every touch", "down 1 0 0, press | releaseall | ",
       "1:Began 0:Began | 1:Canceled 0:Canceled | -"},
      {"losing focus right after a touch", "down 1 0 0, releaseall | | ", "1:Began | 1:Canceled | -"},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Input for each case, so a finger still down at the end of one does not show up in the
    // next.
    Input in;
    std::vector<std::string> frames = split(c.frames), expected = split(c.expected);
    // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(frames.size(), expected.size());
    for (size_t i = 0; i < frames.size(); ++i) {
      feed(in, frames[i]);
      // Comes after the feeding: the frame's events become visible only here.
      in.beginFrame();
      EXPECT_EQ(describe(in), expected[i]) << "frame " << i;
    }
  }
}

TEST(Input, TouchesCarryPositionAndMovementSinceTheLastFrame) {
  Input in;
  in.fingerDown(3, {1, 1});
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).position, (Vec2{1, 1}));
  // A new touch has not moved, wherever it lands.
  EXPECT_EQ(in.touch(0).deltaPosition, Vec2{});
  in.fingerMove(3, {2, 3});
  // Movement is counted from the last frame and not from the last event: from (1, 1) by way of (2,
  // 3) to (4, 5) is (3, 4), not (2, 2).
  in.fingerMove(3, {4, 5});
  in.beginFrame();
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{3, 4}));
  // The lift brings a new position of its own, so the ended touch still reports the last stretch,
  // from (4, 5) to (6, 5).
  in.fingerUp(3, {6, 5});
  in.beginFrame();
  const Touch* t = in.findFinger(3);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->phase, TouchPhase::Ended);
  EXPECT_EQ(t->position, (Vec2{6, 5}));
  EXPECT_EQ(t->deltaPosition, (Vec2{2, 0}));
  EXPECT_EQ(in.findFinger(4), nullptr);
}

TEST(Input, KeysAndButtonsShowEachPressForAFrame) {
  // The events fed before a frame and what must be read in it: went down, is held, and for the
  // button also went up.
  struct Frame {
    const char* events;
    bool keyDown, keyHeld, buttonDown, buttonHeld, buttonUp;
  };
  struct Case {
    const char* name;
    std::vector<Frame> frames;
  };
  // A quick press reads as down and held for one frame although it is already released, and the
  // button's release shows in the next. When a release and a new press share a frame, that frame
  // shows the release alone and the press follows a frame later, with no new event. Repeats of a
  // held key do not count as going down again.
  const Case cases[] = {
      {"quick press and release",
       {{"key a, keyup a, press, release", true, true, true, true, false},
        {"", false, false, false, false, true}}},
      {"held with repeats",
       {{"key a, press", true, true, true, true, false},
        {"key a, key a, press", false, true, false, true, false},
        {"keyup a, release", false, false, false, false, true},
        {"", false, false, false, false, false}}},
      {"release and press again in one frame",
       {{"key a, press", true, true, true, true, false},
        {"keyup a, key a, release, press", false, false, false, false, true},
        {"", true, true, true, true, false}}},
      {"losing focus releases them",
       {{"key a, press", true, true, true, true, false}, {"releaseall", false, false, false, false, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input in;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      const Frame& f = c.frames[i];
      feed(in, f.events);
      in.beginFrame();
      EXPECT_EQ(in.keyDown("a"), f.keyDown) << "frame " << i;
      EXPECT_EQ(in.key("a"), f.keyHeld) << "frame " << i;
      EXPECT_EQ(in.mouseButtonDown(MouseButton::Left), f.buttonDown) << "frame " << i;
      EXPECT_EQ(in.mouseButton(MouseButton::Left), f.buttonHeld) << "frame " << i;
      EXPECT_EQ(in.mouseButtonUp(MouseButton::Left), f.buttonUp) << "frame " << i;
    }
  }
}

TEST(Input, WheelAndTextAreThisFramesOnly) {
  Input in;
  in.scroll(1);
  // Wheel steps within a frame add up, 1 + 0.5 = 1.5, and typed text is joined in the same way.
  in.scroll(0.5f);
  in.textEvent("h");
  in.textEvent("é");
  in.mouseMove({7, 8});
  EXPECT_EQ(in.mousePosition(), Vec2{});  // the frame's state changes only at the frame's start
  in.beginFrame();
  EXPECT_FLOAT_EQ(in.scrollDelta(), 1.5f);
  EXPECT_EQ(in.text(), "hé");
  EXPECT_EQ(in.mousePosition(), (Vec2{7, 8}));
  // No events came in between, so the wheel and the text have to be empty again.
  in.beginFrame();
  EXPECT_FLOAT_EQ(in.scrollDelta(), 0);
  EXPECT_EQ(in.text(), "");
}

TEST(Input, TextTypedFasterThanTheFramesKeepsItsPlaceAmongTheKeys) {
  // A field holding "Untitled" gets ten backspaces, "Blue Gun" and the return within one frame, as
  // a fast typist or a script types them; read as the UI does, a frame's text first, then its keys.
  Input in;
  for (int i = 0; i < 10; ++i) {
    in.keyEvent("backspace", true);
    in.keyEvent("backspace", false);
  }
  // Each letter comes as key down, text, key up, so the text sits between key events and has to
  // keep that place.
  for (char c : std::string("Blue Gun")) {
    in.keyEvent(std::string(1, c), true);
    in.textEvent(std::string(1, c));
    in.keyEvent(std::string(1, c), false);
  }
  in.keyEvent("return", true);
  in.keyEvent("return", false);
  std::string field = "Untitled";
  std::string submitted;
  // The limit ends the loop if the return never shows; the comparison below then fails on an empty
  // string.
  for (int frame = 0; frame < 100 && submitted.empty(); ++frame) {
    in.beginFrame();
    // Were all the text handed over in the first frame, the field would hold "UntitledBlue Gun"
    // and the ten backspaces would leave "Untitl". The letters therefore have to wait until the
    // backspaces before them have been seen.
    field += in.text();
    // "Untitled" has eight letters, so the last two of the ten backspaces find the field empty,
    // where pop_back is not allowed.
    if (in.keyDown("backspace") && !field.empty()) field.pop_back();
    if (in.keyDown("return")) submitted = field;
  }
  EXPECT_EQ(submitted, "Blue Gun");
}
