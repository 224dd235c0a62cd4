#pragma once
// Offers a rewarded video that unlocks an item (or its category, or every item) for a while. The item bar
// opens it and hands it the unlock to run; the unlock runs only when the ad service reports the reward.
#include <functional>
#include <string>

#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "framework/config/enums.h"
#include "framework/config/game_config.h"
#include "framework/views/base_ui.h"

namespace PyxenFramework {

class PopupUnlockItem : public BaseUI {
  TB_COMPONENT(PopupUnlockItem, BaseUI)
 public:
  static constexpr const char* kContentText = "txt_content";
  static constexpr const char* kWatchButton = "bt_watch";
  static constexpr const char* kCloseButton = "bt_close";
  static constexpr const char* kNoVideo = GameConfig::TextNoVideo;

  /// Records itself with the hub's screens, then runs the creation hooks.
  void OnCreate() override;

  /// Stores the unlock and says what the video unlocks, and for how long when the unlock has an end.
  void SetCallbackRewardDone(UnlockItemMode unlockItemMode, std::function<void()> callBackRewardDone);
  /// The offer's text for a mode and an unlock duration in seconds (not above 0: until the app restarts).
  static std::string ContentText(UnlockItemMode unlockItemMode, double unlockDuration);

  engine::Ref<engine::UiText> txtContent;
  std::function<void()> callBackRewardDone;

 protected:
  void GetAllComponents() override;
  void SetUIEvents() override;

 private:
  void OnClickWatch();
  void OnClickClose();

  engine::Ref<engine::Button> btWatch_, btClose_;
};

}  // namespace PyxenFramework
