/*
 * Turns script lines into input and simulated frames for a running app. `run` checks the lines,
 * then hands each to its command, and the commands call back into the methods here. Presses, drags
 * and releases only feed input and update `down_`; the game sees them when `step` or `drawFrame`
 * runs a frame, so a command has to step between inputs that must fall in different frames.
 * Failures travel as ScriptError up to `run`, which turns them into one line of text and the
 * result 1.
 */
#include "driver.h"

#include "collider_outlines.h"

#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/app.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"

namespace tumblebox::drive {

namespace {
/// What the driver adds to a line of the log it passes on.
void writeLine(std::string_view text) {
  // A string_view need not end in a zero byte, so the length is passed along with the pointer.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}
/// Sets the script's random source apart from the game's, which starts from the same seed.
constexpr uint64_t kScriptStream = 0x9e3779b97f4a7c15ull;
}  // namespace

// Xor with a constant maps different seeds to different results, so each run seed still gives the
// script its own starting point.
Driver::Driver(engine::App& app, uint64_t seed) : app_(app), random_(seed ^ kScriptStream) {
  // A script opens no browser: a link a button follows is only written down.
  app_.application().setUrlOpener([](const std::string& url) {
    engine::logInfo("a link was followed: {}", url);
    return true;
  });
  // Keep the last error the log saw: it names the fault that fails a line.
  previousSink_ = engine::Log::setSink(nullptr);
  // The sink from before was fetched by the call above because this one needs it to pass lines on.
  // The text is copied, since a view may not outlast the call.
  engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) lastError_ = std::string(text);
    if (previousSink_) previousSink_(level, text);
  });
}

// The installed sink captures `this`, so it must be gone before the driver is.
Driver::~Driver() { engine::Log::setSink(previousSink_); }

engine::Scene& Driver::scene() { return app_.scene(); }

int Driver::framesFor(float seconds) {
  // Rounds to the nearest frame, then lifts to one: at 90 frames a second 0.5 s gives 45, while
  // 0.001 s rounds to 0 and becomes 1.
  return std::max(1, static_cast<int>(std::lround(seconds / engine::App::kSimulatedFrame)));
}

void Driver::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    app_.frame(engine::App::kSimulatedFrame, false);
    ++framesRun_;
  }
}

void Driver::waitSeconds(float seconds) { step(framesFor(seconds)); }

engine::Vec2 Driver::widgetPressPoint(const std::string& name) {
  engine::Node* n = engine::UiQuery(scene().require<engine::UiSystem>()).find(name);
  if (!n) throw ScriptError(fmt::format("no widget '{}'", name));
  return widgetPressPoint(*n);
}

engine::Vec2 Driver::widgetPressPoint(engine::Node& widget) {
  engine::UiQuery q(scene().require<engine::UiSystem>());
  engine::Node* n = &widget;
  const std::string& name = widget.name();
  // Scrolling comes first, because the checks below judge the widget where it then stands. Each
  // check throws its own reason, so a script's author learns which one stopped the press.
  q.scrollIntoView(*n);
  if (!q.isShowing(*n)) throw ScriptError(fmt::format("'{}' is not showing: {}", name, q.describe(*n)));
  if (q.isCovered(*n)) {
    engine::Node* over = q.hitAt(*n);
    throw ScriptError(fmt::format("'{}' is covered by '{}'", name, over ? over->path() : "something"));
  }
  const auto at = q.tapPoint(*n);
  if (!at) throw ScriptError(fmt::format("'{}' has no place on the screen", name));
  return *at;
}

void Driver::clickWidget(const std::string& name) {
  // The press point is worked out before anything is pressed, so a widget that can't be reached
  // leaves no finger down. The step between press and release gives the game a frame in which the
  // button is held.
  press(0, widgetPressPoint(name));
  step();
  release(0);
  step();
}

void Driver::clickWidget(engine::Node& widget) {
  press(0, widgetPressPoint(widget));
  step();
  release(0);
  step();
}

void Driver::press(int finger, engine::Vec2 screen) {
  if (isDown(finger)) throw ScriptError(fmt::format("finger {} is already down", finger));
  engine::Input& in = app_.input();
  if (finger == 0) {
    // The pointer moves before the button goes down, so that the press lands at `screen` and not
    // where the mouse last was.
    in.mouseMove(screen);
    in.mouseButtonEvent(engine::MouseButton::Left, true);
  } else {
    in.fingerDown(finger, screen);
  }
  down_[finger] = screen;
}

