#pragma once
// The in-game HUD: the screen over the sandbox while the sandbox view is open. It builds every widget once
// from named children of its template, the cell and bar templates and the action, background and weather
// tables, then only shows, hides and marks them. It never spawns: choices go to GameplayMgr.
//   ui_gameplay.cpp           creation, the hooks, the reset and the wiring of the buttons
//   ui_gameplay_controls.cpp  clear, undo, grid in and out, hide all, pause, slow motion, mirror, toast,
//                             backgrounds, weather, the keyboard shortcut
//   ui_gameplay_items.cpp     tabs, item cells, mod cells, the new-item strip and unlocks
//   ui_gameplay_actions.cpp   the action bars (docked list or circle), mini menus and the action clicks
//   ui_gameplay_panels.cpp    the gravity, range, scale, team and liquid panels and the follow routine
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/effects/animator.h"
#include "engine/motion/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "framework/config/enums.h"
#include "framework/config/game_config.h"
#include "framework/views/base_ui.h"
#include "sandbox/gameplay/gameplay_hud.h"

namespace engine {
class Template;
}

namespace Bramwick {

using PyxenFramework::ActionObjectType;
using PyxenFramework::BackgroundType;
using PyxenFramework::CategoryItemType;
using PyxenFramework::ObjectID;
using PyxenFramework::TeamLivingType;
using PyxenFramework::WheatherType;

class IBaseActionObject;
class IGeneralObject;
class GameplayMgr;
struct DataMobFile;

class UIGameplay : public PyxenFramework::BaseUI, public IGameplayHud {
  TB_COMPONENT(UIGameplay, PyxenFramework::BaseUI)
 public:
  /// A cell of the item grid: catalogue cells by (id, ""), mod cells by (id, mod name).
  using CellKey = std::pair<ObjectID, std::string>;
  struct MenuGroup {
    engine::Ref<engine::Button> tab;
    engine::Ref<engine::Node> menu;
    engine::Ref<engine::RectTransform> cells;  // "GroupItem"
  };
  using ActionKey = std::pair<CategoryItemType, ActionObjectType>;
  struct MiniHalves {
    engine::Ref<engine::Node> left, right;
  };

  // ---- layout numbers, in canvas units
  static constexpr float kGridShownY = -2, kGridHiddenY = 850;
  static constexpr float kSlideSeconds = 0.3f, kFlipSeconds = 0.2f;
  static constexpr int kCellsPerLine = 3;
  static constexpr float kGridLine = 83, kGridFrame = 150;
  /// A grid cell's height, and where the first line starts below the top of the grid's viewport.
  static constexpr float kGridCell = 76, kGridTop = 2;
  /// Between a group menu's frame and its scrolling content.
  static constexpr float kMenuPadding = 6, kMenuHeader = 56;
  static constexpr float kBarLine = 116, kBarFrame = 40;
  static constexpr float kPanelsDockedX = 350, kPanelsFloatingX = 450;
  static constexpr engine::Vec2 kFloatingMenuSize{350, 350};
  static constexpr float kInnerRing = 130, kOuterRing = 213;
  /// The floating menu's centre keeps this far from the screen's edges.
  static constexpr float kMenuClampMargin = 170;
  /// The least room between the circular menu's outermost part and the screen's edge.
  static constexpr float kCircleScreenMargin = 6;
  static constexpr engine::Color kSlowMotionIcon{1, 0.92156863f, 0.015686275f, 1};
  static constexpr float kQuickHoldRadius = 1;
  static constexpr const char* kNoVideo = PyxenFramework::GameConfig::TextNoVideo;

