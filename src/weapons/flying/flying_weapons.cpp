/*
 * Drives weapons that hover and strike through one routine per weapon. StartFlight switches
 * gravity off and starts the weapon's ieActive; StopFlight ends it and gives the gravity back. The
 * routine looks for a target on a timer and otherwise eases the body toward a hover point. The
 * hammer and arrow then fly a tweened path and do their damage from trigger contacts, while the
 * book gives each ball a follow routine of its own that strikes by raycast. isActived says that
 * flight is wanted, even while a pin has stopped it, and isAutoAttack gates both the search and
 * the damage.
 */
#include "weapons/flying/flying_weapons.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"
#include "weapons/bullets/hit_effects.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

namespace {
// A quarter turn clockwise: {1, 0} becomes {0, -1}. The length is kept, so a unit direction gives
// a unit offset.
Vec2 sideways(Vec2 d) { return {d.y, -d.x}; }
Vec2 aimPoint(Node& target) {
  auto* living = target.get<ILiveObject>();
  return living ? living->GetRandomPosBody() : target.position();
}
}  // namespace

// ---- what the three share

void FlyingWeapon::OnStart() {
  // Taken up before its first frame (a loaded map's holder), it has cached its gravity already.
  if (!isActived) cacheGravityScale = body().gravityScale;
}

// The id is zeroed once stopped, so that OnDestroy or a later StartFlight does not stop it a
// second time.
void FlyingWeapon::OnDisable() {
  BaseObjectController::OnDisable();
  if (corouActive) scene().routines().stop(corouActive);
  corouActive = 0;
}

void FlyingWeapon::OnDestroy() {
  if (corouActive) scene().routines().stop(corouActive);
  corouActive = 0;
  BaseObjectController::OnDestroy();
}

// The owner is set before the flight starts, because ieActive picks its first hover point by
// whether there is one.
void FlyingWeapon::HumanPickup(int layerHuman, HumanController* humanScript) {
  BaseObjectController::HumanPickup(layerHuman, humanScript);
  owner = humanScript;
  StartFlight();
}

void FlyingWeapon::HumanDrop() {
  BaseObjectController::HumanDrop();
  StopFlight();
  owner = nullptr;
  isActived = false;
  isAutoAttack = false;
}

// The gravity is read before it is zeroed; the other way round the cache would hold 0 and
// StopFlight would leave the weapon hanging in the air.
void FlyingWeapon::StartFlight() {
  cacheGravityScale = body().gravityScale;
  body().gravityScale = 0;
  body().bodyType = engine::RigidbodyType::Dynamic;
  if (corouActive) scene().routines().stop(corouActive);
  corouActive = scene().routines().start(this, ieActive());
  isActived = true;
}

// Leaves isActived as it is. Pin relies on that to know whether to resume, so callers that end the
// flight for good clear the flag themselves.
void FlyingWeapon::StopFlight() {
  body().bodyType = engine::RigidbodyType::Dynamic;
  if (corouActive) scene().routines().stop(corouActive);
  corouActive = 0;
  body().gravityScale = cacheGravityScale;
}

// With a gravity of 1, flight sets the body to 0, pinning puts back 1, and unpinning caches that 1
// again before zeroing it.
void FlyingWeapon::Pin(bool isPin) {
  BaseObjectController::Pin(isPin);
  if (isPin) {
    StopFlight();
  } else if (isActived) {
    StartFlight();
  }
}

std::optional<std::vector<ParaValue>> FlyingWeapon::GetParasObject() {
  return std::vector<ParaValue>{isActived ? cacheGravityScale : body().gravityScale};
}

void FlyingWeapon::SetParasObject(const std::vector<std::string>& paras,
                                  const PyxenFramework::ModelObjectData*) {
  float gravity = cacheGravityScale;
  PyxenFramework::ParasReader in(paras);
  // A missing, unreadable or non-finite value leaves both the cache and the body untouched.
  if (!in.read(gravity) || !std::isfinite(gravity)) return;
  // The holder may have taken it up before this runs (its flight cached the saved, switched-off gravity).
  cacheGravityScale = gravity;
  // In flight only the cache changes: the body stays weightless until StopFlight hands it the new
  // value.
  if (!isActived) body().gravityScale = gravity;
}

