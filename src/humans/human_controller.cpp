/*
 * Keeps a human upright, alive and under control by treating its limbs as one body. The material
 * sets default forces that lift the head and pull the feet down; health and ground contact scale
 * these into target forces, and a repeating tick eases the real forces towards them. Losing too
 * much health leads to death, which stops the ticks and switches the forces off. Dragging,
 * turning, teams and saving work on the same list of limbs and on the held weapon. Creation must
 * come first, since it fills the tables that the other steps read.
 */
#include "humans/human_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/events/game_events.h"
#include "framework/managers/sprite_mgr.h"
#include "framework/mods/mod_records.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "framework/utils/paras_reader.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;
using PyxenFramework::UltilsFuntion;

namespace {

/// How a material carries itself: walking force scale, head lift and foot pull per newton of body weight.
struct Bearing {
  float walk;
  float head, foot;  // 0: no default
  bool torso;
};

// Materials under default get no lift or pull: readMaterial stores no entry for them, and the
// look-ups then answer 0. Snow balances like meat but has no torso forces.
Bearing bearingOf(MaterialType material) {
  switch (material) {
    case MaterialType::Meat:
      return {1.1f, 1.1f, 0.6f, true};
    case MaterialType::Plastic:
    case MaterialType::Metal:
      return {1.2f, 1, 0.55f, true};
    case MaterialType::Wood:
      return {1.2f, 0.95f, 0.55f, true};
    case MaterialType::Concrete:
      return {1.4f, 0.88f, 0.3f, true};
    case MaterialType::Snow:
      return {1.1f, 1.1f, 0.6f, false};
    default:
      return {1.2f, 0, 0, false};
  }
}

/// The share of its health below which a body of this material dies; 0 for those that never do.
float deathRatio(MaterialType material) {
  // The comparison in SetHealth is strict: a meat body with 100 health lives at 75 and dies at 74.
  switch (material) {
    case MaterialType::Meat:
    case MaterialType::Plastic:
    case MaterialType::Wood:
      return 0.75f;
    case MaterialType::Metal:
      return 0.5f;
    default:
      return 0;
  }
}

constexpr const char* kHoldPoint = "pointHoldWeapon";
constexpr const char* kTeamFlag = "teamFlag";
constexpr const char* kRangeAttack = "goRangeAttack";

Vec2 towards(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }

}  // namespace

GameContext& HumanController::game() const { return GameContext::of(scene()); }

// ---- creation

void HumanController::OnCreate() {
  // Must run before collectLimbs, which gives the feet the target force worked out here.
  readMaterial();
  collectLimbs();
  // The limbs are created after their root, so their own references are not taken yet: read the joints.
  for (auto& part : bodyParts) {
    part->humanController = this;
    auto* hinge = part->node().get<engine::HingeJoint>();
    if (!hinge) continue;
    // A hinge sits on the outer limb and names the body it hangs from, so a limb without one, such
    // as the root, adds no link of its own.
    engine::Rigidbody* parentBody = hinge->connectedBody.get();
    auto* parent = parentBody ? parentBody->node().get<BaseBodyPartController>() : nullptr;
    if (!parent) continue;
    // The link is stored on both limbs, because fire and frost spread along these lists in either
    // direction.
    part->partsConnected.emplace_back(parent);
    parent->partsConnected.emplace_back(part.get());
  }
  massLeg = game().catalogue().GetTotalMassLeg(characterType);
  if (Node* lower = TransformExtension::FindTransformRecursive(node(), "LowerBody"))
    trLowerBody = lower->get<BaseBodyPartController>();
  if (Node* handBack = TransformExtension::FindTransformRecursive(node(), "HandBack")) {
    trHandBackHoldWeapon = handBack->get<BaseBodyPartController>();
    trPointBackHoldWeapon = TransformExtension::FindTransformRecursive(*handBack, kHoldPoint);
    // Both hold points are the same node, found under the back hand.
    trPointFrontHoldWeapon = trPointBackHoldWeapon;
  }
  if (Node* handFront = TransformExtension::FindTransformRecursive(node(), "HandFront"))
    trHandFrontHoldWeapon = handFront->get<BaseBodyPartController>();
  if (Node* flag = TransformExtension::FindTransformRecursive(node(), kTeamFlag)) {
    spriteTeamFlag = flag->get<engine::SpriteRenderer>();
    // The flag stays hidden until ChangeTeam gives the human a team.
    flag->setActive(false);
  }
  currentTeam = TeamLivingType::None;
  goRangeAttack = TransformExtension::FindTransformRecursive(node(), kRangeAttack);
  // The subscription is kept so that OnDestroy can end it.
  hideRangeSubscription_ = game().events().onHideRangeAttack.subscribe(engine::Ref<engine::Object>(this),
                                                                       [this] { HideRangeAttack(); });
  currentRadiusAttack = kDefaultRadiusAttack;
}

