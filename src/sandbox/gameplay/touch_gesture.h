#pragma once
// What the sandbox's touch routine remembers of the gesture in progress. One run of the routine owns one
// of these; a restart begins with fresh values.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"

namespace Bramwick {

struct TouchGesture {
  /// What the finger went down on, and the object under it during a tool drag.
  engine::RaycastHit hitResult;
  engine::RaycastHit hitTargetConnect;
  /// The finger has stayed within GameConfig::MaxDeltaDistanceTouchClick of where it went down.
  bool isTouchNoMove = true;
  /// The touch went down outside every widget: only such a touch may start the rectangle.
  bool beganOutsideUI = false;
  float timeTouchDown = 0;  // game time
  engine::Vec2 startTouchDown;
  engine::Vec2 worldTouchPos;
  /// The new item pulled out of the item bar.
  engine::Ref<engine::Node> objectDrag;
  engine::Vec2 startPosCam;
  engine::Vec2 posTouchDownCamStatic;
  engine::Vec2 currentPosCam;
  float startDistane2Touch = 0;
  float startCameraSize = 0;
  bool isStartScale = false;
  /// The finger that owns the gesture; -1 for none.
  int fingerId1Touch = -1;
  /// The right mouse button pressed the mini bar's Active button and has not released it yet.
  bool miniActivePressed = false;
};

}  // namespace Bramwick
