#include "sandbox/wall_ahead.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"
#include "sandbox/game_context.h"

namespace Bramwick {

bool WallAhead(engine::Scene& scene, engine::Vec2 at, bool facingRight) {
  return static_cast<bool>(scene.physics().raycast(at, {facingRight ? 1.0f : -1.0f, 0}, kWallAhead,
                                                   PyxenFramework::LayermaskConfig::maskGround));
}

std::optional<bool> NearestEnemyIsRight(engine::Node& self, const engine::Node* excluded,
                                        PyxenFramework::TeamLivingType team) {
  GameContext& game = GameContext::of(self.scene());
  if (engine::Node* enemy =
          game.gameplay().FindNearestLiveObject(self, engine::kInfinity, excluded, team, true))
    return enemy->position().x > self.position().x;
  return std::nullopt;
}

bool FaceRightWithNothingInReach(engine::Node& self, const engine::Node* excluded,
                                 PyxenFramework::TeamLivingType team, bool facingRight) {
  if (std::optional<bool> right = NearestEnemyIsRight(self, excluded, team)) return *right;
  return WallAhead(self.scene(), self.position(), facingRight) ? !facingRight : facingRight;
}

}  // namespace Bramwick
