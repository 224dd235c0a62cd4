/*
 * Connects the pad's buttons to whichever human the gameplay manager has selected. No human is
 * stored here: each click asks Human again and does nothing on null, and the joystick and aim area
 * use the same lookup.
 */
#include "ui/controls/ui_controll_human.h"

#include "engine/ui/widgets/button.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/ui_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/views/find_descendant.h"
#include "framework/views/popup_mgr.h"
#include "humans/human_controller.h"
#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick {

using namespace PyxenFramework;

HumanController* UIControllHuman::Human() {
  // Reads the pointer directly and tests it, so a call made when the hub is already gone gets
  // null.
  GameMgr* hub = GameMgr::instance.get();
  if (!hub || !hub->gameplayMgr) return nullptr;
  return hub->gameplayMgr->humanSelected.get();
}

void UIControllHuman::OnCreate() {
  GameMgr::Instance().uiMgr->uiControllHuman = this;
  BaseUI::OnCreate();
}

void UIControllHuman::GetAllComponents() {
  // The search starts inside the button, so a node named "active" elsewhere on the pad is not
  // picked up.
  goActive = &findDescendant(findDescendant(node(), kActiveButton), "active");
}

void UIControllHuman::SetUIEvents() {
  auto bind = [this](const char* name, void (UIControllHuman::*handler)()) {
    // The handler is captured by value because bind's parameters are gone by the time a click
    // arrives.
    findDescendant(node(), name).require<engine::Button>().onClick.subscribe(this, [this, handler] {
      (this->*handler)();
    });
  };
  bind(kCloseButton, &UIControllHuman::OnClickClose);
  bind(kJumpButton, &UIControllHuman::OnClickJump);
  bind(kActiveButton, &UIControllHuman::OnClickActive);
}

void UIControllHuman::OnClickClose() {
  GameMgr& hub = GameMgr::Instance();
  hub.popupMgr->ShowPopup(UIName::UIGameplay, CanvasType::CanvasGameplay);
  hub.gameplayMgr->DisableCamFollow();
  // The pad goes last, once the HUD is requested and the camera no longer follows.
  SimplePool::Despawn(&node());
}

void UIControllHuman::OnClickJump() {
  if (HumanController* human = Human()) human->Jump();
}

void UIControllHuman::OnClickActive() {
  // The mark shows the state DirectActive returns instead of flipping with each click, so it
  // cannot drift from the human's.
  if (HumanController* human = Human()) goActive->setActive(human->DirectActive());
}

}  // namespace Bramwick
