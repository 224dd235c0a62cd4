#pragma once
// The home view: the title, the way into the sandbox (the flat meadow), the map choice, the mod library
// and the mini game.
#include "engine/ui/widgets/button.h"
#include "framework/views/base_ui.h"

namespace Bramwick {

class UIHome : public PyxenFramework::BaseUI {
  TB_COMPONENT(UIHome, PyxenFramework::BaseUI)
 public:
  static constexpr const char* kSandboxButton = "bt_sandbox";
  static constexpr const char* kMapsButton = "bt_maps";
  static constexpr const char* kModButton = "bt_mod";
  static constexpr const char* kMiniGameButton = "bt_MiniGameScene";
  /// The map "bt_sandbox" enters: the flat meadow.
  static constexpr int kSandboxMap = 1;

  void OnCreate() override;

  /// Shared with the map choice: opens the mod library on the home popup canvas in place of the home and
  /// returns `screen` (the home or the map choice) to the pool.
  static void OpenModLibrary(engine::Node& screen);

 protected:
  void GetAllComponents() override;
  void SetUIEvents() override;

 private:
  void OnClickSandbox();
  void OnClickMaps();
  void OnClickMiniGame();

  engine::Ref<engine::Button> btSandbox_, btMaps_, btMod_, btMiniGame_;
};

}  // namespace Bramwick
