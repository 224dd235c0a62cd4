#pragma once
// What the special characters share: raising both hands while they fight (a torque on each hand's
// constant force, its sign by the way the body faces) and the fade of their glowing parts when they die.
#include "engine/scene/component.h"
#include "humans/human_controller.h"

namespace Bramwick::CharacterParts {

/// Newton metres on each hand: the gun titan and the droids, and the chainsaw and clock titans.
inline constexpr float kHandRaiseTorque = 3500;
inline constexpr float kHandRaiseTorqueHeavy = 4500;
/// Seconds before the glow fades, and of the fade.
inline constexpr float kGlowFadeDelay = 0.8f, kGlowFadeSeconds = 1.7f;

/// Both hands up with the torque, signed by the facing; a hand without its constant force is skipped.
void RaiseHands(const HumanController& human, float torque, bool isRight);
/// Both hands back to no torque.
void LowerHands(const HumanController& human);
/// Every node named "Glow" at or below the root fades out; the fade belongs to `owner`.
void HideTotalGlow(const engine::Component& owner, engine::Node& root);

}  // namespace Bramwick::CharacterParts
