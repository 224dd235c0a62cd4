// The touch routine: one finger grabs, drags and throws, double taps select, a long press on empty space
// drags out the selection rectangle, a short tap drops the chosen item, a drag out of the item bar pulls
// in a new one and a drag with a tool chosen joins two objects. What those drags make (the tool's preview
// line, the item pulled out of the bar, the rectangle) is in gameplay_input_drags.cpp; panning and zooming
// are in gameplay_input_view.cpp.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/services/remote_config_mgr.h"
#include "framework/utils/ultils_funtion.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

using PyxenFramework::GameConfig;
using PyxenFramework::GameMgr;
using PyxenFramework::LayermaskConfig;

namespace {

/// The liquid levels are chosen from the power bar but steer the camera like empty space.
bool isLiquidLevel(ObjectID id) {
  return id == ObjectID::LevelWater || id == ObjectID::LevelAcid || id == ObjectID::LevelLava;
}

}  // namespace

// ---- the routine's life

void GameplayMgr::StartCheckInputAction() {
  // Stopping first keeps a single routine alive; with two, each touch would be handled twice in a
  // frame.
  StopCheckInputAction();
  corouInputAction = scene().routines().start(this, ieInputAction());
}

void GameplayMgr::StopCheckInputAction() {
  // Zeroing the handle turns a second stop into a no-op and lets StartCheckInputAction call this
  // before any routine has run.
  if (corouInputAction) scene().routines().stop(corouInputAction);
  corouInputAction = 0;
}

// Has to run before touchDown sees the press: touchDown tells a bar entry from any other UI by
// finding ItemUI already set, and a frame without touches sets the flag back to None.
void GameplayMgr::OnPointerDownItem(ObjectID id) {
  resultPointerDown = HandPointerDownResult::ItemUI;
  objectID = id;
}

// Nothing to do: releaseGesture settles the lift from the touch itself and drops the item where
// the finger is.
void GameplayMgr::OnPointerUpItem(ObjectID) {}

// Runs one pass per frame for as long as the routine lives. Without an input service the touch and
// mouse steps are skipped, but the loop still yields.
engine::Routine GameplayMgr::ieInputAction() {
  touch_ = TouchGesture{};
  for (;;) {
    if (const engine::Input* input = scene().service<engine::Input>()) {
      if (stepTouches(*input)) {
        // A press on an item-bar entry: the bar drag test waits, touching nothing meanwhile.
        co_await engine::RealSeconds(kBarDragWaitSeconds);
        barDragTest();
      }
      stepMouse(*input);
    }
    if (GameMgr::instance && GameMgr::instance->generalVariables &&
        GameMgr::instance->generalVariables->isAdsShowOverlay) {
      // An advert over the game ends the gesture like a lift at the last known finger position.
      // Clearing the flag afterwards makes this happen once per showing.
      releaseGesture(std::nullopt);
      GameMgr::instance->generalVariables->isAdsShowOverlay = false;
    }
    co_await engine::NextFrame();
  }
}

// Returns true only when touchDown found a press on an item-bar entry, which makes the routine
// wait before its bar drag test. With three or more fingers nothing is stepped and the gesture
// stays as it was.
bool GameplayMgr::stepTouches(const engine::Input& input) {
  switch (input.touchCount()) {
    case 0:
      touch_.hitResult = {};
      touch_.hitTargetConnect = {};
      resultPointerDown = HandPointerDownResult::None;
      DespawnPowerItem();
      touch_.objectDrag = nullptr;
      // With no owner recorded, the next finger to land becomes the owner. The id is otherwise
      // kept until every finger is up, so a second finger never takes over the gesture in
      // twoFingers.
      touch_.fingerId1Touch = -1;
      return false;
    case 1: {
      const engine::Touch& t = input.touch(0);
      if (touch_.fingerId1Touch == -1) touch_.fingerId1Touch = t.fingerId;
      switch (t.phase) {
        case engine::TouchPhase::Began:
          return touchDown(t);
        case engine::TouchPhase::Moved:
          fingerMoved(t);
          return false;
        case engine::TouchPhase::Ended:
          releaseGesture(t.position);
          return false;
        case engine::TouchPhase::Canceled:
          cancelGesture();
          return false;
        case engine::TouchPhase::Stationary:
          return false;
      }
      return false;
    }
    case 2:
      twoFingers(input);
      return false;
    default:
      return false;
  }
}

// ---- helpers

bool GameplayMgr::isGamePaused() const {
  // A missing hub or missing flags count as a running game.
  return GameMgr::instance && GameMgr::instance->generalVariables &&
         GameMgr::instance->generalVariables->isPauseGame;
}

