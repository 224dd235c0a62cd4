#include "weapons/guns/base_gun_controller.h"

#include "humans/human_controller.h"

#include <cmath>

#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"
#include "weapons/bullets/hit_effects.h"
#include "weapons/bullets/rubber_bullet_controller.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

namespace {
constexpr const char* kMuzzlePoint = "pointSpawnBullet";
constexpr const char* kShellsPoint = "pointSpawnShells";
// A casing leaves up and back off the port, spinning.
constexpr float kCasingBackMin = 0.2f, kCasingBackMax = 0.6f, kCasingSpeed = 1.5f, kCasingSpin = 500;
}  // namespace

// ---- creation and end

void BaseGunController::OnCreate() {
  BaseObjectController::OnCreate();
  trPointSpawnBullet = TransformExtension::FindTransformRecursive(node(), kMuzzlePoint);
  trPointSpawnShells = TransformExtension::FindTransformRecursive(node(), kShellsPoint);
  if (Node* muzzle = TransformExtension::FindTransformRecursive(node(), kMuzzleParticle))
    particleMuzzle = muzzle->get<engine::ParticleSystem>();
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  delaySpawnBullet = row.Para(1, delaySpawnBullet);
  forceBack = 2 * row.Para(2, 0);
  if (trPointSpawnBullet) defEulerZPointSpawnbullet = trPointSpawnBullet->localRotation();
  soundGunShot_ = node().get<engine::AudioSource>();
  game().events().onResumeGame.subscribe(engine::Ref<engine::Object>(this), [this] { OnResumeGame(); });
  // Sent to the background, the app lets go of the trigger; it is not pulled again on return.
  if (auto* app = scene().service<engine::Application>())
    app->paused.subscribe(engine::Ref<engine::Object>(this), [this] { StopHoldActive(); });
  lastTimeAttack = kNeverFired;
  // What it fires and ejects is read now, not at the first shot in the middle of a fight.
  game().GetPrefab(bulletPrefab);
  if (shellsCasePrefab) game().GetPrefab(*shellsCasePrefab);
}

void BaseGunController::OnDisable() {
  BaseObjectController::OnDisable();
  StopHoldActive();
}

void BaseGunController::OnDestroy() {
  // The subscriptions end with the gun; the fire loop is stopped here so that nothing fires on the way out.
  StopHoldActive();
  BaseObjectController::OnDestroy();
}

// ---- pause

bool BaseGunController::IsPaused() const { return game().IsPauseGame(); }

double BaseGunController::Now() const { return scene().time().time; }

void BaseGunController::Active() {
  if (IsPaused()) dictStatusActions.set(ActionObjectType::Active, true);
}

void BaseGunController::Deactive() {
  if (IsPaused()) dictStatusActions.set(ActionObjectType::Active, false);
}

void BaseGunController::OnResumeGame() {
  if (GetStateAction(ActionObjectType::Active)) Active();
  dictStatusActions.set(ActionObjectType::Active, false);
}

// ---- mirroring

void BaseGunController::Flip() {
  BaseObjectController::Flip();
  fixMuzzle();
}

void BaseGunController::ForceSetScale(bool pivotXGreaterZero, bool pivotYGreaterZero) {
  BaseObjectController::ForceSetScale(pivotXGreaterZero, pivotYGreaterZero);
  fixMuzzle();
}

void BaseGunController::fixMuzzle() {
  // The muzzle and its flash keep their place in the drawing: a mirrored gun mirrors them with it, so a
  // shot always leaves toward the barrel's end, whichever way the gun faces.
  if (particleMuzzle) particleMuzzle->node().setLocalScale({1, 1});
  if (trPointSpawnBullet) trPointSpawnBullet->setLocalRotation(defEulerZPointSpawnbullet);
}

float BaseGunController::FireAngle() const {
  const Node& muzzle = trPointSpawnBullet ? *trPointSpawnBullet : node();
  return engine::angleOf(muzzle.right());
}

Vec2 BaseGunController::MuzzlePosition() const {
  return trPointSpawnBullet ? trPointSpawnBullet->position() : node().position();
}

// ---- one shot, in pieces

