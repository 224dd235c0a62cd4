#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick {

engine::Node* GameplayMgr::FindNearestLiveObject(const engine::Node&, float, const engine::Node*, bool,
                                                 bool) {
  return nullptr;
}
engine::Node* GameplayMgr::FindNearestLiveObject(const engine::Node&, float, int, bool, bool) {
  return nullptr;
}
engine::Node* GameplayMgr::FindNearestLiveObject(const engine::Node&, float, const engine::Node*,
                                                 TeamLivingType, bool) {
  return nullptr;
}
engine::Node* GameplayMgr::FindNearestHuman(const engine::Node&, float) { return nullptr; }
engine::Node* GameplayMgr::FindNearestHumanLive(const engine::Node&, float, const engine::Node*,
                                                TeamLivingType) {
  return nullptr;
}
engine::Node* GameplayMgr::FindObjectNearest(ObjectID, engine::Vec2, float) { return nullptr; }
int GameplayMgr::GetTotalHumanSelected() { return 0; }
void GameplayMgr::ShowMenuActionSingleObject() {}
void GameplayMgr::ShowMenuActionMultilObject() {}

}  // namespace Bramwick
