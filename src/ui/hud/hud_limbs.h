#pragma once
// What the HUD asks of a selected object that may be the limb of a human: its human, its team. Objects
// that are no limbs of a human answer nothing.
#include <optional>

#include "framework/config/enums.h"

namespace engine {
class Node;
class Rigidbody;
}  // namespace engine

namespace Bramwick {
class GameplayMgr;
}

namespace Bramwick::hud {

/// The root of the limb's human; null for anything that is no limb of a human (an alien bug included).
engine::Node* humanOfLimb(const engine::Node& object);
/// The team of the limb's human.
std::optional<PyxenFramework::TeamLivingType> limbTeam(const engine::Node& object);
void setLimbTeam(const engine::Node& object, PyxenFramework::TeamLivingType team);
/// The human takes the held body in its hand, unless it holds a weapon already or the body is a limb
/// (of another human, or a creature's).
void holdWeapon(engine::Node& human, engine::Rigidbody& body, GameplayMgr& gameplay);
/// The human becomes the one the control pad steers.
void takeControl(engine::Node& human, GameplayMgr& gameplay);

}  // namespace Bramwick::hud
