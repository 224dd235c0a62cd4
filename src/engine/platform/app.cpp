#include "engine/platform/app.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;

/// Frames a second while the window has no focus: enough to keep it painted, little enough to idle.
constexpr int kUnfocusedFrameRate = 15;
/// How long the loop waits for an event while the window is hidden, in seconds.
constexpr double kHiddenWait = 0.25;
}  // namespace

struct App::Impl {
  AppOptions options;
  Mode mode;
  Input input;
  Screen screen;
  Application application;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<Window> window;
  bool started = false;
  bool finished = false;
};

App::App(const AppOptions& options, Mode mode) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  impl_->mode = mode;
  if (options.width <= 0 || options.height <= 0)
    throw AppError(fmt::format("the picture size {}x{} is not positive", options.width, options.height));
  if (!options.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec || !std::filesystem::is_directory(options.dataDir))
      throw AppError(
          fmt::format("cannot create the data folder {}: {}", options.dataDir.string(), ec.message()));
  }
  impl_->application.setDataDir(options.dataDir);
  impl_->screen.setPictureSize(options.width, options.height);
  if (mode == Mode::Window)
    impl_->window = std::make_unique<Window>(options, impl_->input, impl_->screen, impl_->application);

  impl_->scene = std::make_unique<Scene>(options.seed);
  Scene& s = *impl_->scene;
  s.setService<Input>(&impl_->input);
  s.setService<Screen>(&impl_->screen);
  s.setService<Application>(&impl_->application);
}

App::~App() {
  finish();
  // The scene goes before the window and the services its components may still reach.
  impl_->scene.reset();
}

Scene& App::scene() { return *impl_->scene; }
Input& App::input() { return impl_->input; }
Screen& App::screen() { return impl_->screen; }
Application& App::application() { return impl_->application; }

void App::start(Game& game) {
  if (impl_->started) fault("the game was started twice");
  impl_->started = true;
  guarded("Game.start", "", [&] { game.start(*impl_->scene); });
}

void App::frame(float seconds, bool draw) {
  impl_->input.beginFrame();
  Scene& s = *impl_->scene;
  if (!draw) {
    s.advance(seconds);
    s.endFrame();
    return;
  }
  if (impl_->window) impl_->window->beginDraw();
  s.frame(seconds);
  if (impl_->window) impl_->window->present();
}

void App::run() {
  if (!impl_->window) fault("App::run needs a window");
  Window& w = *impl_->window;
  Application& app = impl_->application;
  Clock::time_point last = Clock::now();
  while (!app.quitRequested()) {
    const Clock::time_point start = Clock::now();
    w.pumpEvents(w.visible() ? 0 : kHiddenWait);
    if (app.quitRequested()) break;
    if (!w.visible()) continue;  // nothing to show: no frames until it is back
    const float seconds = std::chrono::duration<float>(start - last).count();
    last = start;
    frame(seconds, true);
    const int fps =
        app.isPaused() ? std::min(kUnfocusedFrameRate, app.targetFrameRate()) : app.targetFrameRate();
    std::this_thread::sleep_until(
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
  }
  finish();
}

void App::finish() {
  if (impl_->finished || !impl_->scene) return;
  impl_->finished = true;
  impl_->application.quitting.raise();
}

}  // namespace engine
