#include "engine/platform/application.h"

#include <algorithm>

namespace engine {

void Application::setTargetFrameRate(int fps) { targetFrameRate_ = std::clamp(fps, 1, 1000); }

void Application::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  (paused ? this->paused : resumed).raise();
}

}  // namespace engine
