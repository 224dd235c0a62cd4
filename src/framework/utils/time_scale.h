#pragma once
// The game's time scale, with the physics step that follows it and the sound that stops while paused.
namespace engine {
class Scene;
}

namespace PyxenFramework::UltilsFuntion {

/// Sets the time scale; the physics step becomes 0.02 s × scale (0.02 s at 0, so that the first step after
/// a pause is whole), and all sound is paused at 0 and resumed otherwise.
void ChangeTimeScale(engine::Scene& scene, float timeScale);

}  // namespace PyxenFramework::UltilsFuntion
