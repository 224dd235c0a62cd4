/*
 * Runs a bug that walks by a constant force, hunts the nearest human and dies from a wound.
 * OnCreate collects its parts and catalogue values, and the first collision starts the hunt. A
 * repeating tick then picks a target, turns the bug and leaps, setting isAttacking; the next
 * collision with another body part turns that into a bite. Leg contacts are counted on collision
 * enter and exit, and the hunt waits while there are none. Bullets, explosions, wounds and lost
 * control all end in Dead, which stops the hunt and the balancing.
 */
#include "humans/alien_bug_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/routine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/events/game_events.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "humans/body_effects.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::TransformExtension;

namespace {
constexpr float kWoundAlphaBase = 50, kWoundAlphaSpan = 180;
constexpr float kGreenR = 179 / 255.0f;
constexpr float kCoincide = 0.00001f;

// Adds the node itself and then everything below it, so a collider at any depth of a leg is
// recognised by isLeg.
void addTree(engine::Node& n, std::vector<engine::Ref<engine::Node>>& out) {
  out.push_back(&n);
  for (const auto& child : n.children()) addTree(*child, out);
}
}  // namespace

void AlienBugController::OnCreate() {
  const float ppu = 100;
  makeHighlight(1, ppu);
  mRigidbody2D = node().get<engine::Rigidbody>();
  defCollider2D = node().get<engine::Collider>();
  for (ActionObjectType a :
       {ActionObjectType::Active, ActionObjectType::AutoAttack, ActionObjectType::Freeze,
        ActionObjectType::SetTeam, ActionObjectType::Record, ActionObjectType::CameraFollow,
        ActionObjectType::Walk, ActionObjectType::Sit, ActionObjectType::Crawl, ActionObjectType::Resize,
        ActionObjectType::ChangeGravity})
    dictStatusActions.add(a);
  const PyxenFramework::GameDataMgr& catalogue = game().catalogue();
  const PyxenFramework::DataItem& row = catalogue.GetDataItem(ObjectID::AlienBug);
  radiusAttack = row.Para(1, radiusAttack);
  forceImpactTarget = row.Para(2, 0);
  damage = row.damage;
  headCollider = TransformExtension::FindTransformRecursive(node(), "headCollider");
  mAnimator = node().get<engine::Animator>();
  constantForceMove = node().get<engine::ConstantForce>();
  for (const char* side : {"front", "back"})
    if (engine::Node* legs = node().find(side)) {
      addTree(*legs, trLegs);
    }
  makeTextureCopy();
  // The highlight follows the drawing: made again now that the texture copy exists.
  makeHighlight(1, mSprite ? mSprite->pixelsPerUnit() : ppu);
  // The bug stands idle until its first collision starts the hunt.
  StopMove();
  goRangeAttack = TransformExtension::FindTransformRecursive(node(), "goRangeAttack");
  if (goRangeAttack) goRangeAttack->setActive(false);
  // The subscription is kept because OnDestroy needs it to unsubscribe.
  hideRangeSubscription_ =
      game().events().onHideRangeAttack.subscribe(engine::Ref<engine::Object>(this), [this] {
        if (goRangeAttack) goRangeAttack->setActive(false);
      });
  currentRadiusAutoAttack = kDefaultSearchRadius;
  // Runs from creation until Dead kills it; OnDisable leaves it alone.
  corouAutoBalance = scene().tweens().every(this, kBalancePeriod, [this] { balanceTick(); });
  // Mass and scale are remembered here as the values that Clear restores, and Resize works from
  // this mass.
  initMass = row.mass;
  if (mRigidbody2D) mRigidbody2D->mass = initMass;
  initLayer = node().layer();
  initScale = node().localScale();
}

void AlienBugController::OnDestroy() {
  BaseBodyPartController::OnDestroy();
  game().events().onHideRangeAttack.unsubscribe(hideRangeSubscription_);
}