  // ---- widgets, in the order the creation finds them
  engine::Ref<engine::Node> goContainTabItem;
  engine::Ref<engine::RectTransform> rectContainMenuItem, rectContainMenuAction;
  engine::Ref<engine::Node> goBottomLeft, goBottomRight, goTopRight;
  engine::Ref<engine::Node> panelResizeObject, panelChangeGravity, panelChangeRangeAttack, panelSetTeam,
      panelChangeLevelLiquid;
  engine::Ref<engine::Slider> sliderGravity, sliderRangeAttack, sliderChangeLevelLiquid;
  engine::Ref<engine::UiText> txt_Gravity, txt_radiusAttack;
  engine::Ref<engine::RectTransform> rectContainMenuRight;
  engine::Ref<engine::Button> bt_ShowHideMenuItem, bt_ShowHideTabRight, bt_ShowHideAll, bt_PauseResume;
  bool isShowingAllMenu = true;
  bool isShowingItemMenu = false;
  std::map<CategoryItemType, MenuGroup> dictMenuGroupItems;
  std::map<CategoryItemType, engine::Ref<engine::Node>> dictTabMenuRight, dictTabMenuLeft;
  const engine::Template* itemPrefab = nullptr;
  const engine::Template* menuItemPrefab = nullptr;
  const engine::Template* itemToolPrefab = nullptr;
  const engine::Template* menuToolPrefab = nullptr;
  const engine::Template* menuActionPrefab = nullptr;
  const engine::Template* menuActionCirclePrefab = nullptr;
  const engine::Template* itemActionPrefab = nullptr;
  const engine::Template* itemActionPrefabCircle = nullptr;
  const engine::Template* groupItemAction = nullptr;
  std::vector<CategoryItemType> menuSideRight{CategoryItemType::Power, CategoryItemType::Tool};
  std::map<CategoryItemType, engine::Ref<engine::Node>> dictMenuActionBars;
  std::map<ActionKey, engine::Ref<engine::Node>> dictButtonsActionUI;
  std::map<CellKey, engine::Ref<engine::Node>> dictButtonWeapons;
  CellKey lastWeaponSelected{ObjectID::None, ""};
  /// Whether the item grid was showing when the whole HUD was hidden.
  bool cacheStatusMenuItem = false;
  engine::Ref<engine::Animator> animatorToastText;
  engine::Ref<engine::UiText> txt_contentToast;
  std::map<TeamLivingType, engine::Ref<engine::Node>> dictButtonSetTeams;
  engine::Ref<engine::Button> bt_slowMotion;
  engine::Ref<engine::RectTransform> rectContainMiniAction;
  engine::Ref<engine::Animator> animatorMiniAction;
  std::map<CategoryItemType, MiniHalves> dictMenuMiniActions;
  std::map<ActionKey, std::pair<engine::Ref<engine::Node>, engine::Ref<engine::Node>>> dictButtonMiniActions;
  /// The held object whose mini menu shows.
  engine::Ref<IBaseActionObject> objectHolding;
  std::map<CategoryItemType, bool> categoryFlipStatus;
  engine::Ref<engine::Button> bt_flip;
  CategoryItemType categorySelected = CategoryItemType::Living;
  engine::RoutineId corouActionFollow = 0;
  float minXMenuAction = 0, maxXMenuAction = 0, minYMenuAction = 0, maxYMenuAction = 0;
  std::map<std::shared_ptr<DataMobFile>, engine::Ref<engine::Node>> dictMobItems;
  engine::Ref<engine::Button> bt_tab_background;
  engine::Ref<engine::Node> goMenuBackground, goActiveItemBg;
  std::map<BackgroundType, engine::Ref<engine::Node>> dictButtonBg, dictGameobjectBackground;
  engine::Ref<engine::Button> btWheather;
  engine::Ref<engine::Node> goMenuWheather, goActiveItemWheather;
  std::map<WheatherType, engine::Ref<engine::Node>> dictButtonWheather;
  engine::Ref<engine::Node> goContainUIWheather, goContainRightContent;
  engine::Ref<engine::RectTransform> rectContentNewItem;
  engine::Ref<engine::Node> lastGoActiveNewItem;
  std::map<ObjectID, engine::Ref<engine::Node>> dictNewItems;
  std::vector<std::optional<engine::RoutineId>> coroutinesCd;

  // ---- hooks (ui_gameplay.cpp)
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void ResetUI();