// Compares the signs of the two x scales, so it depends on the weapon's own mirroring too: a
// mirrored weapon with a mirrored holder gets 0, and 180 comes only when they differ.
float FlyingWeapon::OwnerHeading() const {
  const bool sameWay = !owner || (owner->node().localScale().x > 0) == (node().localScale().x > 0);
  return sameWay ? 0.0f : 180.0f;
}

// Both velocities are cleared on each call, or the dynamic body would carry on with earlier motion
// on top of the easing. With ease 0.1 a turn from 0 toward 90 degrees moves 9 on the first call;
// with ease 1 it is done at once. A point 2 units away brings the body 0.02 closer.
void FlyingWeapon::HoverToward(Vec2 point, float degrees, float ease) {
  engine::Rigidbody& b = body();
  b.setAngularVelocity(0);
  b.setVelocity({0, 0});
  const float now = b.rotation();
  b.setRotation(now + engine::deltaAngle(now, degrees) * ease);
  b.setPosition(b.position() + (point - b.position()) * kHoverEase);
}

// ---- the hammer and the arrow

void StrikingFlyingWeapon::OnCreate() {
  FlyingWeapon::OnCreate();
  if (Node* head = TransformExtension::FindTransformRecursive(node(), "head"))
    headCollider = head->get<engine::Collider>();
  // The head and the weapon's own collider are required, since later methods use them unchecked.
  // Only the trail is optional.
  if (!headCollider) engine::fault("{} has no striking \"head\"", node().path());
  goTail = TransformExtension::FindTransformRecursive(node(), "trail");
  if (goTail) goTail->setActive(false);
  mainCollider = node().get<engine::Collider>();
  if (!mainCollider) engine::fault("{} has no collider of its own", node().path());
}

// The routine is stopped first so that it cannot begin another strike; then the path is killed,
// which would otherwise go on moving the node. The collider turns solid again for the fall.
void StrikingFlyingWeapon::StopFlight() {
  FlyingWeapon::StopFlight();
  if (goTail) goTail->setActive(false);
  mainCollider->isTrigger = false;
  tweenPath.kill();
}

// A held weapon searches around its holder, with the holder's attack radius and team, and leaves
// the holder out. A lone one searches around itself and has no team.
Node* StrikingFlyingWeapon::FindTarget() {
  if (!isAutoAttack) return nullptr;
  if (owner)
    return game().gameplay().FindNearestLiveObject(owner->node(), owner->currentRadiusAttack, &owner->node(),
                                                   owner->currentTeam, true);
  return game().gameplay().FindNearestLiveObject(node(), ThunderBoltController::kLoneReach, &node(),
                                                 TeamLivingType::None, true);
}

Vec2 StrikingFlyingWeapon::HoverPoint() {
  if (owner) return owner->GetRandomPosBody();
  return fixedPosIdle + scene().random().insideUnitCircle() * 0.2f;
}

engine::Routine StrikingFlyingWeapon::ieActive() {
  if (goTail) goTail->setActive(true);
  float timer = 0;
  // Measured from where the weapon is now, so each restart of the routine, such as after a pin,
  // sets a new idle point above the current position.
  fixedPosIdle = node().position() + Vec2{0, ThunderBoltController::kRise};
  Vec2 hoverPoint = owner ? owner->node().position() : HoverPoint();
  for (;;) {
    // Empty again on each pass, so a strike can begin only on a pass that has just searched. At
    // 0.06 s a frame that is the fourth pass, when the timer reaches 0.24.
    engine::Ref<Node> target;
    timer += scene().time().deltaTime;
    if (timer > kSearchPeriod) {
      timer = 0;
      target = FindTarget();
      hoverPoint = HoverPoint();
    }
    if (target) {
      Strike(*target);
      // The wait is shorter than either strike (0.69 s for the hammer, 0.75 s for the arrow), so
      // the kill below cuts off the last stretch of the path. The wait is not added to the timer,
      // so some hovering follows before the next search.
      co_await engine::Seconds(kStrikeWait);
      tweenPath.kill();
      node().setRotation(body().rotation());
      co_await engine::NextFrame();
      continue;
    }
    // While it hovers the collider is a trigger, so it does not shove what it drifts through;
    // Strike makes it solid.
    mainCollider->isTrigger = true;
    if (owner) {
      HoverToward(hoverPoint, OwnerHeading(), kTurnEase);
    } else {
      HoverToward(hoverPoint, 0, 1);
    }
    co_await engine::NextFrame();
  }
}

