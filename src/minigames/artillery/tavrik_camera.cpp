/*
 * Moves the artillery camera with routines that take one smoothing step a frame, and sizes its
 * view. A glide runs until it is near its target and then calls back, while a follow goes on until
 * it is stopped or its target is gone. Each kind keeps a routine id in which 0 means none, and a
 * glide also has flags and a token that tell whether it is still the current one. Glides and
 * follows all step through SmoothStep, so they share one carried velocity. Once the game is over,
 * no new glide or follow starts.
 */
#include "minigames/artillery/tavrik_camera.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "minigames/artillery/tavrik_game_manager.h"

namespace TopLane::AAtrox {

using engine::Vec2;

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // The polynomial approximates exp(x), which keeps decay between 0 and 1 however long the frame
  // was.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec2 change = current - target;
  const Vec2 goal = target;
  const Vec2 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vec2 out = current - change + (change + temp) * decay;
  if (engine::dot(goal - current, out - goal) > 0) {  // never past the target
    out = goal;
    // Speed kept here would carry the point past the target again on the next call.
    velocity = {};
  }
  return out;
}

void TavrikCamera::OnCreate() {
  if (instance && instance.get() != this) {
    node().destroy();
    return;
  }
  instance = this;
  mainCam = get<engine::Camera>();
}

// smoothFactor counts frames, not seconds: the smoothing time is that many of the current frame's
// length, so the share of the gap closed hardly depends on the frame rate. With 12, x is 2 / 12,
// decay is about 0.847, and a step from rest closes about 1.2 percent of the gap.
Vec2 TavrikCamera::SmoothStep(Vec2 target, float smoothFactor) {
  const float dt = scene().time().deltaTime;
  const Vec2 here = node().position();
  if (dt <= 0) return here;  // paused: nothing moves, and the smoothing would divide by zero
  return SmoothDamp(here, target, _trashVector, smoothFactor * dt, dt);
}

void TavrikCamera::SetSize(float size) {
  if (mainCam) mainCam->orthographicSize = std::clamp(size, minMaxCameraSize.x, minMaxCameraSize.y);
}

void TavrikCamera::OnUpdate() {
  if (!zoomable || !mainCam) return;
  const engine::Input* input = scene().service<engine::Input>();
  if (!input) return;
  if (input->touchCount() == 2) {
    const engine::Touch& zero = input->touch(0);
    const engine::Touch& one = input->touch(1);
    // Taking each finger's delta off its position gives last frame's distance. Fingers closing
    // from 100 to 90 pixels add 10 * 0.065 = 0.65 to the size, which widens the view within its
    // limits.
    const float before = ((zero.position - zero.deltaPosition) - (one.position - one.deltaPosition)).length();
    const float now = (zero.position - one.position).length();
    SetSize(mainCam->orthographicSize + (before - now) * kPinchRate);
  }
  if (input->scrollDelta() != 0) SetSize(mainCam->orthographicSize - input->scrollDelta() * kWheelRate);
}

// With sizes from 2 to 3, a ratio of 0.5 gives 2.5; ratios outside 0 to 1 stop at the ends.
void TavrikCamera::LerpCameraSize(float _ratio) {
  if (mainCam)
    mainCam->orthographicSize =
        minMaxCameraSize.x + std::clamp(_ratio, 0.0f, 1.0f) * (minMaxCameraSize.y - minMaxCameraSize.x);
}

void TavrikCamera::ResetCameraSize() {
  if (mainCam) mainCam->orthographicSize = minMaxCameraSize.x;
}

