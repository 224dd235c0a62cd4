/*
 * Shows one tutorial page at a time and slides between neighbours in a ring. Setup creates a dot
 * per page and a table from tutorial type to page, which Show uses to jump to the wanted one.
 * SnapToTut brings pages, dots and text to rest at an index, while slideTo only moves the content
 * strip and leaves the rest to it; currentIndexTut links the two. Closing plays the hide
 * animation, whose event returns the screen to the pool.
 */
#include "ui/screens/ui_tutorial.h"

#include "engine/core/fault.h"
#include "engine/motion/tween.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/ui_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/views/find_descendant.h"
#include "framework/views/popup_mgr.h"
#include "ui/screens/item_ui_tutorial_type.h"

namespace Bramwick {

using namespace PyxenFramework;

UITutorial& UITutorial::Show(TutorialType tutType, bool isShowBtNextPrev) {
  engine::Node& screen =
      GameMgr::Instance().popupMgr->ShowPopup(UIName::UITutorial, CanvasType::CanvasPopupGameplay);
  UITutorial& tutorial = screen.require<UITutorial>();
  // Comes after ShowPopup because the type table is filled during component setup; a type without
  // a page is a fault.
  tutorial.ForceShowTut(tutType, isShowBtNextPrev);
  return tutorial;
}

// Shrinks pages on screens squatter than the design and never enlarges them. If the design were
// 1000 x 2000, a 1000 x 1500 screen would give 1.5 / 2 = 0.75 and a 1000 x 2500 one 1. The width
// must not be 0.
float UITutorial::PageScale(float screenWidth, float screenHeight) {
  const engine::Vec2 origin = GameConfig::OriginScreenResolution;
  const float shape = screenHeight / screenWidth, originShape = origin.y / origin.x;
  return shape > originShape ? 1 : shape / originShape;
}

void UITutorial::OnCreate() {
  GameMgr::Instance().uiMgr->uiTutorial = this;
  BaseUI::OnCreate();
}

// Must run before GetAllComponents, which dereferences the template to make the dots.
void UITutorial::LoadPrefab() { dotPrefab_ = &scene().require<engine::Templates>().load(kDotTemplate); }

void UITutorial::GetAllComponents() {
  btNext = findDescendant(node(), "bt_next").require<engine::Button>();
  btPrev = findDescendant(node(), "bt_prev").require<engine::Button>();
  rectContentTut = findDescendant(node(), "contentTut").require<engine::RectTransform>();
  txtDesciptionTut = findDescendant(node(), "txtDesciptionTut").require<engine::UiText>();
  trContainDots = &findDescendant(node(), "containDots");
  animator_ = node().require<engine::Animator>();

  float scale = 1;
  // Without a screen service or a positive width the scale stays 1, which also avoids dividing by
  // zero.
  if (const auto* screen = scene().service<engine::Screen>(); screen && screen->width() > 0)
    scale = PageScale(static_cast<float>(screen->width()), static_cast<float>(screen->height()));
  auto& templates = scene().require<engine::Templates>();
  for (int i = 0; i < pageCount(); ++i) {
    engine::Node& p = page(i);
    p.setLocalScale({scale, scale});
    engine::Templates::Placement underDots;
    underDots.parent = trContainDots.get();
    templates.instantiate(*dotPrefab_, underDots);
    // If two pages carry the same type, the later one takes the entry.
    dictTutObjects[p.require<ItemUITutorialType>().tutType] = &p;
  }
}

void UITutorial::SetUIEvents() {
  btNext->onClick.subscribe(this, [this] { NextTut(); });
  btPrev->onClick.subscribe(this, [this] { PrevTut(); });
  findDescendant(node(), "bt_close").require<engine::Button>().onClick.subscribe(this, [this] {
    OnClickClose();
  });
}

// A reused screen was last seen hiding, so the show state is started again on each enable.
void UITutorial::OnEnable() { animator_->play(kShowState, 0); }

void UITutorial::OnClickClose() {
  PrefsMgr::SetShowTutorial(true);
  // Only starts the hiding. The node goes when the animation sends kDespawnEvent; without that
  // event it would stay.
  animator_->play(kHideState, 0);
}

void UITutorial::OnAnimationEvent(std::string_view name) {
  if (name == kDespawnEvent) Despawn();
}

void UITutorial::Despawn() { SimplePool::Despawn(&node()); }

// Expects an index from 0 to pageCount() - 1. It clears every page and dot first, so the result
// does not depend on what was showing, even halfway through a slide.
void UITutorial::SnapToTut(int index) {
  for (int i = 0; i < pageCount(); ++i) {
    dotHighlight(i).setActive(false);
    if (page(i).activeSelf()) page(i).setActive(false);
  }
  dotHighlight(index).setActive(true);
  engine::Node& shown = page(index);
  shown.setActive(true);
  shown.require<engine::RectTransform>().setAnchoredPosition({});
  // Page and strip are reset together: after a slide with the page at 1000 and the strip at -1000,
  // both at 0 leave the page in the same spot.
  rectContentTut->setAnchoredPosition({});
  const TutorialType type = shown.require<ItemUITutorialType>().tutType;
  // A page counts as done as soon as it is shown.
  PrefsMgr::ShowTutDone(type);
  txtDesciptionTut->setText(GameConfig::DescriptionTutorials(type));
}

void UITutorial::slideTo(int index, engine::Vec2 from) {
  // Set before the slide starts, so the completion callback and a further click both see the new
  // page.
  currentIndexTut = index;
  engine::Node& incoming = page(index);
  incoming.setActive(true);
  incoming.require<engine::RectTransform>().setAnchoredPosition(from);

  engine::Tweens& tweens = scene().tweens();
  // An older slide still running would fight over the strip's position and snap when it ended.
  tweens.killAll(rectContentTut.get());
  engine::Ref<engine::RectTransform> content = rectContentTut;
  // The strip moves opposite to where the page was placed: a page at x 1000 comes into view as the
  // strip goes from 0 to -1000. The outgoing page stays active until the final snap, and real time
  // keeps the slide going while the game is paused.
  tweens
      .value(
          this, [content] { return content->anchoredPosition->x; },
          [content](float x) {
            content->setAnchoredPosition({x, content->anchoredPosition->y});
          },
          -from.x, kSlideSeconds)
      .target(rectContentTut.get())
      .ease(engine::Ease::InOutSine)
      .realTime()
      .onComplete([this] { SnapToTut(currentIndexTut); });
}

void UITutorial::NextTut() {
  // Finishes a running slide at once, so quick clicks skip no page and the strip starts from 0.
  // With 5 pages, index 4 wraps to 0.
  SnapToTut(currentIndexTut);
  slideTo(currentIndexTut + 1 < pageCount() ? currentIndexTut + 1 : 0, posTutRight);
}

void UITutorial::PrevTut() {
  SnapToTut(currentIndexTut);
  // The mirror of NextTut: index 0 wraps to the last page, which comes in from the other side.
  slideTo(currentIndexTut <= 0 ? pageCount() - 1 : currentIndexTut - 1, posTutLeft);
}

void UITutorial::ForceShowTut(TutorialType tutType, bool isShowBtNextPrev) {
  auto it = dictTutObjects.find(tutType);
  if (it == dictTutObjects.end()) engine::fault("the tutorial has no page for {}", engine::enumName(tutType));
  // The page's place among its siblings serves as its page index.
  currentIndexTut = it->second->siblingIndex();
  SnapToTut(currentIndexTut);
  // With false, buttons and dots all go, leaving the player on this one page.
  btNext->node().setActive(isShowBtNextPrev);
  btPrev->node().setActive(isShowBtNextPrev);
  trContainDots->setActive(isShowBtNextPrev);
}

}  // namespace Bramwick
