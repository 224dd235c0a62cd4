/*
 * Gives four bullets their own flight or hit on top of the base bullet. The sniper round replaces
 * CheckHit to go through several objects, while the acid and resize bullets switch the built-in
 * hit steps off and put their whole effect in callBackBulletTrigger. The sine bullet changes the
 * flight instead: its tween places it on a wave, and its looks follow the way really flown. As the
 * bullets are pooled, what belongs to one flight is renewed in OnEnable or StartMove, or dropped
 * in OnDisable.
 */
#include "weapons/bullets/special_bullets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/game_config.h"
#include "humans/base_body_part_controller.h"
#include "sandbox/game_context.h"
#include "weapons/bullets/hit_effects.h"

namespace Bramwick {

using engine::Node;
using PyxenFramework::MaterialType;
using PyxenFramework::PrefabName;

// ---- sniper

void BulletSniperController::OnEnable() {
  BaseBulletController::OnEnable();
  // Drawn again at each enabling, or a pooled round would start with what its last flight left
  // over.
  remainThrough = minThrough + scene().random().rangeInt(0, 2);
}

void BulletSniperController::OnDisable() {
  BaseBulletController::OnDisable();
  // The next flight may meet the same objects and has to be able to strike them.
  objectsTrigged.clear();
}

void BulletSniperController::CheckHit() {
  // Everything on the way since the last look is gone through in order until the round is spent. Each
  // object is struck once, however many frames the round spends inside it.
  for (const engine::RaycastHit& hit : LookAhead(true)) {
    Node* object = HitObject(hit);
    if (!object || std::any_of(objectsTrigged.begin(), objectsTrigged.end(),
                               [&](const engine::Ref<Node>& o) { return o.get() == object; }))
      continue;
    const engine::Ref<Node> target(*object);
    // Read before ApplyHit, since the damage may remove the object and its material with it.
    const std::optional<MaterialType> material = HitEffects::MaterialOf(object);
    // Damage and bleeding as any bullet; the spark, smoke and push follow the round's own rule.
    const bool effects = !iGorneSpawnEffect, push = !iGorneTakeForce;
    // ApplyHit reads these two switches, so they are set for this one call to leave only damage
    // and bleeding, then put back as they were. Nothing may return in between, or the round would
    // keep them set.
    iGorneSpawnEffect = iGorneTakeForce = true;
    ApplyHit(hit);
    iGorneSpawnEffect = !effects;
    iGorneTakeForce = !push;
    if (effects) {
      HitEffects::SpawnSpark(scene(), material, hit.point);
      // With 2 left, wood brings the round to 1 and it flies on, and flesh then brings it to 0;
      // metal, concrete or snow ends it whatever is left. An object without a material, or of
      // None, costs nothing.
      if (material) switch (*material) {
          case MaterialType::Meat:
          case MaterialType::Plastic:
          case MaterialType::Wood:
          case MaterialType::Fabric:
            --remainThrough;
            break;
          case MaterialType::Metal:
          case MaterialType::Concrete:
          case MaterialType::Snow:
            remainThrough = 0;
            break;
          case MaterialType::None:
            break;
        }
      SpawnSmoke(hit.point);
    }
    // The object may be gone or switched off after the damage, so both are tested before its body
    // is pushed.
    if (push && hit.rigidbody && target && target->activeInHierarchy())
      hit.rigidbody->addForceAtPosition(node().right() * speedMove * kForcePerSpeed, hit.point);
    if (callBackBulletTrigger) callBackBulletTrigger(hit);
    if (remainThrough <= 0) {
      Despawn();
      // The hits further along this look lie beyond where the round was spent and must not be
      // struck.
      return;
    }
    if (target) objectsTrigged.push_back(target);
  }
}

// ---- acid

void BulletAcidController::OnCreate() {
  BaseBulletController::OnCreate();
  // With all four built-in steps off, the callback below is the whole hit.
  iGorneBleedingEffect = iGorneTakeDamage = iGorneSpawnEffect = iGorneTakeForce = true;
  callBackBulletTrigger = [this](const engine::RaycastHit& hit) { dissolve(hit); };
}

void BulletAcidController::OnEnable() {
  BaseBulletController::OnEnable();
  tweenDelayDespawn.kill();
  // Ends the bullet after kLifeTime even if its flight has length left; OnDisable stops the timer,
  // so that it cannot cut short a later flight.
  tweenDelayDespawn = scene().tweens().after(this, kLifeTime, [this] { Despawn(); });
}

void BulletAcidController::OnDisable() {
  BaseBulletController::OnDisable();
  tweenDelayDespawn.kill();
}

void BulletAcidController::StartMove(float damageBullet, float scale, int excludeLayer,
                                     std::vector<engine::Ref<Node>> excludeGameobjects) {
  // The turn has to come before the base call, because the flight runs along the x axis the bullet
  // has then.
  node().setRotation(node().rotation() + scene().random().range(-kSpread, kSpread));
  BaseBulletController::StartMove(damageBullet, scale, excludeLayer, std::move(excludeGameobjects));
}

void BulletAcidController::dissolve(const engine::RaycastHit& hit) {
  Node* object = HitObject(hit);
  if (!object || IsExcluded(hit)) return;
  const engine::Ref<Node> target(*object);
  if (auto* living = object->get<ILiveObject>()) living->Dead();
  // Dead may remove the node, so the limb is looked up only if the node is still there.
  if (target)
    if (auto* limb = target->get<BaseBodyPartController>()) {
      limb->ApplyEffectToTexture(node().position(), {0, 1, 0, 1}, kMarkRadius, kMarkHardness);
      limb->InjectAcid(limb->node().position());
    }
  game().SpawnEffect(PrefabName::AcidSplash, hit.point);
}

// ---- resize

void BulletResizeObject::OnCreate() {
  BaseBulletController::OnCreate();
  iGorneBleedingEffect = iGorneTakeDamage = iGorneSpawnEffect = iGorneTakeForce = true;
  callBackBulletTrigger = [this](const engine::RaycastHit& hit) { resize(hit); };
}

void BulletResizeObject::resize(const engine::RaycastHit& hit) {
  Node* object = HitObject(hit);
  if (!object) return;
  Node& resized = resizedBy(*object);
  auto* actions = resized.get<IBaseActionObject>();
  if (!actions) return;
  const float step = isScaleDown ? -kStep : kStep;
  // The size is taken without its sign: a mirrored object at x scale -1 counts as 1 and is asked
  // for 1 + kStep or 1 - kStep, held within the two limits.
  const float v =
      std::clamp(std::abs(resized.localScale().x) + step, PyxenFramework::GameConfig::MinScaleObject,
                 PyxenFramework::GameConfig::MaxScaleObject);
  actions->Resize(v);
}

Node& BulletResizeObject::resizedBy(Node& hit) {
  // A part still on its vehicle stands for the whole vehicle, which then grows or shrinks from its own
  // size, parts and all. A limb swells or shrinks on its own, and so does a part that has come off.
  if (auto* part = hit.get<IVehiclePart>(); part && part->IsConnectedMainVehicle())
    if (Node* vehicle = part->GetParentControll(); vehicle && vehicle->get<IBaseActionObject>())
      return *vehicle;
  // Also the answer for a part whose vehicle is null or has no IBaseActionObject.
  return hit;
}

// ---- sine

float BulletSineController::WaveOffset(float along) const {
  // Written as a negated test so that NaN gives a flat flight too, like zero or a negative length.
  if (!(waveLength > 0)) return 0;
  // With waveLength 4 the offset is the full waveAmplitude at 1, zero at 2 and the full amplitude
  // on the other side at 3.
  return waveAmplitude * std::sin(2 * std::numbers::pi_v<float> * along / waveLength);
}

// The flight moves the node without turning it, so its x axis stays on the muzzle's line while the
// bullet swings across it; a look along that axis would miss what lies on the wave.
engine::Vec2 BulletSineController::LookDirection(engine::Vec2 from, engine::Vec2 now) const {
  const float flown = engine::distance(from, now);
  return flown > 1e-5f ? (now - from) / flown : node().right();
}

void BulletSineController::StartMove(float damageBullet, float scale, int excludeLayer,
                                     std::vector<engine::Ref<Node>> excludeGameobjects) {
  TakeShot(damageBullet, scale, excludeLayer, std::move(excludeGameobjects));
  tweenMove_.kill();
  const float size = std::abs(scale);
  const float speed = speedMove * size;
  // The tween's duration divides by the speed, so only a positive one goes on.
  if (!(speed > 0)) return;
  // The wave is drawn about the line the muzzle gave, at the shooter's size.
  const engine::Vec2 origin = node().position(), along = node().right(), across = node().up();
  lastLook_ = origin;
  // The tween's value is the distance along the line, not time: at speed 40, 1000 units take 25
  // seconds. Dividing that distance by the size and multiplying the offset by it scales the wave
  // both ways, so at size 2 it is twice as long and twice as high.
  tweenMove_ =
      scene()
          .tweens()
          .value(this, 0, kFlightLength, kFlightLength / speed,
                 [this, origin, along, across, size](float flown) {
                   node().setPosition(origin + along * flown + across * (WaveOffset(flown / size) * size));
                 })
          .ease(engine::Ease::Linear)
          .onStart([this] { CheckHit(); })
          .onUpdate([this] { CheckHit(); })
          .onComplete([this] { Despawn(); });
}

}  // namespace Bramwick
