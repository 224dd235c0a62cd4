/*
 * Runs two hovering machines from one shared base. Switching on casts a ray to the ground for a
 * cruising height, then starts a balance coroutine that writes the body's velocity and rotation,
 * plus two tweens: a slow search that fills loopTarget and a frame loop that acts on it.
 * Subclasses supply the searches, the frame action and the lights, sounds and animation through
 * virtual hooks. The coroutine keeps its own trTarget, so the machine may station by one node
 * while it attacks another. Switching off, disabling and wrecking stop the coroutine and both
 * tweens together.
 */
#include "world/vehicles/flyers.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "framework/utils/paras_reader.h"
#include "sandbox/game_context.h"
#include "world/vehicles/vehicle_helpers.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::LayermaskConfig;
using PyxenFramework::TransformExtension;

namespace {

/// Degrees into [-180, 180].
float wrap180(float degrees) { return std::remainder(degrees, 360.0f); }

/// A living thing's point to aim at: a random point of its body where it has one.
Vec2 aimPoint(Node& target) {
  if (auto* live = target.get<ILiveObject>()) return live->GetRandomPosBody();
  return target.position();
}

}  // namespace

// ---- the hover loop

void HoverFlyer::OnCreate() {
  BaseObjectController::OnCreate();
  breakEffect = &RequireChild(node(), "breakEffect");
  currentHealth = game().catalogue().GetDataItem(objectID).Para(HealthPara(), 200);
}

void HoverFlyer::OnEnable() {
  // Enabling only clears the balance state and shows or hides the smoke; hovering starts with
  // Active.
  stopBalance();
  if (breakEffect) breakEffect->setActive(isBreaked);
}

void HoverFlyer::OnDisable() { stopLoops(); }

void HoverFlyer::Active() {
  if (isBreaked) return;
  BaseObjectController::Active();
  OnSwitched(true);
  dictStatusActions.set(ActionObjectType::Active, true);
  // With ground at y = 2 the cruising height falls between 5.8 and 6.3. When the ray hits nothing
  // the previous height stays, which is 0 before the first hit.
  const engine::RaycastHit ground =
      scene().physics().raycast(node().position(), {0, -1}, 3000, LayermaskConfig::maskGround);
  if (ground.collider) targetHeightFlying = ground.point.y + scene().random().range(3.8f, 4.3f);
  // A second Active without a Deactive between them would otherwise leave two coroutines writing
  // the same velocity.
  stopBalance();
  balanceRoutine_ = scene().routines().start(this, balance());
  StartAutoAttack();
}

void HoverFlyer::Deactive() {
  if (isBreaked) return;
  BaseObjectController::Deactive();
  OnSwitched(false);
  dictStatusActions.set(ActionObjectType::Active, false);
  stopLoops();
}

void HoverFlyer::Clear() {
  BaseObjectController::Clear();
  Deactive();
}

void HoverFlyer::stopBalance() {
  if (balanceRoutine_) scene().routines().stop(balanceRoutine_);
  balanceRoutine_ = 0;
  // The coroutine loops without end and cannot lower this flag itself, so whoever stops it does.
  balancing_ = false;
}

void HoverFlyer::stopLoops() {
  stopBalance();
  StopAutoAttack();
}

void HoverFlyer::StartAutoAttack() {
  if (isBreaked) return;
  // Drops the target of the last run, so the frame loop waits for a fresh search before it acts.
  loopTarget = nullptr;
  OnStartLoop();
  StopAutoAttack();
  searchLoop_ = scene().tweens().every(this, kSearchPeriod, [this] { loopTarget = FindLoopTarget(); });
  frameLoop_ = scene().tweens().every(this, 0, [this] { LoopFrame(); });
}

void HoverFlyer::StopAutoAttack() {
  searchLoop_.kill();
  frameLoop_.kill();
}