  // ---- top controls (ui_gameplay_controls.cpp)
  void ShowMenuItem(bool isShow);
  void ShowToast(const std::string& content);
  void OnClickBackground(BackgroundType bgId, const std::string& prefixPrefab);
  void ClearBackground();
  void OnClickWheather(WheatherType wheatherId);
  void ShowMenuWheather(bool isShow);
  void OnClickTabWheather();
  void OnClickShowHideAll();
  void OnClickPauseResume();
  void OnClickSlowMotion();
  void OnClickFlip();
  void OnClickShowHideTabRight();

  // ---- item bar (ui_gameplay_items.cpp)
  void OnClickTab(CategoryItemType groupID, bool forceActive);
  void ResetClickTabRight();
  void ActiveMenuItem() override;
  void ForceShowMenuItem() override;
  void OnClickItem(CategoryItemType categoryItem, ObjectID id, bool isForceActive);
  void LoadMobItems();
  void OnClickItemMob(CategoryItemType categoryItem, ObjectID id,
                      const std::shared_ptr<DataMobFile>& mobData);
  void OnDeleteMobFileEvent(const std::shared_ptr<DataMobFile>& mobData);
  void LoadNewItem();
  void OnClickNewItemLock(ObjectID id);
  void UnlockNewItem(ObjectID id);
  void OnClickNewItem(ObjectID id);
  static bool IsNewItem(ObjectID id);
  void UnlockItem(ObjectID id);
  void UnlockItemOfCategory(CategoryItemType category);
  void UnlockAllItem();
  bool IsCategoryFlipped(CategoryItemType category) override;

  // ---- action menus (ui_gameplay_actions.cpp)
  void OnClickAction(CategoryItemType category, ActionObjectType action, IBaseActionObject* target);
  void OnPointerDownAction(CategoryItemType category, ActionObjectType action, IBaseActionObject* target);
  void OnPointerUpAction(CategoryItemType category, ActionObjectType action, IBaseActionObject* target);
  void ShowMenuAction(CategoryItemType category) override;
  void HideMenuAction() override;
  void HideMenuActionAndMenuItem() override;
  bool IsShowingMenuAction() override;
  void ShowMenuMiniAction(CategoryItemType category, IBaseActionObject& held,
                          IGeneralObject& general) override;
  void HideMenuMiniAction() override;
  void PressMiniActive() override;
  void ReleaseMiniActive() override;

  // ---- panels (ui_gameplay_panels.cpp)
  void MakeMenuActionFollow(engine::Node& target);
  void StopMenuActionFollow();
  void ShowPanelChangeRangeAttack();
  void HidePanelChangeRangeAttack();
  void ShowPanelChangeGravity();
  void HidePanelChangeGravity();
  void ShowPanelScale();
  void HidePanelScale();
  void ShowPanelSetTeam();
  void HidePanelSetTeam();
  void ShowPanelChangeLevelLiquid(float ignored = 0);
  void HidePanelChangeLevelLiquid();
  void HideAllMenuControll() override;
  void OnSliderGravityChange(float value);
  void OnSliderRangeAttackChange(float value);
  void OnSliderLevelLiquidChange(float value);
  void OnClickSetTeam(TeamLivingType team);
  void UpdatePanelSetTeam(TeamLivingType target);
  /// The gravity label: the value in per cent, halves to the even neighbour.
  static std::string GravityLabel(float value);
  /// Rows and height of a docked bar row of `buttons` buttons.
  static float BarRowHeight(int buttons);
  static float GroupMenuHeight(int cells);
  /// Where the inner-ring button number k of m sits.
  static engine::Vec2 InnerRingPosition(int k, int m);

 protected:
  void LoadPrefab() override;
  void GetAllComponents() override;
  void SetUIEvents() override;
  void AddDelegateEvent() override;
  void RemoveDelegateEvent() override;

