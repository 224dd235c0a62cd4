#include "engine/platform/app.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/effects/effects_system.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "engine/services/local_services.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;

/// Frames a second while the window has no focus: enough to keep it painted, little enough to idle.
constexpr int kUnfocusedFrameRate = 15;
/// How long the loop waits for an event while the window is hidden, in seconds.
constexpr double kHiddenWait = 0.25;

// The UI takes its pointer events before the physics and draws after the world, so it joins the frame
// twice, at both ends of the other systems.
class UiPointerStage final : public SceneSystem {
 public:
  explicit UiPointerStage(UiSystem& ui) : ui_(ui) {}
  void beforePhysics() override { ui_.beforePhysics(); }

 private:
  UiSystem& ui_;
};
class UiDrawStage final : public SceneSystem {
 public:
  explicit UiDrawStage(UiSystem& ui) : ui_(ui) {}
  void draw() override { ui_.draw(); }

 private:
  UiSystem& ui_;
};

}  // namespace

struct App::Impl {
  AppOptions options;
  Mode mode;
  Input input;
  Screen screen;
  Application application;
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<UiSystem> ui;
  std::unique_ptr<UiPointerStage> uiPointer;
  std::unique_ptr<UiDrawStage> uiDraw;
  std::unique_ptr<EffectsSystem> effects;
  std::unique_ptr<GraphicsSystem> graphics;
  std::unique_ptr<LocalServices> services;
  bool started = false;
  bool finished = false;

  void openDisplay();
  void buildScene();
  /// In the frame's order; the ad card last, so that it lies over everything and times out on its own.
  std::vector<SceneSystem*> systems() const {
    std::vector<SceneSystem*> list = {uiPointer.get(), effects.get(), graphics.get(), uiDraw.get()};
    if (services) list.push_back(&services->ads);
    return list;
  }
};

void App::Impl::openDisplay() {
  screen.setPictureSize(options.width, options.height);
  try {
    if (mode == Mode::Window) {
      window = std::make_unique<Window>(options, input, screen, application);
      renderer = Renderer::createForWindow(window->handle());
      window->settle();
    } else {
      renderer = Renderer::createHeadless(options.width, options.height);
    }
  } catch (const Fault& f) {
    throw AppError(f.what());
  }
  renderer->setPictureSize(options.width, options.height);
  audio = std::make_unique<Audio>();
}

void App::Impl::buildScene() {
  scene = std::make_unique<Scene>(options.seed);
  Scene& s = *scene;
  s.setService<Input>(&input);
  s.setService<Screen>(&screen);
  s.setService<Application>(&application);
  s.setService<Renderer>(renderer.get());
  s.setService<Audio>(audio.get());
  ui = std::make_unique<UiSystem>(s);
  effects = std::make_unique<EffectsSystem>(s);
  uiPointer = std::make_unique<UiPointerStage>(*ui);
  graphics = std::make_unique<GraphicsSystem>(s, *renderer);
  uiDraw = std::make_unique<UiDrawStage>(*ui);
  if (!options.dataDir.empty()) {
    services = std::make_unique<LocalServices>(s, options.dataDir);
    // The rewarded card covers the game: the screens underneath take no touches while it shows.
    ui->setInputBlocker([ads = &services->ads] { return ads->isShowingFullScreen(); });
  }
  for (SceneSystem* system : systems()) s.addSystem(system);
}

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
  impl_->openDisplay();
  impl_->buildScene();
}

App::~App() {
  finish();
  // The systems leave the frame first; then the scene goes while every service still stands, since its
  // components may reach them on the way out; the systems' lists of them are gone by then.
  Impl& m = *impl_;
  for (SceneSystem* s : m.systems()) m.scene->removeSystem(s);
  m.services.reset();
  m.uiPointer.reset();
  m.uiDraw.reset();
  m.graphics.reset();
  m.ui.reset();
  m.effects.reset();
  m.scene.reset();
}

Scene& App::scene() { return *impl_->scene; }
Input& App::input() { return impl_->input; }
Screen& App::screen() { return impl_->screen; }
Application& App::application() { return impl_->application; }
Renderer& App::renderer() { return *impl_->renderer; }

void App::start(Game& game) {
  if (impl_->started) fault("the game was started twice");
  impl_->started = true;
  guarded("Game.start", "", [&] { game.start(*impl_->scene); });
}

void App::frame(float seconds, bool draw, const std::function<void(Renderer&)>& overlay) {
  Impl& m = *impl_;
  m.input.beginFrame();
  if (!draw) {
    m.scene->advance(seconds);
    m.scene->endFrame();
    return;
  }
  m.renderer->clear(m.options.background);
  m.scene->frame(seconds);
  if (overlay) overlay(*m.renderer);
  m.renderer->present();
  if (m.window) m.window->setTextInput(m.ui->wantsTextInput());
}

void App::pumpEvents() {
  if (impl_->window) impl_->window->pumpEvents(0);
}

void App::run() {
  if (!impl_->window) fault("App::run needs a window");
  Window& w = *impl_->window;
  Application& app = impl_->application;
  const Clock::time_point began = Clock::now();
  const int64_t firstFrame = impl_->scene->time().frameCount;
  Clock::time_point last = began;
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
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  const auto frames = static_cast<double>(impl_->scene->time().frameCount - firstFrame);
  logInfo("{:.0f} frames in {:.1f} s: {:.1f} a second", frames, seconds,
          seconds > 0 ? frames / seconds : 0.0);
  finish();
}

void App::finish() {
  if (impl_->finished || !impl_->scene) return;
  impl_->finished = true;
  impl_->application.quitting.raise();
}

}  // namespace engine
