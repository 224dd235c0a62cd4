/*
 * Keeps the frame rate in bounds, turns pause changes into events, and opens web addresses through
 * a replaceable opener or SDL.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void Application::setTargetFrameRate(int fps) { targetFrameRate_ = std::clamp(fps, 1, 1000); }

void Application::setPaused(bool paused) {
  if (paused == paused_) return;
  // Stored before raising, so a handler that asks isPaused() sees the new state.
  paused_ = paused;
  (paused ? this->paused : resumed).raise();
}

bool Application::openUrl(std::string_view url) {
  if (url.empty()) return false;
  const std::string address(url);
  if (urlOpener_) return urlOpener_(address);
  if (SDL_OpenURL(address.c_str()) != 0) {
    logWarning("could not open {}: {}", address, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
