/*
 * Runs a bowl that flies and aims rocket guns, and one that rolls on a constant force. The flyer
 * lives on a balance routine, started by OnEnable and AutoAttack, which levels the body, steers it
 * and, while it fights, seeks a target and turns the guns; a gun that comes on aim starts a volley
 * routine of its own. The two lists with an entry for each gun are sized in OnCreate, before any
 * step may use them. The roller has no loop: its calls switch push and weapons on and off, and its
 * contacts go to its saws.
 */
#include "characters/toilets/armed_toilets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "sandbox/game_context.h"
#include "sandbox/wall_ahead.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;
using PyxenFramework::UltilsFuntion;

namespace {
/// Degrees into (-180, 180].
float shortest(float degrees) { return UltilsFuntion::NormalizeAngle(degrees, -180); }
}  // namespace

// ---- the jetpack toilet

void SkibidiPoliceJetpackController::OnCreate() {
  ToiletBodyController::OnCreate();
  engineEffect = TransformExtension::FindTransformRecursive(node(), "engineEffect");
  trContainGun = TransformExtension::FindTransformRecursive(node(), "containGun");
  // One entry for each gun present now; aimGuns leaves alone any gun past the end of these lists.
  dictAngleGuns.assign(guns().size(), 0);
  isGunAttacking.assign(guns().size(), false);
}

// Built afresh from the children at each call, so an index means the same gun here as in
// dictAngleGuns and isGunAttacking only while the child order stays as it was.
std::vector<engine::Ref<Node>> SkibidiPoliceJetpackController::guns() const {
  std::vector<engine::Ref<Node>> out;
  if (trContainGun)
    for (size_t i = 0; i < trContainGun->childCount(); ++i) out.emplace_back(trContainGun->child(i));
  return out;
}

void SkibidiPoliceJetpackController::showFlame(bool shown) {
  if (engineEffect) engineEffect->setActive(shown);
}

void SkibidiPoliceJetpackController::OnEnable() {
  ToiletBodyController::OnEnable();
  showFlame(false);
  // The loop runs before any fight too: while isAutoAttack is off it looks for no target and turns
  // no gun.
  startBalance();
  showFlame(true);
}

void SkibidiPoliceJetpackController::OnDisable() {
  ToiletBodyController::OnDisable();
  scene().routines().stopAll(this);
  corouAutoBalance = 0;
  // A volley cut off by stopAll never reaches the line that clears its flag. Left set, the flag
  // would keep that gun from firing again after the next enable.
  std::fill(isGunAttacking.begin(), isGunAttacking.end(), false);
}

void SkibidiPoliceJetpackController::startBalance() {
  // Two balance loops would both write the velocity and double each correction, so the old one
  // goes first.
  stopBalance();
  corouAutoBalance = scene().routines().start(this, ieAutoBalance());
}

void SkibidiPoliceJetpackController::stopBalance() {
  if (corouAutoBalance) scene().routines().stop(corouAutoBalance);
  corouAutoBalance = 0;
}

void SkibidiPoliceJetpackController::AutoAttack(bool isActive) {
  // When it cannot fight, a request to attack becomes a switch-off, so an attack that is still
  // running gets taken down.
  if (!CanFight()) {
    isActive = false;
    if (!isAutoAttack) return;  // a dead one stays down
  }
  isAutoAttack = isActive;
  dictStatusActions.set(ActionObjectType::AutoAttack, isActive);
  stopBalance();
  showFlame(isActive);
  if (auto* force = node().get<engine::ConstantForce>()) force->force = {};
  if (!isActive) return;  // it falls; volleys already running finish
  targetHeightFlying = kDefaultHover;
  // The hover height is measured once, at the start of the attack, and does not follow the ground
  // afterwards. Ground at y = -1 gives -1 + 2.5 = 1.5; with no ground below, the default of 3
  // stays.
  const engine::RaycastHit ground = scene().physics().raycast(node().position(), {0, -1}, kRayLength,
                                                              PyxenFramework::LayermaskConfig::maskGround);
  if (ground) targetHeightFlying = ground.point.y + offsetHeightFlying;
  startBalance();
}

