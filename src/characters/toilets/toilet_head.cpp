/*
 * Bobs and fires a head by tweens that stop when it dies or is disabled, and hands walking and
 * turning to the parent bowl through `body` and `bodyLife`. Either can give null, so callers test
 * the result. Calls also come back the other way: a dying head asks its bowl whether the whole
 * creature is dead, and the bowl answers by reading `isDied` of its heads. That flag is therefore
 * set before anything else in a death.
 */
#include "characters/toilets/toilet_head.h"

#include <cmath>

#include "engine/physics/joints.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using PyxenFramework::TransformExtension;

namespace {
constexpr const char* kMuzzle = "pointSpawnBullet";
}  // namespace

// ---- creation and life

void ToiletmanController::OnCreate() {
  // The limbs link both ways, as the human's do; a head needs no balance, legs or grip.
  bodyParts.clear();
  // The list must be complete before the loop below, which adds links to both ends of a hinge. The
  // base `OnCreate` is not called, so what the head needs is set up here.
  for (auto* part : node().getAllInChildren<BaseBodyPartController>(true)) bodyParts.emplace_back(part);
  for (auto& part : bodyParts) {
    part->humanController = this;
    auto* hinge = part->node().get<engine::HingeJoint>();
    engine::Rigidbody* other = hinge ? hinge->connectedBody.get() : nullptr;
    auto* limb = other ? other->node().get<BaseBodyPartController>() : nullptr;
    // A part without a hinge, or hinged to a body that is no body part, adds no link of its own. A
    // neck hinged to a skull gives two entries: the skull in the neck's list and the neck in the
    // skull's.
    if (!limb) continue;
    part->partsConnected.emplace_back(limb);
    limb->partsConnected.emplace_back(part.get());
  }
  massLeg = game().catalogue().GetTotalMassLeg(characterType);
  if (Node* lower = TransformExtension::FindTransformRecursive(node(), "LowerBody"))
    trLowerBody = lower->get<BaseBodyPartController>();
  if (Node* flag = TransformExtension::FindTransformRecursive(node(), "teamFlag")) {
    spriteTeamFlag = flag->get<engine::SpriteRenderer>();
    flag->setActive(false);
  }
  currentTeam = TeamLivingType::None;
  goRangeAttack = TransformExtension::FindTransformRecursive(node(), "goRangeAttack");
  currentRadiusAttack = kHeadRadiusAttack;
  constantForceHead = node().get<engine::ConstantForce>();
  trPointSpawnBullet = TransformExtension::FindTransformRecursive(node(), kMuzzle);
}

void ToiletmanController::OnEnable() {
  HumanController::OnEnable();
  // A zero id means not subscribed. `OnDisable` puts it back to zero, so each spell of being
  // enabled holds one subscription, however often this runs.
  if (!hideRange_)
    hideRange_ = game().events().onHideRangeAttack.subscribe(engine::Ref<engine::Object>(this),
                                                             [this] { HideRangeAttack(); });
  Idle();
}

void ToiletmanController::OnDisable() {
  HumanController::OnDisable();
  tweenIdle.kill();
  tweenAutoAttack.kill();
  game().events().onHideRangeAttack.unsubscribe(hideRange_);
  hideRange_ = 0;
}

void ToiletmanController::OnDestroy() {
  tweenAttack.kill();
  tweenAutoAttack.kill();
  tweenIdle.kill();
  HumanController::OnDestroy();
  // A head taken away takes its bowl with it.
  if (Node* bowl = node().parent()) bowl->destroy();
}

// Each finished tween calls this again for a new random push, so the bob renews itself until the
// head dies or the tween is killed. The tween starts from the present force, so the push glides
// from one value to the next without a jump.
void ToiletmanController::Idle() {
  tweenIdle.kill();
  if (!constantForceHead || isDied) return;
  engine::Random& random = scene().random();
  const engine::Vec2 to{random.range(minForceX, maxForceX), random.range(minForceY, maxForceY)};
  // The lambdas hold their own reference and test it at each step, as the component may be gone
  // while the tween still runs.
  engine::Ref<engine::ConstantForce> force = constantForceHead;
  tweenIdle = scene()
                  .tweens()
                  .value(
                      this, [force] { return force ? force->force : engine::Vec2{}; },
                      [force](engine::Vec2 v) {
                        if (force) force->force = v;
                      },
                      to, random.range(kIdleMinSeconds, kIdleMaxSeconds))
                  .onComplete([this] { Idle(); });
}

// ---- the bowl

IBaseActionObject* ToiletmanController::body() const {
  Node* bowl = node().parent();
  return bowl ? bowl->get<IBaseActionObject>() : nullptr;
}

ILiveObject* ToiletmanController::bodyLife() const {
  Node* bowl = node().parent();
  return bowl ? bowl->get<ILiveObject>() : nullptr;
}

// ---- actions

void ToiletmanController::RunAnimWalk() {
  setStatusAll(ActionObjectType::Walk, true);
  // The limbs take the walking status in any case, but a dead head can't set the bowl going.
  if (IBaseActionObject* bowl = body(); bowl && !isDied) bowl->RunAnimWalk(true);
}

void ToiletmanController::RunAnimSit() { setStatusAll(ActionObjectType::Sit, true); }

void ToiletmanController::CleanAnim() {
  for (ActionObjectType a : {ActionObjectType::Walk, ActionObjectType::Sit, ActionObjectType::Crawl})
    setStatusAll(a, false);
  if (IBaseActionObject* bowl = body()) bowl->RunAnimWalk(false);
}

