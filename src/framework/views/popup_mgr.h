#pragma once
// The five canvases and the loading overlay; screens and popups opened by name onto a canvas from the pool,
// and toasts.
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/config/enums.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace PyxenFramework {

class GameMgr;

class PopupMgr {
 public:
  struct UIInfo {
    const engine::Template* uiPrefab = nullptr;  // loaded on first show
    std::string uiResoucePath;
  };

  static constexpr const char* kToastTemplate = "UI/PopupText";
  static constexpr const char* kLoadingCanvas = "CanvasLoading";
  static constexpr const char* kLoadingOverlay = "firstLoading";

  /// Finds the canvases and the loading overlay by name (a missing one is a fault) and shows the overlay.
  explicit PopupMgr(GameMgr& hub);

  /// Takes the screen from the pool and stretches it over the canvas; on the popup canvases it goes on top.
  engine::Node& ShowPopup(UIName popupname, CanvasType canvasType);
  /// Returns the screen's last instance handed out to the pool, if it is still out.
  void HidePopUp(UIName popupname);
  bool CheckPopupActive(UIName popupname) const;
  /// Shows a toast for 3 s of real time; the same text again meanwhile is dropped.
  void ShowPopupText(const std::string& content, CanvasType canvasType);

  void ActiveCanvasHome() { setHomeCanvases(true); }
  void DeactiveCanvasHome() { setHomeCanvases(false); }
  void ActiveCanvasGameplay() { setGameplayCanvases(true); }
  void DeactiveCanvasGameplay() { setGameplayCanvases(false); }
  void DeactiveAllCanvas() {
    DeactiveCanvasHome();
    DeactiveCanvasGameplay();
  }

  /// The canvas of a canvas type; a fault for a value that names none.
  engine::Node& canvasOf(CanvasType canvasType) const;

  engine::Ref<GameMgr> gameMgr;
  const engine::Template* popupTextPrefab = nullptr;
  engine::Ref<engine::Node> trCanvasHome, trCanvasPopupHome, trCanvasGameplay, trCanvasPopupGameplay,
      trCanvasPopupGeneral;
  engine::Ref<engine::Node> ObjectLoading;
  std::map<std::string, engine::Ref<engine::Node>> dictPopupTexts;
  std::map<UIName, UIInfo> uiPrefabs;

 private:
  void setHomeCanvases(bool on);
  void setGameplayCanvases(bool on);
  void stretchOver(engine::Node& screen, engine::Vec2 lowerLeft) const;
};

}  // namespace PyxenFramework