 private:
  // ui_gameplay.cpp
  void computeClampBox();
  void bindCornerButtons();
  // ui_gameplay_controls.cpp
  void buildBackgroundMenu();
  void buildWeatherMenu();
  void requestInterstitial();
  // ui_gameplay_items.cpp
  void buildGroupMenus();
  void buildItemCells(CategoryItemType category, const MenuGroup& group);
  void sizeGroupMenus();
  void chooseCell(const CellKey& key, CategoryItemType category, const std::shared_ptr<DataMobFile>& mob);
  void toggleChosenCell(const CellKey& key, CategoryItemType category,
                        const std::shared_ptr<DataMobFile>& mob);
  engine::Node* cellOf(const CellKey& key) const;
  bool isRightHand(CategoryItemType category) const;
  /// Fits a menu's frame to `contentHeight` under a header of its own.
  void fitMenu(engine::Node& menu, float contentHeight, float header);
  void fitGroupMenu(engine::Node& menu);
  /// A docked action bar hugs its buttons; where they are taller than the room, they shrink to fit it, so
  /// that every button shows without scrolling.
  void fitActionBar(engine::Node& bar);
  void refitOpenMenus();
  /// A tool is used on the map, so its menu steps out of the way once one is chosen.
  void closeToolMenu();
  /// A liquid's level is chosen in the grid: its level panel belongs on the screen.
  bool liquidLevelChosen() const;
  /// The strip's mark goes once the choice is made elsewhere (or cleared).
  void clearStripMark();
  // ui_gameplay_actions.cpp
  void buildActionBars();
  engine::Node& buildListBar(CategoryItemType category);
  engine::Node& buildCircleMenu(CategoryItemType category);
  void buildMiniMenus();
  void bindActionButton(engine::Node& button, CategoryItemType category, ActionObjectType action, bool mini);
  void setMark(const ActionKey& key, bool shown);
  bool markShown(const ActionKey& key) const;
  bool flipMark(const ActionKey& key);
  void syncMarks(const ActionKey& key, IBaseActionObject& target, bool withMini);
  void closeFloatingMenu();
  bool floatingMenu() const;
  // ui_gameplay_clicks.cpp
  /// A click on an action button, as the handlers of each action see it.
  struct ActionClick {
    ActionKey key;
    /// The object given (the mini menu's held one), else the selected object's actions; may be null.
    IBaseActionObject* target;
    /// Several objects are selected: they all take the state the button's mark flips to.
    bool multi;
    /// From the mini menu, whose marks follow the target's state too.
    bool fromMini;
  };
  void eachSelected(const std::function<void(IBaseActionObject&)>& fn);
  /// An action that one object switches by its own state and several by the button's mark.
  void switchAction(const ActionClick& click, const std::function<void(IBaseActionObject&, bool)>& set);
  /// The same, for an action whose panel (or camera) follows: several objects only flip the mark and panel.
  void switchWithPanel(const ActionClick& click, const std::function<void(IBaseActionObject&, bool)>& set,
                       const std::function<void(bool)>& panel);
  void clickAutoAttack(const ActionClick& click);
  void clickWalkOrSit(const ActionClick& click);
  void cleanSelection();
  void flipSelection();
  void quickHoldWeapon();
  void controlHuman();
  // ui_gameplay_panels.cpp
  engine::Routine ieActionFollowTarget(engine::Ref<engine::Node> target);
  /// The docked bar's watch on the selection: once every selected object is gone, the grid comes back.
  void watchDockedSelection();
  engine::Routine ieCloseWhenSelectionGone();
  bool anySelectedLeft();
  void placeFollowingMenu(engine::Node& target);
  /// The anchored position of the floating menu for a point: within the clamp box, and with the shown
  /// circle's whole reach on the screen.
  engine::Vec2 clampFloatingMenu(engine::Vec2 local) const;

  GameplayMgr& gameplay() const;
  engine::Vec2 canvasSize_ = PyxenFramework::GameConfig::OriginScreenResolution;
  /// How far each circular menu reaches from its centre (the outer ring's buttons, labels and arcs), so
  /// that the floating menu is kept whole on the screen.
  std::map<CategoryItemType, engine::Rect> circleReach_;
  /// Whether the action menu was showing when the whole HUD was hidden.
  bool cacheStatusMenuAction_ = false;
  /// The heights the left and right menus had to fit into when last fitted.
  engine::Vec2 menuRoom_{};
};

}  // namespace Bramwick
