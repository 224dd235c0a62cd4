#pragma once
// The desktop window and its events, for the runner. Keeps SDL to its own file.
#include <map>
#include <memory>
#include <utility>

#include "engine/platform/app.h"
#include "engine/platform/screen.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Input;
class Application;

class Window {
 public:
  /// Opens the window at the picture's size. Throws AppError when there is no display.
  Window(const AppOptions& options, Input& input, Screen& screen, Application& app);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The SDL window, for the renderer.
  void* handle() const { return window_; }

  /// Feeds every waiting event to the input and the application. When none is waiting, waits up to
  /// `waitSeconds` for the first.
  void pumpEvents(double waitSeconds);
  /// Shown and not minimised: worth drawing.
  bool visible() const { return visible_; }
  /// Where the picture lies in the window now.
  Letterbox letterbox() const;

  /// Clears the window and points the drawing at the picture's place in it.
  void beginDraw();
  void present();

 private:
  void handle(const SDL_Event& e);
  void windowEvent(const SDL_Event& e);
  void updateAttention();
  int fingerFor(int64_t device, int64_t finger, bool create);
  Vec2 fingerPoint(float normalizedX, float normalizedY) const;

  Input& input_;
  Screen& screen_;
  Application& app_;
  Color background_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool focused_ = true;
  bool visible_ = true;
  /// Our finger ids (1 and up) of the system's (device, finger) pairs that are down.
  std::map<std::pair<int64_t, int64_t>, int> fingers_;
};

}  // namespace engine
