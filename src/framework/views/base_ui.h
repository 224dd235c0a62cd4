#pragma once
// The base of every screen and popup. Screens are pooled: the creation hooks run once, when the screen is
// first shown; OnEnable runs on every show, OnDisable on every close (a screen closes by despawning itself).
#include "engine/scene/component.h"

namespace PyxenFramework {

class BaseUI : public engine::Component {
  TB_COMPONENT(BaseUI, engine::Component)
 public:
  /// Keeps the screen across scene loads, then LoadPrefab, GetAllComponents, SetUIEvents and
  /// AddDelegateEvent, in this order. Subclasses call it from their own.
  void OnCreate() override;
  /// RemoveDelegateEvent.
  void OnDestroy() override;

 protected:
  /// Loads sub-templates.
  virtual void LoadPrefab() {}
  /// Finds the widgets below by name.
  virtual void GetAllComponents() {}
  /// Binds the buttons.
  virtual void SetUIEvents() {}
  /// Subscribes to the game's events.
  virtual void AddDelegateEvent() {}
  virtual void RemoveDelegateEvent() {}
};

}  // namespace PyxenFramework