float GameplayMgr::gameNow() const { return static_cast<float>(scene().time().time); }

engine::Vec2 GameplayMgr::screenToWorld(engine::Vec2 screen) const {
  // Falls back from the manager's own camera to the scene's main one. With no camera at all the
  // screen position is returned unconverted.
  engine::Camera* cam = mainCam ? mainCam.get() : engine::Camera::main(scene());
  return cam ? cam->screenToWorldPoint(screen) : screen;
}

bool GameplayMgr::isTouchOutsideUI(int touchIndex) const {
  // `touchIndex` is the place in the input's touch list, not a finger id. Without a UI system
  // every touch counts as outside.
  const engine::UiSystem* ui = scene().service<engine::UiSystem>();
  return !ui || PyxenFramework::UltilsFuntion::isClickOverUITouch(*ui, touchIndex);
}

bool GameplayMgr::isOnGround(engine::Vec2 point, float radius) {
  return static_cast<bool>(scene().physics().overlapCircle(point, radius, LayermaskConfig::maskGround));
}

engine::RaycastHit GameplayMgr::CheckCastObject(engine::Vec2 point) {
  engine::Physics& physics = scene().physics();
  // A collider right under the finger wins over one that only grazes the probe.
  if (engine::Ref<engine::Collider> under = physics.overlapPoint(point, LayermaskConfig::maskCanSelect)) {
    // The hit is put together by hand with the finger's own position as its point, so a tool is
    // later anchored exactly where the player pressed.
    engine::RaycastHit hit;
    hit.collider = under;
    hit.rigidbody = under->attachedRigidbody();
    hit.point = point;
    return hit;
  }
  // A cast of zero length only tests the circle around the point, which forgives a finger that
  // lands slightly beside a small object.
  return physics.circleCast(point, kTouchProbeRadius, {}, 0, LayermaskConfig::maskCanSelect);
}

bool GameplayMgr::isOnLockBadge(engine::Vec2 point) {
  // Looks through every collider at the point, so a badge is found even when another collider
  // overlaps it.
  for (const auto& collider : scene().physics().overlapPointAll(point))
    if (collider && collider->node().get<ILockMarker>()) return true;
  return false;
}

void GameplayMgr::destroyHoldJoint() {
  if (relativeJointHoldObject) relativeJointHoldObject->destroy();
  relativeJointHoldObject = nullptr;
}

// The joint sits on the object and connects it to the finger's anchor body, so moving the anchor
// pulls the object along. Any earlier joint goes first, leaving at most one object held.
void GameplayMgr::holdWithFinger(engine::Node& object) {
  destroyHoldJoint();
  auto& joint = object.add<engine::RelativeJoint>();
  joint.autoConfigureOffset = true;
  joint.linearOffset = {};
  joint.angularOffset = 0;
  joint.correctionScale = kHoldCorrectionScale;
  joint.connectedBody = rigiTarget;
  joint.maxForce = kHoldMaxForce;
  joint.maxTorque = 0;  // the held object turns freely about the finger
  relativeJointHoldObject = &joint;
}

void GameplayMgr::highlight(engine::Node* object, engine::Color colour) {
  if (!object) return;
  if (auto* general = object->get<IGeneralObject>()) general->ShowHighLight(colour);
}

void GameplayMgr::unhighlight(engine::Node* object) {
  if (!object) return;
  if (auto* general = object->get<IGeneralObject>()) general->HideHighLight();
}

// ---- touch-down

