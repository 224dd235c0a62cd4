/*
 * Turns collisions into blows, with one collision handler for each kind of weapon. The axes and
 * the bat pass the contact to a shared Strike, which measures its strength and deals damage and a
 * wound; the axes then try to fix themselves to the target with a joint that lasts until it breaks
 * or a human picks the weapon up. The hammer gates its contacts by speed and time and fills in a
 * Blast instead. The staff acts on contacts only in its auto-attack state, which also governs its
 * spin, trails and hum.
 */
#include "weapons/melee/blunt_weapons.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/events/game_events.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "sandbox/game_context.h"
#include "weapons/explosives/blast.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::ParasReader;
using PyxenFramework::TransformExtension;

namespace {
// Where the joint grips, in the weapon's own frame.
constexpr Vec2 kStickAnchor{0.05f, 0.09f};
constexpr const char* kThrowSound = "Sounds/axeThrow";

// Tells the blade's collider from the rest of the weapon by its node's tag; a contact that names
// no own collider counts as not the edge.
bool byEdge(const engine::Collision& collision) {
  return collision.ownCollider && collision.ownCollider->node().tag() == PyxenFramework::TagConfig::Blade;
}

/// The catalogue number, or the fallback when the text does not read as one.
void flipLength(Node& n) {
  // Only y changes sign, so the facing held in x survives and a second flip restores the first
  // state.
  const Vec2 s = n.localScale();
  n.setLocalScale({s.x, -s.y});
}
}  // namespace

// ---- the blow

bool Strike::Hit(const engine::Collision& collision, float damage) const {
  // The first contact is read below, so a collision without contacts cannot count as a blow.
  if (collision.contacts.empty()) return false;
  const float strength = bySpeed ? collision.relativeVelocity.length()
                                 : PyxenFramework::UltilsFuntion::ComputeTotalImpulse(collision).length();
  // Strictly above: with a threshold of 3.5, a blow at exactly 3.5 does nothing.
  if (!(strength > threshold)) return false;
  Node& other = collision.node();
  const Vec2 point = collision.contacts[0].point;
  if (auto* target = other.get<IDamage>()) target->TakeDamage(damage, point, SourceTakeDamage::Trigger);
  if (auto* effect = other.get<IEffectHuman>()) effect->BleedingEffect(point, kBleedRadius, kBleedHardness);
  // Reports the strength of the blow, not its effect: a hard knock on something that takes neither
  // damage nor wounds returns true as well.
  return true;
}

// ---- axes

void StickingWeapon::HumanPickup(int layerHuman, HumanController* humanScript) {
  BaseObjectController::HumanPickup(layerHuman, humanScript);
  if (fixedJoint2D) fixedJoint2D->destroy();
  // stuck() reads this reference, so emptying it lets the weapon bite again.
  fixedJoint2D = nullptr;
}

void StickingWeapon::StickIn(const engine::Collision& collision, float breakLimit) {
  // One joint at a time, and it needs a body to hold on to: scenery without a rigidbody is never
  // bitten.
  if (stuck() || !collision.rigidbody) return;
  auto* general = collision.node().get<IGeneralObject>();
  if (!general || !general->IsCanPierce()) return;
  auto& joint = node().add<engine::FixedJoint>();
  joint.autoConfigureConnectedAnchor = true;
  joint.anchor = kStickAnchor;
  joint.connectedBody = collision.rigidbody;
  // One limit serves both pull and twist: 130 for the axe, 250 for the throwing axe, which
  // therefore holds more firmly.
  joint.breakForce = breakLimit;
  joint.breakTorque = breakLimit;
  fixedJoint2D = &joint;
  game().PlaySound(node(), kBiteSound);
}

void AxeController::FlipVerticle() {
  StickingWeapon::FlipVerticle();
  flipLength(node());
}

void AxeController::OnCollisionEnter(const engine::Collision& collision) {
  if (!byEdge(collision)) return;
  // The result is not consulted: an edge contact too slow to wound can still stick.
  Strike{true, kStrikeSpeed}.Hit(collision, damage);
  StickIn(collision, kBreakLimit);
  isPierce = stuck();
}

void AquilaController::OnCreate() {
  StickingWeapon::OnCreate();
  forceThrow = game().catalogue().GetDataItem(objectID).Para(1, forceThrow);
}

void AquilaController::OnCollisionEnter(const engine::Collision& collision) {
  // No edge test here, so any part of the throwing axe wounds and sticks.
  Strike{false, kStrikeImpulse}.Hit(collision, damage);
  StickIn(collision, kBreakLimit);
}

void AquilaController::Throw(float parentControllScale) {
  // A throw speed of 8 gives a velocity of (8, 1.6) for a positive scale and (-8, 1.6) otherwise;
  // the spin keeps its sign both ways.
  const float way = parentControllScale > 0 ? 1.0f : -1.0f;
  body().setVelocity({way * forceThrow, kRise * forceThrow});
  body().setAngularVelocity(kSpin);
  game().PlaySound(node(), kThrowSound);
}

// ---- bat

void BaseballBatController::FlipVerticle() {
  BaseObjectController::FlipVerticle();
  flipLength(node());
}

void BaseballBatController::OnCollisionEnter(const engine::Collision& collision) {
  if (!byEdge(collision)) return;
  if (Strike{false, kStrikeImpulse}.Hit(collision, damage)) game().PlaySound(node(), kHitSound);
}

// ---- hammer

