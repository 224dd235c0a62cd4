/*
 * Turns one limb's health into the way its joint behaves, and keeps that joint's state right from
 * creation to tearing off and loading. Creation caches the physics components and the template's
 * angles; enabling then reads health and mass from the human's body table, so it relies on
 * creation having run. SetHealth is the centre: damage, sitting, enabling and loading go through
 * it to rewrite the hinge's limits and strength. Tearing runs through BreakJoint, whether physics,
 * the resume check or a save record asks for it, and once the hinge is gone the hinge code does
 * nothing.
 */
#include "humans/base_body_part_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/events/game_events.h"
#include "framework/utils/paras_reader.h"
#include "humans/clothes_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Vec2;

namespace {

/// The limits a limb may swing through at health 0, about the middle of its healthy ones, and its drags.
struct LooseLimb {
  float halfRange;
  float linearDrag, angularDrag;
};

// A body type without a case of its own gets the default, so a new one swings as freely as a head
// unless it is listed.
LooseLimb looseLimb(BodyType type) {
  switch (type) {
    case BodyType::UpperBody:
    case BodyType::MiddleBody:
    case BodyType::LowerBody:
      return {90, 0.3f, 0.5f};
    case BodyType::UpperLeg:
      return {120, 0.5f, 0.5f};
    case BodyType::LowerLeg:
    case BodyType::Foot:
      return {180, 1, 1};
    default:  // head, arm, hand
      return {180, 0.3f, 0.5f};
  }
}

constexpr float kCreationLinearDrag = 0.3f, kCreationAngularDrag = 0.5f;

}  // namespace

// ---- creation and enable

void BaseBodyPartController::OnCreate() {
  initScale = node().localScale();
  for (ActionObjectType a :
       {ActionObjectType::Active, ActionObjectType::AutoAttack, ActionObjectType::Freeze,
        ActionObjectType::SetTeam, ActionObjectType::Record, ActionObjectType::CameraFollow,
        ActionObjectType::Walk, ActionObjectType::Sit, ActionObjectType::Crawl, ActionObjectType::Resize,
        ActionObjectType::ChangeGravity, ActionObjectType::Controll})
    dictStatusActions.add(a);
  hingeJoint2d = node().get<engine::HingeJoint>();
  frictionJointDefault = node().get<engine::FrictionJoint>();
  mRigidbody2D = node().get<engine::Rigidbody>();
  defCollider2D = node().get<engine::Collider>();
  // The methods below use mRigidbody2D without checking it, so a missing body is reported here,
  // before its first use.
  if (!mRigidbody2D) engine::fault("{}: a limb needs a rigid body", node().path());
  mRigidbody2D->linearDamping = kCreationLinearDrag;
  mRigidbody2D->angularDamping = kCreationAngularDrag;
  if (hingeJoint2d) {
    useLimitHingeJoint = hingeJoint2d->useLimits;
    defLowerAngle = hingeJoint2d->lowerAngle;
    defUpperAngle = hingeJoint2d->upperAngle;
    // A hinge may have no connected body. The resting distance then stays 0, which OnResumeGame
    // takes as a sign to skip its tear check.
    if (engine::Rigidbody* parent = hingeJoint2d->connectedBody.get()) {
      defDistaneHingeJointConnected = engine::distance(node().position(), parent->node().position());
      restScale_ = std::abs(parent->node().lossyScale().x);
    }
  }
  // Must follow the reading of the hinge's angles, since the loose limits are centred on them.
  setDragsAndMaxLimits();
  makeTextureCopy();
  const float ppu = mSprite ? mSprite->pixelsPerUnit() : kPaintPixelsPerUnit;
  makeHighlight(1, ppu);
}

void BaseBodyPartController::setDragsAndMaxLimits() {
  const LooseLimb loose = looseLimb(bodyType);
  // Healthy limits of -10 and 50 have their middle at 20. A lower leg, with a half range of 180,
  // then gets loose limits of -160 and 200; an upper body, with 90, gets -70 and 110.
  const float middle = (defLowerAngle + defUpperAngle) / 2;
  maxLowerAngle = middle - loose.halfRange;
  maxUpperAngle = middle + loose.halfRange;
  mRigidbody2D->linearDamping = loose.linearDrag;
  mRigidbody2D->angularDamping = loose.angularDrag;
}

void BaseBodyPartController::OnStart() { GetAllConnectPoint(); }

