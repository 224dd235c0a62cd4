// The editor's touch routines: one runs at a time, a step each rendered frame. Every routine zooms with
// two fingers or the mouse wheel; with one it picks parts and pans, paints, drags collider handles or drags
// the gun's markers.
#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/ultils_funtion.h"
#include "modeditor/base_part_mod.h"
#include "modeditor/ui_mod_editor.h"

namespace Bramwick {

using engine::Node;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using PyxenFramework::GameConfig;
using PyxenFramework::LayermaskConfig;

namespace {
float dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
/// The collider's node under a world point on these layers, if any.
Node* under(engine::Scene& scene, Vec2 world, uint32_t mask) {
  engine::Ref<engine::Collider> hit = scene.physics().overlapPoint(world, mask);
  return hit ? &hit->node() : nullptr;
}
/// The gun's marker drawn in front at a world point: the muzzle's dot before the pellets' ring around it.
Node* topMarker(engine::Scene& scene, Vec2 world) {
  // The test for an empty best lets the first hit win whatever its order, so negative orders work:
  // with orders -2 and -1, the -2 is taken first although it is below the starting 0, then -1
  // replaces it. On equal orders the earlier hit stays. A marker without a sprite counts as order
  // 0.
  Node* best = nullptr;
  int bestOrder = 0;
  for (const engine::Ref<engine::Collider>& hit :
       scene.physics().overlapPointAll(world, LayermaskConfig::maskGround)) {
    if (!hit) continue;
    const auto* sprite = hit->node().get<engine::SpriteRenderer>();
    const int order = sprite ? sprite->sortingOrder : 0;
    if (!best || order > bestOrder) best = &hit->node(), bestOrder = order;
  }
  return best;
}
}  // namespace

float UIModEditor::gameNow() const { return static_cast<float>(scene().time().time); }

bool UIModEditor::inScene(int touchIndex) const {
  // Without a UI system there are no panels to test against, so each touch counts as in the scene.
  const engine::UiSystem* ui = scene().service<engine::UiSystem>();
  return !ui || PyxenFramework::UltilsFuntion::isClickOverUITouch(*ui, touchIndex);
}

// Converts with the camera position and size kept in camStaticPos_ and camStaticSize_ instead of
// the live camera, so moving or zooming the view mid-gesture does not change the measure. With a
// size of 0.35 and a picture 1000 pixels high, a pixel is 0.0007 units, and a point 100 pixels
// from the middle lies 0.07 units from camStaticPos_. A picture of no height gives camStaticPos_
// itself.
Vec2 UIModEditor::staticWorld(Vec2 screen) const {
  const Vec2 picture = cam().drawSize();
  const float unitsPerPixel = picture.y > 0 ? 2 * camStaticSize_ / picture.y : 0;
  return camStaticPos_ + (screen - picture * 0.5f) * unitsPerPixel;
}

Node* UIModEditor::CheckCastObject(Vec2 worldPoint) const {
  if (!modObject) return nullptr;
  // Of parts that overlap there, the one drawn in front: what the player sees is what the tap takes.
  Node* best = nullptr;
  int bestOrder = 0;
  for (const engine::Ref<engine::Collider>& hit :
       scene().physics().overlapPointAll(worldPoint, LayermaskConfig::maskDefault)) {
    if (!hit) continue;
    // The collider may sit deeper than the part, so this climbs until the node is a direct child
    // of modObject, which is the part. A collider outside the mod climbs past the root and adds no
    // candidate.
    for (Node* n = &hit->node(); n; n = n->parent()) {
      if (n->parent() != modObject.get()) continue;
      const auto* mod = n->get<BasePartMod>();
      const int order = mod ? mod->templateOrder() : 0;
      if (!best || order > bestOrder) best = n, bestOrder = order;
      break;
    }
  }
  return best;
}

void UIModEditor::startPan(TouchState& s, Vec2 screen) {
  // The size must be stored before the next line, because staticWorld measures with it; MoveCam
  // then uses the same scale for the whole pan.
  camStaticSize_ = cam().orthographicSize;
  s.posTouchDownCamStatic = staticWorld(screen);
  s.startPosCam = cam().node().position();
}

void UIModEditor::MoveCam(TouchState& s, Vec2 screen) {
  engine::Camera& c = cam();
  // The target comes from the pan's start, not from the last step, so errors do not add up. A
  // finger 0.07 units right of where it went down puts the target 0.07 left of startPosCam, before
  // the bounds apply.
  const Vec2 target = clampCam(s.startPosCam - staticWorld(screen) + s.posTouchDownCamStatic);
  s.currentPosCam = target;
  const Vec2 at = c.node().position();
  // Each call covers 80% of what is left, which smooths the pan: after one call 20% of the
  // distance remains, after two 4%.
  c.node().setPosition(at + (target - at) * 0.8f);
}

Vec2 UIModEditor::clampCam(Vec2 position) const {
  const float size = cam().orthographicSize;
  // A view larger than the bounds makes lo exceed hi, for which std::clamp is undefined; this form
  // still gives a definite result. In the ordinary case, size 0.35 with a ratio of 1 and bounds of
  // -1.2 to 1.2 keeps the position within -0.85 to 0.85.
  auto limit = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
  return {limit(position.x, minBoundMap.x + size * screenRatio, maxBoundMap.x - size * screenRatio),
          limit(position.y, minBoundMap.y + size, maxBoundMap.y - size)};
}

void UIModEditor::stepWheel(const engine::Input& input) {
  if (input.scrollDelta() == 0) return;
  const engine::UiSystem* ui = scene().service<engine::UiSystem>();
  if (ui && ui->isPointOverUI(input.mousePosition())) return;
  engine::Camera& c = cam();
  c.zoomAbout(
      input.mousePosition(),
      std::clamp(c.orthographicSize * std::pow(engine::Camera::kWheelZoomPerStep, input.scrollDelta()),
                 GameConfig::MIN_ZOOM_MOD_EDITOR, GameConfig::MAX_ZOOM_MOD_EDITOR));
  // The allowed range depends on the size, so the position is clamped only after the zoom.
  c.node().setPosition(clampCam(c.node().position()));
}

bool UIModEditor::stepZoom(TouchState& s, const engine::Input& input) {
  if (input.touchCount() != 2) return false;
  const Touch& first = input.touch(0);
  const Touch& second = input.touch(1);
  // Fingers moving apart shrink the size, which zooms in: from a start size of 0.5, a distance
  // grown by 0.3 gives 0.5 - 0.2 = 0.3 before the limits. Since it works from the start values, it
  // can run for both touches in one frame and give the same size twice.
  auto setSize = [&] {
    const float d = dist(staticWorld(first.position), staticWorld(second.position));
    cam().orthographicSize = std::clamp(s.startCameraSize + (d - s.startDistane2Touch) / -1.5f,
                                        GameConfig::MIN_ZOOM_MOD_EDITOR, GameConfig::MAX_ZOOM_MOD_EDITOR);
  };
  const bool ended1 = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
  const bool ended2 = second.phase == TouchPhase::Ended || second.phase == TouchPhase::Canceled;
  if (ended1)
    s.isStartScale = false;
  else if (first.phase == TouchPhase::Moved && s.isStartScale && inScene(1))
    setSize();
  if (ended2) {
    s.isStartScale = false;
  } else if (second.phase == TouchPhase::Moved && s.isStartScale && inScene(1)) {
    setSize();
  } else if (second.phase == TouchPhase::Began && inScene(1)) {
    // A zoom starts only when the second touch begins, and the lifting of either finger ends it.
    // The distance and size stored here are what setSize compares with.
    s.isStartScale = true;
    s.startDistane2Touch = dist(staticWorld(first.position), staticWorld(second.position));
    s.startCameraSize = cam().orthographicSize;
  }
  // True even when the size did not change, so that touchRoutine skips the one-finger step while
  // two touches exist.
  return true;
}

void UIModEditor::tapToPick(const TouchState& s, const Touch& t) {
  if (!inScene(0)) return;
  const Vec2 end = toWorld(t.position);
  // A tap must be both shorter than MAX_TIME_HOLD and nearer than MIN_DISTANCE_MOVE in world
  // units. The calling step has to store the time and point when the touch begins.
  if (gameNow() - s.timeTouchDown >= MAX_TIME_HOLD || dist(end, s.posTouchDown) >= MIN_DISTANCE_MOVE) return;
  if (Node* part = CheckCastObject(end)) FocusCamToObject(*part);
}

engine::Routine UIModEditor::touchRoutine(void (UIModEditor::*step)(const Touch&)) {
  touch_ = TouchState{};
  // The loop has no exit, so the routine runs until it is stopped from outside. With no touch, or
  // with three or more, only the wheel acts.
  for (;;) {
    const engine::Input* input = scene().service<engine::Input>();
    if (input) stepWheel(*input);
    if (input && !stepZoom(touch_, *input) && input->touchCount() == 1) (this->*step)(input->touch(0));
    co_await engine::NextFrame();
  }
}

engine::Routine UIModEditor::ieInputAction() { return touchRoutine(&UIModEditor::stepSelect); }
engine::Routine UIModEditor::ieDrawTextureMobile() { return touchRoutine(&UIModEditor::stepPaint); }
engine::Routine UIModEditor::ieEditColliderMobile() { return touchRoutine(&UIModEditor::stepCollider); }
engine::Routine UIModEditor::ieInputActionPropertiesMobile() {
  return touchRoutine(&UIModEditor::stepProperties);
}

void UIModEditor::stepSelect(const Touch& t) {
  if (t.phase == TouchPhase::Began) {
    if (!inScene(0)) {
      // What the touch began on decides the whole gesture: None keeps its later moves from panning
      // with an old start point.
      resultPointerDown = HandPointerDownResult::None;
    } else if (Node* part = CheckCastObject(toWorld(t.position))) {
      FocusCamToObject(*part);
      resultPointerDown = HandPointerDownResult::Object;
    } else {
      resultPointerDown = HandPointerDownResult::Move;
      startPan(touch_, t.position);
    }
  } else if (t.phase == TouchPhase::Moved) {
    if (resultPointerDown == HandPointerDownResult::Move) MoveCam(touch_, t.position);
  } else if (t.phase == TouchPhase::Ended) {
    resultPointerDown = HandPointerDownResult::None;
  }
}

void UIModEditor::stepPaint(const Touch& t) {
  if (t.phase == TouchPhase::Began) {
    // Stored before the inScene test, because the Moved and Ended phases also read these for a
    // touch that began elsewhere.
    touch_.timeTouchDown = gameNow();
    touch_.posTouchDown = toWorld(t.position);
    if (inScene(0)) {
      Node* part = CheckCastObject(touch_.posTouchDown);
      // A touch that starts on another part may be a tap that picks it: nothing is painted yet.
      if (!part || part == selectedPart.get()) Drawtexture(t.position);
      touch_.isClickedOtherPart = true;
    }
  } else if (t.phase == TouchPhase::Moved) {
    if (inScene(0) && (!touch_.isClickedOtherPart || gameNow() - touch_.timeTouchDown >= MAX_TIME_HOLD))
      Drawtexture(t.position);
  } else if (t.phase == TouchPhase::Ended) {
    if (touch_.isClickedOtherPart) tapToPick(touch_, t);
  }
}

void UIModEditor::MovePointCollider(Vec2 world) {
  if (!touch_.held) return;
  // The handle moves first, since the shape is then updated from the handle it is given. With no
  // handle held the method does nothing, so callers need not check.
  touch_.held->setPosition(world);
  if (Node* shape = touch_.held->parent())
    if (auto* editable = shape->get<IColliderEditable>()) editable->UpdateVisualCollider(*touch_.held);
}

void UIModEditor::stepCollider(const Touch& t) {
  if (t.phase == TouchPhase::Began) {
    touch_.timeTouchDown = gameNow();
    // Cleared at each start because a handle can outlast its touch: a cancelled touch, or an end
    // that falls in a two-finger frame, never reaches the Ended branch below.
    touch_.held = nullptr;
    if (inScene(0)) {
      touch_.worldTouchPos = touch_.posTouchDown = toWorld(t.position);
      Node* hit = under(scene(), touch_.posTouchDown, LayermaskConfig::maskGround);
      // Other colliders may share this layer, so a hit counts as a handle only when its parent is
      // an editable shape.
      if (hit && hit->parent() && hit->parent()->get<IColliderEditable>()) touch_.held = hit;
      MovePointCollider(touch_.posTouchDown);
    }
    resultPointerDown = HandPointerDownResult::Move;
    // The pan is prepared even when a handle is held or the touch began outside the scene: a touch
    // that later moves into the scene without a handle pans from here.
    startPan(touch_, t.position);
  } else if (t.phase == TouchPhase::Moved && inScene(0)) {
    if (touch_.held)
      MovePointCollider(toWorld(t.position));
    else
      MoveCam(touch_, t.position);
  } else if (t.phase == TouchPhase::Ended) {
    // Letting go of a handle must not also pick the part beneath it.
    if (!touch_.held) tapToPick(touch_, t);
    touch_.held = nullptr;
  }
}

void UIModEditor::stepProperties(const Touch& t) {
  if (t.phase == TouchPhase::Began) {
    touch_.held = nullptr;
    if (!inScene(0)) {
      resultPointerDown = HandPointerDownResult::None;
    } else if (Node* marker = topMarker(scene(), toWorld(t.position))) {
      // The marker stays put on touch down and goes to the finger at the first move, so a plain
      // tap leaves it where it was.
      touch_.held = marker;
      resultPointerDown = HandPointerDownResult::Object;
    } else {
      resultPointerDown = HandPointerDownResult::Move;
      startPan(touch_, t.position);
    }
  } else if (t.phase == TouchPhase::Moved) {
    if (resultPointerDown == HandPointerDownResult::Object && touch_.held)
      touch_.held->setPosition(toWorld(t.position));
    else if (resultPointerDown == HandPointerDownResult::Move)
      MoveCam(touch_, t.position);
  } else if (t.phase == TouchPhase::Ended) {
    resultPointerDown = HandPointerDownResult::None;
  }
}

}  // namespace Bramwick