void HumanController::readMaterial() {
  const auto& catalogue = game().catalogue();
  bodyMaterial = UltilsFuntion::ParseEnum<MaterialType>(catalogue.GetDataItem(characterType).para4);
  const Bearing bearing = bearingOf(bodyMaterial);
  scaleForceWalk = bearing.walk;
  // The body's size, not its facing: made facing left, the head would be pulled down and the feet up.
  const float weight = catalogue.GetMassCharacter(characterType) * std::abs(node().localScale().x) *
                       std::abs(scene().physics().gravity().y);
  // With a catalogue mass of 60, scale 1 and gravity 9.81 the weight is 588.6 N; meat then lifts
  // the head with 647.5 N and pulls a foot with -353.2 N. The defaults keep these full values,
  // while the targets are rescaled by health and ground contact.
  if (bearing.head > 0) {
    dictDefaultForceParts[BodyType::Head] = weight * bearing.head;
    dictDefaultForceParts[BodyType::Foot] = -weight * bearing.foot;
    dictTargetForceParts[BodyType::Head] = dictDefaultForceParts[BodyType::Head];
    dictTargetForceParts[BodyType::Foot] = dictDefaultForceParts[BodyType::Foot];
  }
  if (bearing.torso)
    for (BodyType torso : {BodyType::UpperBody, BodyType::MiddleBody, BodyType::LowerBody})
      dictDefaultForceParts[torso] =
          kTorsoDefaultPerKg * catalogue.GetDataPartCharacter(characterType, torso).mass;
}

void HumanController::collectLimbs() {
  for (const RigLimb& limb : kRigLimbs) {
    // The head is the root node itself, so it is taken directly and not searched for among the
    // children.
    Node* n = limb.key.first == BodyType::Head
                  ? &node()
                  : TransformExtension::FindTransformRecursive(node(), limb.name);
    // A missing limb is stored as null, which lets setForces and the balance pass over it.
    dictConstantForceParts[limb.key] = n ? n->get<engine::ConstantForce>() : nullptr;
  }
  if (Node* f = TransformExtension::FindTransformRecursive(node(), "FootFront"))
    trFootFront = f->get<BaseBodyPartController>();
  if (Node* f = TransformExtension::FindTransformRecursive(node(), "FootBack"))
    trFootBack = f->get<BaseBodyPartController>();
  // Emptied first, so that collecting again does not list limbs twice.
  bodyParts.clear();
  for (auto* part : node().getAllInChildren<BaseBodyPartController>(true)) bodyParts.emplace_back(part);
  // The feet get their pull at once instead of waiting for the first balance tick.
  const float foot = targetForce(BodyType::Foot);
  for (PartKey key : {PartKey{BodyType::Foot, true}, PartKey{BodyType::Foot, false}})
    setForces(key, {0, foot}, {0, 0}, 0);
}

// Brings a reused human back to life. Old routines and the delayed death are stopped first, or
// they could act on the new life; the flags are cleared before SetHealth, which reads isDied.
void HumanController::OnEnable() {
  StopAutoAttack();
  scene().routines().stopAll(this);
  tweenDelayDead.kill();
  isDied = false;
  isLostControll = false;
  maxHealth = game().catalogue().GetTotalHealthCharacter(characterType);
  SetHealth(maxHealth);
  if (goRangeAttack) goRangeAttack->setActive(false);
}

void HumanController::OnDisable() {
  // A weapon that works during auto attack is dropped, so that it does not stay with a human that
  // is switched off.
  if (holdingWeapon && holdingWeapon->get<IActiveWhileAutoAttack>())
    if (auto* item = holdingWeapon->get<IGeneralObject>()) item->HumanDrop();
  scene().routines().stopAll(this);
  // Without this a countdown begun by LostControll could still kill the human after it was
  // switched off.
  tweenDelayDead.kill();
  isDied = false;
  isLostControll = false;
  SetHealth(maxHealth);
}