void BaseBodyPartController::OnEnable() {
  if (const PyxenFramework::DataCharacter* row = bodyRow()) {
    // Both values are set, so a reused limb starts at full health. Without a row they keep what
    // they had.
    currentHealth = maxHealth = row->health;
    mRigidbody2D->mass = row->mass;
  } else {
    engine::logInfo("aaaaaaaaa {}", engine::enumName(bodyType));
  }
  const float totalMass =
      humanController ? game().catalogue().GetMassCharacter(humanController->characterType) : 0;
  if (hingeJoint2d) {
    // Strength grows with the whole body's mass, not the limb's: a 70 kg body gives a force of 220
    // x 70 = 15400 and a torque of 300 x 70 = 21000. These are the full-health values that
    // SetHealth scales down.
    defHingeJointBreakForce = kHingeBreakForcePerKg * totalMass;
    defHingeJointBreakTorque = kHingeBreakTorquePerKg * totalMass;
    hingeJoint2d->breakForce = defHingeJointBreakForce;
    hingeJoint2d->breakTorque = defHingeJointBreakTorque;
    // A limb back from the pool bends as a whole one again, whatever its last life left on the hinge.
    SetHealth(currentHealth);
  }
  // SetHealth rescales the hinge only, so a spring keeps the strength given here however hurt the
  // limb is.
  if (auto* spring = node().get<engine::SpringJoint>()) {
    defHingeJointBreakForce = kSpringBreakForcePerKg * totalMass;
    defHingeJointBreakTorque = kSpringBreakTorquePerKg * totalMass;
    spring->breakForce = defHingeJointBreakForce;
    spring->breakTorque = defHingeJointBreakTorque;
  }
  PyxenFramework::GameEvents& events = game().events();
  pauseSubscription_ = events.onPauseGame.subscribe(engine::Ref<engine::Object>(this), [] {});
  resumeSubscription_ =
      events.onResumeGame.subscribe(engine::Ref<engine::Object>(this), [this] { OnResumeGame(); });
}

void BaseBodyPartController::OnDisable() {
  PyxenFramework::GameEvents& events = game().events();
  // OnEnable subscribes anew each time, so without this a reused limb would answer one resume
  // several times.
  events.onPauseGame.unsubscribe(pauseSubscription_);
  events.onResumeGame.unsubscribe(resumeSubscription_);
  pauseSubscription_ = resumeSubscription_ = 0;
}

void BaseBodyPartController::OnDestroy() {
  // The action menu is closed with the limb it was opened for.
  if (isHolding) game().HideMenuMiniAction();
}

// Gives nullptr for a limb with no human, a character with no table, or a table with no row for
// this limb. The pointer leads into the catalogue's own table, so it is not the caller's to free
// or to keep past a change of that table.
const PyxenFramework::DataCharacter* BaseBodyPartController::bodyRow() const {
  if (!humanController) return nullptr;
  const auto& tables = game().catalogue().dictDataCharacters;
  auto table = tables.find(humanController->characterType);
  if (table == tables.end()) return nullptr;
  auto row = table->second.find(bodyType);
  return row == table->second.end() ? nullptr : &row->second;
}

GameContext& BaseBodyPartController::game() const { return GameContext::of(scene()); }

// ---- the health model

void BaseBodyPartController::SetHealth(float value) {
  // Overkill is cut at -1: health 30 less 50 damage gives -1, not -20. The inner max keeps the
  // upper bound from falling below the lower one, which std::clamp does not allow.
  currentHealth = std::clamp(value, -1.0f, std::max(maxHealth, -1.0f));
  if (!hingeJoint2d) return;
  // The share of health left, from 0 to 1. Health of -1 counts as 0, and a maximum of 0 gives 0
  // instead of a division by zero.
  const float r = maxHealth > 0 ? std::clamp(currentHealth / maxHealth, 0.0f, 1.0f) : 0;
  // A dead body has no tone left: its joints give halfway toward those of a limb at health 0, so that a
  // corpse caught mid-stride folds instead of standing on its locked knees.
  const float limits = IsParentDied() ? r * kDeadStiffness : r;
  const auto [lower, upper] = restLimits();
  // Slides from the loose limits at share 0 to the healthy ones at 1. With healthy -10 and 50 and
  // loose -160 and 200, half health gives -85 and 125, and so does a dead body at full health. The
  // min and max keep the result from ever being narrower than the resting range, so a hurt limb
  // can still sit.
  writeHingeLimits(std::min(lower, maxLowerAngle + (defLowerAngle - maxLowerAngle) * limits),
                   std::max(upper, maxUpperAngle + (defUpperAngle - maxUpperAngle) * limits));
  // An unbounded limit (bone) stays unbounded however hurt the limb is: 0 x infinity is no number.
  hingeJoint2d->breakForce =
      std::isinf(defHingeJointBreakForce) ? defHingeJointBreakForce : r * defHingeJointBreakForce;
  // Uses the plain health share, not the halved one of a dead body: death alone slackens the
  // angles but does not make the joint easier to tear.
  hingeJoint2d->breakTorque =
      std::isinf(defHingeJointBreakTorque) ? defHingeJointBreakTorque : r * defHingeJointBreakTorque;
}

