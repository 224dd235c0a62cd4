/*
 * Chooses the side a fighter faces while no enemy is in reach. FaceRightWithNothingInReach lets
 * the nearest enemy decide, and only when there is none does it probe ahead, with a ray for ground
 * and a box for fire. No state is kept, so each answer reflects the scene at the moment of the
 * call.
 */
#include "sandbox/wall_ahead.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"
#include "sandbox/game_context.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

bool WallAhead(engine::Scene& scene, engine::Vec2 at, bool facingRight) {
  return static_cast<bool>(scene.physics().raycast(at, {facingRight ? 1.0f : -1.0f, 0}, kWallAhead,
                                                   PyxenFramework::LayermaskConfig::maskGround));
}

bool FireAhead(engine::Node& self, bool facingRight) {
  // A box a wall's reach long and twice that high about the fighter: it reaches below a human's feet,
  // under a unit below its root, and a flier hovering higher passes over a fire on the ground.
  const engine::Vec2 centre = self.position() + engine::Vec2{(facingRight ? kWallAhead : -kWallAhead) / 2, 0};
  // Facing right from (5, 0), the centre is (5.5, 0) and the box covers x from 5 to 6 and y from
  // -1 to 1.
  for (const auto& collider : self.scene().physics().overlapBoxAll(centre, {kWallAhead, 2 * kWallAhead}, 0)) {
    // Comparing roots skips every part of the fighter, so its own flames do not turn it round.
    if (!collider || &collider->node().root() == &self.root()) continue;
    auto* burning = collider->node().get<IGeneralObject>();
    // The collider may sit on a child node while the object's interface sits beside the rigidbody.
    if (!burning && collider->attachedRigidbody())
      burning = collider->attachedRigidbody()->node().get<IGeneralObject>();
    if (burning && burning->IsFiring()) return true;
  }
  return false;
}

std::optional<bool> NearestEnemyIsRight(engine::Node& self, const engine::Node* excluded,
                                        PyxenFramework::TeamLivingType team) {
  GameContext& game = GameContext::of(self.scene());
  // An enemy at exactly the fighter's x counts as being on the left.
  if (engine::Node* enemy =
          game.gameplay().FindNearestLiveObject(self, engine::kInfinity, excluded, team, true))
    return enemy->position().x > self.position().x;
  return std::nullopt;
}

bool FaceRightWithNothingInReach(engine::Node& self, const engine::Node* excluded,
                                 PyxenFramework::TeamLivingType team, bool facingRight) {
  if (std::optional<bool> right = NearestEnemyIsRight(self, excluded, team)) return *right;
  // Only the faced side is probed, so between two close walls the answer flips whenever the new
  // facing is passed back in.
  const bool blocked = WallAhead(self.scene(), self.position(), facingRight) || FireAhead(self, facingRight);
  return blocked ? !facingRight : facingRight;
}

}  // namespace Bramwick
