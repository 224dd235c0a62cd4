#pragma once
// The map choice: one square tile per map under "containMap" (tile i is map i, its child "active" the
// selection mark), play, back, and the mod library once it exists. Opened from the home view over it.
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "framework/views/base_ui.h"

namespace Bramwick {

class UIChooseMap : public PyxenFramework::BaseUI {
  TB_COMPONENT(UIChooseMap, PyxenFramework::BaseUI)
 public:
  static constexpr const char* kTileContainer = "containMap";
  static constexpr const char* kTileMark = "active";
  static constexpr const char* kPlayButton = "bt_play";
  static constexpr const char* kModButton = "bt_mod";
  static constexpr const char* kExitButton = "bt_exit";
  static constexpr const char* kBackButton = "bt_back";

  void OnStart() override;
  void OnEnable() override;

  /// Marks tile `indexMap` and makes it the map the sandbox enters.
  void OnClickMap(int indexMap);

  engine::Ref<engine::Node> trContainMap;

 protected:
  void GetAllComponents() override;
  void SetUIEvents() override;

 private:
  engine::Node& tile(size_t i) const { return trContainMap->child(i); }
  /// Every tile a square on the first tile's shorter side.
  void squareTiles();

  std::vector<engine::Ref<engine::Node>> marks_;
};

}  // namespace Bramwick
