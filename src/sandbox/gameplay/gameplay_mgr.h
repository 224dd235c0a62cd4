#pragma once
// The manager of the sandbox: one component on the sandbox node of the main scene, reached through
// GameMgr::Instance().gameplayMgr. Its jobs each have their own file:
//   gameplay_registry.cpp   entering and leaving a map, the registry, spawning, undo, delete, clear,
//                           camera follow, weather, the power items under the finger
//   gameplay_selection.cpp  what a selection shows (menu gating) and the nearest-target queries
//   gameplay_input.cpp      the touch routine: grab, drag, double tap, long press, tap, bar drag, tools,
//                           pan, pinch, and the mouse's wheel and right button
//   gameplay_connect.cpp    joining two objects, or an object and a point, with a connection tool
//   gameplay_saveload.cpp   saving the registry into a slot, loading a slot, finding objects by saved name
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/routine.h"
#include "engine/physics/collision.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "framework/config/enums.h"
#include "framework/views/sandbox_view.h"
#include "sandbox/game_context.h"
#include "sandbox/gameplay/gameplay_hud.h"
#include "sandbox/gameplay/registry.h"
#include "sandbox/gameplay/touch_gesture.h"

namespace engine {
class Input;
struct Touch;
}  // namespace engine

namespace PyxenFramework {
class GameMgr;
struct ModelObjectData;
struct EnumKey;
}  // namespace PyxenFramework

namespace engine {
class Template;
}

namespace Bramwick {

using PyxenFramework::CategoryItemType;
using PyxenFramework::HandPointerDownResult;
using PyxenFramework::ObjectID;
using PyxenFramework::PrefabName;
using PyxenFramework::TeamLivingType;
using PyxenFramework::WheatherType;

class RectMultilSelectController;
class HumanController;
struct DataMobFile;

class GameplayMgr : public engine::Component, public IGameplayQueries, public PyxenFramework::ISandboxView {
  TB_COMPONENT(GameplayMgr, engine::Component)
 public:
  static constexpr int kHumanLayerCount = 13;
  /// The touch probe, and how far and how fast the finger's anchor follows.
  static constexpr float kTouchProbeRadius = 0.12f;
  static constexpr float kAnchorDeadZone = 0.03f;
  static constexpr float kFollowFraction = 0.8f;
  static constexpr float kCameraFollowFraction = 0.9f;
  /// The finger hold: a relative joint to the anchor.
  static constexpr float kHoldCorrectionScale = 0.2f;
  static constexpr float kHoldMaxForce = 100000;
  static constexpr float kPauseDragGroundProbe = 0.02f;
  static constexpr float kPinchDivisor = -1.5f;
  static constexpr float kBarDragWaitSeconds = 0.1f;  // real time
  static constexpr float kCameraZ = -10;
  /// The preview line's length before the finger moves, in units.
  static constexpr float kPreviewLineMinLength = 0.001f;
  /// The toast when every human layer is taken.
  static constexpr const char* kLimitHuman = "Limit Human";

  // ---- state, in the order of the sandbox's own description
  engine::Ref<engine::Rigidbody> rigiTarget;
  engine::Ref<engine::Camera> mainCam;
  HandPointerDownResult resultPointerDown = HandPointerDownResult::None;
  std::vector<int> configLayerHuman;
  std::vector<int> layerHumanAvailables;
  ObjectID objectID = ObjectID::None;
  engine::Ref<engine::Node> goMap;
  engine::Vec2 minBoundMap, maxBoundMap;
  float screenRatio = 1;
  /// Set on the scene: an inactive camera whose size is copied at each touch-down, for pan and pinch.
  engine::Ref<engine::Camera> camStatic;
  std::vector<engine::Ref<engine::Node>> livingObjects;
  ObjectRegistry allObjects;
  engine::Ref<engine::Node> objectSelected;
  engine::Ref<engine::Node> holdingObject;
  engine::Ref<engine::Node> lastObjectSelected;
  float lastTimeObjectSelected = -1000;
  bool isCamFollowingObject = false;
  CategoryItemType categorySelected = CategoryItemType::Material;
  ObjectID itemSelected = ObjectID::None;
  std::shared_ptr<DataMobFile> mobFileSelected;
  engine::Ref<engine::Node> lineConnectPreview;
  engine::Ref<engine::Node> itemPowerTemp;
  engine::Ref<engine::SpriteRenderer> rectangeMultilSelect;
  std::vector<engine::Ref<engine::Node>> multilObjectSelected;
  engine::RoutineId corouCamFollow = 0;
  engine::Ref<HumanController> humanSelected;
  engine::RoutineId corouInputAction = 0;
  engine::Ref<engine::Node> trContainWheather;
  std::unordered_map<WheatherType, engine::Ref<engine::Node>> dictWheatherObject;
  engine::Ref<engine::RelativeJoint> relativeJointHoldObject;
  TB_FIELDS(camStatic)

