// The HUD's creation, its hooks, the reset on every opening and the wiring of its buttons.
#include "ui/hud/ui_gameplay.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/hub/ui_mgr.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/services/remote_config_mgr.h"
#include "framework/utils/ultils_funtion.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/game_context.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "ui/hud/hud_widgets.h"
#include "ui/screens/ui_tutorial.h"

namespace Bramwick {

using namespace PyxenFramework;
using engine::Vec2;
using hud::findDescendant;

// Expects the hub and its gameplay manager to exist. Hooks that may run during teardown, such as
// OnDisable, test both before calling this.
GameplayMgr& UIGameplay::gameplay() const { return *GameMgr::Instance().gameplayMgr; }

void UIGameplay::OnCreate() {
  GameMgr& hub = GameMgr::Instance();
  // Set before the base creation, so that whatever runs inside BaseUI::OnCreate can already reach
  // this HUD through the UI manager.
  hub.uiMgr->uiGameplay = this;
  BaseUI::OnCreate();
  if (hub.gameplayMgr) hub.gameplayMgr->SetHud(this);
  GameContext::of(scene()).SetHud(this);
  // A new player meets the first page over the sandbox, without the pager's arrows.
  if (!PrefsMgr::IsShowTutType(TutorialType::DropItem)) UITutorial::Show(TutorialType::DropItem, false);
  for (CategoryItemType c : engine::enumValues<CategoryItemType>()) categoryFlipStatus[c] = false;
  computeClampBox();
}

void UIGameplay::computeClampBox() {
  // The canvas always shows the whole 1100 x 600 layout: a wider screen gains width, a taller one height.
  const Vec2 origin = GameConfig::OriginScreenResolution;
  // The smaller ratio wins, so the layout fits on both axes. A 1920 x 1080 screen has ratios of
  // about 1.745 and 1.8; the first is used and the canvas becomes 1100 x 618.75.
  if (const auto* screen = scene().service<engine::Screen>(); screen && screen->width() > 0) {
    const Vec2 px = screen->size();
    const float scale = std::min(px.x / origin.x, px.y / origin.y);
    canvasSize_ = {px.x / scale, px.y / scale};
  } else {
    canvasSize_ = origin;
  }
  // The box is measured from the canvas centre, so its limits are symmetrical: a 1100 x 618.75
  // canvas with the margin of 170 allows x from -380 to 380 and y from -139.375 to 139.375.
  minXMenuAction = kMenuClampMargin - canvasSize_.x / 2;
  maxXMenuAction = canvasSize_.x / 2 - kMenuClampMargin;
  minYMenuAction = kMenuClampMargin - canvasSize_.y / 2;
  maxYMenuAction = canvasSize_.y / 2 - kMenuClampMargin;
}

// Keeps the addresses of what the Templates service returns, so those templates have to stay
// loaded while the HUD builds from them. The paths are used exactly as written, mixed case
// included.
void UIGameplay::LoadPrefab() {
  engine::Scene& s = scene();
  itemPrefab = &hud::loadTemplate(s, "UI/ItemPrefab");
  menuItemPrefab = &hud::loadTemplate(s, "UI/menuItemPrefab");
  itemToolPrefab = &hud::loadTemplate(s, "UI/ItemToolPrefab");
  menuToolPrefab = &hud::loadTemplate(s, "UI/menuToolPrefab");
  menuActionPrefab = &hud::loadTemplate(s, "UI/menuActionPrefab");
  menuActionCirclePrefab = &hud::loadTemplate(s, "UI/menuActionCirclePrefab");
  itemActionPrefab = &hud::loadTemplate(s, "UI/ItemActionPrefab");
  itemActionPrefabCircle = &hud::loadTemplate(s, "UI/ItemActionPrefabCircle");
  groupItemAction = &hud::loadTemplate(s, "UI/GroupActionItem");
}

void UIGameplay::GetAllComponents() {
  engine::Node& root = node();
  goContainTabItem = &findDescendant(root, "containTabItem");
  rectContainMenuItem = &hud::rectOf(findDescendant(root, "containMenuItem"));
  rectContainMenuAction = &hud::rectOf(findDescendant(root, "containMenuAction"));
  goBottomLeft = &findDescendant(root, "bottomLeft");
  goBottomRight = &findDescendant(root, "bottomRight");
  // Looked up under bottomRight and not from the root, so that a node called Content elsewhere in
  // the HUD cannot be picked up instead.
  rectContentNewItem = &hud::rectOf(findDescendant(*goBottomRight, "Content"));
  goTopRight = &findDescendant(root, "topRight");
  rectContainMenuRight = &hud::rectOf(findDescendant(root, "containMenuRight"));
  bt_ShowHideMenuItem = &findDescendant(root, "bt_ShowHideMenuItem").require<engine::Button>();
  bt_ShowHideTabRight = &findDescendant(root, "bt_ShowHideTabRight").require<engine::Button>();
  bt_ShowHideAll = &findDescendant(root, "bt_ShowHideAll").require<engine::Button>();
  bt_PauseResume = &findDescendant(root, "bt_PauseResume").require<engine::Button>();
  panelResizeObject = &findDescendant(root, "panelResizeObject");
  goContainRightContent = &findDescendant(root, "containRightContent");
  bt_tab_background = &findDescendant(*goContainRightContent, "bt_background").require<engine::Button>();

  engine::Node& panels = hud::directChild(rectContainMenuAction->node(), "containPanelController");
  auto& panelsRect = hud::rectOf(panels);
  // Only x depends on the menu style; the template's y is kept.
  panelsRect.setAnchoredPosition(
      {floatingMenu() ? kPanelsFloatingX : kPanelsDockedX, panelsRect.anchoredPosition->y});
  // A floating menu is anchored and pivoted at the middle, so its anchored position is an offset
  // from the centre, the same origin the clamp box uses. The docked menu keeps the template's
  // anchors.
  if (floatingMenu()) {
    rectContainMenuAction->setPivot({0.5f, 0.5f});
    rectContainMenuAction->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rectContainMenuAction->setSizeDelta(kFloatingMenuSize);
  }
  buildActionBars();

  panelChangeGravity = &findDescendant(root, "panelChangeGravity");
  sliderGravity = &findDescendant(*panelChangeGravity, "SliderGravity").require<engine::Slider>();
  txt_Gravity = &findDescendant(sliderGravity->node(), "txt_gravityScale").require<engine::UiText>();
  panelChangeRangeAttack = &findDescendant(root, "panelChangeRangeAttack");
  sliderRangeAttack = &findDescendant(*panelChangeRangeAttack, "SliderRangeAttack").require<engine::Slider>();
  txt_radiusAttack = &findDescendant(*panelChangeRangeAttack, "txt_radiusAttack").require<engine::UiText>();
  panelChangeLevelLiquid = &findDescendant(root, "panelChangeLevel");
  sliderChangeLevelLiquid =
      &findDescendant(*panelChangeLevelLiquid, "SliderLevelWater").require<engine::Slider>();
  engine::Node& toast = findDescendant(root, "Toast");
  animatorToastText = &toast.require<engine::Animator>();
  txt_contentToast = &findDescendant(toast, "txt_toast").require<engine::UiText>();
  panelSetTeam = &findDescendant(root, "panelSetTeam");

  // The child's index is taken as the team's enum value, so the order of the buttons in the
  // template has to follow TeamLivingType, starting at 0. Each child must carry a Button; a label
  // or spacer added among them would shift the teams.
  for (size_t i = 0; i < panelSetTeam->childCount(); ++i) {
    const auto team = static_cast<TeamLivingType>(i);
    engine::Node& button = panelSetTeam->child(i);
    dictButtonSetTeams[team] = &button;
    button.require<engine::Button>().onClick.subscribe(this, [this, team] { OnClickSetTeam(team); });
  }

  bt_slowMotion = &findDescendant(root, "bt_SlowMotion").require<engine::Button>();
  rectContainMiniAction = &hud::rectOf(findDescendant(root, "containMiniAction"));
  animatorMiniAction = &rectContainMiniAction->node().require<engine::Animator>();
  buildMiniMenus();
  bt_flip = &findDescendant(root, "bt_flip").require<engine::Button>();
  sliderRangeAttack->setMinValue(GameConfig::MinRangeHumanAutoAttack);
  sliderRangeAttack->setMaxValue(GameConfig::MaxRangeHumanAutoAttack);
  // Done after the action bars are built, so that the panels stay last among their siblings even
  // if bars were added beside them.
  panels.setAsLastSibling();
}

// Needs the widgets that GetAllComponents finds. The subscriptions carry this HUD as their owner.
// btWheather is not looked up in GetAllComponents, so its handler is attached only after the menu
// builders have run.
void UIGameplay::SetUIEvents() {
  buildGroupMenus();
  bindCornerButtons();
  sliderGravity->onValueChanged.subscribe(this, [this](float v) { OnSliderGravityChange(v); });
  sliderRangeAttack->onValueChanged.subscribe(this, [this](float v) { OnSliderRangeAttackChange(v); });
  sliderChangeLevelLiquid->onValueChanged.subscribe(this, [this](float v) { OnSliderLevelLiquidChange(v); });
  buildBackgroundMenu();
  buildWeatherMenu();
  btWheather->onClick.subscribe(this, [this] {
    // The button's own mark serves as the open or closed state: the click asks for the opposite of
    // what it shows.
    const bool show = !hud::descendantShown(btWheather->node(), hud::kActive);
    // The weather list drops over the right-hand menus: one of them at a time.
    if (show) ResetClickTabRight();
    ShowMenuWheather(show);
  });
  bt_ShowHideTabRight->onClick.subscribe(this, [this] { OnClickShowHideTabRight(); });
  bt_tab_background->onClick.subscribe(this, [this] { OnClickTabWheather(); });
}

void UIGameplay::bindCornerButtons() {
  // Each name is searched within its corner group only, and the button must exist there under
  // exactly that name.
  auto bind = [this](engine::Node& group, std::string_view name, std::function<void()> action) {
    findDescendant(group, name).require<engine::Button>().onClick.subscribe(this, std::move(action));
  };
  bind(*goBottomLeft, "bt_setting", [] {
    GameMgr::Instance().popupMgr->ShowPopup(UIName::PopupSettingGameplay, CanvasType::CanvasPopupGameplay);
  });
  // This one acts on the selection through DestroyObjectSelected, while bt_clearAll below calls
  // ClearEverything and then resets the HUD, since its choices and panels may refer to what was
  // cleared.
  bind(*goBottomLeft, "bt_clearLiving", [this] {
    requestInterstitial();
    gameplay().DestroyObjectSelected();
  });
  bind(*goBottomLeft, "bt_clearAll", [this] {
    requestInterstitial();
    gameplay().ClearEverything();
    ResetUI();
  });
  bind(*goBottomLeft, "bt_undo", [this] { gameplay().Undo(); });
  // The slot panel opens where the right-hand menus and the weather list drop: it puts them away.
  bind(*goBottomLeft, "bt_saveLoad", [this] {
    ResetClickTabRight();
    ShowMenuWheather(false);
    GameMgr::Instance().popupMgr->ShowPopup(UIName::UISaveLoad, CanvasType::CanvasPopupGameplay);
  });
  // The flag is read when the click arrives, not when the handler is bound, so each press flips
  // the current state.
  bt_ShowHideMenuItem->onClick.subscribe(this, [this] { ShowMenuItem(!isShowingItemMenu); });
  bt_ShowHideAll->onClick.subscribe(this, [this] { OnClickShowHideAll(); });
  bt_PauseResume->onClick.subscribe(this, [this] { OnClickPauseResume(); });
  bt_slowMotion->onClick.subscribe(this, [this] { OnClickSlowMotion(); });
  bind(*goTopRight, "bt_tutorial", [] { UITutorial::Show(TutorialType::DropItem, true); });
  bt_flip->onClick.subscribe(this, [this] { OnClickFlip(); });
}

// The handlers capture this HUD, so they must not outlive it. Each is registered under it as
// owner, which lets RemoveDelegateEvent drop them without keeping handles; an event added here
// needs its line there too.
void UIGameplay::AddDelegateEvent() {
  GameEvents& events = *GameMgr::Instance().gameEvents;
  events.onClickNewItem.subscribe(this, [this](ObjectID id) { OnClickNewItem(id); });
  events.onDeleteMobFile.subscribe(
      this, [this](const std::shared_ptr<DataMobFile>& r) { OnDeleteMobFileEvent(r); });
  events.onUnlockItem.subscribe(this, [this](ObjectID id) { UnlockNewItem(id); });
}

void UIGameplay::RemoveDelegateEvent() {
  // At shutdown the hub may be gone before the HUD, and its events with it; there is then nothing
  // to unsubscribe from.
  if (!GameMgr::instance) return;
  GameEvents& events = *GameMgr::Instance().gameEvents;
  events.onClickNewItem.unsubscribeAll(this);
  events.onDeleteMobFile.unsubscribeAll(this);
  events.onUnlockItem.unsubscribeAll(this);
}

void UIGameplay::OnStart() {
  bt_flip->node().setAsLastSibling();
  sizeGroupMenus();
  LoadNewItem();
}

// Runs on every opening, not just the first. The reset comes first, so the remembered choice is
// unmarked and dropped before the mod cells are loaded; the default background and no weather are
// then chosen through the same handlers a click would use.
void UIGameplay::OnEnable() {
  ResetUI();
  gameplay().StartCheckInputAction();
  LoadMobItems();
  OnClickBackground(BackgroundType::Default, "");
  OnClickWheather(WheatherType::None);
  ShowMenuWheather(false);
}

void UIGameplay::OnDisable() {
  // The guards here cover a teardown in which the hub or one of its managers went first, and a HUD
  // disabled before its widgets were found.
  if (GameMgr::instance && GameMgr::instance->gameplayMgr) gameplay().StopCheckInputAction();
  // The range panel leaves with the HUD (for the control pad too), and the circles it shows go with it.
  if (GameMgr::instance && GameMgr::instance->gameEvents && panelChangeRangeAttack)
    HidePanelChangeRangeAttack();
  ClearBackground();
  corouActionFollow = 0;  // the routine ended with the screen
}

void UIGameplay::OnDestroy() {
  BaseUI::OnDestroy();
  // These routines are stopped through the hub, which has to be there for it; empty entries have
  // no routine to stop. The list is cleared either way.
  if (GameMgr::instance)
    for (const auto& routine : coroutinesCd)
      if (routine) GameMgr::instance->GameStopCoroutine(*routine);
  coroutinesCd.clear();
  // The link is cleared only while it still points here, so that destroying an old HUD does not
  // detach a newer one that has already registered.
  if (GameMgr::instance && GameMgr::instance->gameplayMgr && GameMgr::instance->gameplayMgr->hud == this)
    GameMgr::instance->gameplayMgr->SetHud(nullptr);
}

// Brings the HUD back to its opening state, for each opening and after the sandbox is cleared. It
// sets flags, icons and visibility directly instead of toggling them, so it gives the same result
// whatever was open before.
void UIGameplay::ResetUI() {
  OnClickTab(CategoryItemType::Living, true);
  ResetClickTabRight();
  HideAllMenuControll();
  rectContainMenuAction->node().setActive(false);
  // Everything the hide-all button hid comes back with the reset, so a HUD reopened hidden is whole.
  isShowingAllMenu = true;
  goContainTabItem->setActive(true);
  rectContainMenuRight->node().setActive(true);
  goContainUIWheather->setActive(true);
  // The icon shown names what the next press does: with everything visible it is the hide icon,
  // and the pause button likewise offers pause.
  hud::setDirect(bt_ShowHideAll->node(), "icon_show", false);
  hud::setDirect(bt_ShowHideAll->node(), "icon_hide", true);
  hud::setDirect(bt_PauseResume->node(), "icon_pause", true);
  hud::setDirect(bt_PauseResume->node(), "icon_resume", false);
  hud::directChild(bt_slowMotion->node(), "icon").require<engine::UiImage>().color = engine::Color::white();
  // The cell is looked up by key and may be missing, for instance when nothing is chosen, so its
  // mark is cleared only if it is found. This has to happen before the key is overwritten below.
  if (engine::Node* cell = cellOf(lastWeaponSelected)) hud::setDirect(*cell, hud::kActive, false);
  lastWeaponSelected = {ObjectID::None, ""};
  // With the choice go the marks and the panel that showed it.
  clearStripMark();
  HidePanelChangeLevelLiquid();
  goBottomLeft->setActive(true);
  goBottomRight->setActive(true);
  goTopRight->setActive(true);
  // Forgets that the grid was open when the HUD was hidden, so that a state from before the reset
  // is not restored later.
  cacheStatusMenuItem = false;
  // The world runs again at full speed; the pause and slow-motion flags stay as they were, so a reset
  // while paused leaves the next press of the pause button to resume.
  UltilsFuntion::ChangeTimeScale(scene(), 1);
  animatorToastText->node().setActive(false);
  if (animatorMiniAction) animatorMiniAction->play("Hide", 1);
  // The mini menu's object is let go with the rest, so no later press is passed to something held
  // before the reset.
  objectHolding = nullptr;
}

void UIGameplay::OnUpdate() {
  // The menus hug their cells within the screen's height, which is known once the HUD is laid out.
  const engine::Vec2 room{rectContainMenuItem->size().y, rectContainMenuRight->size().y};
  // The two heights share one vector, x for the left menus and y for the right. It starts at zero,
  // so the first real layout triggers a fit, and later frames refit only when a height has
  // changed.
  if (!(room == menuRoom_)) {
    menuRoom_ = room;
    refitOpenMenus();
  }
  const auto* input = scene().service<engine::Input>();
  // The null target stands for the selected object's actions, as no particular object is given.
  // Without an input service the shortcut is skipped.
  if (input && input->keyDown("h"))
    OnClickAction(CategoryItemType::FireArm, ActionObjectType::QuickHoldWeapon, nullptr);
}

bool UIGameplay::floatingMenu() const {
  // Any value above 0 chooses the floating circle, and 0 or less the docked list. GetAllComponents
  // arranges the container by this answer once, so the rest of the HUD relies on it staying the
  // same while the HUD lives.
  return GameMgr::Instance().remoteConfigMgr->GetValueRemoteConfig<double>(RemoteKey::ShowNewMenuAction) > 0;
}

}  // namespace Bramwick
