#pragma once
// The resize handle: a cross of two bars on the HUD that sits over the selection's centre, turns with a
// single target, and resizes the selection while a finger drags it outwards or inwards. The bars' width
// in the template stands for scale 1.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "framework/config/game_config.h"

namespace Bramwick {

class PivotScaleEventController : public engine::Component {
  TB_COMPONENT(PivotScaleEventController, engine::Component)
 public:
  engine::Ref<engine::RectTransform> rectPivotX, rectPivotY, mRectTransform;
  float defWidthPivot = 0, minWidthPivot = 0, maxWidthPivot = 0;
  /// The canvas in canvas units, and the safe area's left inset in the same units.
  engine::Vec2 canvasSize = PyxenFramework::GameConfig::OriginScreenResolution, offSetSafeArea{};
  float startCanvasDistance = 0;
  engine::RoutineId corouScale = 0, corouFollowTarget = 0;

  void OnCreate() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  /// Takes the list itself, which `listOwner` holds: later changes to it reach the handle.
  void SetTarget(const std::vector<engine::Ref<engine::Node>>& goTargets, const engine::Object& listOwner);
  /// The mean world position of the targets that still exist.
  engine::Vec2 GetCenterPos() const;
  /// The world rotation of the only target, else 0.
  float GetCenterRot() const;
  /// The bars' width for a drag that began at `startWidth` and has moved `distanceChange` canvas units.
  float DraggedWidth(float startWidth, float distanceChange) const;
  const std::vector<engine::Ref<engine::Node>>& targets() const;

 private:
  engine::Routine ieFollowTarget();
  engine::Routine ieScale(int fingerId);
  void setBarWidth(float width);
  void measureCanvas();
  /// The centre and a pointer as canvas units of the main camera's view.
  engine::Vec2 canvasPoint(engine::Vec2 screenPixels) const;
  engine::Vec2 centreScreen() const;
  void resizeTargets(float factor);

  const std::vector<engine::Ref<engine::Node>>* targetsScale_ = nullptr;
  engine::Owner listOwner_;
};

}  // namespace Bramwick