void AlienBugController::OnDisable() {
  tweenAutoAttack.kill();
  // A pending death from LostControll is cancelled together with its flag, so the bug can lose
  // control again later.
  tweenDelayDead.kill();
  isLostControll = false;
  // Drops still attached go back to the pool; those already being destroyed are left out.
  for (const auto& blood : bloodEffects)
    if (blood && !blood->destroying()) PyxenFramework::SimplePool::Despawn(blood.get());
  bloodEffects.clear();
}

// ---- moving

void AlienBugController::StartMove() {
  if (constantForceMove) {
    // The sign of the force's x is the walking direction, and Flip keeps it in step with the
    // facing.
    constantForceMove->force = defForceMove;
    constantForceMove->relativeForce = {};
    constantForceMove->torque = 0;
  }
  if (mAnimator && mAnimator->hasState("Move")) mAnimator->play("Move");
}

void AlienBugController::StopMove() {
  if (constantForceMove) {
    constantForceMove->force = {};
    constantForceMove->relativeForce = {};
    constantForceMove->torque = 0;
  }
  if (mAnimator && mAnimator->hasState("Idle")) mAnimator->play("Idle");
}

void AlienBugController::balanceTick() {
  if (!mRigidbody2D) return;
  // Stops the current spin, which would otherwise work against the correction below.
  mRigidbody2D->setAngularVelocity(0);
  // Brings the rotation to between -180 and 180 so that the bug rights itself the short way: 350
  // becomes -10, and with a share of 0.3 the new rotation is -7.
  const float angle = std::remainder(node().rotation(), 360.0f);
  node().setRotation(angle - angle * scene().random().range(kBalanceMinShare, kBalanceMaxShare));
}

void AlienBugController::RunAnimWalk(bool isActive) {
  // The menu state is recorded even for a dead bug; the movement below is not started.
  SetStatusAction(ActionObjectType::Walk, isActive);
  if (isDied) return;
  if (isActive) {
    StartMove();
  } else {
    StopMove();
  }
}

void AlienBugController::Flip() {
  const engine::Vec2 s = node().localScale();
  node().setLocalScale({-s.x, s.y});
  // Takes the sign from the new facing, whatever the force's sign was: scale x 1 with force 5
  // becomes scale x -1 with force -5.
  defForceMove.x = -s.x < 0 ? -std::abs(defForceMove.x) : std::abs(defForceMove.x);
  // The constant force holds its own value, so a walking bug needs StartMove again to push the new
  // way.
  if (GetStateAction(ActionObjectType::Walk) && !isDied) StartMove();
}

// ---- the hunt

void AlienBugController::AutoAttack(bool isActive) {
  SetStatusAction(ActionObjectType::AutoAttack, isActive);
  if (isDied) return;
  if (!isActive) {
    RunAnimWalk(false);
    tweenAutoAttack.kill();
    return;
  }
  if (goRangeAttack) goRangeAttack->setActive(true);
  RunAnimWalk(true);
  target_ = game().gameplay().FindNearestHuman(node(), currentRadiusAutoAttack);
  // Ends an earlier tick first, so that switching on twice does not leave two hunts running.
  tweenAutoAttack.kill();
  // The first target was picked above, since the tick comes after a period; realTime() keeps that
  // period independent of the time scale.
  tweenAutoAttack = scene().tweens().every(this, kHuntPeriod, [this] { huntTick(); }).realTime();
}

void AlienBugController::huntTick() {
  // With no leg in contact the bug has no footing, so it neither turns nor leaps.
  if (totalLegTrigger <= 0) return;
  // When nobody is in range the previous target is kept and still chased.
  if (engine::Node* found = game().gameplay().FindNearestHuman(node(), currentRadiusAutoAttack))
    target_ = found;
  if (!target_) return;
  const Vec2 to = target_->position() - node().position();
  // Negative when the target is behind: 3 units to the left with a positive x scale gives a value
  // below 0 and a turn. A target straight above or below causes none.
  if (to.x * node().localScale().x < 0) Flip();
  if (to.length() < radiusAttack && mRigidbody2D) {
    isAttacking = true;
    // A target at practically the same spot gives no direction to divide by, so the leap gets zero
    // velocity.
    mRigidbody2D->setVelocity(to.length() < kCoincide ? Vec2{} : to / to.length() * kLeapSpeed);
  }
}