engine::Routine SkibidiPoliceJetpackController::ieAutoBalance() {
  engine::Rigidbody& b = body();
  float counter = 0;
  node().setRotation(shortest(node().rotation()));
  // The first pass skips the search and the guns, so the body is steadied at once and the first
  // search comes later.
  for (bool first = true;; first = false) {
    if (!first) {
      counter += kBalanceStep;
      // The counter grows by 0.06 a step, so with the default 0.5 it passes the mark on the ninth
      // step, at 0.54 s. Between searches the last target is kept; a search that finds nobody
      // sends the bowl back to hovering.
      if (isAutoAttack && counter > deltaTimeFindTarget) {
        trTarget = game().gameplay().FindNearestLiveObject(node(), currentRadiusAttack, &node(),
                                                           GetTeamType(), true);
        counter = 0;
      }
      if (isAutoAttack && trTarget) aimGuns(*trTarget);
    }
    // Spin left by a knock would work against the levelling below.
    b.setAngularVelocity(0);
    // Wrapping makes it level out the short way: 350 becomes -10, and taking out 8% gives -9.2.
    // Unwrapped, 350 would go to 322 and turn the long way round.
    const float r = shortest(node().rotation());
    node().setRotation(r + (0 - r) * kUpright);
    const Vec2 at = node().position();
    if (trTarget) {
      const Vec2 t = trTarget->position();
      // A negative product means the target lies behind: at x = 5 facing right, a target at x = 2
      // gives -3, and it turns.
      if ((t.x - at.x) * node().localScale().x < 0) Flip();
      // The goal is on the side of the target where the bowl already is, so it does not cross
      // over. With the default offset, a target at (10, 0) and a bowl at (4, 0) give the goal
      // (8.4, 2).
      const Vec2 goal{t.x < at.x ? t.x + offsetAttackTarget.x : t.x - offsetAttackTarget.x,
                      t.y + offsetAttackTarget.y};
      const Vec2 d = goal - at;
      const float length = d.length();
      // Far off, the wanted speed is capped at 1.5; nearer than that it equals the distance left,
      // so the bowl slows as it arrives. The length test avoids dividing by zero on the goal
      // itself.
      const Vec2 wanted = length > 0 ? d / length * std::min(length, kChaseMaxSpeed) : Vec2{};
      b.setVelocity(b.velocity() + (wanted - b.velocity()) * kChaseShare);
    } else {
      // Both speeds point upward; above the hover height it only asks for less lift and leaves the
      // sinking to gravity. The body's gravity scale, held between 0.3 and 1, shrinks the lift to
      // match: at 0.5 the climb asks for 3.75.
      const float up = targetHeightFlying > at.y ? kClimbSpeed : scene().random().range(kSinkMin, kSinkMax);
      Vec2 wanted{0, up * std::clamp<float>(b.gravityScale, kGravityMin, kGravityMax)};
      // Nobody in reach: it drifts toward the nearest enemy beyond its reach, if one is left (wall_ahead.h).
      if (isAutoAttack)
        if (std::optional<bool> right = NearestEnemyIsRight(node(), &node(), GetTeamType())) {
          if (*right != (node().localScale().x > 0)) Flip();
          wanted.x = *right ? kChaseMaxSpeed : -kChaseMaxSpeed;
        }
      b.setVelocity(b.velocity() + (wanted - b.velocity()) * kHoverShare);
    }
    co_await engine::Seconds(kBalanceStep);
  }
}