void StrikingFlyingWeapon::Strike(Node& target) {
  mainCollider->isTrigger = false;
  const std::vector<Vec2> points = StrikePath(target);
  tweenPath.kill();
  tweenPath = scene().tweens().path(this, node(), points, StrikeSeconds()).orientToPath().onUpdate([this] {
    const Vec2 s = node().localScale();
    // The path already turns the node, so a mirrored x scale is undone to keep the two from
    // combining. OwnerHeading then sees the weapon as unmirrored.
    if (s.x < 0) node().setLocalScale({-s.x, s.y});
  });
}

// Does not ask whether a strike is under way: with auto attack on, contact while hovering hurts as
// well. Things without a rigidbody are ignored.
void StrikingFlyingWeapon::OnTriggerEnter(engine::Collider& other) {
  if (IsPinned() || !isAutoAttack || !other.attachedRigidbody()) return;
  Node& object = other.node();
  // TakeDamage may destroy the object, so this reference is checked before the node is used again.
  const engine::Ref<Node> keep(&object);
  const Vec2 at = headCollider->node().position();
  if (auto* hurt = object.get<IDamage>()) hurt->TakeDamage(HitDamage(), at, SourceTakeDamage::Bullet);
  if (!keep) return;
  if (auto* limb = object.get<IEffectHuman>()) limb->BleedingEffect(at, kWoundRadius, kWoundHardness);
  if (auto material = HitEffects::MaterialOf(&object)) HitEffects::SpawnSpark(scene(), material, at);
}

// Out through the target to 6 units from the start, then back along a slightly shifted line. From
// the origin with the aim at {4, 0}, the points are {2, 0}, {4, 0}, {6, 0}, {6, -0.3}, {2, -0.5}
// and {0, 0}. An aim at {2, 0} is nearer than 3, so the path opens with {2, 0} and {4, 0} instead.
std::vector<Vec2> ThunderBoltController::StrikePath(Node& target) {
  const Vec2 s = node().position();
  const Vec2 toTarget = target.position() - s;
  // Normalizing a vector of almost no length has no meaningful result, so a target on top of the
  // weapon gives a zero direction.
  const Vec2 dir = toTarget.length() < 0.00001f ? Vec2{} : toTarget.normalized();
  const Vec2 b = aimPoint(target);
  const Vec2 p2 = s + dir * 6;
  Vec2 p0, p1;
  if (toTarget.length() < 3) {
    p0 = b;
    p1 = (b + p2) * 0.5f;
  } else {
    p0 = (s + b) * 0.5f;
    p1 = b;
  }
  return {p0, p1, p2, p2 + sideways(dir) * 0.3f, p0 + sideways(dir) * 0.5f, s};
}

void ThunderBoltController::Active() {
  if (owner) return;
  // Without this FindTarget returns null and OnTriggerEnter does no harm, as no holder is there to
  // switch it on.
  isAutoAttack = true;
  dictStatusActions.set(ActionObjectType::Active, true);
  StartFlight();
}

void ThunderBoltController::Deactive() {
  if (owner) return;
  StopFlight();
  isActived = false;
  isAutoAttack = false;
  dictStatusActions.set(ActionObjectType::Active, false);
}

