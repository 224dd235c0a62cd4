/*
 * Sets the scene clock and pauses or resumes sound in one call. At half speed a 0.02 s step
 * becomes 0.01 s, so the number of physics steps per real second stays the same.
 */
#include "framework/utils/time_scale.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "framework/config/game_config.h"

namespace PyxenFramework::UltilsFuntion {

void ChangeTimeScale(engine::Scene& scene, float timeScale) {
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

}  // namespace PyxenFramework::UltilsFuntion