engine::Routine HoverFlyer::balance() {
  balancing_ = true;
  engine::Rigidbody& b = body();
  float counter = 0;
  bool first = true;
  for (;;) {
    if (!first) {
      counter += kBalanceStep;
      // The counter grows by 0.06 a step, so a search comes roughly every 25 steps and the first
      // one about 1.5 s after switching on. Until then trTarget keeps whatever an earlier run left
      // in it.
      if (counter > kDeltaTimeFindTarget) {
        trTarget = FindHoverTarget();
        counter = 0;
      }
    }
    first = false;
    // Level: the tilt eased back toward upright the short way round, whichever way it leans.
    b.setAngularVelocity(0);
    // A rotation of 350 reads as -10 and eases to -9.2; unwrapped it would ease to 322, the long
    // way round.
    const float r = wrap180(node().rotation());
    b.setRotation(r + (0 - r) * kLevelEasing);
    const Vec2 v = b.velocity();
    // An inactive target counts as none, and the machine goes back to holding its height.
    if (Node* target = trTarget.get(); target && target->activeInHierarchy()) {
      FaceHoverTarget(*target);
      const Vec2 at = target->position(), here = node().position();
      // The station lies on the side the machine is already on, so it need not cross over the
      // target. With the target at x = 10, the machine at x = 4 and an offset of 1.6, the station
      // is at x = 8.4. An offset of 0 puts it straight above.
      const float ox = at.x >= here.x ? -offsetAttackTarget.x : offsetAttackTarget.x;
      const Vec2 station{at.x + ox, at.y + offsetAttackTarget.y};
      const Vec2 to = station - here;
      const float distance = to.length();
      // The goal points at the station with its speed capped: 6 units away gives 1.5, while 0.5
      // away gives 0.5, so the approach slows by itself. The tiny-distance case avoids dividing by
      // zero.
      const Vec2 goal =
          distance <= 1e-5f ? Vec2{0, 0} : to * (std::min(distance, kMaxStationSpeed) / distance);
      b.setVelocity(v + (goal - v) * kStationEasing);
    } else {
      targetForceX = 0;
      // Despite their names these two are velocity goals, not forces. From rest at gravityScale 1,
      // a machine below its height gains 0.75 upward in one step, a tenth of 7.5. At or above the
      // height the goal still points up, only a little weaker.
      targetForceY = targetHeightFlying > node().position().y ? 7.5f : scene().random().range(6.15f, 6.4f);
      // The goal shrinks with the body's gravity but not below 0.3 of itself, so a weightless body
      // still gets 2.25 out of 7.5.
      const Vec2 goal = Vec2{targetForceX, targetForceY} * std::clamp<float>(b.gravityScale, 0.3f, 1.0f);
      b.setVelocity(v + (goal - v) * kHoverEasing);
    }
    co_await engine::Seconds(kBalanceStep);
  }
}

void HoverFlyer::ShowWrecked() {
  stopLoops();
  // Deactive does nothing once isBreaked is set, so the status is cleared here directly.
  dictStatusActions.set(ActionObjectType::Active, false);
  OnWrecked();
}

std::optional<std::vector<ParaValue>> HoverFlyer::GetParasObject() { return WreckRecord(); }

void HoverFlyer::SetParasObject(const std::vector<std::string>& paras,
                                const PyxenFramework::ModelObjectData*) {
  // A saved wreck stays down: its replayed Active is undone and it smokes again, without a second crash.
  if (ReadWreckRecord(paras) && !isBreaked && dictStatusActions.at(ActionObjectType::Active)) Active();
}

// ---- the little helicopter

void LittleHelicopterController::OnCreate() {
  HoverFlyer::OnCreate();
  mAnimator = &node().require<engine::Animator>();
  mAnimator->setEnabled(false);
  mainGun.Find(RequireChild(node(), "mainGun"));
  miniGun.Find(RequireChild(node(), "mingun"));
  // The guns take copies of these limits, and Flip mirrors those copies, not the fields.
  mainGun.minAngle = minAngleMainGun;
  mainGun.maxAngle = maxAngleMainGun;
  miniGun.minAngle = minAngleMiniGun;
  miniGun.maxAngle = maxAngleMiniGun;
  mainGun.bullet = PyxenFramework::PrefabName::Rocket;
  mainGun.delay = 2;
  mainGun.forceImpulse = 10000;
  mainGun.sound = "Sounds/helicopterRocket";
  mainGun.easing = 0.1f;
  miniGun.bullet = PyxenFramework::PrefabName::BulletAk47;
  miniGun.delay = 0.1f;
  miniGun.window = 5;
  miniGun.forceImpulse = 1000;
  miniGun.damageShare = 0.1f;
  miniGun.sound = "Sounds/gunRifle";
  // The default offset {1.6, 2} is 2.56 long, which gives a gun range of 3.07. A helicopter at its
  // station therefore has that target within range. This replaces the field's initial 10.
  radiusAutoAttack = 1.2f * offsetAttackTarget.length();
}