std::pair<float, float> BaseBodyPartController::restLimits() const {
  if (!isSitting || sitAngles == engine::Vec2{}) return {defLowerAngle, defUpperAngle};
  // Sitting can only widen the range: limits of -20 and 30 with sitting angles of -5 and 100 give
  // -20 and 100.
  return {std::min(defLowerAngle, sitAngles.x), std::max(defUpperAngle, sitAngles.y)};
}

void BaseBodyPartController::SetSitting(bool sitting) {
  if (isSitting == sitting) return;
  isSitting = sitting;
  // Health does not change here; setting it again is what rewrites the hinge with the new resting
  // range.
  SetHealth(currentHealth);
}

/// Limits are given facing right; a body facing left bends the other way, so they are mirrored.
void BaseBodyPartController::writeHingeLimits(float lower, float upper) {
  const bool facingLeft = node().lossyScale().x < 0;
  // Mirroring negates the bounds and also swaps them, so the lower stays below the upper: -85 and
  // 125 become -125 and 85.
  jointAngleLimitsTemp = facingLeft ? std::pair{-upper, -lower} : std::pair{lower, upper};
  hingeJoint2d->lowerAngle = jointAngleLimitsTemp.first;
  hingeJoint2d->upperAngle = jointAngleLimitsTemp.second;
}

// Takes the side from its argument instead of the node's scale, so the result does not depend on
// whether the node has been turned yet.
void BaseBodyPartController::FlipHingeJointLimit(bool isRight) {
  if (!hingeJoint2d) return;
  const auto [lower, upper] = restLimits();
  jointAngleLimitsTemp = isRight ? std::pair{lower, upper} : std::pair{-upper, -lower};
  hingeJoint2d->lowerAngle = jointAngleLimitsTemp.first;
  hingeJoint2d->upperAngle = jointAngleLimitsTemp.second;
  hingeJoint2d->useLimits = useLimitHingeJoint;
}

// ---- damage and bleeding

void BaseBodyPartController::TakeDamage(float _damage, Vec2, SourceTakeDamage) {
  // Armour with any health left takes the whole hit: with 5 left and 20 damage, the remaining 15
  // do not pass on to the limb.
  if (armor && armor->Health() > 0) {
    armor->SetHealth(armor->Health() - _damage);
    return;
  }
  SetHealth(currentHealth - _damage);
}

void BaseBodyPartController::BleedingEffect(Vec2 _posTrigger, int, float) {
  // Once five wounds are kept, later ones are not recorded and the first five stay.
  if (cntPosBleeding >= kMaxBleedingPoints) return;
  // Kept in the limb's own space, so the wound stays in place as the limb moves and can be saved
  // without its position.
  posTriggerBleedings[static_cast<size_t>(cntPosBleeding)] = toLocal(_posTrigger);
  ++cntPosBleeding;
}

void BaseBodyPartController::Register(HumanController* parentScript) { humanController = parentScript; }

bool BaseBodyPartController::IsParentDied() const { return humanController && humanController->isDied; }

// ---- tearing off

void BaseBodyPartController::OnJointBreak(engine::Joint& joint) { BreakJoint(&joint); }