void SkibidiPoliceJetpackController::aimGuns(Node& target) {
  const std::vector<engine::Ref<Node>> all = guns();
  // The aim is measured from the second gun and shared by the whole row, so with fewer than two
  // guns nothing turns.
  if (all.size() < 2) return;
  auto* live = target.get<ILiveObject>();
  const Vec2 p = live ? live->GetRandomPosBody() : target.position();
  const Vec2 f{node().localScale().x > 0 ? 1.0f : -1.0f, 0};
  const Vec2 v = p - all[1]->position();
  // The angle is relative to the facing, which suits a mirrored bowl: facing left, a target up and
  // to the left lies at 135, and 135 - 180 gives -45. A target right on the gun gives 0.
  const float aim = v.length() < 1e-15f ? 0 : shortest(engine::angleOf(v) - engine::angleOf(f));
  for (size_t i = 0; i < all.size(); ++i) {
    if (i >= dictAngleGuns.size()) break;
    float& angle = dictAngleGuns[i];
    // Each gun closes a larger share of the gap than the one before it, 10% for the first and 30%
    // for the third, so the row fans out as it turns. From 0 toward 40, those two move to 4 and
    // 12.
    angle += engine::clamp01(static_cast<float>(i + 1) * 0.1f) * (aim - angle);
    all[i]->setRotation(angle);
    if (std::abs(angle - aim) < kAimedWithin && !isGunAttacking[i]) {
      engine::Random& random = scene().random();
      // Marked before the routine starts, so the next step cannot begin a second volley on the
      // same gun.
      isGunAttacking[i] = true;
      scene().routines().start(this, ieGunAttack(i, random.rangeInt(kVolleyMin, kVolleyMax),
                                                 random.range(kVolleyGapMin, kVolleyGapMax)));
    }
  }
}

engine::Routine SkibidiPoliceJetpackController::ieGunAttack(size_t indexGun, int maxBullet,
                                                            float delay2Bulltet) {
  isGunAttacking[indexGun] = true;
  for (int i = 0; i < maxBullet; ++i) {
    co_await engine::Seconds(delay2Bulltet);
    // Fetched again after each wait, since the guns may have changed meanwhile. A shot that fails
    // its odds still uses up its place in the volley.
    const std::vector<engine::Ref<Node>> all = guns();
    if (indexGun < all.size() && all[indexGun] && scene().random().rangeInt(0, 100) < kShotOdds)
      SpawnBullet(*all[indexGun]);
  }
  isGunAttacking[indexGun] = false;
}

void SkibidiPoliceJetpackController::SpawnBullet(Node& trGun) {
  if (game().IsPauseGame()) return;
  Node* muzzle = TransformExtension::FindTransformRecursive(trGun, "pointSpawnBullet");
  if (!muzzle) return;
  // Mirroring does not show in the rotation, so a mirrored muzzle needs half a turn: -45 becomes
  // 135, up and to the left.
  const float turn = muzzle->lossyScale().x > 0 ? 0.0f : 180.0f;
  Node* rocket =
      game().SpawnEffect(PyxenFramework::PrefabName::Rocket, muzzle->position(), muzzle->rotation() + turn);
  if (!rocket) return;
  // The rocket starts inside its own shooter, so the bowl and its first head are named to it as
  // nodes to spare.
  std::vector<engine::Ref<Node>> spared{engine::Ref<Node>(node())};
  if (HumanController* head = firstHead()) spared.emplace_back(head->node());
  if (auto* round = rocket->get<IBullet>())
    round->StartMove(kRocketDamage, std::abs(node().lossyScale().x), node().layer(), spared);
  game().PlaySound(PyxenFramework::SoundID::LaserShot, true);
  rocket->setLayer(node().layer());
}

void SkibidiPoliceJetpackController::Flip() {
  ToiletBodyController::Flip();
  // The flame keeps pointing down and back whichever way the bowl faces.
  if (engineEffect) engineEffect->setLocalScale({engineEffect->lossyScale().x < 0 ? -1.0f : 1.0f, 1});
}

