/*
 * Gives an arrow its layer, size, damage and velocity in StartMove; contact damage and piercing
 * come from SwordController. An arrow ends through DestroyThis, which destroys the node, or, for
 * the hwacha's, through SimplePool::Despawn. The timed kinds count from OnEnable, not from
 * StartMove, and OnDisable stops the count.
 */
#include "weapons/blades/arrow_controller.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/events/game_events.h"
#include "framework/pool/simple_pool.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Vec2;

void ArrowController::OnCreate() {
  SwordController::OnCreate();
  resetSubscription_ =
      game().events().onResetGame.subscribe(engine::Ref<engine::Object>(this), [this] { DestroyThis(); });
}

void ArrowController::OnDestroy() {
  SwordController::OnDestroy();
  game().events().onResetGame.unsubscribe(resetSubscription_);
  resetSubscription_ = 0;
}

void ArrowController::StartMove(float damageBullet, float scale, int excludeLayer,
                                std::vector<engine::Ref<engine::Node>>) {
  // Set on every launch, so a reused arrow does not keep the layer of its last shot.
  node().setLayer(excludeLayer >= 0 ? excludeLayer : initLayer);
  node().setLocalScale({scale, scale});
  // Damage drops the sign of the size and velocity keeps it: damage 10 at scale -0.5 gives 5, and
  // speed 12 gives -6 along up.
  damage = damageBullet * std::abs(scale);
  engine::Rigidbody& b = body();
  const float turn = node().rotation() * engine::kDegToRad;
  const Vec2 up{-std::sin(turn), std::cos(turn)};  // its own up, whatever its mirror
  b.setVelocity(up * (speed * scale));
  b.setAngularVelocity(0);
}

void ArrowController::DestroyThis() { node().destroy(); }

void BulletCandy::OnCreate() {
  ArrowController::OnCreate();
  body().mass = kCandyMass;
}

void BulletCandy::OnEnable() {
  ArrowController::OnEnable();
  tweenDelayDestroy.kill();
  tweenDelayDestroy = scene().tweens().after(this, kLifetime, [this] { DestroyThis(); });
}

void BulletCandy::OnDisable() {
  ArrowController::OnDisable();
  tweenDelayDestroy.kill();
}

void HwachaArrowController::OnEnable() {
  ArrowController::OnEnable();
  tweenDelayDestroy.kill();
  tweenDelayDestroy = scene().tweens().after(this, kLifetime, [this] {
    // Tested when the countdown ends: an arrow holding a joint at that moment is left where it is.
    if (dictSliderJoints.empty()) PyxenFramework::SimplePool::Despawn(&node());
  });
}

void HwachaArrowController::OnDisable() {
  ArrowController::OnDisable();
  tweenDelayDestroy.kill();
}

}  // namespace Bramwick