std::vector<Vec2> YonduArrowController::StrikePath(Node& target) {
  const Vec2 s = node().position();
  const Vec2 toTarget = target.position() - s;
  const Vec2 dir = toTarget.length() < 0.00001f ? Vec2{} : toTarget.normalized();
  const float reach = toTarget.length() - 0.5f;
  // One waypoint per half unit, each up to 0.3 to the side. At a distance of 3, reach is 2.5 and n
  // is 7, which gives five waypoints from 0.5 to 2.5. At 0.5 or less there are none, and only the
  // aim point and the one a unit past it remain.
  const int n = std::max(2, static_cast<int>(std::trunc(2 * reach)) + 2);
  std::vector<Vec2> points;
  for (int k = 0; k + 2 < n; ++k)
    points.push_back(s + dir * (0.5f * (k + 1)) + sideways(dir) * scene().random().range(-0.3f, 0.3f));
  const Vec2 body = aimPoint(target);
  points.push_back(body);
  points.push_back(body + dir);
  return points;
}

// ---- the magic book

void MagicbookController::OnCreate() {
  FlyingWeapon::OnCreate();
  lightningBallPrefab = &game().GetPrefab(std::string_view("Other/LightningCircle"));
  mAnimator = node().get<engine::Animator>();
  if (mAnimator) mAnimator->play("Default");
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  radiusAttack = row.Para(1, radiusAttack);
  maxLightningBall = row.ParaInt(2, maxLightningBall);
}

// The base stops only the flight routine; the balls' follow routines have their own ids and are
// stopped by ClearBalls.
void MagicbookController::OnDisable() {
  FlyingWeapon::OnDisable();
  ClearBalls();
}

void MagicbookController::OnDestroy() {
  // Its balls are objects of their own: they go with it.
  ClearBalls();
  FlyingWeapon::OnDestroy();
}

void MagicbookController::HumanPickup(int layerHuman, HumanController* humanScript) {
  FlyingWeapon::HumanPickup(layerHuman, humanScript);
  if (mAnimator) mAnimator->play("Fly");
  game().PlaySound(node(), "Sounds/magicBook");
}

void MagicbookController::HumanDrop() {
  FlyingWeapon::HumanDrop();
  node().setRotation(body().rotation());
  if (mAnimator) mAnimator->play("Default");
  ClearBalls();
}

void MagicbookController::ClearBalls() {
  for (LightningBall& b : dictLightningBallTarget) {
    scene().routines().stop(b.follow);
    if (b.ball) b.ball->destroy();
  }
  dictLightningBallTarget.clear();
}

engine::Routine MagicbookController::ieActive() {
  float timer = 0;
  for (;;) {
    timer += scene().time().deltaTime;
    if (timer > kSearchPeriod) {
      timer = 0;
      // Switching auto attack off only stops new balls. Those already out keep following, without
      // striking.
      if (isAutoAttack) FindLiveObjects();
    }
    if (owner) HoverToward(owner->node().position() + kAboveOwner, 0, 1);
    co_await engine::NextFrame();
  }
}

void MagicbookController::FindLiveObjects() {
  auto alive = [](const engine::Ref<Node>& t) {
    auto* living = t ? t->get<ILiveObject>() : nullptr;
    return living && !living->IsDied();
  };
  // A full set with living targets is left alone. A maximum of 0 ends here too, since all_of holds
  // for an empty list.
  if (static_cast<int>(dictLightningBallTarget.size()) >= maxLightningBall &&
      std::all_of(dictLightningBallTarget.begin(), dictLightningBallTarget.end(),
                  [&](const LightningBall& b) { return alive(b.target); }))
    return;
  const Node* holder = owner ? &owner->node() : nullptr;
  for (const auto& collider : scene().physics().overlapCircleAll(node().position(), radiusAttack)) {
    if (!collider) continue;
    Node& candidate = collider->node();
    auto* living = candidate.get<ILiveObject>();
    if (!living || living->IsDied() || &candidate == holder) continue;
    const bool followed = std::any_of(dictLightningBallTarget.begin(), dictLightningBallTarget.end(),
                                      [&](const LightningBall& b) { return b.target.get() == &candidate; });
    if (followed) continue;
    // The list can also fill up during this pass: with a maximum of 2 and three enemies found, the
    // third replaces one of the first two at random.
    if (static_cast<int>(dictLightningBallTarget.size()) >= maxLightningBall && maxLightningBall > 0) {
      auto evicted = dictLightningBallTarget.begin();
      const int count = static_cast<int>(dictLightningBallTarget.size());
      // Clamped because a draw equal to count would point past the last entry.
      std::advance(evicted,
                   std::min(count - 1, static_cast<int>(scene().random().range(0.0f, float(count)))));
      scene().routines().stop(evicted->follow);
      if (evicted->ball) evicted->ball->destroy();
      dictLightningBallTarget.erase(evicted);
    }
    if (maxLightningBall <= 0) return;
    engine::Templates::Placement at;
    at.position = node().position();
    Node& ball = game().templates().instantiate(*lightningBallPrefab, at);
    // The routine runs on over many frames, so it gets references that can be tested for a
    // destroyed node.
    const engine::Ref<Node> ballRef(&ball), targetRef(&candidate);
    const engine::RoutineId follow =
        scene().routines().start(this, ieLightningFollowTarget(ballRef, targetRef));
    dictLightningBallTarget.push_back({ballRef, targetRef, follow});
  }
}