void Driver::drag(int finger, engine::Vec2 screen) {
  if (!isDown(finger)) throw ScriptError(fmt::format("finger {} is not down", finger));
  if (finger == 0) {
    app_.input().mouseMove(screen);
  } else {
    app_.input().fingerMove(finger, screen);
  }
  down_[finger] = screen;
}

void Driver::release(int finger) {
  auto it = down_.find(finger);
  if (it == down_.end()) throw ScriptError(fmt::format("finger {} is not down", finger));
  if (finger == 0) {
    app_.input().mouseButtonEvent(engine::MouseButton::Left, false);
  } else {
    // Lifts the finger where `press` or `drag` last put it; the entry is erased only after its
    // position has been read.
    app_.input().fingerUp(finger, it->second);
  }
  down_.erase(it);
}

void Driver::cancel(int finger) {
  auto it = down_.find(finger);
  if (it == down_.end()) throw ScriptError(fmt::format("finger {} is not down", finger));
  app_.input().fingerCancel(finger);
  down_.erase(it);
}

engine::Vec2 Driver::fingerPosition(int finger) const {
  auto it = down_.find(finger);
  // A finger that is up gives a default Vec2, which can't be told from a real position; ask
  // `isDown` first where that matters.
  return it == down_.end() ? engine::Vec2{} : it->second;
}

engine::Vec2 Driver::worldToScreen(engine::Vec2 world) {
  engine::Camera* cam = engine::Camera::main(scene());
  if (!cam) throw ScriptError("the scene has no camera to place world points with");
  return cam->worldToScreenPoint(world);
}

void Driver::screenshot(const std::filesystem::path& file) {
  const engine::Image picture = drawFrame();
  if (!picture.savePng(file)) throw ScriptError(fmt::format("cannot write {}", file.string()));
}

engine::Image Driver::drawFrame(const std::function<void(engine::Renderer&)>& overlay) {
  // Drawing runs a real frame, so a screenshot also moves the game on by one simulated frame and
  // counts in `framesRun_`. The overlay is drawn after the collider outlines and so lies over
  // them.
  app_.frame(engine::App::kSimulatedFrame, true, [&](engine::Renderer& renderer) {
    if (showColliders) drawColliderOutlines(scene(), renderer);
    if (overlay) overlay(renderer);
  });
  ++framesRun_;
  engine::Image picture = app_.renderer().readPixels();
  if (picture.empty()) throw ScriptError("the renderer gave no picture");
  return picture;
}

int Driver::run(const std::vector<ScriptLine>& lines, std::string_view scriptName) {
  auto fail = [&](const ScriptLine& line, std::string_view reason) {
    writeLine(fmt::format("{}:{}: {}: {}", scriptName, line.number, line.text, reason));
    return 1;
  };
  // Check the whole script first, so that a typo at its end does not cost the run before it.
  for (const ScriptLine& line : lines) {
    // Every line needs at least one word, the command's name. The name is not counted as an
    // argument: `duel A B` has three words and n = 2.
    const Command* c = findCommand(line.words[0]);
    if (!c) return fail(line, fmt::format("unknown command '{}'", line.words[0]));
    const size_t n = line.words.size() - 1;
    if (n < c->minArgs || n > c->maxArgs) return fail(line, fmt::format("usage: {}", c->usage));
  }
  // The path is made absolute first, since a bare `a.txt` has an empty parent path; run from
  // `/work`, `tests/a.txt` gives `/work/tests`.
  scriptFolder_ = scriptName == "<stdin>" ? std::filesystem::current_path()
                                          : std::filesystem::absolute(scriptName).parent_path();
  // Faults counted before this point are not blamed on the script.
  const int64_t faults = engine::Faults::count();
  for (const ScriptLine& line : lines) {
    const Command* c = findCommand(line.words[0]);
    try {
      c->run(*this, Args(line));
    } catch (const ScriptError& e) {
      return fail(line, e.what());
    } catch (const std::exception& e) {
      return fail(line, fmt::format("failed: {}", e.what()));
    }
    // A command can return normally although the game faulted in its frames, so the count is
    // compared after each one.
    if (engine::Faults::count() != faults)
      return fail(line, fmt::format("a fault was counted: {}", lastError_));
    if (app_.application().quitRequested()) {
      // Quitting is a success on the last line alone. The test compares addresses, so the loop
      // must keep iterating by reference.
      if (&line != &lines.back()) return fail(line, "the game quit before the script's end");
      break;
    }
  }
  return 0;
}

}  // namespace tumblebox::drive
