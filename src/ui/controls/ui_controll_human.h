#pragma once
// The control pad that steers one human directly, in place of the HUD: a joystick, an aim area, jump, the
// human's own pick-up-or-drop action, and close, which brings the HUD back. Every control acts on the
// sandbox's humanSelected and does nothing without one.
#include "engine/scene/node.h"
#include "framework/views/base_ui.h"

namespace Bramwick {

class HumanController;

class UIControllHuman : public PyxenFramework::BaseUI {
  TB_COMPONENT(UIControllHuman, PyxenFramework::BaseUI)
 public:
  static constexpr const char* kCloseButton = "bt_close";
  static constexpr const char* kJumpButton = "bt_jump";
  static constexpr const char* kActiveButton = "bt_active";

  /// The human the pad steers, if it is still there.
  static HumanController* Human();

  void OnCreate() override;

  void OnClickClose();
  void OnClickJump();
  void OnClickActive();

  /// The on-mark of "bt_active": shown while the human's own action is on.
  engine::Ref<engine::Node> goActive;

 protected:
  void GetAllComponents() override;
  void SetUIEvents() override;
};

}  // namespace Bramwick