void BaseGunController::PlayMuzzle(bool withChildren) {
  if (!isMuzzleFlash || !particleMuzzle) return;
  particleMuzzle->play(false);
  if (!withChildren) return;
  for (const auto& child : particleMuzzle->node().children())
    if (auto* effect = child->get<engine::ParticleSystem>()) effect->play(false);
}

Node* BaseGunController::Fire(float turn, int excludeLayer) {
  Node* bullet = game().SpawnEffect(bulletPrefab, MuzzlePosition(), FireAngle() + turn);
  if (!bullet) return nullptr;
  // A seated holder's rounds also pass what it sits on, the mech or vehicle under it.
  std::vector<engine::Ref<Node>> skip{engine::Ref<Node>(node())};
  if (holder_ && holder_->isConnectedChair && holder_->trChairObject) skip.push_back(holder_->trChairObject);
  if (auto* started = bullet->get<IBullet>())
    started->StartMove(damage, std::abs(node().localScale().x), excludeLayer, std::move(skip));
  return bullet;
}

void BaseGunController::Recoil() {
  if (mRigidbody2D) Kick(*mRigidbody2D, FireAngle(), forceBack, MuzzlePosition());
}

void BaseGunController::Kick(engine::Rigidbody& body, float angle, float force, Vec2 muzzle) {
  body.addForceAtPosition(-engine::rotate({1, 0}, angle) * force, muzzle);
}

void BaseGunController::EjectCasing() {
  if (isSpawnShellBullet && shellsCasePrefab && trPointSpawnShells)
    ThrowCasing(node(), *trPointSpawnShells, *shellsCasePrefab);
}

void BaseGunController::ThrowCasing(Node& gun, Node& port, PyxenFramework::PrefabName prefab) {
  GameContext& game = GameContext::of(gun);
  Node* casing = game.SpawnEffect(prefab, port.position(), port.rotation());
  if (!casing) return;
  casing->setLocalScale(gun.localScale());
  if (auto* shell = casing->get<ShellsCasingController>()) shell->ejectedBy = gun;
  if (auto* body = casing->get<engine::Rigidbody>()) {
    engine::Random& random = gun.scene().random();
    const float r = random.range(kCasingBackMin, kCasingBackMax);
    body->setVelocity((port.up() - port.right() * r) * kCasingSpeed);
    body->setAngularVelocity(random.range(-kCasingSpin, kCasingSpin));
  }
}

void BaseGunController::HumanPickup(int layerHuman, HumanController* humanScript) {
  BaseObjectController::HumanPickup(layerHuman, humanScript);
  holder_ = humanScript;
}

void BaseGunController::HumanDrop() {
  BaseObjectController::HumanDrop();
  holder_.reset();
}

int BaseGunController::HolderLayer() const { return isHumanHolding ? node().layer() : -1; }

void BaseGunController::PlayShotSound() {
  if (soundGunShot_) soundGunShot_->play();
}

// ---- the plain gun

void PistolGunController::OnDisable() {
  BaseGunController::OnDisable();
  tweenHoldActive.kill();
}

void PistolGunController::Active() {
  BaseGunController::Active();
  if (IsReady()) SpawnBullet();
}

void PistolGunController::SpawnBullet() {
  if (IsPaused()) return;
  PlayMuzzle(true);
  Node* bullet = Fire(bulletTurn, HolderLayer());
  bulletSpawnTemp = bullet;
  Recoil();
  EjectCasing();
  lastTimeAttack = Now();
  PlayShotSound();
  if (bullet) bullet->setLayer(node().layer());
}

void PistolGunController::HoldActive() {
  if (IsPaused()) return;
  tweenHoldActive.kill();
  const double sinceShot = Now() - lastTimeAttack;
  // The first call comes at once when the gun is ready, else after as long as it has been since the shot.
  const float firstDelay = IsReady() ? 0 : static_cast<float>(sinceShot);
  tweenHoldActive = scene().tweens().repeatHeld(this, delaySpawnBullet, firstDelay, [this] { Active(); });
}

void PistolGunController::StopHoldActive() { tweenHoldActive.kill(); }

Vec2 TwoHandGunController::GetOffsetPoint2Connected() { return GripOffset(kSecondGrip); }

}  // namespace Bramwick
