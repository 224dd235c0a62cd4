/*
 * Works four vehicles, three of which let an animation time their blow or launch: a method starts
 * a clip, and the event that clip sends to OnAnimationEvent opens the bucket's damage window,
 * releases the missile or throws the stone. The hwacha fires from a routine instead. The excavator
 * and the missile truck can also be wrecked: Wreckable raises isBreaked, then calls ShowWrecked,
 * and later calls test the flag to keep the wreck still. OnCreate has to run first, since it finds
 * the nodes and animators that other methods use, often without a test.
 */
#include "world/vehicles/working_vehicles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "framework/utils/paras_reader.h"
#include "sandbox/game_context.h"
#include "sandbox/highlight.h"
#include "weapons/explosives/base_explosive_object.h"
#include "world/vehicles/vehicle_helpers.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::LayermaskConfig;
using PyxenFramework::ObjectID;
using PyxenFramework::TransformExtension;

namespace {

// Faults on a target without a sprite, because the highlight is made from a reference to that
// sprite.
engine::Ref<engine::Node> highlightOf(BaseObjectController& owner, Node& target) {
  auto* sprite = target.get<engine::SpriteRenderer>();
  if (!sprite) engine::fault("{} has no sprite to highlight", target.path());
  return engine::Ref<engine::Node>(&owner.CreateHighLightSprite(*sprite));
}

constexpr const char* kBreakEffect = "breakEffect";

}  // namespace

// ---- the excavator's loose pieces

void PartExcavatorController::BreakObject() { node().setActive(false); }

// ---- the excavator

void ExcavatorController::OnCreate() {
  // Either track wheel may be absent, and its end of the track then stays unset. The bucket's
  // collider may not: OnCollisionEnter compares against it to tell a blow of the bucket from a
  // bump elsewhere.
  if (Node* wheel = TransformExtension::FindTransformRecursive(node(), "mainWheel"))
    track.first = wheel->get<engine::Rigidbody>();
  if (Node* wheel = TransformExtension::FindTransformRecursive(node(), "mainWheel2"))
    track.last = wheel->get<engine::Rigidbody>();
  for (const char* name : {"smallWheel", "smallWheel_1", "smallWheel_2", "smallWheel_3"})
    trSmallWheels.emplace_back(&RequireChild(node(), name));
  trChainAbove = &RequireChild(node(), "chainTop");
  trChainBelow = &RequireChild(node(), "chainBottom");
  breakEffect = &RequireChild(node(), kBreakEffect);
  currentHealth = game().catalogue().GetDataItem(objectID).Para(4, 500);
  BaseVehicleController::OnCreate();
  mAnimator = &node().require<engine::Animator>();
  trPointRaycast = &RequireChild(node(), "pointRaycast");
  colliderAttack = RequireChild(node(), "excavator cut_1").get<engine::Collider>();
  if (!colliderAttack) engine::fault("{}: the bucket has no collider", node().path());
}

// The machine's own highlight must be pushed first, since front() becomes goHighlight. Each call
// appends, so a second one would double the list.
void ExcavatorController::CreateMainHighlightObject() {
  goHightLightChilds.push_back(highlightOf(*this, node()));
  goHightLightChilds.push_back(highlightOf(*this, RequireChild(node(), "frameWheel")));
  goHightLightChilds.push_back(highlightOf(*this, RequireChild(node(), "excavator cut_8")));
  goHighlight = goHightLightChilds.front();
}

void ExcavatorController::ShowHighLight(engine::Color colorOverlay) {
  Highlight::ShowAll(goHightLightChilds, colorOverlay);
  ShowPartsHighLight(colorOverlay);
}

// Has to undo both steps of ShowHighLight, or the parts would stay lit after the frame goes dark.
void ExcavatorController::HideHighLight() {
  Highlight::HideAll(goHightLightChilds);
  HidePartsHighLight();
}

// Makes the machine whole again: at rest, smoke hidden, flag down, health back to the catalogue's
// value. Saved state must be read after this call, or it is overwritten.
void ExcavatorController::OnEnable() {
  track.Cache();
  isTargetFrontAvailable = false;
  isAttacking = false;
  if (mAnimator) {
    mAnimator->setEnabled(true);
    mAnimator->play("Idle");
  }
  if (breakEffect) breakEffect->setActive(false);
  isBreaked = false;
  currentHealth = game().catalogue().GetDataItem(objectID).Para(4, 500);
}

