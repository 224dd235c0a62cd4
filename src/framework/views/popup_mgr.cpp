/*
 * Opens and closes screens and toasts on the canvases found at construction. The constructor also
 * records a resource path for each screen name; ShowPopup loads the template on first use, spawns
 * an instance from the pool, parents it and stretches it. HidePopUp and CheckPopupActive go back
 * to the pool with that same template to find the latest instance. Toasts take a separate route,
 * keyed by their text until a delayed action removes them.
 */
#include "framework/views/popup_mgr.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/rect_transform.h"
#include "framework/config/game_config.h"
#include "framework/config/resource_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/views/find_descendant.h"
#include "framework/views/popup_text.h"

namespace PyxenFramework {

namespace {
engine::Node& requireRoot(engine::Scene& scene, std::string_view name) {
  engine::Node* n = scene.find(name);
  if (!n) engine::fault("the main scene has no '{}'", name);
  return *n;
}

bool drawsOnTop(CanvasType type) {
  return type == CanvasType::CanvasPopupHome || type == CanvasType::CanvasPopupGameplay ||
         type == CanvasType::CanvasPopupGeneral;
}
}  // namespace

PopupMgr::PopupMgr(GameMgr& hub) : gameMgr(hub) {
  engine::Scene& scene = hub.scene();
  trCanvasHome = &requireRoot(scene, "CanvasHome");
  trCanvasPopupHome = &requireRoot(scene, "CanvasPopupHome");
  trCanvasGameplay = &requireRoot(scene, "CanvasGameplay");
  trCanvasPopupGameplay = &requireRoot(scene, "CanvasPopupGameplay");
  trCanvasPopupGeneral = &requireRoot(scene, "CanvasPopupGeneral");
  // The overlay is searched for below its own canvas, so an object of the same name elsewhere in
  // the scene is not picked up.
  ObjectLoading = &findDescendant(requireRoot(scene, kLoadingCanvas), kLoadingOverlay);
  ObjectLoading->setActive(true);
  popupTextPrefab = &scene.require<engine::Templates>().load(kToastTemplate);
  // Paths are filled in up front while the templates stay null until a screen is first shown.
  for (UIName name : engine::enumValues<UIName>()) uiPrefabs[name] = {nullptr, UIConfig::UIPrefabPath(name)};
}

engine::Node& PopupMgr::canvasOf(CanvasType canvasType) const {
  switch (canvasType) {
    case CanvasType::CanvasMainHome:
      return *trCanvasHome;
    case CanvasType::CanvasPopupHome:
      return *trCanvasPopupHome;
    case CanvasType::CanvasGameplay:
      return *trCanvasGameplay;
    case CanvasType::CanvasPopupGameplay:
      return *trCanvasPopupGameplay;
    case CanvasType::CanvasPopupGeneral:
      return *trCanvasPopupGeneral;
  }
  // Reached by a value outside the cases above, such as a number cast to the enumeration.
  engine::fault("no canvas of type {}", static_cast<int>(canvasType));
}

// Resets the scale and both offsets, so nothing from an instance's earlier use carries over. The
// anchors are not touched here: the screen covers the canvas as far as its anchors span it.
void PopupMgr::stretchOver(engine::Node& screen, engine::Vec2 lowerLeft) const {
  screen.setLocalScale({1, 1});
  engine::RectTransform& rect = engine::ensureRectTransform(screen);
  rect.setAnchoredPosition({});
  rect.setOffsetMin(lowerLeft);
  rect.setOffsetMax({});
}

engine::Node& PopupMgr::ShowPopup(UIName popupname, CanvasType canvasType) {
  auto it = uiPrefabs.find(popupname);
  if (it == uiPrefabs.end()) engine::fault("no screen {}", static_cast<int>(popupname));
  UIInfo& info = it->second;
  engine::Scene& scene = gameMgr->scene();
  // The stored template also tells the other methods that the screen has been shown at least once;
  // while it is null they return early.
  if (!info.uiPrefab) info.uiPrefab = &scene.require<engine::Templates>().load(info.uiResoucePath);
  engine::Node& screen = SimplePool::Spawn(*info.uiPrefab, {}, 0);
  engine::Node& canvas = canvasOf(canvasType);
  screen.setParent(&canvas, true);
  // Puts a newly opened popup after those already on the canvas, so that it draws over them.
  if (drawsOnTop(canvasType)) screen.setAsLastSibling();
  // The screen starts right of a notch: the safe area's left inset in the layout's units.
  float inset = 0;
  // A safe area that starts 120 pixels in on a display 2400 wide is 0.05 of the width, or 96 units
  // in a layout 1920 wide. The width check prevents a division by zero, and without a display the
  // inset stays 0.
  if (const engine::Screen* display = scene.service<engine::Screen>();
      GameConfig::IsRenderInsideSafeArea && display && display->width() > 0)
    inset =
        display->safeArea().x / static_cast<float>(display->width()) * GameConfig::OriginScreenResolution.x;
  stretchOver(screen, {inset, 0});
  return screen;
}

void PopupMgr::HidePopUp(UIName popupname) {
  auto it = uiPrefabs.find(popupname);
  if (it == uiPrefabs.end() || !it->second.uiPrefab) return;
  // Closes one instance per call: if the same screen was opened twice, the earlier one stays.
  if (engine::Ref<engine::Node> last = SimplePool::GetLastActiveobj(*it->second.uiPrefab))
    SimplePool::Despawn(last.get());
}

bool PopupMgr::CheckPopupActive(UIName popupname) const {
  auto it = uiPrefabs.find(popupname);
  if (it == uiPrefabs.end() || !it->second.uiPrefab) return false;
  engine::Ref<engine::Node> last = SimplePool::GetLastActiveobj(*it->second.uiPrefab);
  // Looks at the screen's own flag, so a screen on a switched-off canvas still counts as active.
  return last && last->activeSelf();
}

void PopupMgr::ShowPopupText(const std::string& content, CanvasType canvasType) {
  // The key is the text alone, so the same message for another canvas is dropped too while the
  // first is pending.
  if (dictPopupTexts.count(content)) return;
  engine::Node& canvas = canvasOf(canvasType);
  engine::Node& toast = SimplePool::Spawn(*popupTextPrefab, {}, 0);
  dictPopupTexts[content] = &toast;
  toast.setParent(&canvas, true);
  // Toasts get no notch inset, unlike screens.
  stretchOver(toast, {});
  toast.require<PopupText>().SetContent(content);
  // The delayed action holds a Ref and tests it, because the toast may be gone by the time the
  // action runs.
  engine::Ref<engine::Node> shown(toast);
  gameMgr->DelayAction(GameConfig::TIME_HIDE_POPUP_TEXT, [this, shown, content] {
    if (shown && shown->activeSelf()) SimplePool::Despawn(shown.get());
    // Erased even when the toast has already been closed; otherwise this text could not be shown
    // again.
    dictPopupTexts.erase(content);
  });
}

void PopupMgr::setHomeCanvases(bool on) {
  trCanvasHome->setActive(on);
  trCanvasPopupHome->setActive(on);
}

void PopupMgr::setGameplayCanvases(bool on) {
  trCanvasGameplay->setActive(on);
  trCanvasPopupGameplay->setActive(on);
}

}  // namespace PyxenFramework
