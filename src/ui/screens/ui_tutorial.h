#pragma once
// The tutorial pager: one page per tutorial step under "contentTut", in page order, a dot per page, and
// next and previous that slide the pages (wrapping round). Showing a page marks its step as done.
// "bt_close" plays the "hide" state, whose event "Despawn" hands the screen back to the pool.
#include <map>

#include "engine/effects/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "framework/config/enums.h"
#include "framework/views/base_ui.h"
#include "sandbox/gameplay/gameplay_hud.h"

namespace engine {
class Template;
}

namespace Bramwick {

using PyxenFramework::TutorialType;

class UITutorial : public PyxenFramework::BaseUI, public engine::IAnimationEvents, public ITutorialScreen {
  TB_COMPONENT(UITutorial, PyxenFramework::BaseUI)
 public:
  static constexpr const char* kDotTemplate = "UI/dotUI";
  static constexpr const char* kShowState = "show";
  static constexpr const char* kHideState = "hide";
  static constexpr const char* kDespawnEvent = "Despawn";
  static constexpr float kSlideSeconds = 0.2f;  // real time

  /// Opens the tutorial on the sandbox's popup canvas at the page of `tutType`, with or without the
  /// arrows and dots: the one way callers show it.
  static UITutorial& Show(TutorialType tutType, bool isShowBtNextPrev);

  /// Pages shrink on screens wider than the 1100 × 600 layout: 1 up to its shape, less beyond.
  static float PageScale(float screenWidth, float screenHeight);

  void OnCreate() override;
  void OnEnable() override;
  void OnAnimationEvent(std::string_view name) override;

  void ForceShowTut(TutorialType tutType, bool isShowBtNextPrev) override;
  void NextTut();
  void PrevTut();
  /// Shows page `index` at once, settling any slide.
  void SnapToTut(int index);
  void Despawn();

  engine::Ref<engine::Button> btNext, btPrev;
  engine::Ref<engine::RectTransform> rectContentTut;
  int currentIndexTut = 0;
  engine::Ref<engine::UiText> txtDesciptionTut;
  engine::Ref<engine::Node> trContainDots;
  engine::Vec2 posTutLeft{-1000, 0};
  engine::Vec2 posTutRight{1000, 0};
  std::map<TutorialType, engine::Ref<engine::Node>> dictTutObjects;

 protected:
  void LoadPrefab() override;
  void GetAllComponents() override;
  void SetUIEvents() override;

 private:
  int pageCount() const { return static_cast<int>(rectContentTut->node().childCount()); }
  engine::Node& page(int i) const { return rectContentTut->node().child(static_cast<size_t>(i)); }
  engine::Node& dotHighlight(int i) const { return trContainDots->child(static_cast<size_t>(i)).child(0); }
  /// Brings page `index` in from `from` and slides the container by -from.
  void slideTo(int index, engine::Vec2 from);
  void OnClickClose();

  const engine::Template* dotPrefab_ = nullptr;
  engine::Ref<engine::Animator> animator_;
};

}  // namespace Bramwick