bool GameplayMgr::touchDown(const engine::Touch& touch) {
  // Tests in a fixed order, first match wins: UI, lock badge, power item, object, empty space. The
  // old hits are cleared first so that an early return cannot leave the last gesture's object
  // behind.
  touch_.hitResult = {};
  touch_.hitTargetConnect = {};
  touch_.timeTouchDown = gameNow();
  touch_.isTouchNoMove = true;
  touch_.startTouchDown = screenToWorld(touch.position);
  // Remembered for the whole gesture, because fingerMoved asks where the finger began, not where
  // it is now.
  touch_.beganOutsideUI = isTouchOutsideUI(0);
  if (!touch_.beganOutsideUI) {
    if (resultPointerDown == HandPointerDownResult::ItemUI) {
      touch_.worldTouchPos = touch_.startTouchDown;
      return true;
    }
    resultPointerDown = HandPointerDownResult::None;
    return false;
  }
  touch_.worldTouchPos = touch_.startTouchDown;
  // A tap on a lock badge is the badge's own: it plays the video, and drops nothing here.
  if (isOnLockBadge(touch_.startTouchDown)) {
    resultPointerDown = HandPointerDownResult::None;
    return false;
  }

  // Comes before the object test, so a power item is spawned even when the finger lands on an
  // object.
  if (categorySelected == CategoryItemType::Power) {
    if (!isLiquidLevel(itemSelected)) {
      ClearMultilSelected();
      SpawnPowerItemAtPos(touch_.worldTouchPos);
      // None does not end the gesture here: fingerMoved passes moves in this state to
      // steerPowerItem, which aims or moves the item just spawned.
      resultPointerDown = HandPointerDownResult::None;
      return false;
    }
    // As with empty space, a short tap in this state reaches SpawnItemAtPos in releaseGesture,
    // while a longer drag pans.
    resultPointerDown = HandPointerDownResult::Move;
    startPan(touch.position);
    return false;
  }

  const engine::RaycastHit hit = CheckCastObject(touch_.worldTouchPos);
  if (!hit) {
    touchDownInSpace();
    startPan(touch.position);
    return false;
  }
  touchDownOnObject(hit);
  return false;
}

void GameplayMgr::touchDownInSpace() {
  if (hud && GameMgr::instance && GameMgr::instance->remoteConfigMgr &&
      GameMgr::instance->remoteConfigMgr->GetValueRemoteConfig<double>(
          PyxenFramework::RemoteKey::ShowNewMenuAction) > 0)
    hud->HideMenuAction();
  const float now = gameNow();
  // The time is shared with touchDownOnObject, so a press on an object counts as the first of the
  // two as well.
  if (now - lastTimeObjectSelected < GameConfig::deltaTimeDoubleClick) DoubleClickInSpace();
  resultPointerDown = HandPointerDownResult::Move;
  lastTimeObjectSelected = now;
}

void GameplayMgr::touchDownOnObject(const engine::RaycastHit& hit) {
  resultPointerDown = HandPointerDownResult::Object;
  touch_.hitResult = hit;
  engine::Node& object = *hit.node();
  holdingObject = &object;
  // Moved before the joint is made, so that the hold starts with the anchor under the finger and
  // not where the last drag left it.
  if (rigiTarget) rigiTarget->node().setPosition(touch_.worldTouchPos);
  const bool paused = isGamePaused();
  if (!paused) holdWithFinger(object);
  IGeneralObject* general = object.get<IGeneralObject>();
  if (general) general->HoldObject();
  // Paused, one press adds or removes the object from the selection; running, it takes two presses
  // on the same object within the double-click time to select it.
  if (paused) {
    toggleInSelection(object);
  } else {
    const float now = gameNow();
    if (&object == lastObjectSelected.get() &&
        now - lastTimeObjectSelected < GameConfig::deltaTimeDoubleClick && general) {
      // The old selection loses its highlight before the reference is replaced. The menu is opened
      // last because it works on `objectSelected`, which may be a different node from the one
      // touched.
      unhighlight(objectSelected.get());
      objectSelected = &SelectionTargetOf(object);
      ClearMultilSelected();
      multilObjectSelected.emplace_back(objectSelected);
      ShowMenuActionSingleObject();
    }
    lastObjectSelected = &object;
    lastTimeObjectSelected = now;
  }
  // Reached paused or running; fingerMoved stretches a line only if this made one.
  if (categorySelected == CategoryItemType::Tool) startPreviewLine(object, hit.point);
}

void GameplayMgr::toggleInSelection(engine::Node& object) {
  const engine::Ref<engine::Node> ref(object);
  auto it = std::find(multilObjectSelected.begin(), multilObjectSelected.end(), ref);
  if (it != multilObjectSelected.end()) {
    unhighlight(&object);
    multilObjectSelected.erase(it);
  } else {
    highlight(&object, GameConfig::ColorHighlightYellow);
    multilObjectSelected.push_back(ref);
  }
  // With A selected, pressing B gives two objects and the group menu; pressing B again leaves one,
  // so A becomes `objectSelected` and gets the single menu. Emptying the list opens no menu.
  if (multilObjectSelected.size() == 1) {
    objectSelected = multilObjectSelected.front();
    ShowMenuActionSingleObject();
  } else if (multilObjectSelected.size() > 1) {
    ShowMenuActionMultilObject();
  }
}

// ---- finger moved

