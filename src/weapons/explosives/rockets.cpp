/*
 * Flies the rockets and turns their hits into blasts. Active asks ArmOnce, lights the tail and
 * hands StartThrust a push that runs at fixed steps, for a set time or without end. The flight
 * ends by time, by height or by a nose hit measured with NoseImpact, and Explosion follows. The
 * ballistic missile goes from boost to steering in between, and the cluster bomb's own Explosion
 * throws out parts and bomblets, which ignore hits until a short arming time has passed.
 */
#include "weapons/explosives/rockets.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::PrefabName;
using PyxenFramework::TransformExtension;

namespace {

/// The share of the way to go that a step turns, for a turn given as a share per frame.
float stepShare(float perFrame) { return 1 - std::pow(1 - perFrame, BaseRocketController::kFramesPerStep); }

}  // namespace

// ---- what the rockets share

void BaseRocketController::OnCreate() {
  BaseExplosiveObject::OnCreate();
  goTail = TransformExtension::FindTransformRecursive(node(), kTail);
  if (engine::Node* head = TransformExtension::FindTransformRecursive(node(), kHeadCollider))
    headCollider = head->get<engine::Collider>();
  soundFly = node().get<engine::AudioSource>();
}

void BaseRocketController::OnEnable() {
  BaseExplosiveObject::OnEnable();
  Fly(false);
}

void BaseRocketController::OnDisable() {
  BaseExplosiveObject::OnDisable();
  StopThrust();
}

void BaseRocketController::Fly(bool on) {
  if (goTail) goTail->setActive(on);
  if (!soundFly) return;
  if (on) {
    soundFly->play();
  } else {
    soundFly->stop();
  }
}

// The tween serves only as a clock: its value is ignored and each update calls `push`. Zero or
// negative `seconds` means no end, and then `done` is never called. A new thrust replaces the
// running one.
void BaseRocketController::StartThrust(std::function<void()> push, float seconds,
                                       std::function<void()> done) {
  thrust_.kill();
  const bool endless = seconds <= 0;
  // An endless thrust is a long loop started again and again; each step of either pushes once.
  thrust_ =
      scene().tweens().value(this, 0, 1, endless ? 5 : seconds, [push = std::move(push)](float) { push(); });
  thrust_.fixedStep();
  if (endless) {
    thrust_.loops(-1);
  } else if (done) {
    thrust_.onComplete(std::move(done));
  }
}

// Gives 0 for a hit on another collider or when there is no head collider. Otherwise the larger of
// the blow taken and the incoming impulse counts: 40 and 90 give 90.
float BaseRocketController::NoseImpact(const engine::Collision& collision) const {
  if (!headCollider || collision.ownCollider != headCollider.get()) return 0;
  return std::max(PyxenFramework::UltilsFuntion::ComputeTotalImpulse(collision).length(),
                  collision.approachImpulse());
}

Vec2 BaseRocketController::Axis() const { return node().up().normalized(); }

// ---- firework

void FireworkController::Active() {
  BaseExplosiveObject::Active();
  if (!ArmOnce()) return;
  Fly(true);
  const float flight = scene().random().range(kMinFlight, kMaxFlight);
  // Pushed at its tail, so that a firework that leans also turns about its middle.
  StartThrust(
      [this] {
        const Vec2 at = goTail ? goTail->position() : body().worldCenterOfMass();
        // The force grows with mass, so a heavy firework gains speed as fast as a light one.
        // Without a tail it acts through the centre of mass and causes no turn.
        body().addForceAtPosition(PerStep(Axis() * body().mass * kThrust), at);
      },
      flight, [this] { Explosion(node().position()); });
}

// ---- cruise missile

void TomahawkController::Active() {
  BaseExplosiveObject::Active();
  if (!ArmOnce()) return;
  Fly(true);
  // No time is given, so it pushes until a hard enough nose hit or OnDisable stops it.
  StartThrust([this] { body().addForce(PerStep(Axis() * body().mass * kThrust)); });
}

