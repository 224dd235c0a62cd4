#pragma once
// Asks the player to rate the game. "bt_rate" remembers that they did (so it is never offered again),
// marks that the app sends them away, and opens the store page; "bt_later" closes it.
#include "engine/ui/widgets/button.h"
#include "framework/views/base_ui.h"

namespace PyxenFramework {

class PopupRate : public BaseUI {
  TB_COMPONENT(PopupRate, BaseUI)
 public:
  static constexpr const char* kRateButton = "bt_rate";
  static constexpr const char* kLaterButton = "bt_later";

  void OnEnable() override;

 protected:
  void GetAllComponents() override;
  void SetUIEvents() override;

 private:
  void OnClickRate();
  void OnClickLater();

  engine::Ref<engine::Button> btRate_, btLater_;
};

}  // namespace PyxenFramework
