#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick {

void GameplayMgr::MakeConnection2Object(const engine::RaycastHit&, const engine::RaycastHit&, engine::Vec2) {}
void GameplayMgr::MakeConnection2Object(ObjectID, engine::Node&, engine::Node&, engine::Node*, engine::Vec2,
                                        engine::Vec2, engine::Vec2) {}

}  // namespace Bramwick
