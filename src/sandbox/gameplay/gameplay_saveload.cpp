#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick {

bool GameplayMgr::SavecurrentMap(int) { return false; }
bool GameplayMgr::LoadMap(int) { return false; }
engine::Node* GameplayMgr::SpawnItemAtPos(const PyxenFramework::ModelObjectData&) { return nullptr; }
engine::Node* GameplayMgr::GetObjectInMap(const std::string&) { return nullptr; }

}  // namespace Bramwick