void HumanController::OnDestroy() {
  if (!jointConnectWeapons.empty()) StopAutoAttack();
  unbindWeapon();
  // The event belongs to the game and not to this human, so the subscription has to be ended here.
  game().events().onHideRangeAttack.unsubscribe(hideRangeSubscription_);
  // Accessories are destroyed explicitly along with their wearer.
  for (auto& [limb, accessory] : dictAccessoriesBody)
    if (accessory) accessory->destroy();
  dictAccessoriesBody.clear();
}

// ---- health and death

float HumanController::healthRatio() const {
  // Held between 0 and 1, so that extra health adds no lift and negative health does not reverse
  // the forces. A body without maximum health counts as 0.
  return maxHealth > 0 ? std::clamp(currentHealth / maxHealth, 0.0f, 1.0f) : 0;
}

void HumanController::SetHealth(float value) {
  const double now = scene().time().time;
  // Tested before the new value is stored, since it needs the size of the loss. Small losses and
  // hits too soon after the last sound stay silent.
  if (currentHealth - value >= kHitSoundDamage && !isDied && now - lastHitSound_ >= kHitSoundGap) {
    lastHitSound_ = now;
    playVoice(soundHit);
  }
  currentHealth = value;
  const float dies = deathRatio(bodyMaterial);
  // The test on maxHealth avoids a division by zero and a death before the maximum is known.
  if (maxHealth > 0 && currentHealth / maxHealth < dies) Dead();
  const float r = healthRatio();
  // At 90 of 100 health the head's lift and the feet's pull are 90 percent of their defaults. The
  // count test keeps materials without these forces from gaining an entry.
  for (BodyType part : {BodyType::Head, BodyType::Foot})
    if (dictTargetForceParts.count(part)) dictTargetForceParts[part] = defaultForce(part) * r;
  // A hurt body sitting on the ground stays seated instead of being lifted into a crouch.
  if (IsOnGround() && isSitting() && !isDied) settleSit();
}

void HumanController::Dead() {
  if (isUndying || isDied) return;
  // Set before anything else, because the steps below may call back into SetHealth and so into
  // Dead.
  isDied = true;
  playVoice(soundDeath);
  if (holdingWeapon && holdingWeapon->get<IActiveWhileAutoAttack>())
    if (auto* item = holdingWeapon->get<IGeneralObject>()) item->HumanDrop();
  StopRevive();
  StopAutoAttack();
  // Both ticks stop, or the balance would go on steering a dead body.
  tweenCheckOnGround.kill();
  tweenUpdateForceHead.kill();
  // With its constant forces off, nothing holds the body up any longer and it collapses.
  for (engine::ConstantForce* f : node().getAllInChildren<engine::ConstantForce>(true)) f->setEnabled(false);
  // The health value does not change; writing it back makes each limb apply again what depends on
  // it, now that the human is dead.
  forEachLimb([](BaseBodyPartController& limb) { limb.SetHealth(limb.currentHealth); });
}

void HumanController::LostControll(float timeDelayDead) {
  // A second call is ignored, so it neither restarts nor shortens the countdown to death.
  if (isLostControll) return;
  isLostControll = true;
  AutoAttack(false);
  AnimWalkTween();
  tweenDelayDead.kill();
  tweenDelayDead = scene().tweens().after(this, timeDelayDead, [this] { Dead(); });
}

void HumanController::playVoice(const std::string& clip) {
  if (clip.empty()) return;
  if (auto* voice = node().get<engine::AudioSource>()) voice->playOneShot(clip);
}

// ---- balance and the ground test

float HumanController::defaultForce(BodyType part) const {
  // Uses find and not the index operator, which would insert an entry and so defeat the count
  // tests elsewhere.
  auto it = dictDefaultForceParts.find(part);
  return it == dictDefaultForceParts.end() ? 0 : it->second;
}

float HumanController::targetForce(BodyType part) const {
  auto it = dictTargetForceParts.find(part);
  return it == dictTargetForceParts.end() ? 0 : it->second;
}

