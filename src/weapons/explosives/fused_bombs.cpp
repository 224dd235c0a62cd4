/*
 * Decides when each of these bombs goes off, and leaves the fuse and the blast to the base class.
 * Active runs the base's Active first and then, except in the Christmas ball, asks ArmOnce; a yes
 * starts an immediate blast, LightFuse or a ticking routine. Collision handlers give some bombs a
 * second way in. Child nodes are found by name in OnCreate and may be absent, so each use tests
 * for them.
 */
#include "weapons/explosives/fused_bombs.h"

#include <algorithm>

#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::TransformExtension;
using PyxenFramework::UltilsFuntion;

namespace {

float impactOf(const engine::Collision& collision) {
  return UltilsFuntion::ComputeTotalImpulse(collision).length();
}

}  // namespace

// ---- the falling bombs

void BombController::OnCreate() {
  BaseExplosiveObject::OnCreate();
  if (engine::Node* head = TransformExtension::FindTransformRecursive(node(), kHeadCollider))
    headCollider = head->get<engine::Collider>();
  if (engine::Node* sound = TransformExtension::FindTransformRecursive(node(), kSoundFalling))
    soundFalling = sound->get<engine::AudioSource>();
}

void BombController::OnEnable() {
  BaseExplosiveObject::OnEnable();
  if (soundFalling) soundFalling->play();
}

void BombController::Active() {
  BaseExplosiveObject::Active();
  if (ArmOnce()) Explosion(node().position());
}

void BombController::OnCollisionEnter(const engine::Collision& collision) {
  // Any contact ends the whistle, even one off the nose or too weak to blast.
  if (soundFalling) soundFalling->stop();
  if (!headCollider || collision.ownCollider != headCollider.get()) return;
  // A bomb falls fast enough that its nose often meets the ground within a step, and is stopped only at
  // the next: judged by how fast it came in, as well as by the blow already taken.
  const float impact = std::max(impactOf(collision), collision.approachImpulse());
  // With the default threshold of 3000, a blow of 1200 that came in at 3400 counts as 3400 and
  // blasts; exactly 3000 does not. ArmOnce is not asked here.
  if (impact > impactThreshold) Explosion(node().position());
}

// ---- grenade

void GrenadeController::Active() {
  BaseExplosiveObject::Active();
  if (ArmOnce()) LightFuse();
}

// ---- land mine

void LandMineController::OnCreate() {
  BaseExplosiveObject::OnCreate();
  buttonActive = TransformExtension::FindTransformRecursive(node(), kButton);
  if (buttonActive) {
    // Taken before a press moves the button, since OnEnable needs it to raise the button again.
    defLocalPosYButton = buttonActive->localPosition().y;
    colliderButton = buttonActive->get<engine::Collider>();
  }
}

void LandMineController::OnEnable() {
  BaseExplosiveObject::OnEnable();
  if (buttonActive) buttonActive->setLocalPosition({0, defLocalPosYButton});
}

void LandMineController::Active() {
  BaseExplosiveObject::Active();
  if (!ArmOnce()) return;
  if (buttonActive) buttonActive->setLocalPosition({0, targetLocalPosYButtonActive});
  LightFuse();
}

void LandMineController::OnCollisionEnter(const engine::Collision& collision) {
  if (!colliderButton || collision.ownCollider != colliderButton.get()) return;
  // Goes through Active, so a press and a tap share one path and ArmOnce decides for both.
  if (impactOf(collision) > kPressImpulse) Active();
}

// ---- petrol bomb

void PetrolBombController::OnCreate() {
  BaseExplosiveObject::OnCreate();
  fireParticle = TransformExtension::FindTransformRecursive(node(), kFire);
}

void PetrolBombController::OnEnable() {
  BaseExplosiveObject::OnEnable();
  if (fireParticle) fireParticle->setActive(false);
}

void PetrolBombController::Active() {
  BaseExplosiveObject::Active();
  if (!ArmOnce()) return;
  if (fireParticle) fireParticle->setActive(true);
  LightFuse();
}

void PetrolBombController::Explosion(Vec2 posExplosion) {
  // The flame is put out only when Blow reports true.
  if (Blow(posExplosion) && fireParticle) fireParticle->setActive(false);
}

void PetrolBombController::OnCollisionEnter(const engine::Collision& collision) {
  // Whichever collider of the bottle is hit counts, and it need not be lit: a knock skips both
  // ArmOnce and the fuse.
  if (impactOf(collision) > kBreakImpulse) Explosion(node().position());
}

// ---- time bomb

void TimeBombController::OnCreate() {
  BaseExplosiveObject::OnCreate();
  if (engine::Node* led = TransformExtension::FindTransformRecursive(node(), kLed))
    spriteLedWarning = led->get<engine::SpriteRenderer>();
  if (engine::Node* tick = TransformExtension::FindTransformRecursive(node(), kSoundTick))
    soundTick = tick->get<engine::AudioSource>();
}

void TimeBombController::OnEnable() {
  BaseExplosiveObject::OnEnable();
  if (spriteLedWarning) spriteLedWarning->node().setActive(false);
}

void TimeBombController::Active() {
  BaseExplosiveObject::Active();
  if (!ArmOnce()) return;
  if (corouCountDown) scene().routines().stop(corouCountDown);
  if (spriteLedWarning) spriteLedWarning->node().setActive(true);
  corouCountDown = scene().routines().start(this, ieCountDownActive(kTicks, fuseSeconds));
}

engine::Routine TimeBombController::ieCountDownActive(int maxCycle, float time) {
  co_await engine::NextFrame();
  // The fuse is shared evenly among the ticks: 7 seconds over 35 ticks gives 0.2 seconds each.
  // Counting from 0, even ticks are white and odd ones red, so the last, 34, is white, and its
  // full wait passes before the blast.
  const float step = time / static_cast<float>(maxCycle);
  for (int i = 0; i < maxCycle; ++i) {
    if (spriteLedWarning)
      spriteLedWarning->color = i % 2 == 0 ? engine::Color::white() : engine::Color{1, 0, 0, 1};
    if (soundTick) soundTick->play();
    co_await engine::Seconds(step);
  }
  // The routine is about to end by itself, so its id is cleared and Active finds nothing to stop.
  corouCountDown = 0;
  Explosion(node().position());
}

// ---- Christmas ball

void ChristmasBallController::Active() {
  BaseExplosiveObject::Active();
  // There is no ArmOnce here: isSpent alone turns a call away.
  if (isSpent) return;
  Blast frost = BlastAt(node().position());
  frost.reach = Blast::Reach::Any;
  // Limbs are frozen before the blast; colliders whose node has no IEffectHuman are passed over.
  for (engine::Collider* c : BlastTargets(scene(), frost))
    if (auto* limb = c->node().get<IEffectHuman>()) limb->Freeze(nullptr);
  Explosion(node().position());
}

}  // namespace Bramwick