void ExcavatorController::Active() { BaseVehicleController::Active(); }

void ExcavatorController::Deactive() {
  BaseVehicleController::Deactive();
  stopDigging();
}

// The animator of a wreck stays off; without the isBreaked test, unpinning would set it moving
// again.
void ExcavatorController::Pin(bool isPin) {
  BaseVehicleController::Pin(isPin);
  if (mAnimator && !isBreaked) mAnimator->setEnabled(!isPin);
}

// A disabled animator is given no clip. ShowWrecked therefore calls stopDigging before it disables
// the animator; the other way round, Idle would not be played.
void ExcavatorController::setDigging(bool dig) {
  if (mAnimator && mAnimator->enabled()) mAnimator->play(dig ? "Attack" : "Idle");
}

// Resets the digging state directly rather than through IsObstructionAvailable(false), which would
// also apply the drive force again to a machine that is being switched off or wrecked.
void ExcavatorController::stopDigging() {
  // Switched off mid-dig: the bucket goes back to rest and hurts nothing more.
  isAttacking = false;
  if (isTargetFrontAvailable) setDigging(false);
  isTargetFrontAvailable = false;
}

// Called on each physics step while the machine is on, so it acts only on a change; without the
// first test, the clip would be asked for again on every step.
void ExcavatorController::IsObstructionAvailable(bool value) {
  if (value == isTargetFrontAvailable) return;
  setDigging(value);
  if (constanceForce2D) {
    if (value) {
      constanceForce2D->relativeForce = {0, 0};
    } else {
      applyDriveForce();
    }
  }
  // Leaving the Attack clip early can skip its StopAttackAnimEvent, so the damage window is closed
  // here as well.
  if (!value) isAttacking = false;
  isTargetFrontAvailable = value;
}

// A cast of length 0 finds what already lies within the circle at trPointRaycast, whatever the
// direction given. The radius follows the machine's size: a y scale of 2 gives 0.3 * 2 = 0.6.
// Colliders without a rigidbody do not stop the machine.
bool ExcavatorController::somethingInFront() {
  const auto hits = scene().physics().circleCastAll(trPointRaycast->position(),
                                                    kObstructionRadius * std::abs(node().localScale().y),
                                                    {1, 0}, 0, LayermaskConfig::maskHumanAndWeapon);
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.rigidbody || !hit.collider) continue;
    // The machine's own body and those of its children may lie within the circle and would
    // otherwise hold it in place for good.
    if (&hit.rigidbody->node() == &node() || hit.rigidbody->node().isChildOf(node())) continue;
    return true;
  }
  return false;
}

void ExcavatorController::OnFixedUpdate() {
  // A wreck no longer looks ahead, so it never drives off again when its obstruction leaves.
  if (dictStatusActions.at(ActionObjectType::Active) && !isBreaked)
    IsObstructionAvailable(somethingInFront());
  // Stepped even when the machine is off or wrecked, so the wheels and chains still follow the
  // track.
  const float delta = track.Step(node().localScale().x > 0);
  for (const engine::Ref<Node>& wheel : trSmallWheels)
    if (wheel) TrackDisplay::Turn(*wheel, kSmallWheelTurn * delta);
  const float shift = delta * kMappingWheelAndChain;
  // The two chains shift opposite ways, like the top and bottom of one loop. A delta of 10 moves
  // them by about 0.026; after some 92 units of delta one way they reach 0.24 and jump back to 0,
  // which repeats the motion instead of carrying them off the machine.
  for (auto [chain, sign] : {std::pair{trChainAbove.get(), -1.0f}, std::pair{trChainBelow.get(), 1.0f}}) {
    if (!chain) continue;
    Vec2 p = chain->localPosition();
    p.x += sign * shift;
    if (p.x >= kMarkResetChain || p.x <= -kMarkResetChain) p.x = 0;
    chain->setLocalPosition(p);
  }
}

void ExcavatorController::OnAnimationEvent(std::string_view name) {
  if (name == "StartAttackAnimEvent") {
    isAttacking = true;
  } else if (name == "StopAttackAnimEvent") {
    isAttacking = false;
  }
}