  /// The HUD, once the gameplay screen exists; null in the sandbox's own tests.
  engine::Ref<IGameplayHud> hud;
  void SetHud(IGameplayHud* gameplayHud);

  // ---- gameplay_registry.cpp
  void OnCreate() override;
  void OnDestroy() override;
  void EnterGame(int indexMap) override;
  void ResetGame() override;
  void ClearEverything();
  void Undo();
  void DestroyObjectSelected();
  void ClearMultilSelected();
  void AddObjectToList(engine::Node& _gameObject, RegistryId _id) override;
  void AddObjectToList(engine::Node& _gameObject) override { AddObjectToList(_gameObject, {}); }
  engine::Node* GetObjectSelected() override { return objectSelected.get(); }
  bool HasObject(engine::Node& object) override {
    return allObjects.contains(engine::Ref<engine::Node>(object));
  }
  void RemoveObjectToList(engine::Node& _goKey) override;
  void ClickItem(CategoryItemType categoryItem, ObjectID id);
  void ClickItem(CategoryItemType categoryItem, ObjectID id, std::shared_ptr<DataMobFile> dataMob);
  /// A short tap on empty world space (the finger point plus GameConfig::OffsetDropItem).
  void SpawnItemAtPos(engine::Vec2 pos);
  int CountObjectInMap(ObjectID id);
  int CountObjectInmapOfCategory(CategoryItemType category);
  void SpawnPowerItemAtPos(engine::Vec2 pos);
  void DespawnPowerItem();
  /// Follows the mean position of `targets`, read each frame: pass multilObjectSelected to follow the
  /// selection as it changes.
  void MakeCameraFollow(const std::vector<engine::Ref<engine::Node>>& targets);
  void DisableCamFollow() override;
  void ChangeWheather(WheatherType type);
  void OffWheather();
  /// The first free human layer, or nothing when all 13 are taken.
  std::optional<int> firstFreeHumanLayer() const;

  // ---- gameplay_selection.cpp
  /// What selecting `object` selects: a part still on its vehicle stands for the whole vehicle.
  static engine::Node& SelectionTargetOf(engine::Node& object);
  engine::Node* FindNearestLiveObject(const engine::Node& trTarget, float radius,
                                      const engine::Node* excludeObj, bool isLiving, bool isFront) override;
  engine::Node* FindNearestLiveObject(const engine::Node& trTarget, float radius, int excludeLayer,
                                      bool isLiving, bool isFront);
  engine::Node* FindNearestLiveObject(const engine::Node& trTarget, float radius,
                                      const engine::Node* excludeObj, TeamLivingType originTeam,
                                      bool isLiving) override;
  engine::Node* FindNearestHuman(const engine::Node& trTarget, float radius) override;
  engine::Node* FindNearestHumanLive(const engine::Node& trTarget, float radius,
                                     const engine::Node* excludeObj, TeamLivingType originTeam);
  engine::Node* FindObjectNearest(ObjectID id, engine::Vec2 posTarget, float radius);
  int GetTotalHumanSelected();
  void ShowMenuActionSingleObject();
  void ShowMenuActionMultilObject();

