#pragma once
// The game's clocks. Game time stands still while the time scale is 0; real time never does.
#include <cstdint>

namespace engine {

struct Time {
  /// Seconds of game time since the last frame: real time times the scale.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double realTime = 0;
  /// Game time of the physics steps taken so far.
  double fixedTime = 0;
  float timeScale = 1;
  /// Seconds of game time that one physics step covers. Set with the time scale by the game.
  float fixedDeltaTime = 0.02f;
  /// A slower frame slows the game rather than taking more steps.
  float maximumDeltaTime = 1.0f / 15.0f;
  int maxStepsPerFrame = 4;
  int64_t frameCount = 0;
  /// Between 0 and 1: how far the frame stands between the last physics step and the next one.
  float stepFraction = 0;
  bool inFixedStep = false;
};

}  // namespace engine