engine::Routine MagicbookController::ieLightningFollowTarget(engine::Ref<Node> ball,
                                                             engine::Ref<Node> target) {
  float countdown = kFirstStrike;
  for (;;) {
    if (!ball) co_return;
    // Measured from the book, not the ball. With a radius of 4 a ball is given up at 4.8, so a
    // target at the edge of the search does not gain and lose its ball over and over.
    if (!target || distance(target->position(), node().position()) > kBallLeash * radiusAttack) {
      // The entry is removed while the reference still names a live ball; afterwards the
      // comparison might no longer find it.
      std::erase_if(dictLightningBallTarget, [&](const LightningBall& b) { return b.ball == ball; });
      ball->destroy();
      co_return;
    }
    const Vec2 to = target->position() + offsetTarget;
    ball->setPosition(ball->position() + (to - ball->position()) * kBallEase);
    countdown -= scene().time().deltaTime;
    if (countdown < 0) {
      // The countdown restarts even with auto attack off, so a skipped strike is not saved up.
      countdown = scene().random().range(kStrikeMin, kStrikeMax);
      if (isAutoAttack) StrikeFrom(*ball, *target);
    }
    co_await engine::NextFrame();
  }
}

void MagicbookController::StrikeFrom(Node& ball, Node& target) {
  // Two bolts: from the book to its ball, and from the ball down onto the target.
  auto stretch = [](Node& bolt, Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = d.length();
    const float width = 0.5f + 0.5f * length;
    bolt.setPosition(from);
    // The bolt's length lies along its y axis, which already points at 90 degrees when unrotated.
    // A length of 3 gives a width of 2.
    bolt.setRotation(engine::angleOf(d) - 90);
    bolt.setLocalScale({width, length});
  };
  const Vec2 book = node().position();
  Node* first = game().SpawnEffect(PyxenFramework::PrefabName::LightningBolt, book);
  Node* second = game().SpawnEffect(PyxenFramework::PrefabName::LightningBolt, book);
  if (first) stretch(*first, book, ball.position());
  if (second) stretch(*second, ball.position(), target.position());
  const Vec2 aim = aimPoint(target);
  const Vec2 direction = aim - ball.position();
  if (direction.length() < 0.00001f) return;
  // The damage goes to the first thing the ray meets, which may be something standing before the
  // target. On a miss the bolts are still shown.
  const engine::RaycastHit hit = scene().physics().raycast(ball.position(), direction, kStrikeRay,
                                                           PyxenFramework::LayermaskConfig::maskCanSelect);
  if (!hit) return;
  Node& struck = *hit.node();
  const engine::Ref<Node> keep(&struck);
  if (auto* hurt = struck.get<IDamage>()) hurt->TakeDamage(damage, hit.point, SourceTakeDamage::Bullet);
  if (keep)
    if (auto* limb = struck.get<IEffectHuman>())
      limb->BleedingEffect(hit.point, kWoundRadius, kWoundHardness);
  if (second) {
    // The length is read back from the scale set by stretch; only the heading moves to the point
    // that was hit.
    const float length = second->localScale().y;
    const Vec2 d = hit.point - ball.position();
    second->setRotation(engine::angleOf(d) - 90);
    second->setLocalScale({0.5f + 0.5f * length, length});
  }
}

}  // namespace Bramwick