// Damage is dealt when a contact begins, not while it lasts. The IDamage component may sit on the
// node that was hit or, where that node is only a piece of a larger body, on the rigidbody's node,
// hence the two lookups.
void ExcavatorController::OnCollisionEnter(const engine::Collision& collision) {
  if (!isAttacking || collision.ownCollider != colliderAttack.get()) return;
  auto* target = collision.node().get<IDamage>();
  if (!target && collision.rigidbody) target = collision.rigidbody->node().get<IDamage>();
  if (!target) return;
  const Vec2 at = collision.contacts.empty() ? collision.node().position() : collision.contacts.front().point;
  game().PlaySound(node(), "Sounds/excavatorDig");
  target->TakeDamage(damage, at, SourceTakeDamage::Trigger);
}

// Runs both for a fresh wreck and for one read from a save. The force is cleared separately
// because stopDigging leaves it alone.
void ExcavatorController::ShowWrecked() {
  stopDigging();
  mAnimator->setEnabled(false);
  if (constanceForce2D) constanceForce2D->relativeForce = {0, 0};
}

std::optional<std::vector<ParaValue>> ExcavatorController::GetParasObject() { return WreckRecord(); }

void ExcavatorController::SetParasObject(const std::vector<std::string>& paras,
                                         const PyxenFramework::ModelObjectData*) {
  // A saved wreck comes back wrecked: still, smoking and deaf to its obstruction.
  ReadWreckRecord(paras);
}

// ---- the hwacha

void HwachaController::OnCreate() {
  // The base goes first; then each catalogue value is read with the field's present value as its
  // fallback.
  BaseVehicleController::OnCreate();
  const auto& row = game().catalogue().GetDataItem(objectID);
  durationAttack = row.Para(1, durationAttack);
  maxArrow = row.ParaInt(2, maxArrow);
  forceSpawn = row.Para(3, forceSpawn);
  trPoinSpawn1 = &RequireChild(node(), "pointSpawn1");
  trPoinSpawn2 = &RequireChild(node(), "pointSpawn2");
}

// Works as a push button: the Active state is lowered at once, before the pause is tested, so a
// refused press leaves it off too. With durationAttack at 1, a volley at 10.0 s refuses a press at
// 10.8 s and accepts one at 11.2 s.
void HwachaController::Active() {
  BaseVehicleController::Active();
  dictStatusActions.set(ActionObjectType::Active, false);
  SetPartsState(ActionObjectType::Active, false);
  const float now = static_cast<float>(scene().time().time);
  if (now - lastTimeActive <= durationAttack) return;
  lastTimeActive = now;
  game().PlaySound(node(), "Sounds/hwachaVolley");
  scene().routines().start(this, volley());
}

// With 10 arrows at 0.03 s, the last leaves about 0.27 s after the first. The spawn nodes are
// tested and read again after each wait, because the cart can move or lose them in the meantime.
engine::Routine HwachaController::volley() {
  for (int i = 0; i < maxArrow; ++i) {
    if (!trPoinSpawn1 || !trPoinSpawn2) co_return;
    const Vec2 a = trPoinSpawn1->position(), b = trPoinSpawn2->position();
    const Vec2 at = a + (b - a) * scene().random().value();
    // Along the rack's tubes, which turn and mirror with the cart; an arrow flies head first along its up.
    const Vec2 along = trPoinSpawn1->right().normalized();
    // Solves up = (-sin r, cos r) for the flight direction: (1, 0) gives -90 degrees, (0, 1) gives
    // 0 and (-1, 0) gives 90.
    const float rotation = std::atan2(-along.x, along.y) * engine::kRadToDeg;
    if (Node* arrow = game().SpawnEffect(PyxenFramework::PrefabName::HwachaArrow, at, rotation)) {
      if (auto* body = arrow->get<engine::Rigidbody>()) {
        const bool facingRight = node().localScale().x > 0;
        body->setVelocity(along * forceSpawn);
        // The sign follows the facing so that the head tips downward on either side; a forceSpawn
        // of 10 gives 60 degrees a second.
        body->setAngularVelocity((facingRight ? -kArrowSpin : kArrowSpin) * forceSpawn);
      }
    }
    co_await engine::Seconds(kArrowInterval);
  }
}

// ---- the missile launcher truck

