/*
 * Keeps the chosen map number in the shared general variables, so a tile click only chooses and
 * the play button only enters gameplay. Handlers, marks and map numbers all use the tile's child
 * index, so reordering the tiles changes which map each one means. Enabling the screen chooses map
 * 0 again and resets the camera zoom.
 */
#include "ui/screens/ui_choose_map.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/pool/simple_pool.h"
#include "framework/views/find_descendant.h"
#include "framework/views/scene_mgr.h"
#include "ui/screens/ui_home.h"

namespace Bramwick {

using namespace PyxenFramework;

void UIChooseMap::GetAllComponents() {
  trContainMap = &findDescendant(node(), kTileContainer);
  for (size_t i = 0; i < trContainMap->childCount(); ++i)
    marks_.emplace_back(&findDescendant(tile(i), kTileMark));
}

void UIChooseMap::SetUIEvents() {
  for (size_t i = 0; i < trContainMap->childCount(); ++i) {
    // Captured by value, so each tile's handler keeps its own number.
    const int index = static_cast<int>(i);
    tile(i).require<engine::Button>().onClick.subscribe(this, [this, index] { OnClickMap(index); });
  }
  findDescendant(node(), kPlayButton).require<engine::Button>().onClick.subscribe(this, [] {
    GameMgr::Instance().sceneMgr->LoadGameplay();
  });
  findDescendant(node(), kModButton).require<engine::Button>().onClick.subscribe(this, [this] {
    // Handing over this screen's node lets the shared function return it to the pool.
    UIHome::OpenModLibrary(node());
  });
  findDescendant(node(), kExitButton).require<engine::Button>().onClick.subscribe(this, [this] {
    if (auto* app = scene().service<engine::Application>()) app->quit();
  });
  findDescendant(node(), kBackButton).require<engine::Button>().onClick.subscribe(this, [this] {
    SimplePool::Despawn(&node());
  });
}

void UIChooseMap::OnStart() { squareTiles(); }

void UIChooseMap::squareTiles() {
  if (trContainMap->childCount() == 0) return;
  // Read before the loop, which resizes tile 0 too: a first tile of 300 x 240 makes every tile 240
  // x 240.
  const engine::Vec2 first = tile(0).require<engine::RectTransform>().size();
  const float side = std::min(first.x, first.y);
  for (size_t i = 0; i < trContainMap->childCount(); ++i)
    tile(i).require<engine::RectTransform>().setSize({side, side});
}

void UIChooseMap::OnEnable() {
  OnClickMap(0);
  if (GameMgr& hub = GameMgr::Instance(); hub.mainCamera)
    hub.mainCamera->orthographicSize = GameConfig::DEFAULT_ZOOM_CAM_GAMEPLAY;
}

void UIChooseMap::OnClickMap(int indexMap) {
  // One pass sets all marks, so the previous one goes out without being remembered.
  for (size_t i = 0; i < marks_.size(); ++i) marks_[i]->setActive(static_cast<int>(i) == indexMap);
  GameMgr::Instance().generalVariables->mapSelected = indexMap;
}

}  // namespace Bramwick