void LittleHelicopterController::Pin(bool isPin) {
  BaseObjectController::Pin(isPin);
  // Speed 0 freezes the pose without touching the enabled flag, so unpinning does not start the
  // animation of a machine that is switched off or wrecked.
  mAnimator->speed = isPin ? 0 : 1;
}

void LittleHelicopterController::Flip() {
  BaseObjectController::Flip();
  mainGun.MirrorLimits();
  miniGun.MirrorLimits();
}

void LittleHelicopterController::OnSwitched(bool on) {
  mAnimator->setEnabled(on);
  if (on) mAnimator->play("Fly");
  if (auto* rotor = node().get<engine::AudioSource>()) {
    // The check keeps a repeated Active from starting the rotor sound over.
    if (on && !rotor->isPlaying()) rotor->play();
    if (!on) rotor->stop();
  }
}

void LittleHelicopterController::OnWrecked() {
  mAnimator->setEnabled(false);
  if (auto* rotor = node().get<engine::AudioSource>()) rotor->stop();
}

Node* LittleHelicopterController::FindHoverTarget() {
  return game().gameplay().FindNearestLiveObject(node(), kHoverSearchRadius, nullptr, true, false);
}

void LittleHelicopterController::FaceHoverTarget(Node& target) {
  // The product is negative when the target's side and the facing disagree: a target 3 to the left
  // of a right-facing body gives -3 and a flip. A target exactly level in x causes none.
  if ((target.position().x - node().position().x) * node().localScale().x < 0) Flip();
}

void LittleHelicopterController::OnStartLoop() { mainGun.targetAngle = miniGun.targetAngle = 0; }

Node* LittleHelicopterController::FindLoopTarget() {
  Node* target = game().gameplay().FindNearestLiveObject(node(), radiusAutoAttack, nullptr,
                                                         PyxenFramework::TeamLivingType::None, true);
  if (target) {
    // Each gun asks for its own point, so on a living target the two may aim at different parts of
    // the body.
    mainGun.AimAt(aimPoint(*target), FacingRight());
    miniGun.AimAt(aimPoint(*target), FacingRight());
  }
  return target;
}

void LittleHelicopterController::LoopFrame() {
  Node* target = loopTarget.get();
  if (!target) return;
  const float now = static_cast<float>(scene().time().time);
  const Vec2 at = target->position();
  for (AimedGun* gun : {&mainGun, &miniGun}) {
    // A gun that does not have the target ahead neither fires nor turns this frame, while the
    // other still may. Firing comes before this frame's turn.
    if (!gun->Ahead(at, FacingRight())) continue;
    if (gun->Ready(now)) fire(*gun);
    gun->Turn();
  }
}

void LittleHelicopterController::fire(AimedGun& gun) {
  // MaingunAttack and MinigunAttack come here directly, without passing the frame loop, so the
  // wreck check belongs here.
  if (isBreaked) return;
  gun.Fire(*this, mainGun, miniGun);
}

// ---- the flying saucer

void AlienSpaceshipController::OnCreate() {
  HoverFlyer::OnCreate();
  trPointAttract = &RequireChild(node(), "pointAttract");
  particleAttract = &RequireChild(node(), "particleAttract");
  mainLight = &RequireChild(node(), "mainLights");
  smallLights = &RequireChild(node(), "smallLights");
  sizeBoxCast = {1.8f, std::abs(1.2f * particleAttract->localPosition().y)};
  // Needs both attract nodes, so it follows their lookup.
  computeStation();
  showBeam(false);
  DeactiveLight();
}

void AlienSpaceshipController::computeStation() {
  // The distance is measured between world positions and so changes with the body's size, which is
  // why Resize computes it again. Points 4 apart give a station 2.6 above the target.
  offsetAttackTarget = {0, 0.65f * std::abs(trPointAttract->position().y - particleAttract->position().y)};
}

void AlienSpaceshipController::Resize(float scale) {
  BaseObjectController::Resize(scale);
  computeStation();
}

void AlienSpaceshipController::ActiveLight() {
  // Ends the blinks of an earlier call so they do not pile up. It also turns the lights off, so it
  // must come before they are turned on.
  DeactiveLight();
  mainLight->setActive(true);
  smallLights->setActive(true);
  for (size_t i = 0; i < smallLights->childCount(); ++i) {
    const engine::Ref<Node> light(&smallLights->child(i));
    light->setActive(false);
    // Each small light is on while its value is below 0.5 and off for the rest, repeating until
    // killed. The light at index 3 starts 0.3 s after the first, so the blink travels through the
    // children in order.
    tweenLightBlinks.push_back(scene()
                                   .tweens()
                                   .value(this, 0, 1, 1,
                                          [light](float v) {
                                            if (light) light->setActive(v < 0.5f);
                                          })
                                   .delay(static_cast<float>(i) * 0.1f)
                                   .loops(-1));
  }
}