void GameplayMgr::fingerMoved(const engine::Touch& touch) {
  const engine::Vec2 finger = screenToWorld(touch.position);
  // Tested before `isTouchNoMove` is updated below, so the first move after a long enough rest
  // starts the rectangle even if that move is a large one. A stationary finger does not get here.
  if (!touch_.hitResult && resultPointerDown != HandPointerDownResult::MultilSelect &&
      itemSelected != ObjectID::Pull && touch_.isTouchNoMove && touch_.beganOutsideUI &&
      gameNow() - touch_.timeTouchDown > GameConfig::MaxDeltaTimeTouchDragSelect)
    startRectangle();

  touch_.worldTouchPos = finger;
  // Never set back during the gesture: a finger that strays and returns is no longer a tap.
  if (engine::distance(finger, touch_.startTouchDown) > GameConfig::MaxDeltaDistanceTouchClick)
    touch_.isTouchNoMove = false;

  switch (resultPointerDown) {
    case HandPointerDownResult::None:
      steerPowerItem(finger);
      break;
    case HandPointerDownResult::Object:
      if (categorySelected == CategoryItemType::Tool) {
        if (lineConnectPreview) {
          stretchPreviewLine(finger);
          trackToolTarget(finger);
        }
      } else {
        dragHeldObject(finger);
      }
      break;
    case HandPointerDownResult::ItemUI:
      if (touch_.objectDrag) {
        engine::Node& item = *touch_.objectDrag;
        if (engine::distance(item.position(), finger) > kAnchorDeadZone)
          item.setPosition(engine::lerp(item.position(), finger, kFollowFraction));
      }
      break;
    case HandPointerDownResult::Move:
      // Takes the screen position, since the world point under the finger shifts as the camera
      // moves.
      panCamera(touch.position);
      break;
    case HandPointerDownResult::MultilSelect:
      // The size is signed: a drag from (2, 3) to (-1, 5) gives (-3, 2).
      if (rectangeMultilSelect) rectangeMultilSelect->size = finger - touch_.startTouchDown;
      break;
  }
}

void GameplayMgr::steerPowerItem(engine::Vec2 finger) {
  if (categorySelected != CategoryItemType::Power || !itemPowerTemp) return;
  engine::Node& power = *itemPowerTemp;
  if (itemSelected == ObjectID::Fire) {
    // Turns the item's up axis towards the finger. Straight above is 90 degrees and gives rotation
    // 0; straight right is 0 and gives -90. A finger exactly on the item gives no direction, and
    // the rotation stays.
    const engine::Vec2 up = (finger - power.position()).normalized();
    if (up != engine::Vec2{}) power.setRotation(engine::angleOf(up) - 90);
  } else if (itemSelected == ObjectID::Pull) {
    power.setPosition(finger);
  }
}

void GameplayMgr::dragHeldObject(engine::Vec2 finger) {
  if (!rigiTarget) return;
  engine::Node& anchor = rigiTarget->node();
  // Each move closes only a fraction of the gap, so the anchor trails the finger and stops once
  // within the dead zone.
  if (engine::distance(anchor.position(), finger) <= kAnchorDeadZone) return;
  anchor.setPosition(engine::lerp(anchor.position(), finger, kFollowFraction));
  if (!isGamePaused()) return;
  // Paused, nothing simulates the joint: the object goes straight to the finger, unless into the ground.
  engine::Node* object = objectOf(touch_.hitResult);
  if (object && !isOnGround(finger, kPauseDragGroundProbe)) object->setPosition(finger);
}

// ---- release and cancel

void GameplayMgr::releaseGesture(std::optional<engine::Vec2> screen) {
  // Without a screen position the gesture ends at the last world position a press or move
  // recorded.
  const engine::Vec2 finger = screen ? screenToWorld(*screen) : touch_.worldTouchPos;
  destroyHoldJoint();
  if (categorySelected == CategoryItemType::Power) DespawnPowerItem();
  switch (resultPointerDown) {
    case HandPointerDownResult::Move:
      // Only a tap drops an item: the finger must have stayed near its start and lifted in time.
      // Otherwise the gesture was a pan.
      if (touch_.isTouchNoMove && gameNow() - touch_.timeTouchDown < GameConfig::MaxDeltaTimeTouchSpawnItem)
        SpawnItemAtPos(finger + GameConfig::OffsetDropItem);
      break;
    case HandPointerDownResult::ItemUI:
      if (touch_.objectDrag) dropBarItem(finger);
      break;
    case HandPointerDownResult::Object:
      if (IGeneralObject* general =
              touch_.hitResult ? touch_.hitResult.node()->get<IGeneralObject>() : nullptr)
        general->DropObject();
      if (categorySelected == CategoryItemType::Tool) {
        despawnPreviewLine();
        unhighlight(objectOf(touch_.hitResult));
        unhighlight(objectOf(touch_.hitTargetConnect));
        // An empty second hit ties the first object to the world point under the finger. A second
        // end on the same body, or one too close to the first, makes no joint.
        MakeConnection2Object(touch_.hitResult, touch_.hitTargetConnect, finger);
      }
      break;
    case HandPointerDownResult::None:
    case HandPointerDownResult::MultilSelect:
      break;
  }
  resultPointerDown = HandPointerDownResult::None;
  // Asked before disarmRectangle, while the rectangle is still in place.
  if (rectangleCount() > 0) ShowMenuActionMultilObject();
  disarmRectangle();
  if (hud) hud->HideMenuMiniAction();
  releaseMiniActive();
}

