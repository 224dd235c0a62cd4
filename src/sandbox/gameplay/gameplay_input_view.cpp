// The touch routine's hold on the view: one finger pans, two pinch, the wheel zooms; and the mouse's
// right button, which works the mini bar's Active button while an object is held.
#include <algorithm>
#include <cmath>

#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "framework/config/game_config.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

using PyxenFramework::GameConfig;

namespace {

/// The main camera's size after a zoom, within what a pinch allows.
float clampZoom(float size) { return std::clamp(size, GameConfig::MinZoomCamera, GameConfig::MaxZoomCamera); }

}  // namespace

engine::Vec2 GameplayMgr::staticScreenToWorld(engine::Vec2 screen) const {
  if (camStatic) return camStatic->screenToWorldPoint(screen);
  // Without the scene's fixed camera: the same conversion, from the origin, at the touch-down's size.
  const engine::Camera* cam = mainCam ? mainCam.get() : engine::Camera::main(scene());
  const engine::Vec2 picture = cam ? cam->drawSize() : engine::Vec2{1100, 600};
  const float unitsPerPixel = 2 * touch_.startCameraSize / std::max(1.0f, picture.y);
  return (screen - picture * 0.5f) * unitsPerPixel;
}

engine::Vec2 GameplayMgr::clampCameraToMap(engine::Vec2 goal) const {
  const float size = mainCam ? mainCam->orthographicSize : 0;
  const float halfWidth = size * screenRatio;
  // The lower bound is tested first, so a map narrower than the view pins the camera to its lower side.
  auto clampAxis = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
  return {clampAxis(goal.x, minBoundMap.x + halfWidth, maxBoundMap.x - halfWidth),
          clampAxis(goal.y, minBoundMap.y + size, maxBoundMap.y - size)};
}

void GameplayMgr::startPan(engine::Vec2 screen) {
  if (!mainCam) return;
  touch_.startCameraSize = mainCam->orthographicSize;
  if (camStatic) camStatic->orthographicSize = mainCam->orthographicSize;
  touch_.posTouchDownCamStatic = staticScreenToWorld(screen);
  touch_.startPosCam = mainCam->node().position();
}

void GameplayMgr::panCamera(engine::Vec2 screen) {
  if (isCamFollowingObject || !mainCam) return;
  const engine::Vec2 moved = staticScreenToWorld(screen) - touch_.posTouchDownCamStatic;
  touch_.currentPosCam = clampCameraToMap(touch_.startPosCam - moved);
  engine::Node& cam = mainCam->node();
  cam.setPosition(engine::lerp(cam.position(), touch_.currentPosCam, kFollowFraction));
}

void GameplayMgr::startPinch(engine::Vec2 first, engine::Vec2 second) {
  if (!mainCam) return;
  touch_.startDistane2Touch = engine::distance(staticScreenToWorld(first), staticScreenToWorld(second));
  touch_.startCameraSize = mainCam->orthographicSize;
  touch_.isStartScale = true;
}

void GameplayMgr::pinchZoom(engine::Vec2 first, engine::Vec2 second) {
  if (!mainCam) return;
  const float d = engine::distance(staticScreenToWorld(first), staticScreenToWorld(second));
  mainCam->orthographicSize =
      clampZoom(touch_.startCameraSize + (d - touch_.startDistane2Touch) / kPinchDivisor);
}

void GameplayMgr::wheelZoom(engine::Vec2 screen, float steps) {
  if (!mainCam) return;
  // The world point under the pointer stays under it, as far as the map's edges let the camera go.
  const float size =
      clampZoom(mainCam->orthographicSize * std::pow(engine::Camera::kWheelZoomPerStep, steps));
  if (isCamFollowingObject) {
    mainCam->orthographicSize = size;
    return;
  }
  mainCam->zoomAbout(screen, size);
  mainCam->node().setPosition(clampCameraToMap(mainCam->node().position()));
}

bool GameplayMgr::isHoldingObject() const {
  return resultPointerDown == HandPointerDownResult::Object && static_cast<bool>(touch_.hitResult);
}

void GameplayMgr::pressMiniActive() {
  touch_.miniActivePressed = true;
  // Without the HUD, what its button's press does to the held object.
  if (hud) {
    hud->PressMiniActive();
  } else if (auto* actions = holdingObject ? holdingObject->get<IBaseActionObject>() : nullptr) {
    actions->HoldActive();
  }
}

void GameplayMgr::releaseMiniActive() {
  if (!touch_.miniActivePressed) return;
  touch_.miniActivePressed = false;
  if (hud) {
    hud->ReleaseMiniActive();
  } else if (auto* actions = holdingObject ? holdingObject->get<IBaseActionObject>() : nullptr) {
    actions->StopHoldActive();
  }
}

void GameplayMgr::stepMouse(const engine::Input& input) {
  if (input.scrollDelta() != 0) {
    const engine::UiSystem* ui = scene().service<engine::UiSystem>();
    // Over a widget the wheel scrolls the widget instead.
    if (!ui || !ui->isPointOverUI(input.mousePosition()))
      wheelZoom(input.mousePosition(), input.scrollDelta());
  }
  if (input.mouseButtonDown(engine::MouseButton::Right) && isHoldingObject() && !touch_.miniActivePressed)
    pressMiniActive();
  if (input.mouseButtonUp(engine::MouseButton::Right)) releaseMiniActive();
}

}  // namespace Bramwick