  // ---- gameplay_input.cpp
  void StartCheckInputAction();
  void StopCheckInputAction();
  void OnPointerDownItem(ObjectID id);
  void OnPointerUpItem(ObjectID id);
  /// The first selectable collider within the touch probe at the point, or an empty hit.
  engine::RaycastHit CheckCastObject(engine::Vec2 point);
  /// Whether a lock badge lies under the point.
  bool isOnLockBadge(engine::Vec2 point);
  void DoubleClickInSpace();
  void ForceDropObject() override;
  engine::Rigidbody* HeldBody() override;
  void PauseGame();
  void ResumeGame();

  // ---- gameplay_connect.cpp
  /// The player's release with a tool chosen (itemSelected).
  void MakeConnection2Object(const engine::RaycastHit& hitResult, const engine::RaycastHit& hitTargetConnect,
                             engine::Vec2 worldTouchPos);
  /// Re-joins a restored tool visual; trTarget null ties it to fixedPosConnect.
  void MakeConnection2Object(ObjectID idTool, engine::Node& toolObject, engine::Node& trRoot,
                             engine::Node* trTarget, engine::Vec2 anchorPos, engine::Vec2 connectAnchorPos,
                             engine::Vec2 fixedPosConnect);
  /// Takes every tool whose joint or end is gone out of the registry (and back to its pool), so that a
  /// save made before its visual noticed leaves it out. Each visual also notices by itself within a step.
  void RemoveDeadLinks();

  // ---- gameplay_saveload.cpp
  /// False, with a toast, when the file could not be written; the scene is unchanged then.
  bool SavecurrentMap(int indexMap);
  /// Adds the slot's objects to the sandbox. False, with a toast, when the file exists but cannot be read;
  /// nothing is created then. A missing slot loads nothing and answers true.
  bool LoadMap(int indexMap);
  /// Re-creates one item record; null when the record cannot be made (unknown id, no free human layer).
  engine::Node* SpawnItemAtPos(const PyxenFramework::ModelObjectData& dataObject);
  /// A registered object, or a direct child of one ("Object_3/Arm"), by saved name. While a map loads,
  /// only that load's objects are searched.
  engine::Node* GetObjectInMap(const std::string& objName) override;

 private:
  // gameplay_registry.cpp
  /// The hub, or null in a bare scene.
  static PyxenFramework::GameMgr* hubOrNull();
  void createRectangle();
  void findWeatherHolder();
  /// The template of a key, or null when it has no file (yet) or there is no hub.
  const engine::Template* prefab(PyxenFramework::EnumKey key) const;
  void measureMapBounds();
  /// The registered object at or above `object` (a limb's human, a piece's garment), else `object`.
  engine::Node& registeredOwner(engine::Node& object) const;
  /// Remembers the human layer a registered human wears, the one it was handed.
  void noteHumanLayer(engine::Node& object, ObjectID id);
  /// Gives back the layer the human was handed, once; nothing for other objects.
  void returnHumanLayer(engine::Node& object);
  engine::Node* createWeather(WheatherType type);
  engine::Routine ieCamFollow(const std::vector<engine::Ref<engine::Node>>* targets);
  // gameplay_spawn.cpp
  /// Point tests of a tap: never into solid ground (water over ground is fine), never onto an object.
  bool isFreeSpawnPoint(engine::Vec2 pos);
  float spawnRotation(ObjectID id) const;
  engine::Node* instantiateItem(ObjectID id, engine::Vec2 pos, float rotation);
  void spawnLivingItem(engine::Vec2 pos, float rotation);
  void spawnOtherItem(engine::Vec2 pos, float rotation);
  bool isClothes(ObjectID id) const;
  void mirrorClothes(engine::Node& object);
  void mirrorIfFlipped(engine::Node& object);
  void markIfLocked(engine::Node& object, engine::Node& markerTarget);
  void applyMobRecord(engine::Node& object);
  std::optional<PyxenFramework::TutorialType> tutorialAfterSpawn(bool living);
  void showTutorialAfterSpawn(bool living);
  void showToast(std::string_view text);

  /// The layer each registered human was handed, whatever layer (a team's) it wears now.
  std::unordered_map<engine::Ref<engine::Node>, int> humanLayerGiven_;
  /// A copy of a follow list other than the selection.
  std::vector<engine::Ref<engine::Node>> camFollowTargets_;