void BaseBodyPartController::BreakJoint(engine::Joint* joint) {
  // Other joints on the same node can break too, and those must not tear the limb. A second call
  // after the tear also ends here, as the hinge is already null.
  if (!joint || !hingeJoint2d || joint != hingeJoint2d.get()) return;
  isBreaked = true;
  if (auto* own = node().get<engine::ConstantForce>()) {
    own->setEnabled(false);
    own->destroy();
  }
  // Both sides forget each other whatever the parent carries, so nothing spreads over a torn joint.
  if (engine::Rigidbody* parentBody = hingeJoint2d->connectedBody.get()) {
    // The parent is reached through the hinge, so this has to come before the hinge is destroyed.
    if (auto* parent = parentBody->node().get<BaseBodyPartController>()) unlinkFrom(*parent);
    if (auto* parentForce = parentBody->node().get<engine::ConstantForce>()) {
      parentForce->setEnabled(false);
      parentForce->destroy();
    }
  }
  hingeJoint2d->setEnabled(false);
  hingeJoint2d->destroy();
  // The null hinge marks the limb as loose for the rest of the class: SetHealth then only stores
  // the number, and the flip and resume checks return early.
  hingeJoint2d = nullptr;
  if (frictionJointDefault) {
    frictionJointDefault->setEnabled(false);
    frictionJointDefault->destroy();
    frictionJointDefault = nullptr;
  }
  if (!humanController) return;
  // A torn hand does not kill here; any other limb does if the human is set to die of it.
  if (bodyType != BodyType::Hand && humanController->diesOfTornLimb) humanController->Dead();
  humanController->isBreakedPart = true;
}

// Also drops entries whose limb no longer exists, on both sides.
void BaseBodyPartController::unlinkFrom(BaseBodyPartController& other) {
  std::erase_if(partsConnected, [&](const auto& p) { return !p || p.get() == &other; });
  std::erase_if(other.partsConnected, [&](const auto& p) { return !p || p.get() == this; });
}

void BaseBodyPartController::OnResumeGame() {
  // The node may have been dragged while physics stood still, so the body is moved to it before
  // the distance is judged.
  mRigidbody2D->setPosition(node().position());
  if (!hingeJoint2d || defDistaneHingeJointConnected <= 0) return;
  engine::Rigidbody* parent = hingeJoint2d->connectedBody.get();
  if (!parent) return;
  // The resting length grows and shrinks with the body.
  const float scale = restScale_ > 0 ? std::abs(parent->node().lossyScale().x) / restScale_ : 1;
  // A limb that rested 0.5 from its parent at creation rests at 1.0 once the body has doubled in
  // size, and so tears beyond 1.2, not 0.6.
  const float rest = defDistaneHingeJointConnected * scale;
  if (engine::distance(node().position(), parent->node().position()) / rest > kResumeTearRatio)
    BreakJoint(hingeJoint2d.get());
}

// ---- contacts

void BaseBodyPartController::OnCollisionEnter(const engine::Collision&) {
  // Counted before the human is checked, so a limb without one keeps its count as well.
  ++touching;
  if (!humanController) return;
  if (bodyType == BodyType::Foot) ++humanController->totalFootCollision;
  if (bodyType == BodyType::Arm || bodyType == BodyType::Hand) humanController->OnArmBlocked(*this);
}

void BaseBodyPartController::OnCollisionExit(const engine::Collision&) {
  // Held at zero, so an exit without a counted enter cannot leave the limb with a negative count.
  touching = std::max(0, touching - 1);
  if (bodyType == BodyType::Foot && humanController) --humanController->totalFootCollision;
}

// ---- gravity switch

void BaseBodyPartController::TurnOffGravityScale() {
  isOffGravity = true;
  // Read before gravity is set to zero, since TurnOnGravityScale restores from this value.
  cacheGravity = mRigidbody2D->gravityScale;
  cacheMass = mRigidbody2D->mass;
  mRigidbody2D->gravityScale = 0;
  // Walks a copy, so the loop stays valid should a call change partsConnected.
  const auto connected = partsConnected;
  for (const auto& part : connected) {
    // Only the limb the call came from is skipped: the torso calls the arm, which skips the torso
    // and calls the hand. This relies on the connections forming a tree; a ring of limbs would
    // pass the call round without end.
    if (!part || part == sourceChangeGravity) continue;
    part->sourceChangeGravity = this;
    part->TurnOffGravityScale();
    // Cleared so that a later switch starting at that limb spreads in every direction.
    part->sourceChangeGravity = nullptr;
  }
}

