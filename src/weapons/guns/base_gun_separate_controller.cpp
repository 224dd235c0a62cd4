/*
 * Fires the built-in gun of a character or machine. HoldActive starts a repeating tween that calls
 * Active; Active checks the cool-down and hands over to SpawnBullet, which carries out the whole
 * shot. They share lastTimeAttack, written at the start of a hold and at the end of each shot.
 * OnCreate has to run first, since it finds the muzzle, ejection port and flash the others use.
 */
#include "weapons/guns/base_gun_separate_controller.h"

#include <cmath>

#include "engine/effects/animator.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"
#include "weapons/guns/base_gun_controller.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

namespace {
constexpr const char* kActiveState = "Active";
}

void BaseGunSeparateController::OnCreate() {
  trPointSpawnBullet = TransformExtension::FindTransformRecursive(node(), "pointSpawnBullet");
  trPointSpawnShells = TransformExtension::FindTransformRecursive(node(), "pointSpawnShells");
  if (Node* muzzle = TransformExtension::FindTransformRecursive(node(), BaseGunController::kMuzzleParticle)) {
    particleMuzzle = muzzle->get<engine::ParticleSystem>();
    defEulerMuzzle = muzzle->localRotation();
  }
  if (trPointSpawnBullet) defEulerZPointSpawnbullet = trPointSpawnBullet->localRotation();
  GameContext::of(node()).events().onResumeGame.subscribe(engine::Ref<engine::Object>(this),
                                                          [this] { OnResumeGame(); });
  // A pause of the application ends the hold for good: OnResumeGame is empty in this class, so
  // firing goes on only after another HoldActive.
  if (auto* app = scene().service<engine::Application>())
    app->paused.subscribe(engine::Ref<engine::Object>(this), [this] { StopHoldActive(); });
  lastTimeAttack = kNeverFired;
  // What it fires and ejects is read now, not at the first shot in the middle of a fight.
  GameContext& game = GameContext::of(node());
  game.GetPrefab(bulletPrefab);
  if (shellsCasePrefab) game.GetPrefab(*shellsCasePrefab);
}

void BaseGunSeparateController::OnDestroy() {
  // The subscriptions end with the gun; the loop is stopped so that nothing fires on the way out.
  StopHoldActive();
}

bool BaseGunSeparateController::IsPaused() const { return GameContext::of(node()).IsPauseGame(); }

double BaseGunSeparateController::Now() const { return scene().time().time; }

float BaseGunSeparateController::FireAngle() const {
  return engine::angleOf((trPointSpawnBullet ? *trPointSpawnBullet : node()).right());
}

Vec2 BaseGunSeparateController::MuzzlePosition() const {
  return trPointSpawnBullet ? trPointSpawnBullet->position() : node().position();
}

void BaseGunSeparateController::Active() {
  // The first shot passes at once, because kNeverFired lies far in the past. Hold ticks run on
  // real time and this check on game time, so in slow motion a tick can come too early and is
  // dropped.
  if (Now() - lastTimeAttack > delaySpawnBullet) SpawnBullet();
}

void BaseGunSeparateController::SpawnBullet() {
  if (IsPaused()) return;
  GameContext& game = GameContext::of(node());
  if (isMuzzleFlash && particleMuzzle) {
    particleMuzzle->play(false);
    for (const auto& child : particleMuzzle->node().children())
      if (auto* effect = child->get<engine::ParticleSystem>()) effect->play(false);
  }
  Node* bullet = game.SpawnEffect(bulletPrefab, MuzzlePosition(), FireAngle());
  bulletSpawnTemp = bullet;
  if (bullet)
    if (auto* started = bullet->get<IBullet>()) {
      // The direct parent stands for the owner. The size passed on drops the mirror's sign, so a
      // scale of -1.5 gives 1.5; the side the gun faces is already in FireAngle.
      const Node& owner = node().parent() ? *node().parent() : node();
      started->StartMove(game.catalogue().GetDataItem(ownerId).damage, std::abs(node().localScale().x),
                         owner.layer(), {engine::Ref<Node>(node())});
    }
  if (mRigidbody2D) BaseGunController::Kick(*mRigidbody2D, FireAngle(), forceBack, MuzzlePosition());
  if (isSpawnShellBullet && shellsCasePrefab && trPointSpawnShells)
    BaseGunController::ThrowCasing(node(), *trPointSpawnShells, *shellsCasePrefab);
  if (auto* animator = node().get<engine::Animator>())
    if (animator->hasState(kActiveState)) animator->play(kActiveState);
  // Reached even when no bullet came out, so the cool-down starts anyway; a paused call has
  // returned earlier and leaves it untouched.
  lastTimeAttack = Now();
  if (soundGunShot) soundGunShot->play();
  if (bulletSpawnTemp) bulletSpawnTemp->setLayer(node().layer());
}

void BaseGunSeparateController::HoldActive() {
  if (IsPaused()) return;
  // Starting the cool-down here keeps a direct Active call from firing early in the hold. With a
  // delay of 0.5 and a draw of 0.2 the first shot comes after 0.7 s.
  lastTimeAttack = Now();
  tweenHoldActive.kill();
  const float period = delaySpawnBullet + scene().random().range(0.0f, kMaxStagger);
  tweenHoldActive = scene().tweens().repeatHeld(this, period, 0, [this] { Active(); });
}

void BaseGunSeparateController::StopHoldActive() { tweenHoldActive.kill(); }

void BaseGunSeparateController::UpdateMuzzleFlashRotation() {
  // A mirrored owner mirrors the flash with it, so it keeps its own turn and points out of the barrel.
  if (!particleMuzzle) return;
  particleMuzzle->node().setLocalRotation(defEulerMuzzle);
  particleMuzzle->node().setLocalScale({1, 1});
}

}  // namespace Bramwick
