/*
 * Sets off the petrol can and the electric bomb and runs the smoke grenade. The can blasts on
 * fire, activation, a bullet or a burning neighbour, and with a short delay on another blast. The
 * electric bomb lights its lamps in turn, and the end of that sequence calls its own Explosion,
 * which shocks what is in the circle before the common Blow. The smoke grenade's activation makes
 * no blast, only smoke for a set time.
 */
#include "weapons/explosives/special_bombs.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "humans/base_body_part_controller.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::PrefabName;
using PyxenFramework::TransformExtension;

// ---- petrol can

void PetrolGasController::StartBurn() {
  BaseExplosiveObject::StartBurn();
  Explosion(node().position());
}

void PetrolGasController::Active() {
  BaseExplosiveObject::Active();
  Explosion(node().position());
}

void PetrolGasController::TakeDamage(float _damage, Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) {
  BaseExplosiveObject::TakeDamage(_damage, _posTrigger, sourceTakeDamage);
  if (isSpent) return;
  // Only the first blast starts the timer; later ones neither restart it nor add another. A bullet
  // does not wait for it.
  if (sourceTakeDamage == SourceTakeDamage::Explosion) {
    // A nearby blast sets the can off a moment later, so that a row of cans goes up one by one.
    if (tweenChain) return;
    tweenChain = scene().tweens().after(this, scene().random().range(0.0f, kChainDelay),
                                        [this] { Explosion(node().position()); });
  } else if (sourceTakeDamage == SourceTakeDamage::Bullet) {
    Explosion(node().position());
  }
}

void PetrolGasController::OnCollisionEnter(const engine::Collision& collision) {
  auto* other = collision.node().get<IGeneralObject>();
  // The object may sit on the node of the collider that was struck rather than on the node the
  // contact reports, so both are tried.
  if (!other && collision.collider) other = collision.collider->node().get<IGeneralObject>();
  if (other && other->IsFiring()) Explosion(node().position());
}

// ---- electric bomb

void EBombController::OnCreate() {
  BaseExplosiveObject::OnCreate();
  lights = TransformExtension::FindTransformRecursive(node(), kLights);
  TurnOffLights();
}

void EBombController::OnDisable() {
  BaseExplosiveObject::OnDisable();
  tweenActive.kill();
}

void EBombController::TurnOffLights() {
  if (!lights) return;
  for (size_t i = 0; i < lights->childCount(); ++i) lights->child(i).setActive(false);
}

void EBombController::Active() {
  BaseExplosiveObject::Active();
  if (isSpent) return;
  tweenActive.kill();
  TurnOffLights();
  // The tween runs over lamp indices and the cast rounds down: with 5 lamps it goes from 0 to 4,
  // and the last lights as the sequence ends. Without lamps it still runs its full time and then
  // blasts.
  const float last = lights && lights->childCount() > 0 ? static_cast<float>(lights->childCount() - 1) : 0;
  tweenActive = scene()
                    .tweens()
                    .value(this, 0, last, kSequenceSeconds,
                           [this](float at) {
                             if (!lights || lights->childCount() == 0) return;
                             lights->child(static_cast<size_t>(at)).setActive(true);
                           })
                    .onComplete([this] { Explosion(node().position()); });
}

void EBombController::Deactive() {
  BaseExplosiveObject::Deactive();
  tweenActive.kill();
  TurnOffLights();
}

void EBombController::Explosion(Vec2 posExplosion) {
  if (isSpent) return;
  // The shock goes over everything in the circle, bodies or not, before the blast pushes it.
  Blast shock = BlastAt(posExplosion);
  shock.reach = Blast::Reach::Any;
  // References are gathered before anything is struck, because StartBurn can act at once (a petrol
  // can blasts) and nodes may go while the loop runs; hence the test on each one.
  std::vector<engine::Ref<engine::Node>> struck;
  for (engine::Collider* c : BlastTargets(scene(), shock)) struck.emplace_back(c->node());
  const engine::Template* remnant = Effect(PrefabName::ElectricRemnant);
  for (const engine::Ref<engine::Node>& n : struck) {
    if (!n) continue;
    auto* object = n->get<IGeneralObject>();
    if (!object) continue;
    object->StartBurn();
    const MaterialType material = object->GetMaterialObject();
    // Every object struck is set burning, but only metal and meat conduct: other materials get no
    // remnant, and the killing below is skipped for them.
    if (material != MaterialType::Metal && material != MaterialType::Meat) continue;
    if (remnant) PyxenFramework::SimplePool::Spawn(*remnant, n->position(), 0);
    if (n->get<BaseBodyPartController>())
      if (auto* limb = n->get<IEffectHuman>()) limb->StartBurn(nullptr);
    if (auto* life = n->get<ILiveObject>()) life->Dead();
  }
  Blow(posExplosion);
}

// ---- smoke grenade

void SmokeGrenadeController::OnCreate() {
  BaseExplosiveObject::OnCreate();
  timeActive = radiusEffect;  // the smoke's seconds stand where the others keep their radius
  if (engine::Node* smoke = TransformExtension::FindTransformRecursive(node(), kSmoke))
    particleSmoke = smoke->get<engine::ParticleSystem>();
}

void SmokeGrenadeController::Active() {
  BaseExplosiveObject::Active();
  // The smoke can be released once only; a second activation would otherwise start another stop
  // timer. Without a particle system the grenade is not marked used.
  if (isUsed || !particleSmoke) return;
  isUsed = true;
  if (!colorsSmoke.empty())
    particleSmoke->startColor =
        colorsSmoke[static_cast<size_t>(scene().random().rangeInt(0, static_cast<int>(colorsSmoke.size())))];
  particleSmoke->play();
  auto* hiss = particleSmoke->node().get<engine::AudioSource>();
  if (hiss) hiss->play();
  tweenStop = scene().tweens().after(this, timeActive, [this] {
    // The timer fires timeActive seconds later, when the particle system may be gone, so it is
    // tested again.
    if (!particleSmoke) return;
    particleSmoke->stop();
    if (auto* hiss = particleSmoke->node().get<engine::AudioSource>()) hiss->stop();
  });
}

}  // namespace Bramwick