// Null both for a key that is not in the table and for a limb whose force component is gone;
// callers must test the result.
engine::ConstantForce* HumanController::force(PartKey partType) const {
  auto it = dictConstantForceParts.find(partType);
  return it == dictConstantForceParts.end() ? nullptr : it->second.get();
}

// Finds a limb through its constant force, so a limb without that component is not found.
Node* HumanController::GetPart(PartKey partType) const {
  engine::ConstantForce* f = force(partType);
  return f ? &f->node() : nullptr;
}

// Overwrites all three values and does nothing when the limb is missing.
void HumanController::setForces(PartKey part, Vec2 f, Vec2 relativeForce, float torque) const {
  if (engine::ConstantForce* c = force(part)) {
    c->force = f;
    c->relativeForce = relativeForce;
    c->torque = torque;
  }
}

void HumanController::addTorque(PartKey part, float torque) const {
  // The torque is replaced, not summed, so repeated calls do not build up. The linear forces stay
  // as they are.
  if (engine::ConstantForce* c = force(part)) c->torque = torque;
}

void HumanController::ResetConstanceForce(engine::ConstantForce& f) {
  f.force = {0, 0};
  f.relativeForce = {0, 0};
  f.torque = 0;
}

void HumanController::SetIsOnGround(bool value) {
  // Repeated reports of the same state stop here; otherwise each ground test would reset the time
  // of the last change.
  if (value == _isOnGround) return;
  _isOnGround = value;
  CheckActiveParachute();
  lastTimeChangeState = static_cast<float>(scene().time().time);
  const float r = healthRatio();
  // In the air the targets drop to 0 and on the ground they return scaled by health. These are
  // just targets: balanceTick moves the real forces there gradually.
  for (BodyType part : {BodyType::Foot, BodyType::Head})
    if (dictTargetForceParts.count(part)) dictTargetForceParts[part] = value ? defaultForce(part) * r : 0;
  // A sit that began in the air, or whose feet lost the ground for a moment, settles as one on the
  // ground; the full lift would hold the body in a crouch with its hips bent, as on an unseen chair.
  if (value && isSitting() && !isDied) settleSit();
}

void HumanController::groundTest() {
  // Losing a foot ends the repetition, though the rest of this pass still runs.
  if (!trFootFront || !trFootBack) tweenCheckOnGround.kill();
  // Read before the update below, as the hop is recognised by the change from ground to air.
  const bool wasOnGround = IsOnGround();
  SetIsOnGround(totalFootCollision > 0);
  // A walker's stride throws it off its feet for a few hundredths of a second at every step: its head
  // keeps lifting through such a hop and lets go only once the body has been off the ground longer.
  if (wasOnGround && !IsOnGround() && isWalking && dictTargetForceParts.count(BodyType::Head)) {
    // SetIsOnGround has just set the head's target to 0; it is put back here, and the flag
    // remembers that this lift is on loan.
    headHeldThroughHop_ = true;
    dictTargetForceParts[BodyType::Head] = defaultForce(BodyType::Head) * healthRatio();
  } else if (headHeldThroughHop_ &&
             (IsOnGround() || !isWalking ||
              static_cast<float>(scene().time().time) - lastTimeChangeState > kStrideHop)) {
    // The loan ends on landing, when walking stops, or after kStrideHop seconds in the air. On
    // landing the target stays, since SetIsOnGround has already restored it.
    headHeldThroughHop_ = false;
    if (!IsOnGround() && isWalking) dictTargetForceParts[BodyType::Head] = 0;
  }
}

void HumanController::balanceTick() {
  engine::ConstantForce* head = force({BodyType::Head, true});
  if (!head) {
    tweenUpdateForceHead.kill();
    return;
  }
  // Each tick covers a fixed share of the remaining gap, so the force bends smoothly: with a share
  // of 0.5 a rise from 0 to 100 would pass 50, 75 and 87.5. A crawling body's head is left alone.
  if (!isCrawling) head->force = towards(head->force, {0, targetForce(BodyType::Head)}, kBalanceFraction);
  // The pull on the legs is not touched during a walk, so that the balance does not work against
  // the stride.
  if (isWalking) return;
  // These keys need not name feet: after a zombie loses a foot or lower leg, one of them is the
  // stump, which still gets the foot's force.
  for (PartKey key : {targetPullDown1, targetPullDown2})
    if (engine::ConstantForce* foot = force(key))
      foot->force = towards(foot->force, {0, targetForce(BodyType::Foot)}, kBalanceFraction);
}

