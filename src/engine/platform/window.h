#pragma once
// The desktop window and its events, for the runner. Keeps SDL to its own file.
#include <map>
#include <memory>
#include <utility>

#include "engine/platform/app.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Input;
class Screen;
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

  /// Drops the window's own events of its making, once the renderer stands: it starts shown and focused.
  void settle();
  /// Feeds every waiting event to the input and the application. When none is waiting, waits up to
  /// `waitSeconds` for the first.
  void pumpEvents(double waitSeconds);
  /// Shown and not minimised: worth drawing.
  bool visible() const { return visible_; }
  /// Shows the on-screen keyboard, where there is one, and sends typed text while on.
  void setTextInput(bool on);

 private:
  void setIcon();
  void handle(const SDL_Event& e);
  void windowEvent(const SDL_Event& e);
  void updateAttention();
  int fingerFor(int64_t device, int64_t finger, bool create);
  Vec2 mousePoint(int x, int y) const;
  Vec2 fingerPoint(float normalizedX, float normalizedY) const;

  Input& input_;
  Screen& screen_;
  Application& app_;
  SDL_Window* window_ = nullptr;
  bool focused_ = true;
  bool visible_ = true;
  /// Our finger ids (1 and up) of the system's (device, finger) pairs that are down.
  std::map<std::pair<int64_t, int64_t>, int> fingers_;
};

}  // namespace engine