void SkibidiPoliceJetpackController::Dead() {
  tweenDelayDead.kill();
  // The loop would go on setting the velocity and hold the body up; with it stopped, the body is
  // left to gravity.
  stopBalance();
  showFlame(false);
  isAutoAttack = false;
  dictStatusActions.set(ActionObjectType::AutoAttack, false);
  if (auto* force = node().get<engine::ConstantForce>()) force->force = {};
}

// ---- the masked toilet

void JasonVoorheesToiletController::OnCreate() {
  ToiletBodyController::OnCreate();
  if (Node* claw = TransformExtension::FindTransformRecursive(node(), "containClaw"))
    animatorClaw = claw->get<engine::Animator>();
  mConstanceForce2d = node().get<engine::ConstantForce>();
  forceMove = game().catalogue().GetDataItem(objectID).Para(1, 0);
  chainSaws.clear();
  for (auto* saw : node().getAllInChildren<BaseSawSeparate>(true)) chainSaws.emplace_back(saw);
  if (Node* gun = TransformExtension::FindTransformRecursive(node(), "mainGun"))
    mainGun = gun->get<BaseGunSeparateController>();
  dictStatusActions.add(ActionObjectType::AutoAttack);
}

void JasonVoorheesToiletController::OnEnable() {
  ToiletBodyController::OnEnable();
  if (animatorClaw) animatorClaw->setEnabled(false);
}

void JasonVoorheesToiletController::push(bool on) {
  if (!mConstanceForce2d) return;
  // The side is read from the scale at the moment of the call, so the bowl must already face the
  // right way. A forceMove of 200 gives -200 when it faces left.
  mConstanceForce2d->force = on ? Vec2{node().localScale().x > 0 ? forceMove : -forceMove, 0} : Vec2{};
}

void JasonVoorheesToiletController::weapons(bool on) {
  if (animatorClaw) animatorClaw->setEnabled(on);
  for (auto& saw : chainSaws)
    if (saw) on ? saw->TurnOn() : saw->TurnOff();
  if (mainGun) on ? mainGun->HoldActive() : mainGun->StopHoldActive();
}

void JasonVoorheesToiletController::Active() {
  if (IsDied()) return;
  ToiletBodyController::Active();
  dictStatusActions.set(ActionObjectType::Active, true);
  if (animatorClaw) animatorClaw->setEnabled(true);
  push(true);
}

void JasonVoorheesToiletController::Deactive() {
  // Dead, it is switched off too: it stops rolling.
  ToiletBodyController::Deactive();
  dictStatusActions.set(ActionObjectType::Active, false);
  if (animatorClaw) animatorClaw->setEnabled(false);
  push(false);
}

void JasonVoorheesToiletController::AutoAttack(bool isActive) {
  if (!CanFight()) isActive = false;
  dictStatusActions.set(ActionObjectType::AutoAttack, isActive);
  // Cleared in both cases. Active at the end puts the push back when an attack starts, so
  // switching the attack off also ends the push.
  push(false);
  weapons(isActive);
  if (isActive) Active();
}

void JasonVoorheesToiletController::Dead() {
  weapons(false);
  // A dead one slides no more on its push, and its Active status is off.
  dictStatusActions.set(ActionObjectType::Active, false);
  dictStatusActions.set(ActionObjectType::AutoAttack, false);
  push(false);
}

void JasonVoorheesToiletController::OnDisable() {
  ToiletBodyController::OnDisable();
  // OnEnable stills only the claws, so the saws and the gun have to be switched off here.
  weapons(false);
}

void JasonVoorheesToiletController::OnCollisionEnter(const engine::Collision& collision) {
  // Every saw hears of every contact, whichever collider was touched; telling them apart is left
  // to the saw.
  for (auto& saw : chainSaws)
    if (saw) saw->InheritOnCollisionEnter2D(collision);
}

void JasonVoorheesToiletController::OnCollisionExit(const engine::Collision& collision) {
  for (auto& saw : chainSaws)
    if (saw) saw->InheritOnCollisionExit2D(collision);
}

}  // namespace Bramwick
