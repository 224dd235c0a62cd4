#pragma once
// What a fighter on auto attack does with no enemy in reach: it heads for the nearest enemy beyond its
// reach, wherever on the map it is, and with none left anywhere walks (or flies, or hops) on the way it
// faces, turning back where the map's ground or wall stands right ahead of it, or a fire burns there (a
// body it has just burnt, a burning crate). Without this, fighters with nobody in reach pressed into the
// walls for ever and a fight never ended, and a flamethrower's holder walked on into the body it had
// burnt and caught fire from it.
#include <optional>

#include "engine/core/math.h"
#include "framework/config/enums.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace Bramwick {

/// Units ahead, level with the fighter, within which a wall turns it.
inline constexpr float kWallAhead = 1;

/// Whether anything on the ground layers stands within `kWallAhead` of `at`, the way it faces.
bool WallAhead(engine::Scene& scene, engine::Vec2 at, bool facingRight);

/// Whether anything burning, not of `self`, lies within `kWallAhead` ahead of `self` and no further
/// than that above or below it.
bool FireAhead(engine::Node& self, bool facingRight);

/// Whether the nearest living enemy of `team` anywhere on the map (of any side when it has no team) lies
/// to the right of `self`, skipping `excluded`; nothing when no enemy is left.
std::optional<bool> NearestEnemyIsRight(engine::Node& self, const engine::Node* excluded,
                                        PyxenFramework::TeamLivingType team);

/// Which way a fighter with no enemy in reach should face: toward the nearest enemy beyond its reach;
/// with none, back from a wall or a fire ahead; otherwise as it faces.
bool FaceRightWithNothingInReach(engine::Node& self, const engine::Node* excluded,
                                 PyxenFramework::TeamLivingType team, bool facingRight);

}  // namespace Bramwick
