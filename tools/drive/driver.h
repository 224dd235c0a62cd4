#pragma once
// The script driver: plays a script against the real game, without a window, on a simulated clock of 90
// frames a second, as fast as it can. It feeds the input as the window would and draws only for
// screenshots.
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "script.h"

namespace engine {
class App;
class Scene;
class Node;
class Image;
class Renderer;
}  // namespace engine

namespace tumblebox::drive {

class Driver;

/// One command of the script language. Each lives in its own function; add a line to the table in
/// commands.cpp for a new one.
struct Command {
  std::string_view name;
  std::string_view usage;
  size_t minArgs;
  size_t maxArgs;
  void (*run)(Driver&, const Args&);
};
std::span<const Command> commands();
const Command* findCommand(std::string_view name);

class Driver {
 public:
  /// Drives a headless app; start its game after this, so that the log of the start is seen too. `seed`
  /// is the run's seed, which the monkey's random play starts from too.
  explicit Driver(engine::App& app, uint64_t seed = 1);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  engine::App& app() { return app_; }
  engine::Scene& scene();
  /// The script's own random source, from the run's seed and apart from the game's: the monkey's play.
  engine::Random& random() { return random_; }
  /// Frames run since the driver started.
  int64_t framesRun() const { return framesRun_; }

  /// Checks every line, then runs them in order. Returns 0 when every command held and no fault was
  /// counted; otherwise writes "SCRIPT:LINE: COMMAND: reason" to standard error and returns 1.
  int run(const std::vector<ScriptLine>& lines, std::string_view scriptName);

  // ---- for the commands
  /// Simulated frames, not drawn.
  void step(int frames = 1);
  /// Frames for that many seconds of the simulated clock; at least one.
  void waitSeconds(float seconds);
  static int framesFor(float seconds);

  /// A finger (0 is the left mouse button) in picture pixels, fed as the window feeds it.
  void press(int finger, engine::Vec2 screen);
  void drag(int finger, engine::Vec2 screen);
  void release(int finger);
  /// The system takes the finger away: its touch ends as cancelled.
  void cancel(int finger);
  bool isDown(int finger) const { return down_.count(finger) > 0; }
  engine::Vec2 fingerPosition(int finger) const;

  /// Where a finger can press the widget (or `ANCESTOR/NAME`): scrolled into view, showing and
  /// uncovered; a ScriptError that says why otherwise.
  engine::Vec2 widgetPressPoint(const std::string& name);
  engine::Vec2 widgetPressPoint(engine::Node& widget);
  /// Presses and releases the widget with the mouse, a frame each.
  void clickWidget(const std::string& name);
  void clickWidget(engine::Node& widget);

  /// A world point in picture pixels, through the main camera; a ScriptError when there is none.
  engine::Vec2 worldToScreen(engine::Vec2 world);

  /// Draws one frame and writes the picture to a PNG file.
  void screenshot(const std::filesystem::path& file);
  /// Draws one frame, with `overlay` drawn over it in picture pixels, and gives its picture.
  engine::Image drawFrame(const std::function<void(engine::Renderer&)>& overlay = {});
  bool showColliders = false;
  /// The last error the log wrote: what a fault said.
  const std::string& lastError() const { return lastError_; }
  /// The folder of the script being run, which the paths a script names start from (the working folder
  /// for standard input).
  const std::filesystem::path& scriptFolder() const { return scriptFolder_; }

 private:
  engine::App& app_;
  engine::Random random_;
  int64_t framesRun_ = 0;
  std::map<int, engine::Vec2> down_;
  engine::Log::Sink previousSink_;
  std::string lastError_;
  std::filesystem::path scriptFolder_;
};

}  // namespace tumblebox::drive
