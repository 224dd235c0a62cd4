// What each action button does. A button acts on the selected object, or on the held one for the mini
// menu; with several objects selected the button's own mark says the state they all take.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/services/remote_config_mgr.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"
#include "ui/hud/hud_limbs.h"
#include "ui/hud/hud_widgets.h"
#include "ui/hud/ui_gameplay.h"

namespace Bramwick {

using namespace PyxenFramework;
using hud::actionsOf;
using A = ActionObjectType;
using C = CategoryItemType;

// Every click, from a bar or a mini menu, comes through here. A non-null given object means the
// click came from a mini button; without it there must be a selected object, or nothing happens.
void UIGameplay::OnClickAction(C category, A action, IBaseActionObject* given) {
  GameplayMgr& g = gameplay();
  if (!given && !g.objectSelected) return;
  GameMgr& hub = GameMgr::Instance();
  // The ad request on a click is made only when the remote value is below zero.
  if (hub.remoteConfigMgr->GetValueRemoteConfig<double>(RemoteKey::OffAdsMenuAction) < 0)
    requestInterstitial();
  AnalyticsLogMgr::LogEvent("ClickActionSingleObject", {{"ActionType", engine::enumName(action)}});
  // The target can be null when the selected object offers no actions, so the helpers check it.
  // With more than one object selected, multi takes precedence over the target in switchAction and
  // switchWithPanel.
  const ActionClick click{{category, action},
                          given ? given : actionsOf(g.objectSelected),
                          g.multilObjectSelected.size() > 1,
                          given != nullptr};
  // A floating menu closes after a click by default. Cases that open a panel, or otherwise leave
  // the menu in use, set this to false.
  bool close = true;
  switch (action) {
    case A::Active:
      switchAction(click, [](IBaseActionObject& a, bool on) { on ? a.Active() : a.Deactive(); });
      break;
    case A::AutoAttack:
      clickAutoAttack(click);
      close = false;
      break;
    case A::AutoAim:
      switchAction(click,
                   [](IBaseActionObject& a, bool on) { a.AutoAim(on, IBaseActionObject::kAutoAimRange, 0); });
      break;
    case A::Freeze:
      engine::logInfo("freeze multil {}", click.multi ? "True" : "False");
      switchAction(click, [](IBaseActionObject& a, bool on) { a.Pin(on); });
      break;
    case A::ChangeGravity:
      switchWithPanel(
          click, [](IBaseActionObject& a, bool on) { a.ShowChangeGravity(on); },
          [this](bool on) { on ? ShowPanelChangeGravity() : HidePanelChangeGravity(); });
      close = false;
      break;
    // These two have no effect on the objects; the menu simply stays open.
    case A::Record:
    case A::Crawl:
      close = false;
      break;
    case A::CameraFollow:
      switchWithPanel(
          click, [](IBaseActionObject& a, bool on) { a.CameraFollow(on); },
          [&g](bool on) { on ? g.MakeCameraFollow(g.multilObjectSelected) : g.DisableCamFollow(); });
      break;
    case A::Resize:
      switchWithPanel(
          click, [](IBaseActionObject& a, bool on) { a.ShowResize(on); },
          [this](bool on) { on ? ShowPanelScale() : HidePanelScale(); });
      close = false;
      break;
    case A::Clean:
      cleanSelection();
      break;
    case A::SetTeam:
      panelSetTeam->activeSelf() ? HidePanelSetTeam() : ShowPanelSetTeam();
      close = false;
      break;
    case A::Flip:
      flipSelection();
      break;
    case A::Walk:
    case A::Sit:
      clickWalkOrSit(click);
      break;
    case A::CleanAnim:
      // No state is read back here, so both animation marks are cleared by hand.
      eachSelected([](IBaseActionObject& a) { a.ClearAnim(); });
      setMark({category, A::Walk}, false);
      setMark({category, A::Sit}, false);
      break;
    case A::QuickHoldWeapon:
      if (!click.multi) quickHoldWeapon();
      close = false;
      break;
    case A::Controll:
      controlHuman();
      close = false;
      break;
  }
  if (close) closeFloatingMenu();
}

void UIGameplay::eachSelected(const std::function<void(IBaseActionObject&)>& fn) {
  const auto selection = gameplay().multilObjectSelected;  // an action may change the selection
  // Entries without an action interface are skipped, so fn always gets a valid object.
  for (const auto& n : selection)
    if (IBaseActionObject* a = actionsOf(n)) fn(*a);
}

// The common path for plain on and off actions. One object is set to the opposite of its own
// state, while a group takes the state of the flipped mark: with one object on, one off and the
// mark clear, both are set to on.
void UIGameplay::switchAction(const ActionClick& click,
                              const std::function<void(IBaseActionObject&, bool)>& set) {
  if (click.multi) {
    const bool on = flipMark(click.key);
    eachSelected([&set, on](IBaseActionObject& a) { set(a, on); });
    return;
  }
  // Reached with null when the selected object has no action interface; the mark then stays as it
  // was.
  if (!click.target) return;
  set(*click.target, !click.target->GetStateAction(click.key.second));
  syncMarks(click.key, *click.target, click.fromMini);
}

// Like switchAction, but a panel opens and closes along with the state. For a group only the mark
// and the panel change, and set is not called on the objects.
void UIGameplay::switchWithPanel(const ActionClick& click,
                                 const std::function<void(IBaseActionObject&, bool)>& set,
                                 const std::function<void(bool)>& panel) {
  if (click.multi) {
    panel(flipMark(click.key));
    return;
  }
  if (!click.target) return;
  const A action = click.key.second;
  set(*click.target, !click.target->GetStateAction(action));
  // The state is read again after set, so the mark and the panel follow what the object reports.
  const bool on = click.target->GetStateAction(action);
  setMark(click.key, on);
  panel(on);
}

// The branch depends on the number of humans selected, not on click.multi: several limbs of one
// human count as long as the total is 1. Zero humans take the group branch.
void UIGameplay::clickAutoAttack(const ActionClick& click) {
  GameplayMgr& g = gameplay();
  // Walking is marked along with auto attack. A group's walk mark follows it both ways, while a
  // single human's is only switched on here and is left alone when auto attack goes off.
  const ActionKey walk{click.key.first, A::Walk};
  if (g.GetTotalHumanSelected() != 1) {
    const bool on = flipMark(click.key);
    on ? ShowPanelChangeRangeAttack() : HidePanelChangeRangeAttack();
    setMark(walk, on);
    eachSelected([on](IBaseActionObject& a) { a.AutoAttack(on); });
    return;
  }
  IBaseActionObject* human = actionsOf(g.objectSelected);
  if (!human) return;
  const bool on = !human->GetStateAction(A::AutoAttack);
  human->AutoAttack(on);
  setMark(click.key, on);
  if (on) {
    ShowPanelChangeRangeAttack();
    setMark(walk, true);
  } else {
    HidePanelChangeRangeAttack();
  }
}

// Walk and Sit exclude each other in the menu, so a click on one also updates the other's mark.
// The two share this code, and the clicked action decides which animation runs.
void UIGameplay::clickWalkOrSit(const ActionClick& click) {
  GameplayMgr& g = gameplay();
  const A action = click.key.second;
  const ActionKey other{click.key.first, action == A::Walk ? A::Sit : A::Walk};
  auto run = [action](IBaseActionObject& a, bool on) {
    action == A::Walk ? a.RunAnimWalk(on) : a.RunAnimSit(on);
  };
  if (g.GetTotalHumanSelected() != 1) {
    const bool on = flipMark(click.key);
    // A group has no single state to ask for, so the other mark is simply cleared.
    setMark(other, false);
    eachSelected([&run, on](IBaseActionObject& a) { run(a, on); });
    return;
  }
  IBaseActionObject* human = actionsOf(g.objectSelected);
  if (!human) return;
  run(*human, !human->GetStateAction(action));
  // Starting one animation can change the state of the other, so both marks are read from the
  // human after the call.
  setMark(click.key, human->GetStateAction(action));
  setMark(other, human->GetStateAction(other.second));
}

// Clears every selected object, then the marks of all categories, since no button has a state left
// to show.
void UIGameplay::cleanSelection() {
  eachSelected([](IBaseActionObject& a) { a.Clear(); });
  HideAllMenuControll();
  for (auto& [k, button] : dictButtonsActionUI)
    if (button) hud::setDescendant(*button, hud::kActive, false);
}

// Selected limbs are traced to their human and each human is flipped once: an arm and a leg of the
// same human give one Flip, not two. Other objects are flipped directly.
void UIGameplay::flipSelection() {
  GameplayMgr& g = gameplay();
  std::vector<engine::Ref<engine::Node>> humans;
  // A copy, so that a Flip which alters the selection cannot disturb the loop.
  const auto selection = g.multilObjectSelected;
  for (const auto& n : selection) {
    if (!n) continue;
    if (engine::Node* human = hud::humanOfLimb(*n)) {
      if (std::find(humans.begin(), humans.end(), engine::Ref<engine::Node>(human)) == humans.end())
        humans.emplace_back(human);
    } else if (IBaseActionObject* a = actionsOf(n)) {
      a->Flip();
    }
  }
  // Humans wait until the loop has ended, when the list holds each of them exactly once.
  for (const auto& human : humans)
    if (IBaseActionObject* a = actionsOf(human)) a->Flip();
}

// Hands the held object to the nearest living human within kQuickHoldRadius, of whatever team. It
// quietly does nothing if no object is held, no human is in reach or the object has no rigidbody.
void UIGameplay::quickHoldWeapon() {
  GameplayMgr& g = gameplay();
  if (!g.holdingObject) return;
  engine::Node* human =
      g.FindNearestHumanLive(*g.holdingObject, kQuickHoldRadius, nullptr, TeamLivingType::None);
  if (!human) return;
  auto* body = g.holdingObject->get<engine::Rigidbody>();
  if (!body) return;
  hud::holdWeapon(*human, *body, g);
}

void UIGameplay::controlHuman() {
  GameplayMgr& g = gameplay();
  // Only the limb of a human can be steered: anything else (an alien bug too) is left alone.
  engine::Node* human = nullptr;
  // Of several selected objects, the first that is a human's limb decides who is steered; if none
  // is, human stays null and nothing changes.
  if (g.multilObjectSelected.size() > 1) {
    for (const auto& n : g.multilObjectSelected)
      if (n && (human = hud::humanOfLimb(*n))) break;
  } else if (g.objectSelected) {
    human = hud::humanOfLimb(*g.objectSelected);
  }
  if (!human) return;
  hud::takeControl(*human, g);
  // This HUD gives its own node back to the pool before the control popup opens. The lines after
  // it use only g and human, both fetched earlier, and not this object's members.
  PyxenFramework::SimplePool::Despawn(&node());
  GameMgr::Instance().popupMgr->ShowPopup(UIName::UIControllHuman, CanvasType::CanvasGameplay);
  if (IBaseActionObject* a = human->get<IBaseActionObject>()) a->ClearAnim();
  g.MakeCameraFollow(g.multilObjectSelected);
}

// Bound for Active buttons and also called by PressMiniActive. It starts the hold that
// OnPointerUpAction ends, and both choose their target by the same rule: the given object, or else
// the selected one.
void UIGameplay::OnPointerDownAction(C, A action, IBaseActionObject* given) {
  GameplayMgr& g = gameplay();
  if (!given && !g.objectSelected) return;
  requestInterstitial();
  IBaseActionObject* target = given ? given : actionsOf(g.objectSelected);
  if (action == A::Active && target) target->HoldActive();
}

void UIGameplay::OnPointerUpAction(C, A action, IBaseActionObject* given) {
  GameplayMgr& g = gameplay();
  // The target is worked out anew on release, so the hold is stopped on whatever is given or
  // selected at that moment.
  if (!given && !g.objectSelected) return;
  requestInterstitial();
  IBaseActionObject* target = given ? given : actionsOf(g.objectSelected);
  if (action == A::Active && target) target->StopHoldActive();
}

}  // namespace Bramwick