void AlienSpaceshipController::DeactiveLight() {
  for (engine::Tween& t : tweenLightBlinks) t.kill();
  tweenLightBlinks.clear();
  mainLight->setActive(false);
  smallLights->setActive(false);
}

void AlienSpaceshipController::OnSwitched(bool on) {
  if (on) {
    ActiveLight();
  } else {
    DeactiveLight();
    showBeam(false);
  }
  if (auto* hum = node().get<engine::AudioSource>()) {
    if (on && !hum->isPlaying()) hum->play();
    if (!on) hum->stop();
  }
}

void AlienSpaceshipController::OnWrecked() {
  DeactiveLight();
  showBeam(false);
  if (auto* hum = node().get<engine::AudioSource>()) hum->stop();
}

void AlienSpaceshipController::showBeam(bool on) {
  // The frame loop calls this again and again, so the node is touched only when its state changes.
  if (particleAttract && particleAttract->activeSelf() != on) particleAttract->setActive(on);
}

Node* AlienSpaceshipController::FindNearestObject(Vec2 point, float radius) {
  Node* best = nullptr;
  float bestDistance = 0;
  for (const engine::Ref<engine::Collider>& c : scene().physics().overlapCircleAll(point, radius)) {
    if (!c || !c->attachedRigidbody()) continue;
    Node& owner = c->attachedRigidbody()->node();
    if (&owner == &node() || owner.isChildOf(node())) continue;
    const float d = (c->node().position() - point).length();
    if (!best || d < bestDistance) {
      // The result is the collider's node, not the body's, so it may be one part of a larger
      // object. On equal distances the first one found stays.
      best = &c->node();
      bestDistance = d;
    }
  }
  return best;
}

Node* AlienSpaceshipController::FindHoverTarget() {
  return FindNearestObject(node().position(), radiusAutoAttack);
}

Node* AlienSpaceshipController::FindLoopTarget() {
  return FindNearestObject(node().position(), radiusAutoAttack);
}

void AlienSpaceshipController::LoopFrame() {
  Node* target = loopTarget.get();
  const Vec2 here = node().position();
  // The beam needs its target below the saucer and nearly under it: from x = 5, a target at 5.15
  // is lit and one at 5.3 is not.
  if (!target || target->position().y >= here.y || std::abs(target->position().x - here.x) > kBeamReach) {
    showBeam(false);
    return;
  }
  showBeam(true);
  // With the particle node 3 below the saucer at scale 1, the box is centred 1.2 below it and its
  // size is {0.9, 1.8}.
  const Vec2 centre = here + (particleAttract->position() - here) * 0.4f;
  const Vec2 size = sizeBoxCast * (0.5f * node().localScale().y);
  const Vec2 pull = trPointAttract->position();
  for (const engine::Ref<engine::Collider>& c : scene().physics().overlapBoxAll(centre, size, 0)) {
    if (!c || !c->attachedRigidbody()) continue;
    engine::Rigidbody& b = *c->attachedRigidbody();
    if (&b.node() == &node() || b.node().isChildOf(node())) continue;
    const Vec2 to = pull - b.node().position();
    const float d = to.length();
    // The velocity is replaced, not added to, so every body in the box rises at 3.3 whatever its
    // mass, and one with several colliders just gets the same value again.
    if (d > 1e-5f) b.setVelocity(to * (kBeamSpeed / d));
  }
}

void AlienSpaceshipController::OnTriggerEnter(engine::Collider& other) {
  if (!BeamOn() || !other.attachedRigidbody()) return;
  Node& taken = other.attachedRigidbody()->node();
  if (&taken == &node() || taken.isChildOf(node())) return;
  // Whatever the beam lifts into the hold leaves the map: out of the registry, back to its pool.
  Node* root = &taken;
  while (root->parent()) root = root->parent();
  // The climb ends at the topmost ancestor, so a single limb entering the trigger takes the whole
  // object with it.
  game().gameplay().RemoveObjectToList(*root);
  PyxenFramework::SimplePool::Despawn(root, true);
}

}  // namespace Bramwick
