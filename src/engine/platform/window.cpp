#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace engine {

namespace {

constexpr std::string_view kIconResource = "UI/window-icon";

std::string keyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::optional<MouseButton> mouseButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

bool isSet(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

/// Opens SDL's video on a real display. Without one SDL would settle for drawing off screen, which shows
/// the player nothing; a driver named in SDL_VIDEODRIVER is taken as it is.
void openVideo() {
  const bool chosen = isSet("SDL_VIDEODRIVER");
  const bool x11 = isSet("DISPLAY"), wayland = isSet("WAYLAND_DISPLAY");
  if (!chosen && !x11 && !wayland)
    throw AppError("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)");
  // With one kind of display named, try only that one, so that a wrong name fails plainly.
  if (!chosen && x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw AppError(fmt::format("cannot open a window on display '{}': {}",
                               std::getenv(chosen ? "SDL_VIDEODRIVER"
                                           : x11  ? "DISPLAY"
                                                  : "WAYLAND_DISPLAY"),
                               SDL_GetError()));
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!chosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw AppError("no display to open a window on");
  }
  logDebug("video: {}", driver);
}

}  // namespace

Window::Window(const AppOptions& options, Input& input, Screen& screen, Application& app)
    : input_(input), screen_(screen), app_(app) {
  // Touches arrive as touches only, and a mouse stays a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  openVideo();
  uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw AppError(fmt::format("cannot open a window: {}", why));
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  setIcon();
  screen_.setPictureSize(options.width, options.height);
  SDL_StopTextInput();  // until a text field wants it
}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::setIcon() {
  // The desktop entry names the installed icon; this is the same drawing for the title bar and task bar.
  const auto file = Resources::file(kIconResource, ".png");
  if (SDL_Surface* icon = IMG_Load(file.string().c_str())) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
}

void Window::settle() {
  // Making the window and its renderer may hide and show it; none of that is the player leaving.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  focused_ = true;
  visible_ = true;
}

void Window::setTextInput(bool on) {
  if (on == static_cast<bool>(SDL_IsTextInputActive())) return;
  on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::pumpEvents(double waitSeconds) {
  SDL_Event e;
  if (waitSeconds > 0) {
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(waitSeconds * 1000))) return;
    handle(e);
  }
  while (SDL_PollEvent(&e)) handle(e);
}

// The renderer gives the picture a logical size, and SDL then reports the window's mouse and touches in
// the picture's pixels (top left origin), letterbox bars taken off. Without one, the picture fills the
// window's drawable pixels.
Vec2 Window::mousePoint(int x, int y) const {
  Vec2 p{static_cast<float>(x), static_cast<float>(y)};
  SDL_Renderer* r = SDL_GetRenderer(window_);
  int logicalW = 0, logicalH = 0;
  if (r) SDL_RenderGetLogicalSize(r, &logicalW, &logicalH);
  if (logicalW == 0) {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (r) SDL_GetRendererOutputSize(r, &pw, &ph);
    p = {p.x * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1)),
         p.y * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1))};
  }
  return {p.x, static_cast<float>(screen_.height()) - p.y};
}

Vec2 Window::fingerPoint(float normalizedX, float normalizedY) const {
  const Vec2 size = screen_.size();
  return {normalizedX * size.x, (1 - normalizedY) * size.y};
}

int Window::fingerFor(int64_t device, int64_t finger, bool create) {
  auto key = std::make_pair(device, finger);
  auto it = fingers_.find(key);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  int id = 1;  // finger 0 is the mouse
  for (bool taken = true; taken; ++id) {
    taken = std::any_of(fingers_.begin(), fingers_.end(), [&](auto& kv) { return kv.second == id; });
    if (!taken) break;
  }
  fingers_[key] = id;
  return id;
}

void Window::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      app_.quit();
      break;
    case SDL_WINDOWEVENT:
      windowEvent(e);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input_.mouseMove(mousePoint(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      auto b = mouseButton(e.button.button);
      if (!b) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const Vec2 p = mousePoint(e.button.x, e.button.y);
      input_.mouseMove(p);
      input_.mouseButtonEvent(*b, down);
      logDebug("input: mouse button {} {} at ({:.0f}, {:.0f})", static_cast<int>(*b), down ? "down" : "up",
               p.x, p.y);
      break;
    }
    case SDL_MOUSEWHEEL: {
      float steps = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      input_.scroll(steps);
      break;
    }
    case SDL_FINGERDOWN: {
      const int id = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, true);
      const Vec2 p = fingerPoint(e.tfinger.x, e.tfinger.y);
      input_.fingerDown(id, p);
      logDebug("input: finger {} down at ({:.0f}, {:.0f})", id, p.x, p.y);
      break;
    }
    case SDL_FINGERMOTION: {
      const int id = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, false);
      if (id >= 0) input_.fingerMove(id, fingerPoint(e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_FINGERUP: {
      const int id = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, false);
      if (id < 0) break;
      input_.fingerUp(id, fingerPoint(e.tfinger.x, e.tfinger.y));
      fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) break;
      input_.keyEvent(keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      input_.textEvent(e.text.text);
      break;
    default:
      break;
  }
}

void Window::windowEvent(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      visible_ = false;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      visible_ = true;
      break;
    default:
      return;
  }
  updateAttention();
}

void Window::updateAttention() {
  const bool paused = !focused_ || !visible_;
  if (paused && !app_.isPaused()) {
    // Fingers and keys held when the window went away would never see their release.
    input_.releaseAll();
    fingers_.clear();
  }
  app_.setPaused(paused);
}

}  // namespace engine