// A glide replaced here never runs its callback, and after the game is over _onComplete is dropped
// uncalled.
void TavrikCamera::ClampToThis(engine::Ref<engine::Node> _target, Callback _onComplete) {
  if (TavrikGameManager::gameOver) return;
  // A glide that only looks (at a hit) never takes the place of one that something waits for.
  if (!_onComplete && glideActive_ && glideHasCallback_) return;
  StopClamp();
  const int token = ++glideToken_;
  glideActive_ = true;
  glideHasCallback_ = static_cast<bool>(_onComplete);
  const engine::RoutineId id =
      scene().routines().start(this, Glide(std::move(_target), std::move(_onComplete), token));
  // The glide may already have ended inside start(), or its callback may have begun another;
  // storing the id then would overwrite the newer state.
  if (glideActive_ && glideToken_ == token) clampCorou = id;
}

engine::Routine TavrikCamera::Glide(engine::Ref<engine::Node> target, Callback onComplete, int token) {
  for (;;) {
    if (!target) {
      // A target that is gone ends the glide without its callback.
      if (glideToken_ == token) glideActive_ = glideHasCallback_ = false, clampCorou = 0;
      co_return;
    }
    if ((target->position() - node().position()).length() <= kArriveDistance) break;
    co_await engine::NextFrame();
    if (!target) continue;
    node().setPosition(SmoothStep(target->position(), clampMoveSpeed));
  }
  if (glideToken_ == token) {
    // Cleared before the callback runs, so that a glide started from it is not refused as if this
    // one were still waited for.
    glideActive_ = glideHasCallback_ = false;
    clampCorou = 0;
  }
  if (onComplete) onComplete();
}

void TavrikCamera::FollowToThis(engine::Ref<engine::Node> _target) {
  if (TavrikGameManager::gameOver) return;
  StopFollow();
  followCorou = scene().routines().start(this, Follow(std::move(_target)));
}

engine::Routine TavrikCamera::Follow(engine::Ref<engine::Node> target) {
  for (;;) {
    co_await engine::NextFrame();
    if (!target) co_return;
    node().setPosition(SmoothStep(target->position(), followMoveSpeed));
  }
}

void TavrikCamera::FollowVelticle(engine::Ref<engine::Node> _target) {
  if (TavrikGameManager::gameOver) return;
  StopFollow();
  followCorou = scene().routines().start(this, FollowBomb(std::move(_target)));
}

engine::Routine TavrikCamera::FollowBomb(engine::Ref<engine::Node> target) {
  for (;;) {
    if (!target) co_return;
    smoothDampPos = SmoothStep(target->position(), followMoveSpeed);
    // The height holds until one smoothed step would leave it by more than 1 unit. From y 0, a
    // smoothed y of 0.4 leaves the camera at 0, while 1.5 lifts it to 0.5.
    const float y = std::clamp(node().position().y, smoothDampPos.y - 1, smoothDampPos.y + 1);
    node().setPosition({smoothDampPos.x, y});
    co_await engine::NextFrame();
  }
}

void TavrikCamera::StopFollow() {
  if (followCorou) scene().routines().stop(followCorou);
  followCorou = 0;
}

void TavrikCamera::StopClamp() {
  if (clampCorou) scene().routines().stop(clampCorou);
  clampCorou = 0;
  glideActive_ = glideHasCallback_ = false;
}

// Besides the two kept ids, this stops every other routine that was started with this camera as
// its owner.
void TavrikCamera::StopMove() {
  clampCorou = followCorou = 0;
  glideActive_ = glideHasCallback_ = false;
  scene().routines().stopAll(this);
}

engine::Routine TavrikCamera::PreviewInStartAuto(std::vector<engine::Ref<engine::Node>> _pos,
                                                 Callback _onComplete) {
  for (auto& target : _pos) {
    // Shared, so that a glide outliving a stopped preview writes into nothing that has gone.
    auto arrived = std::make_shared<bool>(false);
    // Passing a callback also keeps a glide that only looks from taking this one's place.
    ClampToThis(target, [arrived] { *arrived = true; });
    while (!*arrived) co_await engine::NextFrame();
    co_await engine::Seconds(TavrikGameManager::timeScaleInTavrik * 1.5);
  }
  if (_onComplete) _onComplete();
}

}  // namespace TopLane::AAtrox