// Ends the gesture without its result: no item is dropped, no joint is tied and a rectangle's
// selection is cleared, where releaseGesture would carry these through.
void GameplayMgr::cancelGesture() {
  engine::logInfo("cancel 1 touch");
  destroyHoldJoint();
  if (categorySelected == CategoryItemType::Power) DespawnPowerItem();
  if (IGeneralObject* general = touch_.hitResult ? touch_.hitResult.node()->get<IGeneralObject>() : nullptr)
    general->DropObject();
  if (lineConnectPreview) {
    despawnPreviewLine();
    unhighlight(objectOf(touch_.hitResult));
    unhighlight(objectOf(touch_.hitTargetConnect));
  }
  // A new item still on its way out of the bar was never registered: it goes again.
  if (touch_.objectDrag) touch_.objectDrag->destroy();
  touch_.objectDrag = nullptr;
  // Has to come before `resultPointerDown` is reset below, as that state is the only sign that a
  // rectangle was being dragged.
  if (resultPointerDown == HandPointerDownResult::MultilSelect) ClearMultilSelected();
  disarmRectangle();
  touch_.hitResult = {};
  touch_.hitTargetConnect = {};
  resultPointerDown = HandPointerDownResult::None;
  if (hud) hud->HideMenuMiniAction();
  releaseMiniActive();
}

// ---- two fingers

void GameplayMgr::twoFingers(const engine::Input& input) {
  const engine::Touch& first = input.touch(0);
  const engine::Touch& second = input.touch(1);
  const bool secondOutsideUI = isTouchOutsideUI(1);
  for (const engine::Touch* t : {&first, &second}) {
    // Only the owner's phases drive the one-finger gesture, so a held object can still be dragged
    // during a pinch. The end or cancel of either finger stops the pinch.
    const bool owner = t->fingerId == touch_.fingerId1Touch;
    switch (t->phase) {
      case engine::TouchPhase::Ended:
        if (owner) releaseGesture(t->position);
        touch_.isStartScale = false;
        break;
      case engine::TouchPhase::Canceled:
        if (owner) cancelGesture();
        touch_.isStartScale = false;
        break;
      case engine::TouchPhase::Moved:
        if (touch_.isStartScale && secondOutsideUI) pinchZoom(first.position, second.position);
        if (owner) fingerMoved(*t);
        break;
      case engine::TouchPhase::Began:
        if (t == &second && secondOutsideUI) startPinch(first.position, second.position);
        break;
      case engine::TouchPhase::Stationary:
        break;
    }
  }
}

// ---- called from elsewhere

void GameplayMgr::DoubleClickInSpace() {
  ClearMultilSelected();
  if (!hud) return;
  hud->HideAllMenuControll();
  hud->HideMenuActionAndMenuItem();
  // Called last, because the hide call before it takes the item menu away too.
  hud->ForceShowMenuItem();
}

void GameplayMgr::ForceDropObject() {
  // Acts only while a joint holds something, so not on an object pressed during a pause. With the
  // state at None, further moves no longer drag the object and the lift skips DropObject.
  if (!relativeJointHoldObject) return;
  destroyHoldJoint();
  resultPointerDown = HandPointerDownResult::None;
}

engine::Rigidbody* GameplayMgr::HeldBody() {
  // The joint sits on the held object, so its node leads to that object's body and not to the
  // finger's anchor.
  return relativeJointHoldObject ? relativeJointHoldObject->node().get<engine::Rigidbody>() : nullptr;
}

// While paused, dragHeldObject places the object directly, and a joint left in place would pull at
// it once the simulation runs again.
void GameplayMgr::PauseGame() { destroyHoldJoint(); }

// The joint is not made again here; touchDownOnObject grips an object at the next press.
void GameplayMgr::ResumeGame() {}

}  // namespace Bramwick