void BaseBodyPartController::TurnOnGravityScale() {
  if (humanController) humanController->Dead();
  isOffGravity = false;
  // Comes after Dead, so the cached gravity is what this limb ends up with.
  mRigidbody2D->gravityScale = cacheGravity;
  const auto connected = partsConnected;
  for (const auto& part : connected) {
    if (!part || part == sourceChangeGravity) continue;
    part->sourceChangeGravity = this;
    part->TurnOnGravityScale();
    part->sourceChangeGravity = nullptr;
  }
}

// ---- save and restore

std::optional<std::vector<ParaValue>> BaseBodyPartController::GetParasObject() {
  // SetParasObject reads these by position, 0 to 4, with the points from 5 on, so the order here
  // and the indexes there must change together. All five points are written, used or not, which
  // keeps the length fixed.
  std::vector<ParaValue> out{isBreaked, currentHealth, isFreeze, isBurning, cntPosBleeding};
  for (const Vec2& p : posTriggerBleedings) {
    out.emplace_back(p.x);
    out.emplace_back(p.y);
  }
  return out;
}

void BaseBodyPartController::SetParasObject(const std::vector<std::string>& paras,
                                            const PyxenFramework::ModelObjectData*) {
  // A record from another version or a hand-edited file may be short or odd: what does not read keeps
  // its value, and no more wounds are painted than a limb keeps.
  using PyxenFramework::ParasReader;
  // Gives an empty text past the end of a short record, so each read below needs no length check
  // of its own.
  auto text = [&](size_t i) { return i < paras.size() ? std::string_view(paras[i]) : std::string_view(); };
  if (ParasReader::parseBool(text(0)).value_or(false) && hingeJoint2d) {
    // The records hold the wounds the tearing left on both sides: the limb it was torn from keeps its
    // own count, whichever of the two is read first, so that no load adds a wound.
    engine::Rigidbody* parentBody = hingeJoint2d->connectedBody.get();
    auto* parent = parentBody ? parentBody->node().get<BaseBodyPartController>() : nullptr;
    const int parentWounds = parent ? parent->cntPosBleeding : 0;
    BreakJoint(hingeJoint2d.get());
    if (parent) parent->cntPosBleeding = parentWounds;
  }
  if (auto health = ParasReader::parseFloat(text(1))) SetHealth(*health);
  if (ParasReader::parseBool(text(2)).value_or(false)) Freeze(nullptr);
  if (ParasReader::parseBool(text(3)).value_or(false)) StartBurn(nullptr);
  const auto count = ParasReader::parseInt(text(4));
  const int wounds = std::clamp(count.value_or(0), 0, kMaxBleedingPoints);
  // The record holds every wound the limb had, the one its tearing left too: they replace what the
  // restore's own tearing just bled.
  if (count) cntPosBleeding = 0;
  for (int k = 0; k < wounds; ++k) {
    // Wound k takes two values from 5 + 2k: the third one, k = 2, reads 9 and 10.
    const auto x = ParasReader::parseFloat(text(static_cast<size_t>(5 + 2 * k)));
    const auto y = ParasReader::parseFloat(text(static_cast<size_t>(6 + 2 * k)));
    // Stops at the first point that does not read, keeping the wounds before it.
    if (!x || !y) break;
    // Goes through the virtual call, so a variant's own bleeding runs for restored wounds too. The
    // call expects a world point and the base turns it back to local, hence toWorld.
    BleedingEffect(toWorld({*x, *y}), kRestoredWoundRadius, kRestoredWoundHardness);
  }
}

// ---- small helpers

Vec2 BaseBodyPartController::toLocal(Vec2 world) const { return node().inverseTransformPoint(world); }
Vec2 BaseBodyPartController::toWorld(Vec2 local) const { return node().transformPoint(local); }

HumanController* BaseBodyPartController::GetHumanControll() const { return humanController.get(); }

bool BaseBodyPartController::isRootPart() const {
  return humanController && &humanController->node() == &node();
}

float BaseBodyPartController::WoundAlpha(float hardness) {
  constexpr float kBase = 30, kSpan = 170;  // bytes
  // The byte value is cut to a whole number first: hardness 0.5 gives 115, an alpha of about 0.45.
  // Clamping keeps the result between 30/255 and 200/255.
  return std::trunc(kBase + kSpan * engine::clamp01(hardness)) / 255;
}

engine::Node& BaseBodyPartController::GetParentObject() const {
  // A limb without a human stands for itself.
  return humanController ? humanController->node() : node();
}

}  // namespace Bramwick
