#pragma once
// The map slots: a slot number, save (asking before it overwrites a slot), load, and two tools that line
// up the selected objects. Closing keeps the selection, which the tools work on.
#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/views/base_ui.h"

namespace Bramwick {

class UISaveLoad : public PyxenFramework::BaseUI {
  TB_COMPONENT(UISaveLoad, PyxenFramework::BaseUI)
 public:
  static constexpr const char* kConfirm = "popupOverride";
  static constexpr const char* kField = "InputField";
  static constexpr const char* kSaveDone = "Save Done!";
  /// How far the tools look for something to rest against (world units).
  static constexpr float kAlignDownDistance = 5, kAlignSideDistance = 8;
  /// A place in the selection that no longer exists sorts last.
  static constexpr float kGoneDistance = 10000;

  void OnClickSave();
  /// Saves to the slot that was confirmed, whatever the field holds by now.
  void OnClickYes();
  void OnClickNo();
  void OnClickLoad();
  void OnIndexMapChanged(const std::string& text);
  /// Moves every selected object that stands on something over the lowest one.
  void AlignVertical();
  /// Pushes every selected object sideways towards the last one, nearest first, until it meets something.
  void AlignHorizontal();

  engine::Ref<engine::Node> goPopupConfirm;
  engine::Ref<engine::InputField> inputFieldIndexMap;
  int indexMap = 0;

 protected:
  void GetAllComponents() override;
  void SetUIEvents() override;

 private:
  void save(int slot);
  void onButton(const char* name, void (UISaveLoad::*handler)());

  /// The slot the confirmation asks about while it shows.
  std::optional<int> slotToOverwrite_;
};

}  // namespace Bramwick