void AlienBugController::ChangeRangeAttack(float radius) {
  // A running hunt uses the new radius from its next tick, without a restart.
  currentRadiusAutoAttack = radius;
  if (!goRangeAttack) return;
  goRangeAttack->setLocalScale({radius, radius});
  if (auto* anim = goRangeAttack->get<engine::Animator>(); anim && anim->hasState("Show")) anim->play("Show");
}

void AlienBugController::CheckAutoAttack() {
  // Shows the range again for a hunting bug after the hide event has switched it off.
  if (goRangeAttack) goRangeAttack->setActive(GetStateAction(ActionObjectType::AutoAttack));
}

bool AlienBugController::isLeg(const engine::Collider* collider) const {
  if (!collider) return false;
  return std::any_of(trLegs.begin(), trLegs.end(),
                     [&](const auto& leg) { return leg.get() == &collider->node(); });
}

void AlienBugController::OnCollisionEnter(const engine::Collision& collision) {
  if (isAttacking && !collision.contacts.empty())
    if (auto* limb = collision.node().get<BaseBodyPartController>(); limb && limb != this) {
      // Cleared before the damage is dealt, so one leap gives one bite.
      isAttacking = false;
      const Vec2 at = collision.contacts[0].point;
      // The upper bound of rangeInt is exclusive; the + 1 lets the largest radius occur.
      limb->BleedingEffect(at, scene().random().rangeInt(kBiteMinRadius, kBiteMaxRadius + 1), kBiteHardness);
      limb->TakeDamage(damage, at, SourceTakeDamage::Trigger);
      game().PlaySound(node(), "Sounds/bugBite");
    }
  if (isLeg(collision.ownCollider)) {
    // Each leg contact adds one here and takes one off in OnCollisionExit, so the sum tells
    // whether the bug has footing. Landing on a leg also ends the leap, and later touches do not
    // bite until the next one.
    ++totalLegTrigger;
    isAttacking = false;
  }
  // The first collision of any kind starts the hunt, and the flag keeps later ones from restarting
  // it.
  if (!isFirstTrigger) {
    isFirstTrigger = true;
    AutoAttack(true);
  }
}

void AlienBugController::OnCollisionExit(const engine::Collision& collision) {
  if (isLeg(collision.ownCollider)) --totalLegTrigger;
}

// ---- wounds and death

void AlienBugController::TakeDamage(float, Vec2, SourceTakeDamage source) {
  // There is no health to reduce: the amount is ignored, and the source alone decides whether the
  // bug dies.
  if (source == SourceTakeDamage::Bullet || source == SourceTakeDamage::Explosion) Dead();
}

void AlienBugController::BleedingEffect(Vec2 point, int radiusEffect, float hardness) {
  // Harder hits leave a more opaque stain, from 50 to 230 out of 255: hardness 0.5 gives 140, an
  // alpha of about 0.55.
  const float alpha = std::trunc(engine::clamp01(hardness) * kWoundAlphaSpan + kWoundAlphaBase) / 255;
  ApplyEffectToTexture(point, {kGreenR, 1, 0, alpha}, radiusEffect, hardness);
  attachGreenBlood(point);
  // Any wound kills, whatever its radius or hardness; on a bug already dead this returns at once
  // and the marks are still added.
  Dead();
  BodyEffects::SpawnBloodSplash(scene(), point);
}

void AlienBugController::attachGreenBlood(Vec2 point) {
  BodyEffects::PlaceDrop(node(), bloodEffects, toLocal(point), PyxenFramework::PrefabName::BloodGreenEffect,
                         true);
}

