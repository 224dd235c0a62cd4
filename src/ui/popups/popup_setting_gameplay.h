#pragma once
// The pause popup of the sandbox: the game stands still while it is open. "bt_continue" goes back to the
// time scale the pause and slow-motion flags ask for; "bt_quit" goes home, on the way asking for a rating
// once a session when the player has played long enough, and requests an interstitial.
#include "engine/ui/widgets/button.h"
#include "framework/views/base_ui.h"

namespace Bramwick {

class PopupSettingGameplay : public PyxenFramework::BaseUI {
  TB_COMPONENT(PopupSettingGameplay, PyxenFramework::BaseUI)
 public:
  static constexpr const char* kContinueButton = "bt_continue";
  static constexpr const char* kQuitButton = "bt_quit";

  void OnEnable() override;

  /// Whether quitting now asks for a rating (all limits strict).
  static bool ShouldShowRate();

 protected:
  void GetAllComponents() override;
  void SetUIEvents() override;

 private:
  void OnClickContinue();
  void OnClickQuit();

  engine::Ref<engine::Button> btContinue_, btQuit_;
};

}  // namespace Bramwick