void HwasongController::OnCreate() {
  BaseVehicleController::OnCreate();
  if (Node* wheel = TransformExtension::FindTransformRecursive(node(), "firstWheel"))
    track.first = wheel->get<engine::Rigidbody>();
  if (Node* wheel = TransformExtension::FindTransformRecursive(node(), "lastWheel"))
    track.last = wheel->get<engine::Rigidbody>();
  breakEffect = &RequireChild(node(), kBreakEffect);
  trMissile = &RequireChild(node(), "missile");
  // Launching and wrecking both take child(0) without a test, so a missile node without children
  // has to stop here.
  if (trMissile->childCount() == 0) engine::fault("{}: the missile has no launch point", node().path());
  Node& mids = RequireChild(node(), "containMidWheel");
  for (size_t i = 0; i < mids.childCount(); ++i) trMidWheels.emplace_back(&mids.child(i));
  currentHealth = game().catalogue().GetDataItem(objectID).Para(4, 400);
  mAnimator = &node().require<engine::Animator>();
}

// Unlike the excavator, the truck keeps its wrecked flag and health when enabled again, so the
// smoke is set from the flag.
void HwasongController::OnEnable() {
  track.Cache();
  mAnimator->play("Default");
  if (breakEffect) breakEffect->setActive(isBreaked);
}

void HwasongController::OnFixedUpdate() {
  const float delta = track.Step(node().localScale().x > 0);
  for (const engine::Ref<Node>& wheel : trMidWheels)
    if (wheel) TrackDisplay::Turn(*wheel, delta);
}

// Deactive does nothing, so the Active state outlasts the launch, and a second press ends here
// instead of playing PreAttack again.
void HwasongController::Active() {
  if (dictStatusActions.at(ActionObjectType::Active) || isBreaked) return;
  BaseVehicleController::Active();
  mAnimator->play("PreAttack");
}

void HwasongController::Clear() {
  BaseVehicleController::Clear();
  if (!isBreaked) mAnimator->play("Default");
}

void HwasongController::OnAnimationEvent(std::string_view name) {
  if (name == "SpawnMissile") SpawnMissile();
}

// Does not ask whether a missile is loaded: the callers test Loaded and hide trMissile first. The
// turn is added to the launch point's rotation, so 30 with a turn of -90 gives -60.
Node* HwasongController::spawnMissile(float turn) {
  const engine::Template* missile = game().GetPrefab(ObjectID::BallisticMissile);
  if (!missile) return nullptr;
  Node& point = trMissile->child(0);
  Node& spawned = game().SpawnEffect(*missile, point.position(), point.rotation() + turn);
  const float size = std::abs(node().localScale().y);
  spawned.setLocalScale({size, size});
  // Registered, so that clearing the sandbox takes it too.
  game().gameplay().AddObjectToList(spawned);
  launched = &spawned;
  return &spawned;
}

// Hiding the loaded missile is what makes Loaded false, so a repeated animation event launches
// nothing.
void HwasongController::SpawnMissile() {
  if (!Loaded() || isBreaked) return;
  trMissile->setActive(false);
  const bool facingRight = node().localScale().x > 0;
  if (Node* missile = spawnMissile(facingRight ? -90.0f : 90.0f))
    if (auto* actions = missile->get<IBaseActionObject>()) actions->Active();
}

// Wreck has already raised isBreaked, at which SpawnMissile returns, so the missile is made
// through spawnMissile and set off at once.
void HwasongController::ShowWrecked() {
  mAnimator->setEnabled(false);
  if (!Loaded()) return;
  trMissile->setActive(false);
  const Vec2 at = trMissile->child(0).position();
  if (Node* missile = spawnMissile(-90))
    if (auto* bomb = missile->get<BaseExplosiveObject>()) bomb->ForceExplosion(at);
}

// The tests below read the flags as the base call leaves them, so that call stays first.
// ShowWrecked is not used for a saved wreck because it would set off a missile that is still
// loaded.
void HwasongController::SetParasObject(const std::vector<std::string>& paras,
                                       const PyxenFramework::ModelObjectData* dataObject) {
  BaseVehicleController::SetParasObject(paras, dataObject);
  // A truck saved after its launch comes back with the launcher raised and empty, launching nothing
  // more; a wreck comes back smoking, and without a blast.
  if (dictStatusActions.at(ActionObjectType::Active)) {
    mAnimator->play("PreAttack", 1);
    trMissile->setActive(false);
  }
  if (isBreaked) {
    breakEffect->setActive(true);
    mAnimator->setEnabled(false);
    trMissile->setActive(false);
    if (constanceForce2D) constanceForce2D->relativeForce = {0, 0};
  }
}

