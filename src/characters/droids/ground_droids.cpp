/*
 * Three HumanController subclasses extend the base's create, attack, flip and death steps, each
 * calling the base version before adding its own work. SaberDroid remembers isAutoAttack so that a
 * later flip can raise its hands again toward the new side. VoidDroid runs on one self-renewing
 * timer: MoveRandom waits and picks a target, ThunderAttack moves the body, and ElectrictExplode
 * blasts from wherever the body now is.
 */
#include "characters/droids/ground_droids.h"

#include <cmath>

#include "characters/character_parts.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"
#include "weapons/explosives/blast.h"

namespace KeltoGandry {

using Bramwick::CharacterParts::kHandRaiseTorque;
using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

// ---- the resize droid

void ResizeDroid::OnCreate() {
  HumanController::OnCreate();
  // This scales whatever value the base OnCreate left, so it has to come after that call.
  scaleForceHandAnim *= 2;
}

// ---- the saber droid

void SaberDroid::OnCreate() {
  HumanController::OnCreate();
  saberDroidSwordHand.clear();
  for (auto* blade : node().getAllInChildren<Bramwick::SaberDroidSwordHand>(true))
    saberDroidSwordHand.emplace_back(blade);
}

void SaberDroid::ActiveHandWeapon(bool value) {
  for (auto& blade : saberDroidSwordHand)
    if (blade) blade->Active(value);
}

void SaberDroid::AutoAttack(bool isActive) {
  if (isDied) isActive = false;  // a dead droid raises no blade
  HumanController::AutoAttack(isActive);
  isAutoAttack = isActive;
  ActiveHandWeapon(isActive);
  if (isActive) {
    Bramwick::CharacterParts::RaiseHands(*this, kHandRaiseTorque, node().localScale().x > 0);
  } else {
    Bramwick::CharacterParts::LowerHands(*this);
  }
}

void SaberDroid::FlipAllPart(bool isRight) {
  HumanController::FlipAllPart(isRight);
  // RaiseHands takes the facing as an argument, so hands raised before the turn need a fresh call
  // with the new side.
  if (isAutoAttack) Bramwick::CharacterParts::RaiseHands(*this, kHandRaiseTorque, isRight);
}

void SaberDroid::Dead() {
  if (isDied) return;
  HumanController::Dead();
  // Going through the attack switch also clears isAutoAttack; left true, a flip of the dead body
  // would raise its hands again.
  AutoAttack(false);
  Bramwick::CharacterParts::HideTotalGlow(*this, node());
  ActiveHandWeapon(false);
}

// ---- the void droid

void VoidDroid::OnCreate() {
  HumanController::OnCreate();
  soundHitExplosion = node().get<engine::AudioSource>();
  trail = TransformExtension::FindTransformRecursive(node(), "trail");
}

void VoidDroid::AutoAttack(bool isActive) {
  if (isDied) isActive = false;
  HumanController::AutoAttack(isActive);
  // A pending leap is dropped before another is armed, so repeated calls with true never leave two
  // chains of leaps running.
  tweenMove.kill();
  if (isActive) MoveRandom();
}

void VoidDroid::MoveRandom() {
  engine::Random& random = scene().random();
  // The one-shot timer re-arms itself at the end, target or no target, so each wait is a fresh
  // draw. tweenMove holds the pending wait, and killing it ends the chain.
  tweenMove = scene().tweens().after(this, random.range(kLeapMin, kLeapMax), [this] {
    engine::Random& r = scene().random();
    Node* target =
        game().gameplay().FindNearestLiveObject(node(), currentRadiusAttack, &node(), currentTeam, true);
    if (target)
      ThunderAttack({target->position().x + r.range(-kLandSpread, kLandSpread),
                     target->position().y + r.range(-kLandRise, kLandRise)});
    MoveRandom();
  });
}

void VoidDroid::ThunderAttack(Vec2 p) {
  const Vec2 from = node().position();
  // A landing point below the droid is lifted to its own height or up to 1 unit above: leaping
  // from y = 2 to p.y = 0.5, it lands between 2 and 3.
  if (p.y < from.y) p.y = from.y + scene().random().range(0.0f, kClimb);
  if (soundHitExplosion) soundHitExplosion->play();
  game().SpawnEffect(PyxenFramework::PrefabName::VoidElectrict, from);
  node().setPosition(p);
  game().SpawnEffect(PyxenFramework::PrefabName::VoidElectrict, p);
  // The blast is centred on node().position(), so it must follow the move.
  ElectrictExplode();
}

void VoidDroid::ElectrictExplode() {
  // The size's magnitude: a droid facing left blasts as one facing right does.
  const float s = std::abs(node().localScale().x);
  Bramwick::Blast blast;
  blast.centre = node().position();
  blast.radius = kBlastRadius;
  // With a localScale().x of -0.5, s is 0.5 and the damage 75. Radius, force and lift go in at
  // their scale 1 values, with s passed beside them.
  blast.damage = kBlastDamage * s;
  blast.maxForce = kBlastForce;
  blast.lift = kBlastLift;
  blast.scale = s;
  blast.reach = Bramwick::Blast::Reach::AttachedBody;
  // Its own body is spared: it lands inside its blast, which would take most of its health each time.
  blast.source = &node();
  Bramwick::Detonate(scene(), blast);
}

void VoidDroid::Dead() {
  if (isDied) return;
  HumanController::Dead();
  if (trail) trail->setActive(false);
  tweenMove.kill();
}

}  // namespace KeltoGandry
