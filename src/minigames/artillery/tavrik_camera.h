#pragma once
// The artillery game's camera: glides to a fighter or a point of impact, follows a fighter or a flying
// bomb, previews both fighters at the start of a match, widens while the player pulls the aiming stick
// and pinch-zooms (the wheel on a desktop) while zoom is allowed.
#include <functional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace TopLane::AAtrox {

class TavrikCamera : public engine::Component {
  TB_COMPONENT(TavrikCamera, engine::Component)
 public:
  static inline engine::Ref<TavrikCamera> instance;
  /// Size change per pixel the two fingers close or open by.
  static constexpr float kPinchRate = 0.065f;
  /// Size change per notch of the wheel.
  static constexpr float kWheelRate = 0.15f;
  /// A glide ends this close to its target.
  static constexpr float kArriveDistance = 0.5f;
  using Callback = std::function<void()>;

  float clampMoveSpeed = 12;
  float followMoveSpeed = 14;
  engine::Vec2 _trashVector;
  engine::Ref<engine::Camera> mainCam;
  engine::Vec2 minMaxCameraSize{2, 3};
  bool zoomable = true;
  engine::RoutineId clampCorou = 0;
  engine::Vec2 smoothDampPos;
  engine::RoutineId followCorou = 0;
  TB_FIELDS(clampMoveSpeed, followMoveSpeed, minMaxCameraSize, zoomable)

  void OnCreate() override;
  void OnUpdate() override;

  void LerpCameraSize(float _ratio);
  void ResetCameraSize();
  void ClampToThis(engine::Ref<engine::Node> _target, Callback _onComplete);
  void FollowToThis(engine::Ref<engine::Node> _target);
  void FollowVelticle(engine::Ref<engine::Node> _target);
  void StopFollow();
  void StopClamp();
  void StopMove();
  engine::Routine PreviewInStartAuto(std::vector<engine::Ref<engine::Node>> _pos, Callback _onComplete);

  /// One smoothing step toward the target, with the shared velocity.
  engine::Vec2 SmoothStep(engine::Vec2 target, float smoothFactor);

 private:
  engine::Routine Glide(engine::Ref<engine::Node> target, Callback onComplete, int token);
  engine::Routine Follow(engine::Ref<engine::Node> target);
  engine::Routine FollowBomb(engine::Ref<engine::Node> target);
  void SetSize(float size);
  bool glideHasCallback_ = false;
  bool glideActive_ = false;
  int glideToken_ = 0;
};

/// Unity-style critically damped smoothing of a point: moves `current` toward `target`, reaching it in
/// about `smoothTime` seconds, with `velocity` carried between calls.
engine::Vec2 SmoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime,
                        float deltaTime);

}  // namespace TopLane::AAtrox