void TomahawkController::OnCollisionEnter(const engine::Collision& collision) {
  if (NoseImpact(collision) <= kNoseImpulse) return;
  StopThrust();
  Explosion(node().position());
}

// ---- ballistic missile

void BallisticMissileController::OnDisable() {
  BaseRocketController::OnDisable();
  tweenFollowTarget.kill();
  target_.reset();
}

void BallisticMissileController::Active() {
  BaseExplosiveObject::Active();
  if (!ArmOnce()) return;
  Fly(true);
  // The boost is given per step as it stands.
  StartThrust([this] { body().addForce(Axis() * body().mass * kBoostThrust); }, kBoostSeconds,
              [this] { FollowTarget(); });
}

void BallisticMissileController::FollowTarget() {
  // Set first, for when no human is in range: a point kFallbackDistance along +x in world space.
  // Steer also keeps the last aim point once a target is gone.
  aimPoint_ = node().position() + Vec2{kFallbackDistance, 0};
  target_ = game().gameplay().FindNearestHuman(node(), kSearchRadius);
  if (target_) aimPoint_ = target_->position();
  tweenFollowTarget.kill();
  // On real time, so that it keeps its course set while the game is paused.
  tweenFollowTarget = scene().tweens().every(this, 0, [this] { Steer(); }).realTime();
}

void BallisticMissileController::Steer() {
  if (target_) aimPoint_ = target_->position();
  engine::Rigidbody& b = body();
  const Vec2 toAim = aimPoint_ - b.position();
  // At the aim point itself there is no direction, so the zero vector avoids a division by zero
  // and makes the turn below zero.
  const Vec2 dir = toAim.length() > 0.00001f ? toAim / toAim.length() : Vec2{0, 0};
  const Vec2 up = Axis();
  // The cross product of heading and aim is the signed sine of the angle between them. Heading (0,
  // 1) with the aim at (1, 0) gives 0 * 0 - 1 * 1 = -1, a full rotateSpeed clockwise; the turn
  // fades to 0 as the two line up.
  b.setAngularVelocity(rotateSpeed * (up.x * dir.y - up.y * dir.x));
  // Velocity is overwritten, not added to, so speed from the boost or gravity does not build up.
  b.setVelocity(up * speed);
}

void BallisticMissileController::OnCollisionEnter(const engine::Collision& collision) {
  if (NoseImpact(collision) <= kNoseImpulse) return;
  StopThrust();
  // The collider exists here as long as kNoseImpulse is not negative, since NoseImpact gives 0
  // without it.
  Explosion(headCollider->node().position());
}

// ---- cluster bomb

void ClusterBombController::OnCreate() {
  BaseRocketController::OnCreate();
  trContainPartBreak = TransformExtension::FindTransformRecursive(node(), kParts);
  pointExplosion = TransformExtension::FindTransformRecursive(node(), kPointExplosion);
}

void ClusterBombController::Active() {
  BaseExplosiveObject::Active();
  if (!ArmOnce()) return;
  // A world height fixed at launch: from y = 2 with a climb of 6, it splits once above 8.
  targetHeightExplosion = node().position().y + scene().random().range(kMinClimb, kMaxClimb);
  Fly(true);
  StartThrust([this] { Climb(); });
}

void ClusterBombController::Climb() {
  engine::Rigidbody& b = body();
  b.addForce(PerStep(Vec2{0, b.mass * kThrust}));  // straight up, whichever way it leans
  const float rotation = b.rotation();
  // Closes part of the lean at each step. A share of 0.1 per frame, at 2 frames a step, would give
  // 1 - 0.9 * 0.9 = 0.19, so a lean of 20 falls to 16.2.
  b.setRotation(rotation + engine::deltaAngle(rotation, 0) * stepShare(kUpright));
  if (b.position().y > targetHeightExplosion) Explosion(node().position());
}

