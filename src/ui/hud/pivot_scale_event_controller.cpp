/*
 * Keeps a two-bar handle over the selected objects and turns finger drags into a scale factor for
 * them. SetTarget borrows the selection list and starts a follow routine that places the handle
 * each frame; a press starts a second routine that compares the finger's distance from the centre
 * with the distance at the start. Both routines read the list again through targets(), so changes
 * to the selection reach a drag in progress. Distances and widths are in canvas units, which is
 * why the canvas is measured before following begins.
 */
#include "ui/hud/pivot_scale_event_controller.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"
#include "ui/hud/hud_widgets.h"

namespace Bramwick {

using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {
// One shared empty list, so that targets() can return a reference even when there is no list to
// refer to.
const std::vector<Ref<Node>>& noTargets() {
  static const std::vector<Ref<Node>> none;
  return none;
}

engine::Camera* mainCamera() {
  auto* hub = PyxenFramework::GameMgr::instance.get();
  return hub && hub->mainCamera ? hub->mainCamera.get() : nullptr;
}

// A living root (a human) carries its limbs: they are resized through it, never on their own.
bool isHumanRoot(const Node& node) { return node.get<ILiveObject>() != nullptr; }
}  // namespace

void PivotScaleEventController::OnCreate() {
  mRectTransform = &hud::rectOf(node());
  rectPivotX = &hud::rectOf(hud::findDescendant(node(), "pivotX"));
  rectPivotY = &hud::rectOf(hud::findDescendant(node(), "pivotY"));
  // Read before anything calls setBarWidth: this template width is the divisor that turns a bar
  // width into a scale factor, so a resized bar here would shift every later factor.
  defWidthPivot = rectPivotX->size().x;
  // The handle's length is the factor of an object's scale: its bounds are the objects'.
  minWidthPivot = PyxenFramework::GameConfig::MinScaleObject * defWidthPivot;
  maxWidthPivot = PyxenFramework::GameConfig::MaxScaleObject * defWidthPivot;
}

void PivotScaleEventController::OnDisable() { corouScale = corouFollowTarget = 0; }

// The list is borrowed, so its owner is asked first whether it still lives; once it is gone the
// pointer is not followed and callers see an empty selection.
const std::vector<Ref<Node>>& PivotScaleEventController::targets() const {
  return targetsScale_ && listOwner_.alive() ? *targetsScale_ : noTargets();
}

void PivotScaleEventController::measureCanvas() {
  // The panel's parent covers the canvas; the safe area's inset is in the same units.
  if (auto* parent = mRectTransform->parentTransform()) canvasSize = parent->size();
  // Pixels become canvas units by proportion: an inset of 48 on a 1920 pixel wide screen with an
  // 1100 unit canvas gives 27.5. The width test avoids a division by zero.
  if (const auto* screen = scene().service<engine::Screen>(); screen && screen->width() > 0)
    offSetSafeArea = {screen->safeArea().x / screen->size().x * canvasSize.x, 0};
}

void PivotScaleEventController::setBarWidth(float width) {
  rectPivotX->setSize(0, width);
  rectPivotY->setSize(0, width);
}

void PivotScaleEventController::SetTarget(const std::vector<Ref<Node>>& goTargets,
                                          const engine::Object& listOwner) {
  engine::Routines& routines = scene().routines();
  // Both routines stop before the list changes, so a drag on the old selection cannot resize the
  // new one and two follow routines never compete for the handle.
  routines.stop(corouScale);
  routines.stop(corouFollowTarget);
  corouScale = 0;
  targetsScale_ = &goTargets;
  listOwner_ = engine::Owner(&listOwner);
  if (goTargets.size() < 2) {
    // The list has at most one entry here. If it is empty or its object is gone, the bars keep
    // their last width.
    for (const auto& target : goTargets)
      if (target) {
        // The y scale: a mirrored object has a negative x.
        setBarWidth(defWidthPivot * target->localScale().y);
        break;
      }
  } else {
    setBarWidth(defWidthPivot);
  }
  measureCanvas();
  corouFollowTarget = routines.start(this, ieFollowTarget());
}

Vec2 PivotScaleEventController::GetCenterPos() const {
  Vec2 sum{};
  int n = 0;
  for (const auto& target : targets())
    if (target) {
      sum = sum + target->position();
      ++n;
    }
  // Targets that are gone count in neither the sum nor the divisor: objects at (0, 0) and (4, 2)
  // give (2, 1). With none left the result is the world origin, without dividing by zero.
  return n ? sum * (1.0f / static_cast<float>(n)) : sum;
}

float PivotScaleEventController::GetCenterRot() const {
  const auto& list = targets();
  return list.size() == 1 && list.front() ? list.front()->rotation() : 0.0f;
}

// Moving outwards widens the bars unit for unit: a start of 100 and a change of 50 give 150,
// unless a bound is met first.
float PivotScaleEventController::DraggedWidth(float startWidth, float distanceChange) const {
  return std::clamp(startWidth + distanceChange, minWidthPivot, maxWidthPivot);
}

Vec2 PivotScaleEventController::canvasPoint(Vec2 screenPixels) const {
  const auto* screen = scene().service<engine::Screen>();
  // Without a usable screen the size falls back to 1 by 1, which keeps the divisions below
  // defined.
  const Vec2 size = screen && screen->width() > 0 ? screen->size() : Vec2{1, 1};
  return {screenPixels.x / size.x * canvasSize.x, screenPixels.y / size.y * canvasSize.y};
}

Vec2 PivotScaleEventController::centreScreen() const {
  engine::Camera* cam = mainCamera();
  return cam ? cam->worldToScreenPoint(GetCenterPos()) : Vec2{};
}

engine::Routine PivotScaleEventController::ieFollowTarget() {
  for (;;) {
    // An empty list, or one whose owner is gone, hides the handle and ends the routine; a new
    // SetTarget starts another.
    if (targets().empty()) {
      node().setActive(false);
      co_return;
    }
    const Vec2 p = canvasPoint(centreScreen());
    mRectTransform->setAnchoredPosition({p.x - offSetSafeArea.x, p.y - offSetSafeArea.y});
    node().setLocalRotation(GetCenterRot());
    co_await engine::NextFrame();
  }
}

void PivotScaleEventController::OnPointerDown(const engine::PointerEvent& e) {
  scene().routines().stop(corouScale);
  corouScale = scene().routines().start(this, ieScale(e.fingerId));
}

void PivotScaleEventController::OnPointerUp(const engine::PointerEvent&) {
  scene().routines().stop(corouScale);
  corouScale = 0;
}

// The first pass leaves out direct children of a human root that is itself selected; a limb
// selected without its root is still resized by its own actions. The second pass calls the
// selected roots once more, after the other objects. The factor is relative to the template width,
// not to the previous frame.
void PivotScaleEventController::resizeTargets(float factor) {
  const auto& list = targets();
  auto selectedHumanRoot = [&list](const Node* n) {
    return n && isHumanRoot(*n) &&
           std::any_of(list.begin(), list.end(), [n](const Ref<Node>& t) { return t.get() == n; });
  };
  for (const auto& target : list)
    if (target && !selectedHumanRoot(target->parent()))
      if (auto* actions = target->get<IBaseActionObject>()) actions->Resize(factor);
  for (const auto& target : list)
    if (target && isHumanRoot(*target))
      if (auto* actions = target->get<IBaseActionObject>()) actions->Resize(factor);
}

engine::Routine PivotScaleEventController::ieScale(int fingerId) {
  auto* hub = PyxenFramework::GameMgr::instance.get();
  if (!hub || !hub->gameplayMgr || !hub->gameplayMgr->objectSelected) co_return;
  const auto* input = scene().service<engine::Input>();
  if (!input) co_return;
  const engine::Touch* touch = input->findFinger(fingerId);
  if (!touch || targets().empty()) co_return;
  startCanvasDistance = (canvasPoint(touch->position) - canvasPoint(centreScreen())).length();
  const float startWidth = rectPivotX->size().x;
  // The start distance and width are fixed before this wait, and resizing begins on the next
  // frame, so the press alone changes nothing.
  co_await engine::NextFrame();
  for (;;) {
    // The finger is looked up again each frame by its id, and the routine ends by itself when the
    // finger or the selection is gone, even if no release arrives.
    touch = input->findFinger(fingerId);
    if (!touch || targets().empty()) co_return;
    const float distance = (canvasPoint(touch->position) - canvasPoint(centreScreen())).length();
    const float width = DraggedWidth(startWidth, distance - startCanvasDistance);
    setBarWidth(width);
    // With a template width of 100, a drag that began at width 100 and distance 80 and is now at
    // 130 gives width 150 and factor 1.5, if the bounds allow it.
    resizeTargets(width / defWidthPivot);
    co_await engine::NextFrame();
  }
}

}  // namespace Bramwick
