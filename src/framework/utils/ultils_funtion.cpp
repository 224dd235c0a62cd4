/*
 * General helpers that keep no state of their own: each works on the scene, UI or numbers it is
 * handed. The time-scale switch changes the scene's clock and sound together, the touch test asks
 * the input service before the UI, and the rest is angle and grid arithmetic.
 */
#include "framework/utils/ultils_funtion.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "framework/config/game_config.h"

namespace PyxenFramework {

engine::Vec2 UltilsFuntion::ComputeTotalImpulse(const engine::Collision& collision) {
  return collision.totalImpulse();
}

void UltilsFuntion::ChangeTimeScale(engine::Scene& scene, float timeScale) {
  engine::Time& time = scene.time();
  time.timeScale = timeScale;
  time.fixedDeltaTime =
      timeScale == 0 ? GameConfig::DefaultFixedDeltaTime : GameConfig::DefaultFixedDeltaTime * timeScale;
  if (engine::Audio* audio = scene.service<engine::Audio>()) {
    if (timeScale == 0) {
      audio->pauseAll();
    } else {
      audio->resumeAll();
    }
  }
}

bool UltilsFuntion::isClickOverUITouch(const engine::UiSystem& ui, int touchIndex) {
  // The UI knows its presses by finger; the caller counts this frame's touches.
  const engine::Input* input = ui.scene().service<engine::Input>();
  // A missing input service or an index past this frame's touches counts as off the UI, and the
  // check must come before touch() is indexed.
  if (!input || touchIndex < 0 || touchIndex >= input->touchCount()) return true;
  return !ui.isPointerOverUI(input->touch(touchIndex).fingerId);
}

float UltilsFuntion::NormalizeAngle(float angle, float minRange) {
  return NormalizeAngle(angle, minRange, minRange + 360);
}

float UltilsFuntion::NormalizeAngle(float angle, float minRange, float maxRange) {
  constexpr int kTurn = 360;
  // Whole turns of the integer part only: the fraction stays as it was.
  const auto whole = static_cast<int64_t>(std::trunc(angle));
  // Leaves an angle strictly between -360 and 360, so one added or subtracted turn is enough for a
  // window such as 0 to 360: -725.5 becomes -5.5, then 354.5.
  angle -= static_cast<float>(kTurn * (whole / kTurn));
  if (angle < minRange) angle += kTurn;
  if (angle > maxRange) angle -= kTurn;
  return angle;
}

std::pair<int, int> UltilsFuntion::ClaimInsideMaxtrix(int x, int y, int width, int height) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires; a width
  // of 0 therefore gives x = 0.
  return {std::clamp(x, 0, std::max(0, width - 1)), std::clamp(y, 0, std::max(0, height - 1))};
}

void UltilsFuntion::SetRigibody2DTypeChilds(engine::Node& root, engine::RigidbodyType type) {
  for (engine::Rigidbody* body : root.getAllInChildren<engine::Rigidbody>()) body->bodyType = type;
}

}  // namespace PyxenFramework
