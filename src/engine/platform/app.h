#pragma once
// The program's runner: it owns the scene and the engine's services, registers them, and drives the
// frame, either in a window at the display's pace or without one on a simulated clock.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Scene;
class Input;
class Screen;
class Application;
class Renderer;

/// The game, as the runner sees it.
class Game {
 public:
  virtual ~Game() = default;
  /// Called once, with every service registered on the scene: builds the first scene.
  virtual void start(Scene& scene) = 0;
};

struct AppOptions {
  std::string title = "Tumblebox";
  /// The picture in pixels. A window opens at this size and may then be resized; the picture scales.
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  uint64_t seed = 1;
  /// Where the game keeps its files; created when missing. The preferences and the local stand-ins of
  /// the outside services keep theirs there; without a folder (some tests) the scene has none of them.
  std::filesystem::path dataDir;
  /// What shows where nothing is drawn, and in the bars around the picture.
  Color background = Color::hex(0x8fb3c4);
};

/// The display, the data folder or another part of the program could not be set up.
class AppError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class App {
 public:
  enum class Mode { Window, Headless };
  /// One frame of the simulated clock, in seconds.
  static constexpr float kSimulatedFrame = 1.0f / 90.0f;

  /// Opens the window, or sets up a picture in memory. Throws AppError.
  App(const AppOptions& options, Mode mode);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Scene& scene();
  Input& input();
  Screen& screen();
  Application& application();
  Renderer& renderer();

  /// Hands the scene to the game. Call once, before running frames.
  void start(Game& game);

  /// Window mode: runs frames until the player closes the window or the game quits, then raises
  /// Application::quitting. Sleeps between frames to the target rate, and waits for events while hidden.
  void run();

  /// Window mode: feeds the window's waiting events to the input and the application (run() does it
  /// before each frame).
  void pumpEvents();

  /// One frame `seconds` after the last, with what was fed to the input since: the headless driver's
  /// step. Drawing is skipped unless `draw`; `overlay` draws over the finished picture.
  void frame(float seconds, bool draw, const std::function<void(Renderer&)>& overlay = {});

  /// Ends the run: raises Application::quitting once.
  void finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