void ThorHammerController::OnCreate() {
  BaseObjectController::OnCreate();
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  radiusEffect = row.Para(1, radiusEffect);
  forceExplosionScale = row.Para(2, forceExplosionScale);
  soundHitExplosion = node().get<engine::AudioSource>();
}

void ThorHammerController::FlipVerticle() {
  BaseObjectController::FlipVerticle();
  flipLength(node());
}

void ThorHammerController::OnCollisionEnter(const engine::Collision& collision) {
  if (!byEdge(collision) || collision.contacts.empty()) return;
  if (!(collision.relativeVelocity.length() > kStrikeSpeed)) return;
  const float now = static_cast<float>(scene().time().time);
  // Several contacts of one landing set off a single blast. As the last time starts at 0, none
  // comes before scene time passes the delay either.
  if (!(now - lastTimeExplosion > delayExplosion)) return;
  lastTimeExplosion = now;
  if (soundHitExplosion) soundHitExplosion->play();
  // The hammer's size sets its blast; a hammer turned the other way blasts as hard, never with a
  // negative radius.
  const float s = std::abs(node().localScale().x);
  Blast blast;
  blast.centre = collision.contacts[0].point;
  // Radius and force go in as their values at scale 1, with the size beside them in scale; damage
  // is multiplied here. A hammer at x scale -2 passes double damage, the plain radius and a scale
  // of 2.
  blast.radius = radiusEffect;
  blast.damage = damage * s;
  blast.maxForce = forceExplosionScale;
  blast.lift = kLift;
  blast.scale = s;
  blast.forceMode = engine::ForceMode::Force;
  blast.reach = Blast::Reach::AttachedBody;
  blast.source = &node();
  // In a hand the hammer has its holder's layer: the blow spares the holder and its team, as the
  // gauntlet spares its wearer's.
  if (isHumanHolding) blast.excludeLayer = node().layer();
  blast.burn = true;
  blast.effect = game().GetPrefab(PyxenFramework::PrefabName::LightningExplosion);
  blast.effectScaled = false;
  Detonate(scene(), blast);
}

// ---- staff

void WukongStaffController::OnCreate() {
  BaseObjectController::OnCreate();
  dictStatusActions.add(ActionObjectType::AutoAttack);
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  angularVelocityActive = row.Para(1, angularVelocityActive);
  forceTrigger = row.Para(2, forceTrigger);
  goTrailHead1 = TransformExtension::FindTransformRecursive(node(), "trailHead1");
  goTrailHead2 = TransformExtension::FindTransformRecursive(node(), "trailHead2");
  soundActive = node().get<engine::AudioSource>();
  ShowSpin(false);
  PyxenFramework::GameEvents& events = game().events();
  pauseSubscription_ = events.onPauseGame.subscribe(engine::Ref<engine::Object>(this), [this] {
    if (soundActive) soundActive->stop();
  });
  resumeSubscription_ = events.onResumeGame.subscribe(engine::Ref<engine::Object>(this), [this] {
    // A staff that stopped spinning during the pause stays silent.
    if (soundActive && spinning()) soundActive->play();
  });
}

void WukongStaffController::OnDestroy() {
  BaseObjectController::OnDestroy();
  PyxenFramework::GameEvents& events = game().events();
  // The handlers capture this staff, so they must not outlive it.
  events.onPauseGame.unsubscribe(pauseSubscription_);
  events.onResumeGame.unsubscribe(resumeSubscription_);
  pauseSubscription_ = resumeSubscription_ = 0;
}

void WukongStaffController::ShowSpin(bool on) {
  if (goTrailHead1) goTrailHead1->setActive(on);
  if (goTrailHead2) goTrailHead2->setActive(on);
}

void WukongStaffController::AutoAttack(bool isActive) {
  BaseObjectController::AutoAttack(isActive);
  dictStatusActions.set(ActionObjectType::AutoAttack, isActive);
  ShowSpin(isActive);
  if (isActive) {
    if (soundActive) soundActive->play();
    return;
  }
  engine::Rigidbody& b = body();
  // Long spinning piles up whole turns; the remainder keeps the same pose and sign, 1530 becoming
  // 90 and -800 becoming -80.
  b.setRotation(std::fmod(b.rotation(), 360.0f));
  // OnUpdate merely ceases to drive the spin, so what is left of it is removed here.
  b.setAngularVelocity(0);
  if (soundActive) soundActive->stop();
}

void WukongStaffController::HumanDrop() {
  BaseObjectController::HumanDrop();
  // Let go, it stops spinning, and its trails and hum stop with it.
  dictStatusActions.set(ActionObjectType::AutoAttack, false);
  ShowSpin(false);
  if (soundActive) soundActive->stop();
}

void WukongStaffController::OnUpdate() {
  // Set anew at each update, so that knocks against other bodies cannot wear the spin down.
  if (spinning()) body().setAngularVelocity(angularVelocityActive);
}

void WukongStaffController::OnCollisionEnter(const engine::Collision& collision) {
  if (!spinning() || collision.contacts.empty()) return;
  Node& other = collision.node();
  // The minus sign pushes the other body against the contact normal, away from the staff. As an
  // impulse it acts at once and by mass: 5 changes the speed of a body of mass 2 by 2.5.
  if (collision.rigidbody)
    collision.rigidbody->addForce(collision.contacts[0].normal * -forceTrigger, engine::ForceMode::Impulse);
  // No threshold applies: each new contact while spinning deals the full damage, with or without a
  // body to push.
  if (auto* target = other.get<IDamage>())
    target->TakeDamage(damage, collision.contacts[0].point, SourceTakeDamage::Trigger);
}

}  // namespace Bramwick
