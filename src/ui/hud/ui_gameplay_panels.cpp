// The panels that actions open (gravity, attack range, scale, team, liquid level), their sliders, and the
// routine that keeps a floating action menu beside its object.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"
#include "ui/hud/hud_limbs.h"
#include "ui/hud/hud_widgets.h"
#include "ui/hud/pivot_scale_event_controller.h"
#include "ui/hud/ui_gameplay.h"

namespace Bramwick {

using namespace PyxenFramework;

namespace {
// Shows each panel with a starting value taken from the selection, or one of these defaults, and
// the gravity and range sliders pass their values on to every selected object that accepts
// actions. The floating and the docked menu share one routine slot, corouActionFollow, where 0
// means that none runs: one routine follows a target, the other waits for the selection to vanish.
// Starting either first stops whichever is running. Team buttons read the teams from the limbs,
// write the new one and then refresh their marks.
constexpr float kDefaultRange = 3, kDefaultGravity = 1;

// Null for an empty reference as well as for a node without the interface, so callers need a
// single test before they fall back on a default.
IGeneralObject* generalOf(const engine::Ref<engine::Node>& n) {
  return n ? n->get<IGeneralObject>() : nullptr;
}
}  // namespace

std::string UIGameplay::GravityLabel(float value) {
  // Rounds to the nearest whole percent, with halves going to the even number in the default
  // rounding mode: 1.256 gives 126% and 0.125 gives 12%.
  return fmt::format("{}%", static_cast<long long>(std::nearbyint(value * 100)));
}

// ---- the floating menu

void UIGameplay::MakeMenuActionFollow(engine::Node& target) {
  StopMenuActionFollow();
  // The routine only moves the container and does not show it, so it stays hidden until other code
  // switches it on.
  rectContainMenuAction->node().setActive(false);
  corouActionFollow = scene().routines().start(this, ieActionFollowTarget(&target));
}

void UIGameplay::StopMenuActionFollow() {
  if (corouActionFollow) scene().routines().stop(corouActionFollow);
  corouActionFollow = 0;
}

void UIGameplay::placeFollowingMenu(engine::Node& target) {
  engine::Camera* cam = GameMgr::Instance().mainCamera.get();
  // Without a camera there is no screen position, and the menu stays where it was.
  if (!cam) return;
  const engine::Vec2 screen = cam->worldToScreenPoint(target.position());
  const engine::Vec2 local = hud::rectOf(node()).screenToLocal(screen);
  rectContainMenuAction->setAnchoredPosition(clampFloatingMenu(local));
}

engine::Vec2 UIGameplay::clampFloatingMenu(engine::Vec2 local) const {
  float minX = minXMenuAction, maxX = maxXMenuAction, minY = minYMenuAction, maxY = maxYMenuAction;
  for (const auto& [category, menu] : dictMenuActionBars) {
    auto reach = circleReach_.find(category);
    // A bar that is hidden or has no recorded reach does not narrow the default limits.
    if (!menu || !menu->activeSelf() || reach == circleReach_.end()) continue;
    const engine::Rect& r = reach->second;
    const engine::Vec2 half = canvasSize_ * 0.5f;
    // The reach is measured from the menu's anchor. With a half width of 500, a margin of 10 and a
    // reach from -120 to 120, x is held between -370 and 370, so the whole circle stays on screen.
    minX = std::max(minX, -half.x + kCircleScreenMargin - r.x);
    maxX = std::min(maxX, half.x - kCircleScreenMargin - (r.x + r.width));
    minY = std::max(minY, -half.y + kCircleScreenMargin - r.y);
    maxY = std::min(maxY, half.y - kCircleScreenMargin - (r.y + r.height));
  }
  // A screen too small for the whole circle centres it.
  auto clamp = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2; };
  return {clamp(local.x, minX, maxX), clamp(local.y, minY, maxY)};
}

// The reference is copied into the coroutine, so a target destroyed between two frames reads as
// empty on the next pass.
engine::Routine UIGameplay::ieActionFollowTarget(engine::Ref<engine::Node> target) {
  for (;;) {
    if (!target) {
      rectContainMenuAction->node().setActive(false);
      // The routine is about to end by itself, so its handle is cleared for StopMenuActionFollow
      // to find nothing to stop.
      corouActionFollow = 0;
      co_return;
    }
    placeFollowingMenu(*target);
    co_await engine::NextFrame();
  }
}

// ---- the docked menu

// An object can leave while its bar shows without the menu being asked: blown up, burnt away, taken by a
// tool. The bar would stay with buttons that act on nothing, and while it shows a tap drops nothing, so
// it closes as the floating menu does when its target goes, and the grid comes back.
void UIGameplay::watchDockedSelection() {
  StopMenuActionFollow();
  corouActionFollow = scene().routines().start(this, ieCloseWhenSelectionGone());
}

bool UIGameplay::anySelectedLeft() {
  const GameplayMgr& g = gameplay();
  // The list may still hold references to destroyed objects, so its size proves nothing and each
  // entry is tested.
  return g.objectSelected || std::any_of(g.multilObjectSelected.begin(), g.multilObjectSelected.end(),
                                         [](const engine::Ref<engine::Node>& n) { return bool(n); });
}

engine::Routine UIGameplay::ieCloseWhenSelectionGone() {
  while (anySelectedLeft()) co_await engine::NextFrame();
  // Cleared before the menu is hidden, so that a StopMenuActionFollow reached from there does not
  // stop the routine it is running in.
  corouActionFollow = 0;
  HideMenuAction();
  ActiveMenuItem();
}

// ---- panels