void ClusterBombController::OnCollisionEnter(const engine::Collision& collision) {
  if (NoseImpact(collision) <= kNoseImpulse) return;
  Explosion(node().position());
}

void ClusterBombController::Explosion(Vec2 posExplosion) {
  // However many blows reach it in a frame, it splits once.
  if (isSpent) return;
  StopThrust();
  GameContext& ctx = game();
  const Vec2 centre = pointExplosion ? pointExplosion->position() : posExplosion;
  if (trContainPartBreak) {
    constexpr PrefabName kPartNames[] = {PrefabName::ClusterBombPart1, PrefabName::ClusterBombPart2,
                                         PrefabName::ClusterBombPart3};
    constexpr const char* kPoints[] = {"point1", "point2", "point3"};
    for (size_t i = 0; i < 3; ++i) {
      engine::Node* point = trContainPartBreak->find(kPoints[i]);
      const engine::Template* part = ctx.GetPrefab(kPartNames[i]);
      // A missing point or template costs only that one part.
      if (!point || !part) continue;
      engine::Node& piece = ctx.SpawnEffect(*part, point->position(), node().rotation());
      piece.setLocalScale(node().localScale());
      ctx.gameplay().AddObjectToList(piece, kPartNames[i]);
      if (auto* pieceBody = piece.get<engine::Rigidbody>())
        PyxenFramework::RigiBody2DExtension::AddExplosionForce(*pieceBody, kPartsImpulse, kPartsRadius,
                                                               centre, {0, 0}, engine::ForceMode::Impulse);
    }
  }
  const float spread = SizeFactor() * kSpread;
  // The blast sits at the point passed in, while parts and bomblets spread from `centre`.
  Blast b = BlastAt(posExplosion);
  b.sound = explosionSound;
  b.soundFirst = true;
  // The parts are already out by now; only the bomblets depend on Detonate's answer.
  if (!Detonate(scene(), b)) return;
  const engine::Template* bomblet = ctx.GetPrefab(ObjectID::MiniClusterBomb);
  if (!bomblet) return;
  for (int i = 0; i < kBomblets; ++i) {
    engine::Templates::Placement placement;
    placement.position = centre + scene().random().insideUnitCircle() * spread;
    engine::Node& made = ctx.templates().instantiate(*bomblet, placement);
    ctx.gameplay().AddObjectToList(made, ObjectID::MiniClusterBomb);
  }
}

// ---- bomblet

void MiniClusterBomb::OnCreate() {
  BaseExplosiveObject::OnCreate();
  if (engine::Node* head =
          TransformExtension::FindTransformRecursive(node(), BaseRocketController::kHeadCollider))
    headCollider = head->get<engine::Collider>();
  // Bomblets appear close together, so nose hits are ignored for kArmingSeconds, counted from
  // creation and not from each enable.
  immortal = true;
  arming_ = scene().tweens().after(this, kArmingSeconds, [this] { immortal = false; });
}

void MiniClusterBomb::OnFixedUpdate() {
  engine::Rigidbody& b = body();
  b.setAngularVelocity(0);
  const float rotation = b.rotation();
  // Here kUpright is the share per step as it stands, without stepShare: 0.1 would take a lean of
  // 30 to 27, then 24.3. Spin is cancelled first so that it does not work against this.
  b.setRotation(rotation + engine::deltaAngle(rotation, 0) * kUpright);
}

void MiniClusterBomb::OnCollisionEnter(const engine::Collision& collision) {
  if (immortal || !headCollider || collision.ownCollider != headCollider.get()) return;
  // Only the blow taken counts here, not the approach impulse that NoseImpact also weighs.
  if (PyxenFramework::UltilsFuntion::ComputeTotalImpulse(collision).length() > kNoseImpulse)
    Explosion(node().position());
}

}  // namespace Bramwick