void HumanController::StartUpdateConstanceForce() {
  // A jetpack or a chair rules out the standing balance, so the ticks are not started.
  if (isUsingJetpack || isConnectedChair) return;
  // The old ticks are ended first, or calling this twice would run two of each.
  tweenCheckOnGround.kill();
  tweenUpdateForceHead.kill();
  tweenCheckOnGround = scene().tweens().every(this, delayChangeState, [this] { groundTest(); });
  tweenUpdateForceHead = scene().tweens().every(this, kBalancePeriod, [this] { balanceTick(); });
}

void HumanController::StopUpdateContanceForce() {
  // The ticks go before the forces are zeroed; a later tick would raise them again.
  tweenCheckOnGround.kill();
  tweenUpdateForceHead.kill();
  for (PartKey key :
       {PartKey{BodyType::Head, true}, PartKey{BodyType::Foot, true}, PartKey{BodyType::Foot, false}})
    if (engine::ConstantForce* f = force(key)) f->force = {0, 0};
}

void HumanController::setFootForces(float targetFoot) {
  // Also clears the relative force and torque that may be left on the feet.
  for (PartKey key : {PartKey{BodyType::Foot, false}, PartKey{BodyType::Foot, true}})
    setForces(key, {0, targetFoot}, {0, 0}, 0);
}

// ---- placing

void HumanController::BeginDrag() {
  // While dragged the body is kinematic, so gravity and the balance forces do not move it, and its
  // joints are off so that they do not pull on the limbs.
  TransformExtension::ChangeLayerChilds(
      node(), scene().layers().require(PyxenFramework::LayermaskConfig::Layer_NoTrigger));
  UltilsFuntion::SetRigibody2DTypeChilds(node(), engine::RigidbodyType::Kinematic);
  DisableAllJoint();
}

void HumanController::EndDrag() {
  TransformExtension::ChangeLayerChilds(node(), initLayer);
  // The joints return before the bodies become dynamic, so that the limbs are already tied
  // together when gravity takes hold.
  EnableAllJoint();
  UltilsFuntion::SetRigibody2DTypeChilds(node(), engine::RigidbodyType::Dynamic);
  // The head starts with full lift although its target is set to 0 next, so the lift fades out
  // instead of being absent at release.
  if (engine::ConstantForce* head = force({BodyType::Head, true}))
    head->force = {0, defaultForce(BodyType::Head)};
  for (BodyType part : {BodyType::Head, BodyType::Foot})
    if (dictTargetForceParts.count(part)) dictTargetForceParts[part] = 0;
  StartUpdateConstanceForce();
  _isOnGround = true;  // so that the assignment below counts as a change
  SetIsOnGround(false);
}

void HumanController::DisableAllJoint() {
  for (engine::Joint* j : node().getAllInChildren<engine::Joint>(true)) j->setEnabled(false);
}

void HumanController::EnableAllJoint() {
  for (engine::Joint* j : node().getAllInChildren<engine::Joint>(true)) j->setEnabled(true);
}

// ---- teams and facing

void HumanController::ChangeTeam(TeamLivingType teamType) {
  currentTeam = teamType;
  // Without a team the human goes back to its initial layer.
  int layer = initLayer;
  if (teamType != TeamLivingType::None) {
    // Any team other than red and green takes the yellow layer.
    const char* name = teamType == TeamLivingType::Red ? PyxenFramework::LayermaskConfig::Layer_TeamRed
                       : teamType == TeamLivingType::Green
                           ? PyxenFramework::LayermaskConfig::Layer_TeamGreen
                           : PyxenFramework::LayermaskConfig::Layer_TeamYellow;
    layer = scene().layers().require(name);
  }
  if (spriteTeamFlag) {
    spriteTeamFlag->node().setActive(teamType != TeamLivingType::None);
    if (teamType != TeamLivingType::None) spriteTeamFlag->sprite = game().sprites().GetSprite(teamType);
  }
  TransformExtension::ChangeLayerChilds(node(), layer);
  // The held weapon is moved as well, so that it shares its holder's layer.
  if (holdingWeapon) TransformExtension::ChangeLayerChilds(*holdingWeapon, layer);
}

