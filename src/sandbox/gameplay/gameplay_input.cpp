#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick {

void GameplayMgr::StartCheckInputAction() {}
void GameplayMgr::StopCheckInputAction() {}
void GameplayMgr::OnPointerDownItem(ObjectID id) {
  resultPointerDown = HandPointerDownResult::ItemUI;
  objectID = id;
}
void GameplayMgr::OnPointerUpItem(ObjectID) {}
engine::RaycastHit GameplayMgr::CheckCastObject(engine::Vec2) { return {}; }
void GameplayMgr::DoubleClickInSpace() {}
void GameplayMgr::ForceDropObject() {}
void GameplayMgr::PauseGame() {}
void GameplayMgr::ResumeGame() {}

}  // namespace Bramwick
