#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick {

void GameplayMgr::SetHud(IGameplayHud* gameplayHud) { hud = gameplayHud; }
void GameplayMgr::OnCreate() {}
void GameplayMgr::OnDestroy() {}
void GameplayMgr::EnterGame(int) {}
void GameplayMgr::ResetGame() {}
void GameplayMgr::ClearEverything() {}
void GameplayMgr::Undo() {}
void GameplayMgr::DestroyObjectSelected() {}
void GameplayMgr::ClearMultilSelected() {}
void GameplayMgr::AddObjectToList(engine::Node& _gameObject, RegistryId _id) {
  allObjects.add(_gameObject, std::move(_id));
}
void GameplayMgr::RemoveObjectToList(engine::Node& _goKey) { allObjects.remove(_goKey); }
void GameplayMgr::ClickItem(CategoryItemType categoryItem, ObjectID id) {
  categorySelected = categoryItem;
  itemSelected = id;
}
void GameplayMgr::ClickItem(CategoryItemType categoryItem, ObjectID id,
                            std::shared_ptr<DataMobFile> dataMob) {
  ClickItem(categoryItem, id);
  mobFileSelected = std::move(dataMob);
}
void GameplayMgr::SpawnItemAtPos(engine::Vec2) {}
int GameplayMgr::CountObjectInMap(ObjectID) { return 0; }
int GameplayMgr::CountObjectInmapOfCategory(CategoryItemType) { return 0; }
void GameplayMgr::SpawnPowerItemAtPos(engine::Vec2) {}
void GameplayMgr::DespawnPowerItem() {}
void GameplayMgr::MakeCameraFollow(const std::vector<engine::Ref<engine::Node>>&) {}
void GameplayMgr::DisableCamFollow() {}
void GameplayMgr::ChangeWheather(WheatherType) {}
void GameplayMgr::OffWheather() {}
std::optional<int> GameplayMgr::firstFreeHumanLayer() const {
  if (layerHumanAvailables.empty()) return std::nullopt;
  return layerHumanAvailables.front();
}

}  // namespace Bramwick