// A scale of exactly 0 counts as facing right.
float HumanController::facingScale() const { return node().localScale().x < 0 ? -1.0f : 1.0f; }

void HumanController::FlipAllPart(bool isRight) {
  forEachLimb([&](BaseBodyPartController& limb) { limb.FlipHingeJointLimit(isRight); });
  if (holdingWeapon) {
    if (auto* weapon = holdingWeapon->get<IGeneralObject>()) {
      if (weapon->IsVerticleObject()) {
        weapon->FlipVerticle();
      } else if (auto* actions = holdingWeapon->get<IBaseActionObject>()) {
        actions->Flip();
      }
    }
  }
  const Vec2 s = node().localScale();
  // Built from the absolute size, so asking twice for the same side changes nothing: -0.8 turned
  // right gives 0.8, and turned right again stays 0.8.
  node().setLocalScale({isRight ? std::abs(s.x) : -std::abs(s.x), s.y});
  // A weapon in the hand is gripped again in the mirrored hand, so that it turns round with its holder
  // instead of being wrenched there by its old joints.
  if (holdingWeapon && !jointConnectWeapons.empty())
    if (auto* body = holdingWeapon->get<engine::Rigidbody>()) {
      // The grip is made anew after the scale has changed, because it has to fit the mirrored
      // hand.
      releaseGrip();
      gripWeapon(*body);
    }
  // The health model's limits follow the new facing.
  forEachLimb([](BaseBodyPartController& limb) { limb.SetHealth(limb.currentHealth); });
}

void HumanController::forEachLimb(const std::function<void(BaseBodyPartController&)>& fn) const {
  // Works on a copy, since the callback may change bodyParts; a limb destroyed along the way is
  // then skipped by its null test.
  const auto parts = bodyParts;
  for (const auto& part : parts)
    if (part) fn(*part);
}

void HumanController::setStatusAll(ActionObjectType action, bool on) const {
  forEachLimb([&](BaseBodyPartController& limb) { limb.SetStatusAction(action, on); });
}

BaseBodyPartController* HumanController::rootPart() const { return node().get<BaseBodyPartController>(); }

// ---- queries and the control pad

Vec2 HumanController::GetRandomPosBody() {
  // Picks a point on the line from the head to LowerBody: a random value of 0.25 lies a quarter of
  // the way down. Without that limb the result is the head's position.
  const Vec2 head = node().position();
  const Vec2 lower = trLowerBody ? trLowerBody->node().position() : head;
  return head + (lower - head) * scene().random().value();
}

bool HumanController::DirectActive() {
  if (isDied) return false;
  BaseBodyPartController* root = rootPart();
  if (!root) return false;
  if (root->GetStateAction(ActionObjectType::Active)) {
    root->Deactive();
  } else {
    root->Active();
  }
  // The state is read again, because the head may not have accepted the change; the caller learns
  // the real outcome.
  return root->GetStateAction(ActionObjectType::Active);
}

void HumanController::Jump() {
  if (isDied || !IsOnGround()) return;
  // The whole body leaves the ground together: a root thrown alone would tear itself from its limbs.
  forEachLimb([](BaseBodyPartController& limb) {
    // Only the vertical speed is replaced, so a running human keeps its pace.
    if (auto* body = limb.node().get<engine::Rigidbody>())
      body->setVelocity({body->velocity().x, kJumpSpeed});
  });
}

void HumanController::OnJoystickHold(Vec2 dir, float magnitude) {
  if (isDied) return;
  const float sx = node().localScale().x;
  // A negative product means the stick points away from the facing: dir.x = -1 with scale 1 turns
  // the body left. A stick held straight up gives 0 and keeps the facing. The turn happens even
  // inside the dead zone.
  if (dir.x * sx < 0) FlipAllPart(sx < 0);
  if (magnitude > kStickDeadZone) {
    BaseBodyPartController* root = rootPart();
    // A walk already under way is not started again, since this is called for as long as the stick
    // is held.
    if (!root || !root->GetStateAction(ActionObjectType::Walk)) RunAnimWalk();
  } else {
    CleanAnim();
  }
}

void HumanController::HideRangeAttack() {
  if (goRangeAttack) goRangeAttack->setActive(false);
}