void ToiletmanController::FlipAllPart(bool) {
  if (IBaseActionObject* bowl = body()) bowl->Flip();
}

void ToiletmanController::ChangeTeam(TeamLivingType team) {
  HumanController::ChangeTeam(team);
  // This comes after the base call because it copies the layer the head has by then onto the bowl
  // and its children.
  if (Node* bowl = node().parent()) TransformExtension::ChangeLayerChilds(*bowl, node().layer());
}

void ToiletmanController::StartRevive() {
  // The flag is cleared first, since `Idle` returns at once while it is set and the bob would not
  // start again.
  isDied = false;
  forEachLimb([](BaseBodyPartController& limb) { limb.UnFreeze(); });
  if (constantForceHead) constantForceHead->setEnabled(true);
  Idle();
}

void ToiletmanController::EndDrag() {
  TransformExtension::ChangeLayerChilds(node(), initLayer);
  EnableAllJoint();
  PyxenFramework::UltilsFuntion::SetRigibody2DTypeChilds(node(), engine::RigidbodyType::Dynamic);
}

// ---- shooting

void ToiletmanController::AutoAttack(bool isActive) {
  // A dead head fires no more, whatever the switch says.
  if (isDied) isActive = false;
  // The old loop is killed even when switching on, so repeated calls never add up to a faster rate
  // of fire.
  tweenAutoAttack.kill();
  if (isActive) {
    const float period = scene().random().range(kShotMinPeriod, kShotMaxPeriod);
    tweenAutoAttack = scene().tweens().every(this, period, [this] { attackStep(); });
  }
  setStatusAll(ActionObjectType::AutoAttack, isActive);
  if (isDied || !goRangeAttack) return;
  goRangeAttack->setActive(isActive);
  // The marker is scaled by the same radius that `attackStep` searches with.
  goRangeAttack->setLocalScale({currentRadiusAttack, currentRadiusAttack});
}

void ToiletmanController::attackStep() {
  Node* bowl = node().parent();
  Node* target =
      game().gameplay().FindNearestLiveObject(node(), currentRadiusAttack, bowl, currentTeam, true);
  if (!target) return;
  const float sx = node().lossyScale().x;
  const float tx = target->position().x, hx = node().position().x;
  // A target behind the head costs this step: the bowl flips and the shot waits for a later one.
  // With a positive scale, the head at 5 and the target at 4, 4 <= 5 means facing away. A target
  // exactly level counts as behind on one side only, so the bowl turns once and then fires instead
  // of flipping at every step.
  const bool facingAway = sx < 0 ? tx > hx : tx <= hx;
  if (facingAway) {
    if (IBaseActionObject* b = body()) b->Flip();
    return;
  }
  SpawnBullet();
}

void ToiletmanController::SpawnBullet() {
  if (game().IsPauseGame() || !trPointSpawnBullet) return;
  // Rotation doesn't carry the mirroring of a negative scale, so a mirrored muzzle needs half a
  // turn more: a rotation of 10 becomes 190.
  const float turn = trPointSpawnBullet->lossyScale().x > 0 ? 0.0f : 180.0f;
  Node* bullet = game().SpawnEffect(PyxenFramework::PrefabName::LaserBullet, trPointSpawnBullet->position(),
                                    trPointSpawnBullet->rotation() + turn);
  if (!bullet) return;
  bullet->setLayer(node().layer());
  if (auto* round = bullet->get<IBullet>())
    round->StartMove(kShotDamage, std::abs(node().lossyScale().x), node().layer(),
                     {engine::Ref<Node>(node())});
  game().PlaySound(PyxenFramework::SoundID::LaserShot, true);
}

// ---- death

void ToiletmanController::HeadDead() {
  // This must come first: the bowl's `IsDied` below reads this flag, and with it still false a
  // bowl with a single head would count as alive and hop on.
  isDied = true;
  tweenAttack.kill();
  tweenAutoAttack.kill();
  tweenIdle.kill();
  // The bowl stops walking once it has no living head left: a hydra walks on with the others.
  ILiveObject* life = bodyLife();
  if (IBaseActionObject* bowl = body(); bowl && (!life || life->IsDied())) bowl->ClearAnim();
  // The bob's tween is already killed here; were it still running, it would write a push over this
  // zero.
  if (constantForceHead) constantForceHead->force = {};
}

void ToiletmanController::Dead() {
  if (isDied) return;
  HeadDead();
  if (!soundDeath.empty()) game().PlaySound(node(), soundDeath.c_str());
  // The health keeps its value; the call is made for the setter's own work, which now runs with
  // `isDied` true.
  forEachLimb([](BaseBodyPartController& limb) { limb.SetHealth(limb.currentHealth); });
}

// ---- the heads of the armed toilets

void ToiletmanController::ForwardAutoAttack(bool isActive) {
  if (isDied) isActive = false;
  // The limbs' statuses first, so that the menu reads what the bowl is about to do.
  setStatusAll(ActionObjectType::AutoAttack, isActive);
  if (IBaseActionObject* bowl = body()) bowl->AutoAttack(isActive);
}

void ToiletmanController::ForwardDead() {
  // Without this test a second call would pass through the head's `Dead` unnoticed and still reach
  // the bowl's.
  if (isDied) return;
  // The qualified name matters: a plain `Dead()` would call the override of the police or
  // scientist head, which comes straight back here before `isDied` is set, without end.
  ToiletmanController::Dead();
  if (ILiveObject* bowl = bodyLife()) bowl->Dead();
}

}  // namespace Bramwick
