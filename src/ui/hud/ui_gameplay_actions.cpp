// The action menus: one bar per category with actions (a docked list of rows, or a circle that floats by
// the selected object) and the mini menus shown while a finger holds an object; what each action does is
// in ui_gameplay_clicks.cpp.
#include <algorithm>
#include <cmath>

#include "engine/effects/animator.h"
#include "engine/ui/layout.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/utils/extensions.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"
#include "ui/hud/hud_limbs.h"
#include "ui/hud/hud_widgets.h"
#include "ui/hud/ui_gameplay.h"

namespace Bramwick {

using namespace PyxenFramework;
using hud::actionsOf;
using hud::findDescendant;
using A = ActionObjectType;
using C = CategoryItemType;

namespace {
// Every builder here reads its action records through this one accessor, so GameMgr and its
// gameDataMgr must exist before any menu is built.
GameDataMgr& catalogue() { return *GameMgr::Instance().gameDataMgr; }
}  // namespace

// The division is done in floats and rounded up, so one button more than a full line adds a whole
// kBarLine. An empty row still has the height of its frame, kBarFrame.
float UIGameplay::BarRowHeight(int buttons) {
  return std::ceil(static_cast<float>(buttons) / kCellsPerLine) * kBarLine + kBarFrame;
}

// Button k of m stands k equal steps clockwise from the top, because sine feeds x and cosine feeds
// y. With m = 4, k = 0 gives {0, kInnerRing} and k = 1, at 90 degrees, gives {kInnerRing, 0}. m
// must not be zero, since it divides the full turn.
engine::Vec2 UIGameplay::InnerRingPosition(int k, int m) {
  const float a = static_cast<float>(k) * (360.0f / static_cast<float>(m)) * engine::kDegToRad;
  return {kInnerRing * std::sin(a), kInnerRing * std::cos(a)};
}

// Builds one menu for each category that has actions. Both forms fill the same
// dictButtonsActionUI, so the code that sets marks need not know whether the menu is a list or a
// circle.
void UIGameplay::buildActionBars() {
  for (C category : GameConfig::categoriesWithActions())
    dictMenuActionBars[category] = floatingMenu() ? &buildCircleMenu(category) : &buildListBar(category);
}

// Wires a button to the click handler and, for Active alone, to the press and release handlers as
// well. The node is named after the action, which buildMiniMenus later overrides for one button.
void UIGameplay::bindActionButton(engine::Node& button, C category, A action, bool mini) {
  button.setName(engine::enumName(action));
  // The held object is looked up when the event fires, not when the button is built, so one mini
  // button serves whatever is held at that moment. Bar buttons pass null, which makes the handlers
  // fall back on the selected object.
  auto target = [this, mini]() -> IBaseActionObject* { return mini ? objectHolding.get() : nullptr; };
  button.require<engine::Button>().onClick.subscribe(
      this, [this, category, action, target] { OnClickAction(category, action, target()); });
  // Active is the one action that also answers to being held down, so the other buttons stop here
  // with a click subscription only.
  if (action != A::Active) return;
  PyxenFramework::GameobjectExtension::AddEventTriggerEvent(
      button, engine::PointerEventType::PointerDown, this,
      [this, category, action, target] { OnPointerDownAction(category, action, target()); });
  PyxenFramework::GameobjectExtension::AddEventTriggerEvent(
      button, engine::PointerEventType::PointerUp, this,
      [this, category, action, target] { OnPointerUpAction(category, action, target()); });
}

// Builds the docked list, one row for each run of records with the same group. Row heights and the
// content height are worked out here; fitActionBar later shrinks the result to the room there is.
engine::Node& UIGameplay::buildListBar(C category) {
  engine::Node& bar = hud::instantiate(*menuActionPrefab, rectContainMenuAction->node());
  bar.setName(fmt::format("bar{}", engine::enumName(category)));
  engine::Node& content = findDescendant(bar, "Content");
  engine::Node* row = nullptr;
  CategoryAction group = CategoryAction::None;
  // Only neighbouring records are compared, so the catalogue order decides the rows: groups X, X,
  // Y, X give three rows, not two.
  for (const DataAction& record : catalogue().GetActionsCategoryItem(category)) {
    // The first action always opens a row; each change of group opens another.
    if (!row || record.category != group) {
      row = &hud::instantiate(*groupItemAction, content);
      group = record.category;
    }
    engine::Node& button = hud::instantiate(*itemActionPrefab, *row);
    hud::setDescendant(button, hud::kActive, false);
    if (!record.spritePath.empty()) hud::showIcon(button, "icon", record.spritePath);
    findDescendant(button, "txt_item").require<engine::UiText>().setText(record.name);
    bindActionButton(button, category, record.actionId, false);
    // This entry is how setMark, markShown and ShowMenuAction reach the button, so a button left
    // out of it would never show its state.
    dictButtonsActionUI[{category, record.actionId}] = &button;
  }
  // Row heights can be set only now, when each row has all its buttons and its child count is
  // final.
  float sum = 0;
  for (const auto& r : content.children()) {
    const float h = BarRowHeight(static_cast<int>(r->childCount()));
    hud::rectOf(*r).setSize(1, h);
    sum += h;
  }
  const float spacing = content.get<engine::VerticalLayoutGroup>()
                            ? content.get<engine::VerticalLayoutGroup>()->spacing.get()
                            : 0.0f;
  const auto rows = static_cast<float>(content.childCount());
  // Spacing lies between rows only: three rows of 100 with a spacing of 10 give 320. The max keeps
  // a bar without rows at 0 instead of one negative spacing.
  hud::rectOf(content).setSize(1, sum + spacing * std::max(0.0f, rows - 1));
  return bar;
}

// Shrinks the rows evenly when they are taller than the container less its padding above and
// below; it never enlarges them. ShowMenuAction runs it each time a docked bar is shown, so the
// fit follows the container's current size.
void UIGameplay::fitActionBar(engine::Node& bar) {
  auto& content = hud::rectOf(findDescendant(bar, "Content"));
  const auto& viewport = hud::rectOf(findDescendant(bar, "Viewport"));
  const auto* container = hud::rectOf(bar).parentTransform();
  if (!container) return;
  const float height = content.size().y;
  const float room = container->size().y - 2 * kMenuPadding;
  // Content of 1000 in a room of 800 gets scale 0.8. A room of zero or less keeps scale 1, which
  // avoids a zero or negative scale and the division by it below.
  const float scale = height > room && room > 0 ? room / height : 1;
  content.node().setLocalScale({scale, scale});
  // As wide as the viewport once shrunk, so that the rows still span it.
  content.setSize(0, viewport.size().x / scale);
  // The height passed on is the one after shrinking, 800 in the case of 1000 at scale 0.8.
  fitMenu(bar, height * scale, 0);
}

// Builds the floating menu: first-round actions are spread evenly on the inner ring, second-round
// ones stand on the outer ring at the angle in their record, each with an arc. It also measures
// the space the whole circle takes up.
engine::Node& UIGameplay::buildCircleMenu(C category) {
  const auto records = catalogue().GetActionsCategoryItem(category);
  // The inner count must be known before the first button is placed, because it sets the step
  // between buttons: 8 inner actions stand 45 degrees apart. It is at least 1 whenever
  // InnerRingPosition is called, as only inner records call it.
  const int inner = static_cast<int>(
      std::count_if(records.begin(), records.end(), [](const DataAction& r) { return !r.isOfRound2; }));
  const engine::Template& arcPrefab = hud::loadTemplate(scene(), "UI/partRound2Action");
  engine::Node& menu = hud::instantiate(*menuActionCirclePrefab, rectContainMenuAction->node());
  menu.setName(fmt::format("circle{}", engine::enumName(category)));
  int k = 0;
  for (const DataAction& record : records) {
    engine::Node& button = hud::instantiate(*itemActionPrefabCircle, menu);
    hud::setDescendant(button, hud::kActive, false);
    if (!record.spritePath.empty()) {
      hud::showIcon(button, "icon", record.spritePath);
      // The marked state has a picture of its own, so the icon is set on the kActive child too,
      // and the label below is likewise set twice.
      hud::showIcon(button, hud::kActive, record.spritePath);
    }
    findDescendant(button, "txt_item").require<engine::UiText>().setText(record.name);
    findDescendant(button, "txt_item_active").require<engine::UiText>().setText(record.name);
    bindActionButton(button, category, record.actionId, false);
    engine::Vec2 at;
    if (!record.isOfRound2) {
      // k advances for inner records only, so second-round records mixed in between leave no gap
      // in the inner ring.
      at = InnerRingPosition(k++, inner);
    } else {
      const float a = record.angleOfCircle * engine::kDegToRad;
      at = {kOuterRing * std::sin(a), kOuterRing * std::cos(a)};
      engine::Node& arc = hud::instantiate(arcPrefab, menu);
      // The arc goes ahead of every button among the menu's children, including those built
      // earlier in this loop.
      arc.setAsFirstSibling();
      hud::rectOf(arc).setAnchoredPosition(at);
      // The arc turns with its place on the ring, against the sign of the record's angle: an angle
      // of 0 gives -90 and an angle of 90 gives -180.
      arc.setLocalRotation(-(record.angleOfCircle + 90));
    }
    hud::rectOf(button).setAnchoredPosition(at);
    dictButtonsActionUI[{category, record.actionId}] = &button;
  }
  // How far each child reaches, with its own parts (a button's label); an arc, turned, by half its diagonal.
  float left = 0, right = 0, down = 0, up = 0;
  // The bounds start at 0, so the box always contains the menu's centre. A button at x = 100 with
  // a half width of 20 and a label reaching 35 from its middle pushes right to 135.
  for (const auto& child : menu.children()) {
    const auto& rect = hud::rectOf(*child);
    engine::Vec2 lo = rect.sizeDelta * -0.5f, hi = rect.sizeDelta * 0.5f;
    if (child->localRotation() != 0) {
      // Half the diagonal covers the rectangle at whatever angle it is turned: a 30 by 40 arc
      // reaches 25 each way.
      const float r = rect.sizeDelta->length() / 2;
      lo = {-r, -r};
      hi = {r, r};
    }
    for (const auto& part : child->children())
      if (const auto* r = part->get<engine::RectTransform>()) {
        const engine::Vec2 a = r->anchoredPosition - r->sizeDelta * 0.5f;
        const engine::Vec2 b = r->anchoredPosition + r->sizeDelta * 0.5f;
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
      }
    left = std::min(left, rect.anchoredPosition->x + lo.x);
    right = std::max(right, rect.anchoredPosition->x + hi.x);
    down = std::min(down, rect.anchoredPosition->y + lo.y);
    up = std::max(up, rect.anchoredPosition->y + hi.y);
  }
  // Stored as the lower left corner followed by width and height, all relative to the menu's
  // centre.
  circleReach_[category] = {left, down, right - left, up - down};
  return menu;
}

// Every mini action gets two buttons, one in each half, both bound to the held object. The
// container must already have two children: the left side first, the right side second.
void UIGameplay::buildMiniMenus() {
  const engine::Template& leftPrefab = hud::loadTemplate(scene(), "UI/leftMenuAction");
  const engine::Template& rightPrefab = hud::loadTemplate(scene(), "UI/rightMenuAction");
  engine::Node& container = rectContainMiniAction->node();
  for (C category : GameConfig::categoriesWithActions()) {
    const auto& actions = GameConfig::miniActionsOf(category);
    engine::Node& right = hud::instantiate(rightPrefab, container.child(1));
    engine::Node& left = hud::instantiate(leftPrefab, container.child(0));
    for (engine::Node* half : {&left, &right})
      half->setName(fmt::format("mini{}", engine::enumName(category)));
    for (A action : actions) {
      engine::Node& r = hud::instantiate(*itemActionPrefab, right);
      engine::Node& l = hud::instantiate(*itemActionPrefab, left);
      const DataAction& record = catalogue().GetDataActionItem(action);
      for (engine::Node* button : {&l, &r}) {
        bindActionButton(*button, category, action, true);
        // This has to come after bindActionButton, which names the button after its action.
        // ShowMenuMiniAction finds the button by this exact name.
        if (action == A::QuickHoldWeapon) button->setName("ActionQuickHold");
        hud::showIcon(*button, "icon", record.spritePath);
        hud::setDescendant(*button, "txt_item", false);
        hud::setDescendant(*button, hud::kActive, false);
      }
      // The pair is ordered left, right, and both marks are always set together.
      dictButtonMiniActions[{category, action}] = {&l, &r};
    }
    dictMenuMiniActions[category] = {&left, &right};
  }
}

// ---- marks

bool UIGameplay::markShown(const ActionKey& key) const {
  // A key without a button counts as unmarked.
  auto it = dictButtonsActionUI.find(key);
  return it != dictButtonsActionUI.end() && hud::descendantShown(*it->second, hud::kActive);
}

void UIGameplay::setMark(const ActionKey& key, bool shown) {
  if (auto it = dictButtonsActionUI.find(key); it != dictButtonsActionUI.end())
    hud::setDescendant(*it->second, hud::kActive, shown);
}

// With several objects selected, the mark itself holds the common state, and the returned value is
// what the objects are then given. A key without a button has no mark to remember, so it yields
// true each time.
bool UIGameplay::flipMark(const ActionKey& key) {
  const bool now = !markShown(key);
  setMark(key, now);
  return now;
}

// Call this after the action has run: it reads the state back from the object, so the mark shows
// what the object reports and not what was asked for.
void UIGameplay::syncMarks(const ActionKey& key, IBaseActionObject& target, bool withMini) {
  const bool state = target.GetStateAction(key.second);
  setMark(key, state);
  if (!withMini) return;
  if (auto it = dictButtonMiniActions.find(key); it != dictButtonMiniActions.end()) {
    hud::setDescendant(*it->second.first, hud::kActive, state);
    hud::setDescendant(*it->second.second, hud::kActive, state);
  }
}

void UIGameplay::closeFloatingMenu() {
  // A docked bar stays open after a click; only the floating circle is dismissed.
  if (!floatingMenu()) return;
  StopMenuActionFollow();
  rectContainMenuAction->node().setActive(false);
}

// ---- showing and hiding

void UIGameplay::ShowMenuAction(C category) {
  GameplayMgr& g = gameplay();
  if (floatingMenu()) {
    // The circle needs an object to follow; without a selected one it is shown without starting to
    // follow.
    if (g.objectSelected) MakeMenuActionFollow(*g.objectSelected);
  } else {
    // Docked, the action bar takes the place of the item menu, so that one is hidden.
    rectContainMenuItem->node().setActive(false);
    watchDockedSelection();
  }
  rectContainMenuAction->node().setActive(true);
  HidePanelSetTeam();
  // All bars share one container, so the others are switched off before the wanted one is switched
  // on. A category without a bar leaves the container empty.
  for (auto& [c, bar] : dictMenuActionBars)
    if (bar) bar->setActive(false);
  if (auto it = dictMenuActionBars.find(category); it != dictMenuActionBars.end() && it->second) {
    it->second->setActive(true);
    // The fit comes after activation and applies to list bars only, as a circle has no Content or
    // Viewport to measure.
    if (!floatingMenu()) fitActionBar(*it->second);
  }
  auto showControll = [&](bool on) {
    if (auto it = dictButtonsActionUI.find({C::Living, A::Controll}); it != dictButtonsActionUI.end())
      it->second->setActive(on);
  };
  // Several objects may differ in state, so no single object's state is shown: the panels close
  // and the method returns before the part that reads the selected object.
  if (g.multilObjectSelected.size() > 1) {
    HidePanelChangeGravity();
    HidePanelScale();
    HidePanelChangeRangeAttack();
    if (category == C::Living) {
      showControll(std::any_of(g.multilObjectSelected.begin(), g.multilObjectSelected.end(),
                               [](const engine::Ref<engine::Node>& n) { return n && hud::humanOfLimb(*n); }));
    }
    // With the marks cleared, the first press on a switch in these categories turns it on for the
    // whole selection, whatever state each object was in.
    if (category == C::Living || category == C::Stabbing || category == C::FireArm ||
        category == C::Explosive || category == C::Material)
      for (A a : GameConfig::actionsOf(category)) setMark({category, a}, false);
    return;
  }
  IBaseActionObject* actions = actionsOf(g.objectSelected);
  if (actions) {
    for (const auto& [action, state] : actions->GetStateAllAction()) {
      // States without a button in this category are skipped, and so are the panels that go with
      // them.
      if (!dictButtonsActionUI.count({category, action})) continue;
      setMark({category, action}, state);
      if (action == A::AutoAttack) state ? ShowPanelChangeRangeAttack() : HidePanelChangeRangeAttack();
      if (action == A::ChangeGravity) state ? ShowPanelChangeGravity() : HidePanelChangeGravity();
      if (action == A::Resize) state ? ShowPanelScale() : HidePanelScale();
    }
  }
  // This runs after the loop on purpose: outside Living the range panel ends up hidden even if the
  // object reported AutoAttack as on.
  if (category != C::Living) {
    HidePanelChangeRangeAttack();
  } else {
    const engine::Node* first =
        g.multilObjectSelected.empty() ? g.objectSelected.get() : g.multilObjectSelected.front().get();
    showControll(first && hud::humanOfLimb(*first));
  }
}

// Unlike HideMenuActionAndMenuItem, this hides the action menu in both forms and also ends the
// following.
void UIGameplay::HideMenuAction() {
  rectContainMenuAction->node().setActive(false);
  StopMenuActionFollow();
}

void UIGameplay::HideMenuActionAndMenuItem() {
  // A floating circle is left showing; only the docked bar is hidden together with the item menu.
  if (!floatingMenu()) rectContainMenuAction->node().setActive(false);
  rectContainMenuItem->node().setActive(false);
}

bool UIGameplay::IsShowingMenuAction() {
  // Also answers true whenever isShowingAllMenu is false, even if the action container is
  // inactive.
  return rectContainMenuAction->node().activeSelf() || !isShowingAllMenu;
}

void UIGameplay::ShowMenuMiniAction(C category, IBaseActionObject& held, IGeneralObject& general) {
  // Stored before the category is looked up, so PressMiniActive and ReleaseMiniActive reach the
  // held object even when its category has no mini menu.
  objectHolding = &held;
  for (auto& [c, halves] : dictMenuMiniActions) {
    halves.left->setActive(false);
    halves.right->setActive(false);
  }
  auto it = dictMenuMiniActions.find(category);
  if (it == dictMenuMiniActions.end()) return;  // powers and tools have no mini menu
  it->second.left->setActive(true);
  it->second.right->setActive(true);
  // Quick hold is offered only if the object can be held by a human. The halves are built in
  // pairs, so finding the button on the left means the right has one too.
  if (engine::Node* quick = it->second.left->find("ActionQuickHold")) {
    const bool canHold = general.IsHumanCanHold();
    quick->setActive(canHold);
    hud::directChild(*it->second.right, "ActionQuickHold").setActive(canHold);
  }
  for (A action : GameConfig::miniActionsOf(category)) {
    auto& [l, r] = dictButtonMiniActions.at({category, action});
    // The action is looked up among the reported states first, so an object that does not report
    // it gets a cleared mark and is not asked for it.
    const bool state = held.GetStateAllAction().contains(action) && held.GetStateAction(action);
    hud::setDescendant(*l, hud::kActive, state);
    hud::setDescendant(*r, hud::kActive, state);
  }
  animatorMiniAction->play("Show", 0);
}

void UIGameplay::HideMenuMiniAction() {
  if (animatorMiniAction) animatorMiniAction->play("Hide", 0);
  // From here on mini buttons resolve to null, and PressMiniActive and ReleaseMiniActive do
  // nothing.
  objectHolding = nullptr;
}

void UIGameplay::PressMiniActive() {
  // The pointer handlers ignore their category argument, so Living serves here for a held object
  // of any category.
  if (IBaseActionObject* held = objectHolding.get()) OnPointerDownAction(C::Living, A::Active, held);
}

void UIGameplay::ReleaseMiniActive() {
  if (IBaseActionObject* held = objectHolding.get()) OnPointerUpAction(C::Living, A::Active, held);
}

}  // namespace Bramwick
