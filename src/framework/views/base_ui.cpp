/*
 * Runs the setup hooks in dependency order: widgets are found before buttons are bound.
 */
#include "framework/views/base_ui.h"

#include "engine/scene/node.h"

namespace PyxenFramework {

void BaseUI::OnCreate() {
  node().setKeepOnLoad(true);
  LoadPrefab();
  GetAllComponents();
  SetUIEvents();
  AddDelegateEvent();
}

void BaseUI::OnDestroy() { RemoveDelegateEvent(); }

}  // namespace PyxenFramework