void UIGameplay::ShowPanelChangeRangeAttack() {
  panelChangeRangeAttack->setActive(true);
  GameplayMgr& g = gameplay();
  // Several selected humans may differ in range, so the slider then starts at the default.
  IGeneralObject* selected = g.GetTotalHumanSelected() == 1 ? generalOf(g.objectSelected) : nullptr;
  sliderRangeAttack->setValue(selected ? selected->GetCurrentRadiusAttack() : kDefaultRange);
}
void UIGameplay::HidePanelChangeRangeAttack() {
  panelChangeRangeAttack->setActive(false);
  // The range circles show the range the panel sets: they go with it.
  GameEvents& events = *GameMgr::Instance().gameEvents;
  if (events.onHideRangeAttack.count() > 0) events.onHideRangeAttack.raise();
}

void UIGameplay::ShowPanelChangeGravity() {
  panelChangeGravity->setActive(true);
  GameplayMgr& g = gameplay();
  // Counts all selected objects, not just humans as the range panel does. With nothing selected
  // the default is used.
  IGeneralObject* selected = g.multilObjectSelected.size() < 2 ? generalOf(g.objectSelected) : nullptr;
  sliderGravity->setValue(selected ? selected->GetCurrentGravity() : kDefaultGravity);
}
void UIGameplay::HidePanelChangeGravity() { panelChangeGravity->setActive(false); }

void UIGameplay::ShowPanelScale() {
  panelResizeObject->setActive(true);
  GameplayMgr& g = gameplay();
  panelResizeObject->require<PivotScaleEventController>().SetTarget(g.multilObjectSelected, g);
}
void UIGameplay::HidePanelScale() { panelResizeObject->setActive(false); }

void UIGameplay::ShowPanelSetTeam() {
  panelSetTeam->setActive(true);
  // For a group, None leaves every button unmarked. For a single selection the argument is not
  // used and its real team is marked.
  UpdatePanelSetTeam(TeamLivingType::None);
}
void UIGameplay::HidePanelSetTeam() { panelSetTeam->setActive(false); }

void UIGameplay::ShowPanelChangeLevelLiquid(float) {
  panelChangeLevelLiquid->setActive(true);
  // Opening the panel here starts at level 0. OnClickShowHideAll switches the panel on directly
  // and so keeps the level.
  sliderChangeLevelLiquid->setValue(0);
}
void UIGameplay::HidePanelChangeLevelLiquid() { panelChangeLevelLiquid->setActive(false); }

// The liquid level panel is left out, because it belongs to the item chosen in the grid and not to
// a selected object.
void UIGameplay::HideAllMenuControll() {
  HidePanelScale();
  HidePanelChangeGravity();
  HidePanelChangeRangeAttack();
  HidePanelSetTeam();
}

// ---- sliders

void UIGameplay::OnSliderGravityChange(float value) {
  txt_Gravity->setText(GravityLabel(value));
  // Loops over a copy, so that a change to the selection made during ChangeGravity cannot upset
  // the iteration.
  const auto selection = gameplay().multilObjectSelected;
  for (const auto& n : selection)
    if (auto* a = n ? n->get<IBaseActionObject>() : nullptr) a->ChangeGravity(value);
}

void UIGameplay::OnSliderRangeAttackChange(float value) {
  txt_radiusAttack->setText(fmt::format("{}", value));
  const auto selection = gameplay().multilObjectSelected;
  for (const auto& n : selection)
    if (auto* a = n ? n->get<IBaseActionObject>() : nullptr) a->ChangeRangeAttack(value);
}

void UIGameplay::OnSliderLevelLiquidChange(float value) {
  GameEvents& events = *GameMgr::Instance().gameEvents;
  if (events.onChangeLevelLiquid.count() > 0) events.onChangeLevelLiquid.raise(value);
}

// ---- teams

void UIGameplay::OnClickSetTeam(TeamLivingType team) {
  GameplayMgr& g = gameplay();
  if (g.GetTotalHumanSelected() < 2) {
    if (!g.objectSelected) return;
    const auto current = hud::limbTeam(*g.objectSelected);
    if (!current) return;
    // Tapping the team the object already has takes it out of that team.
    hud::setLimbTeam(*g.objectSelected, *current == team ? TeamLivingType::None : team);
    UpdatePanelSetTeam(TeamLivingType::None);
    return;
  }
  const auto selection = g.multilObjectSelected;
  std::optional<TeamLivingType> reference;
  // The last selected object with a team sets the reference. If the teams are A then B, tapping B
  // clears the whole group, while tapping A puts everyone in A.
  for (const auto& n : selection)
    if (n)
      if (auto t = hud::limbTeam(*n)) reference = t;
  const TeamLivingType chosen = reference && *reference == team ? TeamLivingType::None : team;
  for (const auto& n : selection)
    if (n && hud::limbTeam(*n)) hud::setLimbTeam(*n, chosen);
  UpdatePanelSetTeam(chosen);
}

void UIGameplay::UpdatePanelSetTeam(TeamLivingType target) {
  for (auto& [team, button] : dictButtonSetTeams)
    if (button) hud::setDirect(*button, hud::kActive, false);
  GameplayMgr& g = gameplay();
  TeamLivingType shown = TeamLivingType::None;
  if (g.GetTotalHumanSelected() < 2) {
    if (g.objectSelected)
      if (auto t = hud::limbTeam(*g.objectSelected)) shown = *t;
  } else {
    // Members of a group can differ, so the caller states which team to mark instead of having it
    // read from the limbs.
    shown = target;
  }
  // None has no button to mark, and the loop above has already cleared the others.
  if (shown == TeamLivingType::None) return;
  if (auto it = dictButtonSetTeams.find(shown); it != dictButtonSetTeams.end() && it->second)
    hud::setDirect(*it->second, hud::kActive, true);
}

}  // namespace Bramwick
