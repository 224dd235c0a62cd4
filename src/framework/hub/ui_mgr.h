#pragma once
// The live screens, each written by the screen itself when it is first created and never cleared. A screen
// that was never shown is empty.
#include "engine/core/object.h"

namespace PyxenFramework {

class BaseUI;
class GameMgr;

class UIMgr {
 public:
  explicit UIMgr(GameMgr& hub);

  engine::Ref<GameMgr> gameMgr;
  engine::Ref<BaseUI> uiGameplay;
  engine::Ref<BaseUI> uiTutorial;
  engine::Ref<BaseUI> popupUnlockItem;
  engine::Ref<BaseUI> uiControllHuman;
  engine::Ref<BaseUI> uiModEditor;
  engine::Ref<BaseUI> uiHome;
};

}  // namespace PyxenFramework
