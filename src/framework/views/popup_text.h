#pragma once
// A toast: one line of text over the screen for a few seconds.
#include <string>

#include "engine/ui/visuals/ui_text.h"
#include "framework/views/base_ui.h"

namespace PyxenFramework {

class PopupText : public BaseUI {
  TB_COMPONENT(PopupText, BaseUI)
 public:
  static constexpr const char* kTextName = "txt_content";

  void SetContent(const std::string& text);
  /// Back to the pool.
  void Despawn();

  engine::Ref<engine::UiText> txt_content;

 protected:
  void GetAllComponents() override;
};

}  // namespace PyxenFramework