// ---- the trebuchet

void TrebuchetController::OnCreate() {
  BaseVehicleController::OnCreate();
  const auto& row = game().catalogue().GetDataItem(objectID);
  maxVelocity = row.Para(2, maxVelocity);
  timeFly = row.Para(3, timeFly);
  // ThrowVelocity divides by timeFly, so zero or less cannot be let through.
  if (timeFly <= 0) timeFly = 1.5f;
  mAnimator = &node().require<engine::Animator>();
}

// Also finds the stone node that SpawnProjectile throws from; until this has run, a release throws
// nothing.
void TrebuchetController::CreateMainHighlightObject() {
  highlightObjects.push_back(highlightOf(*this, node()));
  highlightObjects.push_back(highlightOf(*this, RequireChild(node(), "column")));
  goHighlight = highlightObjects.front();
  trPointSpawnProjectile = &RequireChild(node(), "stone");
}

void TrebuchetController::ShowHighLight(engine::Color colorOverlay) {
  Highlight::ShowAll(highlightObjects, colorOverlay);
  ShowPartsHighLight(colorOverlay);
}

void TrebuchetController::HideHighLight() {
  Highlight::HideAll(highlightObjects);
  HidePartsHighLight();
}

// Only starts the swing; the stone leaves at the clip's SpawnProjectile event. The state is
// lowered at once, so the trebuchet does not stay switched on.
void TrebuchetController::Active() {
  BaseVehicleController::Active();
  mAnimator->play("Attack");
  dictStatusActions.set(ActionObjectType::Active, false);
  SetPartsState(ActionObjectType::Active, false);
}

// Speed 0 holds the arm in mid-swing, where disabling is the excavator's way; the swing goes on
// from there when unpinned.
void TrebuchetController::Pin(bool isPin) {
  BaseVehicleController::Pin(isPin);
  mAnimator->speed = isPin ? 0 : 1;
}

void TrebuchetController::OnAnimationEvent(std::string_view name) {
  if (name == "SpawnProjectile") SpawnProjectile();
}

// The sideways speed covers dx in timeFly seconds, and the rest of maxVelocity goes upward. With
// 12 and 1.5 s, a target 9 units ahead gives vx = 6 and vy = sqrt(144 - 36), about 10.4. Without a
// target, or with one behind or not between 2 and 12 units away, vx is 6 / 1.5 = 4 toward the
// facing side and vy about 11.3.
Vec2 TrebuchetController::ThrowVelocity(const Node* target) const {
  const bool facingRight = node().localScale().x > 0;
  const Vec2 at = node().position();
  float vx = (facingRight ? kDefaultThrow : -kDefaultThrow) / timeFly;
  if (target) {
    const float dx = target->position().x - at.x;
    const float distance = (target->position() - at).length();
    const bool ahead = facingRight ? dx > 0 : dx < 0;
    if (ahead && distance < kRange && distance > kMinRange) vx = dx / timeFly;
  }
  // A catalogue row too slow for the distance throws flat rather than failing.
  const float vy = std::sqrt(std::max(0.0f, maxVelocity * maxVelocity - vx * vx));
  return {vx, vy};
}

void TrebuchetController::SpawnProjectile() {
  if (!trPointSpawnProjectile) return;
  const engine::Template* stoneTemplate = game().GetPrefab(PyxenFramework::PrefabName::StoneProjectile);
  if (!stoneTemplate) return;
  engine::Templates::Placement place;
  place.position = trPointSpawnProjectile->position();
  place.rotation = 0;
  Node& stone = game().templates().instantiate(*stoneTemplate, place);
  game().gameplay().AddObjectToList(stone);
  const float size = std::abs(node().localScale().x);
  stone.setLocalScale({size, size});
  // The nearest one may stand behind the trebuchet, or there may be none; ThrowVelocity answers
  // both with the fixed throw.
  Node* target = game().gameplay().FindNearestLiveObject(node(), kRange, nullptr, true, true);
  if (auto* body = stone.get<engine::Rigidbody>()) {
    body->setAngularVelocity(scene().random().range(-kStoneSpin, kStoneSpin));
    body->setVelocity(ThrowVelocity(target));
  }
  game().PlaySound(node(), "Sounds/trebuchetThrow");
}

}  // namespace Bramwick