void AlienBugController::Dead() {
  if (isDied) return;
  // The whole tree moves to the other layer if the scene has one by that name; otherwise the bug
  // dies on its present layer.
  if (auto layer = scene().layers().find(PyxenFramework::LayermaskConfig::Layer_TriggerGround))
    TransformExtension::ChangeLayerChilds(node(), *layer);
  // From here on AutoAttack, RunAnimWalk and Flip no longer start movement.
  isDied = true;
  // Has to come before the death animation, because StopMove plays the idle one.
  StopMove();
  tweenAutoAttack.kill();
  if (mAnimator && mAnimator->hasState("Dead")) mAnimator->play("Dead");
  for (const auto& leg : trLegs)
    if (leg)
      for (engine::Collider* c : leg->getAll<engine::Collider>()) c->material = {};
  // Otherwise the balancing would keep setting the dead body upright.
  corouAutoBalance.kill();
}

void AlienBugController::LostControll(float timeDelayDead) {
  // A second call does not postpone the death already scheduled.
  if (isLostControll) return;
  isLostControll = true;
  AutoAttack(false);
  tweenDelayDead.kill();
  tweenDelayDead = scene().tweens().after(this, timeDelayDead, [this] { Dead(); });
}

Vec2 AlienBugController::GetRandomPosBody() { return node().position(); }

void AlienBugController::InjectAcid(Vec2 point) {
  if (IsTextureCleared()) return;
  int id = 0;
  // Draws again until the number is one this bug does not yet hold, so each injection has its own
  // id.
  do {
    id = scene().random().rangeInt(0, kInfectionIds);
  } while (std::find(sourceInjectAcids.begin(), sourceInjectAcids.end(), id) != sourceInjectAcids.end());
  sourceInjectAcids.push_back(id);
  // The callback gets its own Ref to test, as the collider may be gone when it runs.
  engine::Ref<engine::Collider> collider = defCollider2D;
  corouErodes.push_back(scene().routines().start(this, ieErode(GetWorldPosInMatrix(point), [collider] {
                                                   if (collider) collider->setEnabled(false);
                                                 })));
}

// ---- the action menu

void AlienBugController::Pin(bool isPin) {
  BaseBodyPartController::Pin(isPin);
  // Speed 0 holds the current pose while pinned.
  if (mAnimator) mAnimator->speed = isPin ? 0 : 1;
}

void AlienBugController::Resize(float scale) {
  // Keeps the facing, which is stored in the sign of x: a bug facing left at scale 2 gets (-2, 2).
  const float sx = node().localScale().x < 0 ? -scale : scale;
  node().setLocalScale({sx, scale});
  // While gravity is off the mass is held at 1, so resizing leaves it alone.
  if (!isOffGravity && mRigidbody2D) mRigidbody2D->mass = initMass * scale;
}

void AlienBugController::Clear() {
  dictStatusActions.setAll(false);
  // Its one pin goes with the rest, and the animation runs again.
  Pin(false);
  node().setLocalScale(initScale);
  if (mRigidbody2D) {
    mRigidbody2D->gravityScale = 1;
    mRigidbody2D->mass = initMass;
  }
}

void AlienBugController::TurnOffGravityScale() {
  if (!mRigidbody2D) return;
  isOffGravity = true;
  // Both values are saved before they are overwritten; TurnOnGravityScale puts them back and so
  // relies on this call having come first.
  cacheGravity = mRigidbody2D->gravityScale;
  cacheMass = mRigidbody2D->mass;
  mRigidbody2D->gravityScale = 0;
  mRigidbody2D->mass = 1;
}

void AlienBugController::TurnOnGravityScale() {
  if (!mRigidbody2D) return;
  isOffGravity = false;
  mRigidbody2D->gravityScale = cacheGravity;
  mRigidbody2D->mass = cacheMass;
}

}  // namespace Bramwick