void HumanController::TurnOffGravityAllPart() {
  forEachLimb([](BaseBodyPartController& limb) { limb.TurnOffGravityScale(); });
}

void HumanController::TurnOnGravityAllPart() {
  forEachLimb([](BaseBodyPartController& limb) { limb.TurnOnGravityScale(); });
}

void HumanController::DespawnThis() { PyxenFramework::SimplePool::Despawn(&node()); }

void HumanController::CheckActiveParachute() {
  for (auto& [limb, accessory] : dictAccessoriesBody) {
    if (!accessory) continue;
    auto* actions = accessory->get<IBaseActionObject>();
    if (!actions || !accessory->get<IOpensWhileFalling>()) continue;
    // The piece is closed on the ground and opens once the body has been in its present state
    // longer than kParachuteDelay, unless the player is holding the human.
    if (IsOnGround()) {
      actions->Deactive();
    } else if (static_cast<float>(scene().time().time) - lastTimeChangeState > kParachuteDelay &&
               !isPlayerHolding) {
      actions->Active();
    }
    // Stops at the first accessory that can open; others of the kind are not considered.
    return;
  }
}

// ---- save and restore

std::optional<std::vector<ParaValue>> HumanController::GetParasObject() {
  // The order is fixed: SetParasObject reads these values back by index 0, 1 and 2.
  std::vector<ParaValue> out{isHoldWeapon, holdingWeapon ? holdingWeapon->name() : std::string(), isDied};
  // The head is the root, so the root's record is the human's; the head's own values follow them.
  if (BaseBodyPartController* head = rootPart())
    if (auto own = head->GetParasObject()) out.insert(out.end(), own->begin(), own->end());
  if (!modName_.empty()) {
    // Pads with empty texts so that the mod name lands at a fixed index, however many values the
    // head wrote.
    out.resize(kParaCount + BaseBodyPartController::kParaCount, std::string());
    out.emplace_back(modName_);
  }
  return out;
}

void HumanController::SetParasObject(const std::vector<std::string>& paras,
                                     const PyxenFramework::ModelObjectData* dataObject) {
  using PyxenFramework::ParasReader;
  // An index past the end reads as empty text, so a short record counts as no weapon, not dead and
  // no mod.
  auto text = [&](size_t i) { return i < paras.size() ? std::string_view(paras[i]) : std::string_view(); };
  // The mod's drawings first: the limbs' wounds, restored after the root, are painted over them.
  constexpr size_t kModName = kParaCount + BaseBodyPartController::kParaCount;
  if (auto mod = game().catalogue().FindMobFile(text(kModName), characterType)) ApplyMobData(mod);
  if (ParasReader::parseBool(text(0)).value_or(false) && paras.size() > 1) {
    // The weapon is looked up by its saved name, so it has to be in the map already; otherwise the
    // hand stays empty.
    if (Node* weapon = game().gameplay().GetObjectInMap(paras[1]))
      if (auto* body = weapon->get<engine::Rigidbody>()) HoldWeapon(*body);
  }
  // Comes after the weapon, so that a dead human goes through the usual dropping in Dead.
  if (ParasReader::parseBool(text(2)).value_or(false)) Dead();
  // The head receives just its own slice, without the human's values before it and the mod name
  // after it.
  if (paras.size() > kParaCount)
    if (BaseBodyPartController* head = rootPart())
      head->SetParasObject({paras.begin() + kParaCount, paras.begin() + std::min(paras.size(), kModName)},
                           dataObject);
}

void HumanController::ApplyMobData(const std::shared_ptr<DataMobFile>& dataMob) {
  // The cast gives null both for no data and for a mob of another kind, and the human then keeps
  // its looks.
  auto* human = dynamic_cast<const DataMobHuman*>(dataMob.get());
  if (!human) return;
  // Remembered so that GetParasObject can save it and the drawings return on loading.
  modName_ = human->itemName;
  for (const DataModPart& part : human->parts) {
    // Parts are matched by body type and side; a drawing for a limb this human lacks is skipped.
    Node* limb = GetPart({part.bodyType, part.isFront});
    if (auto* controller = limb ? limb->get<BaseBodyPartController>() : nullptr)
      controller->ApplyModData(part);
  }
}

}  // namespace Bramwick
