#pragma once
// Tuning constants, colours, the per-category action lists, the menu rank of categories and the tutorial
// texts.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "framework/config/enums.h"

namespace PyxenFramework {

struct GameConfig {
  // Times in seconds of the game clock; lengths in world units.
  static constexpr float TIME_HIDE_POPUP_TEXT = 3;
  static constexpr float DelayEnterGame = 3.5f;
  static constexpr bool IsRenderInsideSafeArea = true;
  static constexpr float MinScaleObject = 0.3f, MaxScaleObject = 5;
  static constexpr float MinZoomCamera = 0.5f, MaxZoomCamera = 5;
  static constexpr float DEFAULT_ZOOM_CAM_GAMEPLAY = 1.3f;
  static constexpr float deltaTimeDoubleClick = 0.4f;
  static constexpr float MinDistanceDragObject = 0.09f, PercentXYDragObject = 0.2f;
  static constexpr float MaxDeltaTimeTouchSpawnItem = 0.45f;
  static constexpr float MaxDeltaDistanceTouchClick = 0.035f;
  static constexpr float MaxDeltaTimeTouchDragSelect = 0.5f;
  static constexpr float MinDistanceConnectTool = 0.1f;
  static constexpr float TimeScaleSlowMotion = 0.2f;
  static constexpr float DefaultFixedDeltaTime = 0.02f;
  static constexpr float RadiusSyringeAutoFly = 1.5f;
  static constexpr float MinRangeHumanAutoAttack = 3, MaxRangeHumanAutoAttack = 8;
  static constexpr float MIN_ZOOM_MOD_EDITOR = 0.1f, MAX_ZOOM_MOD_EDITOR = 1, DEFAULT_ZOOM_MOD_EDITOR = 0.35f;
  static constexpr float MIN_SCALE_TEXTURE_MOD = 0.15f, MAX_SCALE_TEXTURE_MOD = 1.85f;
  static constexpr const char* ModExtension = "ragdollmob";
  /// The toast when a rewarded video is asked for and none is loaded.
  static constexpr const char* TextNoVideo = "Video not available!";

  static constexpr engine::Color ColorHighlightYellow{1, 1, 0, 50.0f / 255.0f};
  static constexpr engine::Color ColorHighlightBlue{0, 104.0f / 255.0f, 1, 90.0f / 255.0f};
  static constexpr engine::Color32 ColorOffBloom{255, 255, 255, 255};
  static constexpr engine::Vec2 OriginScreenResolution{1100, 600};
  static constexpr engine::Vec2 OffsetDropItem{0, -0.1f};
  static constexpr std::pair<int, int> MaxSizeIconMod{256, 256};
  static constexpr std::pair<int, int> MaxSizeItemMod{64, 64};

  static const std::map<PrefKeyDeclare, int>& IntervalCountDowns();
  /// The eight neighbours of a pixel, in the order the acid and revival spread walk them.
  static const std::vector<std::pair<int, int>>& IndexsAroundTile();

  /// The folder of mod files: the data folder followed by "/ModFiles/", set by the hub at launch.
  static std::string PathSaveModFile;
  /// Filled once by the catalogue: every Living item, and those of them that are humans, in catalogue order.
  static std::vector<ObjectID> itemsLiving;
  static std::vector<ObjectID> humansId;
  static bool IsLiving(ObjectID id);
  static bool IsHuman(ObjectID id);

  /// The store page that the rate popup opens: a setting, empty unless configured.
  static std::string LinkRateGame() { return storeLink; }
  static std::string storeLink;

  /// The action menu and the mini action menu of a category, in button order; empty for Power and Tool.
  static const std::vector<ActionObjectType>& actionsOf(CategoryItemType category);
  static const std::vector<ActionObjectType>& miniActionsOf(CategoryItemType category);
  /// The categories that have action menus, in the catalogue's order.
  static const std::vector<CategoryItemType>& categoriesWithActions();
  /// Rank of a category when several objects are selected: the highest rank's menu shows. -1 for Power, Tool.
  static int PriorityMenuActionCategory(CategoryItemType category);
  static const std::string& DescriptionTutorials(TutorialType type);
};

}  // namespace PyxenFramework
