#pragma once
// The in-game HUD as the sandbox manager drives it. The gameplay screen implements it and hands itself to
// GameplayMgr::SetHud when it is created; until then (and in tests of the sandbox alone) every call is
// skipped.
#include "framework/config/enums.h"
#include "sandbox/game_context.h"

namespace engine {
class Node;
}

namespace Bramwick {

/// The lock badge spawned beside a placed item that is still locked behind a video (the badge template's
/// controller implements it). Called once, right after the badge is spawned.
class ILockMarker {
 public:
  virtual ~ILockMarker() = default;
  virtual void SetTarget(PyxenFramework::ObjectID id, engine::Node& target) = 0;
};

/// The tutorial screen as the sandbox opens it after a spawn: shows one page, with or without the next and
/// previous buttons.
class ITutorialScreen {
 public:
  virtual ~ITutorialScreen() = default;
  virtual void ForceShowTut(PyxenFramework::TutorialType tutType, bool isShowBtNextPrev) = 0;
};

class IGameplayHud : public IMiniActionBar {
 public:
  /// An action menu is open: a tap in the world then drops nothing.
  virtual bool IsShowingMenuAction() = 0;
  /// Opens the action menu of a category for GameplayMgr::objectSelected.
  virtual void ShowMenuAction(PyxenFramework::CategoryItemType category) = 0;
  virtual void HideMenuAction() = 0;
  /// Brings the item grid back.
  virtual void ActiveMenuItem() = 0;
  virtual void HideAllMenuControll() = 0;
  virtual void HideMenuActionAndMenuItem() = 0;
  virtual void ForceShowMenuItem() = 0;
  /// Items of this category are spawned mirrored.
  virtual bool IsCategoryFlipped(PyxenFramework::CategoryItemType category) = 0;
  /// The mini bar's Active button, pressed and released (the right mouse button while an object is held).
  virtual void PressMiniActive() = 0;
  virtual void ReleaseMiniActive() = 0;
};

}  // namespace Bramwick