  // gameplay_selection.cpp
  /// The scan every living-object query shares: the nearest accepted entry within `radius`, in the plane.
  template <class Accept>
  engine::Node* nearestLiving(const engine::Node& trTarget, float radius, Accept&& accept);
  /// Strictly ahead of the searcher in the direction it faces.
  static bool isInFront(const engine::Node& trTarget, const engine::Node& entry);
  /// For an item still locked behind a video: offers the video (or says there is none) and closes the
  /// menu; false for an unlocked item.
  bool offerUnlock(ObjectID id);
  void checkAutoAttackOf(engine::Node& object, CategoryItemType category);

  // gameplay_input.cpp
  engine::Routine ieInputAction();
  /// This frame's touches; true when a press on an item-bar entry asks for the bar drag test.
  bool stepTouches(const engine::Input& input);
  bool touchDown(const engine::Touch& touch);
  void touchDownInSpace();
  void touchDownOnObject(const engine::RaycastHit& hit);
  void toggleInSelection(engine::Node& object);
  void fingerMoved(const engine::Touch& touch);
  void steerPowerItem(engine::Vec2 finger);
  void dragHeldObject(engine::Vec2 finger);
  /// Ends the gesture as the finger's lifting does; without a screen point, where the finger was last.
  void releaseGesture(std::optional<engine::Vec2> screen);
  /// The system took the touch away: the gesture ends without spawning, joining or registering.
  void cancelGesture();
  void twoFingers(const engine::Input& input);
  void holdWithFinger(engine::Node& object);
  void destroyHoldJoint();
  void highlight(engine::Node* object, engine::Color colour);
  void unhighlight(engine::Node* object);
  bool isGamePaused() const;
  float gameNow() const;
  engine::Vec2 screenToWorld(engine::Vec2 screen) const;
  bool isTouchOutsideUI(int touchIndex) const;
  bool isOnGround(engine::Vec2 point, float radius);
  /// The object a hit stands for: the node of the collider's body, or the collider's own node.
  static engine::Node* objectOf(const engine::RaycastHit& hit) { return hit ? hit.node() : nullptr; }
  // gameplay_input_drags.cpp
  void startPreviewLine(engine::Node& object, engine::Vec2 at);
  void stretchPreviewLine(engine::Vec2 to);
  void despawnPreviewLine();
  void trackToolTarget(engine::Vec2 finger);
  void barDragTest();
  void dropBarItem(engine::Vec2 finger);
  /// What a drag from the item bar moves: the item, or each item a plain holder carries.
  static std::vector<IGeneralObject*> dragParts(engine::Node& item);
  void startRectangle();
  void disarmRectangle();
  int rectangleCount() const;
  // gameplay_input_view.cpp
  engine::Vec2 staticScreenToWorld(engine::Vec2 screen) const;
  engine::Vec2 clampCameraToMap(engine::Vec2 goal) const;
  void startPan(engine::Vec2 screen);
  void panCamera(engine::Vec2 screen);
  void startPinch(engine::Vec2 first, engine::Vec2 second);
  void pinchZoom(engine::Vec2 first, engine::Vec2 second);
  void wheelZoom(engine::Vec2 screen, float steps);
  bool isHoldingObject() const;
  void pressMiniActive();
  void releaseMiniActive();
  void stepMouse(const engine::Input& input);
  TouchGesture touch_;

  // gameplay_saveload.cpp
  /// The first pass of a load: makes, names, places and registers the record's object; null when skipped.
  engine::Node* createFromRecord(const PyxenFramework::ModelObjectData& record);
  /// The second pass: actions, parameter strings, then the children's poses and strings.
  void restoreRecord(engine::Node& object, const PyxenFramework::ModelObjectData& record);
  /// A record of an auxiliary template (a tool visual), from its pool.
  engine::Node* spawnAuxiliaryAtPos(const PyxenFramework::ModelObjectData& dataObject);
  /// The objects of the load in progress, by place; names resolve among them only.
  std::vector<engine::Ref<engine::Node>>* loadingObjects_ = nullptr;
};

}  // namespace Bramwick
