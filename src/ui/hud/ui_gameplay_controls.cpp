// The controls that act on the whole sandbox: the grid sliding in and out, hiding the whole HUD, pause,
// slow motion, mirroring the open category, the toast line, the right-hand panel with its background and
// weather pickers.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "framework/ads/ads_mgr.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/services/analytics_log_mgr.h"
#include "framework/utils/ultils_funtion.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "ui/hud/hud_widgets.h"
#include "ui/hud/ui_gameplay.h"

namespace Bramwick {

using namespace PyxenFramework;
using hud::findDescendant;

// Handlers here change HUD nodes directly and reach the rest of the game through the hub: pause
// goes out as an event, slow motion is a shared flag plus a time scale, and weather is passed to
// the gameplay manager. What is open is kept in flags beside the nodes, so that hiding the HUD can
// remember it and bring it back. The two build methods fill the button maps that the background
// and weather handlers read with at(), so they have to run before a pick. Backdrops are created on
// first use and kept until ClearBackground.
void UIGameplay::requestInterstitial() {
  GameMgr::Instance().adsMgr->ShowAds(AdsNetwork::Applovin, AdsType::Interstitial, AdditionAdsType::General);
}

void UIGameplay::ShowMenuItem(bool isShow) {
  engine::Tweens& tweens = scene().tweens();
  engine::Node& icon = hud::directChild(bt_ShowHideMenuItem->node(), "icon");
  // A second tap during a slide would otherwise leave two tweens pulling the same node towards
  // opposite ends.
  tweens.killAll(&icon);
  tweens.rotateLocal(this, icon, isShow ? 0.0f : 180.0f, kSlideSeconds).ease(engine::Ease::Linear).realTime();
  engine::RectTransform& grid = *rectContainMenuItem;
  tweens.killAll(&grid);
  engine::Ref<engine::RectTransform> gridRef(grid);
  // Only y is driven. x is read afresh at each step, so a horizontal move made during the slide is
  // kept. Real time keeps slow motion from stretching the slide.
  tweens
      .value(
          this, [gridRef] { return gridRef->anchoredPosition->y; },
          [gridRef](float y) {
            gridRef->setAnchoredPosition({gridRef->anchoredPosition->x, y});
          },
          isShow ? kGridShownY : kGridHiddenY, kSlideSeconds)
      .target(&grid)
      .ease(engine::Ease::Linear)
      .realTime();
  // The flag changes when the slide starts, not when it ends, so readers see where the grid is
  // going.
  isShowingItemMenu = isShow;
}

void UIGameplay::OnClickShowHideAll() {
  requestInterstitial();
  engine::Node& actions = rectContainMenuAction->node();
  engine::Node& grid = rectContainMenuItem->node();
  if (isShowingAllMenu) {
    // Both states must be read before the loop below switches these nodes off. Read after it, they
    // would be false and the HUD would come back with neither open.
    cacheStatusMenuItem = grid.activeSelf();
    cacheStatusMenuAction_ = actions.activeSelf();
    for (engine::Node* n :
         {goContainTabItem.get(), goBottomLeft.get(), goBottomRight.get(), &actions, &grid,
          &rectContainMenuRight->node(), goContainUIWheather.get(), panelChangeLevelLiquid.get()})
      n->setActive(false);
    isShowingAllMenu = false;
  } else {
    for (engine::Node* n : {goContainTabItem.get(), goBottomLeft.get(), goBottomRight.get(),
                            &rectContainMenuRight->node(), goContainUIWheather.get()})
      n->setActive(true);
    // What was showing comes back; with neither grid nor menu open, neither opens (an empty action
    // container would swallow the taps that drop items).
    actions.setActive(cacheStatusMenuAction_ && !cacheStatusMenuItem);
    grid.setActive(cacheStatusMenuItem);
    // The level panel comes back at the level it was left at, while its liquid is still chosen.
    panelChangeLevelLiquid->setActive(liquidLevelChosen());
    isShowingAllMenu = true;
  }
  hud::setDirect(bt_ShowHideAll->node(), "icon_hide", isShowingAllMenu);
  hud::setDirect(bt_ShowHideAll->node(), "icon_show", !isShowingAllMenu);
}

void UIGameplay::OnClickPauseResume() {
  GameMgr& hub = GameMgr::Instance();
  // Copied before an event is raised, so the icons below follow the state the tap found even if a
  // listener changes the flag.
  const bool paused = hub.generalVariables->isPauseGame;
  if (paused) {
    hub.gameEvents->onResumeGame.raise();
    // Runs after the resume event, so the slow scale wins over a time scale that a listener sets
    // on resuming.
    if (hub.generalVariables->isSlowMotion)
      UltilsFuntion::ChangeTimeScale(scene(), GameConfig::TimeScaleSlowMotion);
  } else {
    hub.gameEvents->onPauseGame.raise();
  }
  // The copy holds the state before the tap: a tap that resumed the game shows the pause icon
  // again.
  hud::setDirect(bt_PauseResume->node(), "icon_pause", paused);
  hud::setDirect(bt_PauseResume->node(), "icon_resume", !paused);
}

void UIGameplay::OnClickSlowMotion() {
  GeneralVariables& flags = *GameMgr::Instance().generalVariables;
  flags.isSlowMotion = !flags.isSlowMotion;
  hud::directChild(bt_slowMotion->node(), "icon").require<engine::UiImage>().color =
      flags.isSlowMotion ? kSlowMotionIcon : engine::Color::white();
  // While paused only the flag and the icon change, since a new time scale could set the game
  // moving. OnClickPauseResume applies the slow scale on resuming.
  if (!flags.isPauseGame) UltilsFuntion::ChangeTimeScale(scene(), flags.TimeScaleOfFlags());
}

void UIGameplay::OnClickFlip() {
  AnalyticsLogMgr::LogEvent("FlipItemInMenu");
  // The reference points into the map, and a category not flipped before starts as false, so its
  // first tap mirrors it.
  bool& mirrored = categoryFlipStatus[categorySelected];
  mirrored = !mirrored;
  engine::Tweens& tweens = scene().tweens();
  engine::Node& cells = dictMenuGroupItems.at(categorySelected).cells->node();
  for (const auto& child : cells.children()) {
    tweens.killAll(child.get());
    // The target is a fixed -1 or 1, not the current scale negated. A flip cut short by the next
    // tap therefore still ends at full width. y stays as it is.
    tweens.scale(this, *child, {mirrored ? -1.0f : 1.0f, child->localScale().y}, kFlipSeconds).realTime();
  }
}

// Looks up with find rather than [], so asking adds no entry. A category that was never flipped
// counts as not mirrored.
bool UIGameplay::IsCategoryFlipped(CategoryItemType category) {
  auto it = categoryFlipStatus.find(category);
  return it != categoryFlipStatus.end() && it->second;
}

// There is one toast node for all messages. A toast asked for while another shows replaces its
// text and plays the animation again.
void UIGameplay::ShowToast(const std::string& content) {
  engine::Node& toast = animatorToastText->node();
  if (!toast.activeSelf()) toast.setActive(true);
  animatorToastText->play("Show", 0);
  txt_contentToast->setText(content);
}

void UIGameplay::OnClickShowHideTabRight() {
  goContainRightContent->setActive(!goContainRightContent->activeSelf());
  // The menus stand beside the column, not in it: an open one goes with its tab.
  if (!goContainRightContent->activeSelf()) ResetClickTabRight();
  hud::directChild(bt_ShowHideTabRight->node(), "icon")
      .setLocalRotation(goContainRightContent->activeSelf() ? 0.0f : 180.0f);
}

void UIGameplay::OnClickTabWheather() {
  // This closes the right-hand menus and clears the background tab's mark, so it has to come
  // before the lines that switch that mark and menu on.
  ResetClickTabRight();
  ShowMenuWheather(false);
  hud::setDirect(bt_tab_background->node(), hud::kActive, true);
  goMenuBackground->setActive(true);
  fitGroupMenu(*goMenuBackground);
}

void UIGameplay::buildBackgroundMenu() {
  // Made from the same prefab as the right-hand group menus and placed in the same container, so
  // fitGroupMenu can size it and ResetClickTabRight closes it with the others.
  goMenuBackground = &hud::instantiate(*menuToolPrefab, rectContainMenuRight->node());
  findDescendant(*goMenuBackground, "txt_group").require<engine::UiText>().setText("Background");
  engine::Node& cells = findDescendant(*goMenuBackground, "GroupItem");
  const engine::Template& cellPrefab = hud::loadTemplate(scene(), "UI/ItemBgPrefab");
  for (const DataBackground& record : GameMgr::Instance().gameDataMgr->dataBackgrounds) {
    engine::Node& cell = hud::instantiate(cellPrefab, cells);
    cell.setName(engine::enumName(record.bgId));
    hud::showIcon(cell, "icon", record.iconUIPath);
    // The id and prefix are copied because the click handler runs long after this loop has ended.
    const BackgroundType id = record.bgId;
    const std::string prefix = record.prefixPrefabName;
    cell.require<engine::Button>().onClick.subscribe(this,
                                                     [this, id, prefix] { OnClickBackground(id, prefix); });
    dictButtonBg[id] = &cell;
  }
}

void UIGameplay::buildWeatherMenu() {
  engine::Node& root = node();
  goContainUIWheather = &findDescendant(root, "containWheather");
  goMenuWheather = &findDescendant(root, "menuWheather");
  btWheather = &findDescendant(root, "bt_wheather").require<engine::Button>();
  const engine::Template& cellPrefab = hud::loadTemplate(scene(), "UI/ItemWheatherPrefab");
  for (const auto& [id, record] : GameMgr::Instance().gameDataMgr->dictDataWheathers) {
    engine::logInfo("weather {}", engine::enumName(id));
    engine::Node& cell = hud::instantiate(cellPrefab, goMenuWheather->child(0));
    cell.setName(engine::enumName(id));
    auto& icon = findDescendant(cell, "icon").require<engine::UiImage>();
    if (record.iconUIPath.empty()) {
      icon.color = {0, 0, 0, 1};
    } else {
      icon.setSprite(record.iconUIPath);
    }
    // A named copy, because a lambda cannot capture a structured binding before C++20.
    const WheatherType weather = id;
    cell.require<engine::Button>().onClick.subscribe(this, [this, weather] { OnClickWheather(weather); });
    dictButtonWheather[id] = &cell;
  }
}

void UIGameplay::OnClickBackground(BackgroundType bgId, const std::string& prefixPrefab) {
  if (goActiveItemBg) goActiveItemBg->setActive(false);
  goActiveItemBg = &hud::directChild(*dictButtonBg.at(bgId), hud::kActive);
  goActiveItemBg->setActive(true);
  for (auto& [id, backdrop] : dictGameobjectBackground)
    if (backdrop) backdrop->setActive(false);
  // Default has no backdrop of its own: with the others hidden above, the plain map shows.
  if (bgId == BackgroundType::Default) return;
  engine::Ref<engine::Node>& backdrop = dictGameobjectBackground[bgId];
  // Empty on the first pick and also when the backdrop has since been destroyed, so either case
  // builds a new one.
  if (!backdrop) {
    // The prefab name ends in the map index plus one: index 0 with the prefix "Sky" loads
    // "Backgrounds/Sky1".
    const int map = GameMgr::Instance().generalVariables->mapSelected + 1;
    backdrop =
        &scene().require<engine::Templates>().instantiate(fmt::format("Backgrounds/{}{}", prefixPrefab, map));
  }
  backdrop->setActive(true);
}

void UIGameplay::ClearBackground() {
  for (auto& [id, backdrop] : dictGameobjectBackground)
    if (backdrop) backdrop->destroy();
  // With the map emptied, the next pick builds its backdrop again, using the map number in force
  // at that time.
  dictGameobjectBackground.clear();
}

void UIGameplay::OnClickWheather(WheatherType wheatherId) {
  if (goActiveItemWheather) goActiveItemWheather->setActive(false);
  goActiveItemWheather = &hud::directChild(*dictButtonWheather.at(wheatherId), hud::kActive);
  goActiveItemWheather->setActive(true);
  gameplay().ChangeWheather(wheatherId);
}

// Keeps the button's mark and the menu in step. Right-hand tabs call it beside ResetClickTabRight,
// which does not clear the weather button's mark.
void UIGameplay::ShowMenuWheather(bool isShow) {
  hud::setDescendant(btWheather->node(), hud::kActive, isShow);
  goMenuWheather->setActive(isShow);
}

}  // namespace Bramwick
