#include "weapons/guns/special_guns.h"

#include <cmath>
#include <numbers>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "humans/material_body_part.h"
#include "sandbox/game_context.h"
#include "weapons/bullets/guided_bullets.h"
#include "weapons/bullets/hit_effects.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::LayermaskConfig;
using PyxenFramework::PrefabName;
using PyxenFramework::TransformExtension;

// ---- gravity gun

void GravityGunController::OnCreate() {
  PistolGunController::OnCreate();
  bulletPrefab = PrefabName::BulletGravityGun;
}

void GravityGunController::OnDisable() {
  // Undone, cleared or deleted, the gun lets go: nothing stays weightless behind it.
  Release();
  PistolGunController::OnDisable();
}

void GravityGunController::OnDestroy() {
  Release();
  PistolGunController::OnDestroy();
}

void GravityGunController::Active() {
  if (IsCarrying()) {
    Release();
    return;
  }
  PistolGunController::Active();
}

void GravityGunController::SpawnBullet() {
  if (IsCarrying()) return;
  PistolGunController::SpawnBullet();
  if (bulletSpawnTemp)
    if (auto* bolt = bulletSpawnTemp->get<BulletGravity>()) bolt->SetParentControll(*this);
}

void GravityGunController::OnFixedUpdate() {
  if (!rigiTarget) {
    if (watched_ || !weightless_.empty()) Release();  // the body went without a word
    return;
  }
  // The carried body alone is drawn to its place, critically damped and with a bounded force: pulling
  // the gun back as well sets a held or pinned gun and its 3-unit lever ringing.
  engine::Rigidbody& body = *rigiTarget;
  const Vec2 place = node().position() + engine::rotate(carryOffset_, node().rotation());
  const Vec2 carried = mRigidbody2D ? mRigidbody2D->velocity() : Vec2{};
  const float w = 2 * std::numbers::pi_v<float> * carryFrequency;
  Vec2 force = ((place - body.position()) * (w * w) - (body.velocity() - carried) * (2 * w)) * body.mass;
  if (force.length() > carryForce) force = force.normalized() * carryForce;
  body.addForce(force);
}

void GravityGunController::TriggerTarget(engine::Rigidbody& body) {
  if (IsCarrying()) return;
  // One body, one carrier: another gravity gun that has it lets go first, so that the gravity this
  // catch keeps is the body's own and not the weightless one.
  for (const auto& root : scene().roots())
    if (auto* other = root->get<GravityGunController>();
        other && other != this && other->rigiTarget.get() == &body)
      other->Release();
  rigiTarget = body;
  carryOffset_ = engine::rotate(body.node().position() - node().position(), -node().rotation());
  carryFrom(body);
  if (auto* item = body.node().get<BaseObjectController>()) {
    watched_ = item->node();
    destroySubscription_ = item->onDestroyThis.subscribe(
        engine::Ref<engine::Object>(this), [this](engine::Ref<Node> gone) { OnTargetDestroy(gone); });
  }
}

void GravityGunController::carryFrom(engine::Rigidbody& body) {
  Node& n = body.node();
  weightless_.clear();
  auto keep = [this](Node& object) {
    if (object.get<IGeneralObject>()) weightless_.emplace_back(object);
  };
  IVehicleController* vehicle = n.get<IVehicleController>();
  Node* vehicleRoot = &n;
  if (!vehicle)
    if (auto* part = n.get<IVehiclePart>(); part && part->IsConnectedMainVehicle())
      if (Node* root = part->GetParentControll())
        vehicle = root->get<IVehicleController>(), vehicleRoot = root;
  if (vehicle) {
    // The whole vehicle floats: its root and every part still on it.
    keep(*vehicleRoot);
    for (const auto& child : vehicleRoot->children())
      if (auto* part = child->get<IVehiclePart>(); part && part->IsConnectedMainVehicle()) keep(*child);
    vehicle->TurnOffGravityAllPart();
    return;
  }
  keep(n);
  if (auto* general = n.get<IGeneralObject>()) general->TurnOffGravityScale();
}

void GravityGunController::Release() {
  if (watched_ && destroySubscription_)
    if (auto* item = watched_->get<BaseObjectController>())
      item->onDestroyThis.unsubscribe(destroySubscription_);
  watched_.reset();
  destroySubscription_ = 0;
  // What the catch made weightless gets its own gravity and mass back, a part that broke off its
  // vehicle meanwhile too; a second "on" changes nothing.
  if (rigiTarget)
    if (auto* vehicle = rigiTarget->node().get<IVehicleController>()) vehicle->TurnOnGravityAllPart();
  for (const auto& object : weightless_)
    if (object && !object->destroying())
      if (auto* general = object->get<IGeneralObject>()) general->TurnOnGravityScale();
  weightless_.clear();
  rigiTarget.reset();
  dictStatusActions.set(ActionObjectType::Active, false);
}

void GravityGunController::OnTargetDestroy(engine::Ref<Node>) {
  watched_.reset();
  destroySubscription_ = 0;
  Release();
}

void GravityGunController::Flip() {
  PistolGunController::Flip();
  // The carried body goes to the point mirrored through the gun's origin.
  carryOffset_ = -carryOffset_;
}

void GravityGunController::ForceSetScale(bool pivotXGreaterZero, bool pivotYGreaterZero) {
  // Only a change of facing moves the carried body; a holder that faces the way the gun does leaves it.
  if ((node().localScale().x > 0) != pivotXGreaterZero) carryOffset_ = -carryOffset_;
  PistolGunController::ForceSetScale(pivotXGreaterZero, pivotYGreaterZero);
}

void GravityGunController::Clear() {
  Release();
  PistolGunController::Clear();
}

// ---- its bolt

void BulletGravity::StartMove(float damageBullet, float scale, int excludeLayer,
                              std::vector<engine::Ref<Node>> excludeGameobjects) {
  TakeShot(damageBullet, scale, excludeLayer, std::move(excludeGameobjects));
  Fly(
      speedMove * std::abs(scale), kReach, [this] { CheckHit(); }, [this] { Despawn(); });
}

void BulletGravity::CheckHit() {
  const std::optional<engine::RaycastHit> hit = FindHit(false);
  if (!hit) return;
  if (hit->rigidbody && gunOwer) gunOwer->TriggerTarget(*hit->rigidbody);
  Despawn();
}

// ---- guided launcher

void JavelinController::OnCreate() {
  PistolGunController::OnCreate();
  bulletPrefab = PrefabName::BulletJavelin;
  trLaser = TransformExtension::FindTransformRecursive(node(), "laser");
  if (trLaser) trLaser->setActive(false);
  radiusScan = game().catalogue().GetDataItem(objectID).Para(3, radiusScan);
}

void JavelinController::OnEnable() {
  PistolGunController::OnEnable();
  corouScanTarget.kill();
  corouScanTarget = scene().tweens().every(this, kScanPeriod, [this] { ScanTarget(); });
}

void JavelinController::OnDisable() {
  corouScanTarget.kill();
  PistolGunController::OnDisable();
}

bool JavelinController::InWedge(Vec2 local) {
  if (local.x <= 0) return false;
  const float slope = local.y / local.x;
  return (local.y < 0 && slope > kWedgeBelow) || (local.y > 0 && slope < kWedgeAbove);
}

void JavelinController::ScanTarget() {
  Node* found = nullptr;
  const int holder = HolderLayer();
  for (const auto& collider :
       scene().physics().overlapCircleAll(node().position(), radiusScan, LayermaskConfig::maskCanSelect)) {
    if (!collider) continue;
    Node& object = collider->node();
    // Neither the launcher itself nor the side it lets its missile through is a target.
    if (&object == &node() || object.isChildOf(node())) continue;
    if (holder >= 0 && object.layer() == holder) continue;
    if (InWedge(node().inverseTransformPoint(object.position()))) {
      found = &object;
      break;
    }
  }
  if (!trLaser) return;
  if (!found) {
    if (trLaser->activeSelf()) trLaser->setActive(false);
    trTarget.reset();
    return;
  }
  trTarget = *found;
  trLaser->setActive(true);
  // In the launcher's own frame the mirror is already taken into account: the beam runs to the target.
  const Node* frame = trLaser->parent();
  const Vec2 to = frame ? frame->inverseTransformPoint(found->position()) : found->position();
  const Vec2 along = to - trLaser->localPosition();
  trLaser->setLocalRotation(engine::angleOf(along));
  const Vec2 scale = trLaser->localScale();
  trLaser->setLocalScale({along.length(), scale.y});
}

void JavelinController::SpawnBullet() {
  if (IsPaused()) return;
  PlayMuzzle(true);
  Node* missile = game().SpawnEffect(bulletPrefab, MuzzlePosition(), FireAngle());
  bulletSpawnTemp = missile;
  if (missile)
    if (auto* guided = missile->get<BulletJavelinController>())
      guided->StartMove(trTarget.get(), damage, std::abs(node().localScale().x), HolderLayer(),
                        {engine::Ref<Node>(node())});
  Recoil();
  lastTimeAttack = Now();
  PlayShotSound();
}

// ---- sonic gun

void SonicGunController::OnCreate() {
  PistolGunController::OnCreate();
  bulletPrefab = PrefabName::BulletSonicGun;
  forceImpact = game().catalogue().GetDataItem(objectID).Para(3, forceImpact);
}

void SonicGunController::OnDisable() {
  corouSpawnBullet.kill();
  PistolGunController::OnDisable();
}

void SonicGunController::SpawnBullet() {
  if (IsPaused()) return;
  ieSpawnBullet(kRings, kRingGap);
}

void SonicGunController::ieSpawnBullet(int maxBullet, float delay2Bullet) {
  SonicBulletController::Volley(*this, corouSpawnBullet, maxBullet, delay2Bullet, [this](int i) { ring(i); });
}

void SonicGunController::ring(int index) {
  Node* ring = game().SpawnEffect(bulletPrefab, MuzzlePosition());
  if (ring)
    if (auto* sonic = ring->get<SonicBulletController>())
      sonic->StartMove(node(), HolderLayer(), damage, forceImpact, index > 0);
  if (index > 0) return;
  bulletSpawnTemp = ring;
  Recoil();
  lastTimeAttack = Now();
  PlayShotSound();
}

// ---- lightning gun

void TeslaGunController::OnCreate() {
  BaseGunController::OnCreate();
  radiusAttack = game().catalogue().GetDataItem(objectID).Para(3, radiusAttack);
  if (Node* bolt = TransformExtension::FindTransformRecursive(node(), "Lightning")) {
    particleLightning = bolt->get<engine::LineRenderer>();
    crackle = bolt->get<engine::ParticleSystem>();
  }
  if (particleLightning) particleLightning->setEnabled(false);
}

void TeslaGunController::OnDisable() {
  tweenHoldActive.kill();
  boltShown_.kill();
  if (particleLightning) particleLightning->setEnabled(false);
  BaseGunController::OnDisable();
}

void TeslaGunController::Active() {
  BaseGunController::Active();
  if (!IsPaused()) strike();
}

void TeslaGunController::HoldActive() {
  tweenHoldActive.kill();
  tweenHoldActive = scene().tweens().repeatHeld(this, delaySpawnBullet, 0, [this] { Active(); });
}

void TeslaGunController::strike() {
  const Node& from = particleLightning ? particleLightning->node() : node();
  const Vec2 origin = from.position();
  // The gun's x axis carries its mirror, so the bolt leaves out of the barrel whichever way it faces.
  const Vec2 along = node().right().normalized();
  const float size = std::abs(node().localScale().x);
  const float reach = radiusAttack * size;
  engine::RaycastHit found;
  for (const engine::RaycastHit& hit :
       scene().physics().raycastAll(origin, along, reach, engine::kAllLayers & ~LayermaskConfig::maskUI)) {
    if (!hit.collider || hit.collider->isTrigger) continue;
    found = hit;
    break;
  }
  hitResult = found;
  Node* object = found.collider ? BaseBulletController::HitObject(found) : nullptr;
  ++strikes_;
  PlayShotSound();
  if (!object || (isHumanHolding && object->layer() == node().layer())) {
    // Nothing in reach, or the holder's own side in front: the bolt is drawn at full length through it.
    boltEnd_ = origin + along * reach;
    drawBolt(reach / size);
    return;
  }
  boltEnd_ = found.point;
  drawBolt(engine::distance(origin, found.point) / size);
  const engine::Ref<Node> target(*object);
  if (auto* damageable = object->get<IDamage>())
    damageable->TakeDamage(damage * size, found.point, SourceTakeDamage::Bullet);
  if (target && !target->get<BodyPartPlastic>())
    if (auto* flesh = target->get<IEffectHuman>())
      flesh->BleedingEffect(found.point, kWoundRadius, kWoundHardness);
  if (!target) return;
  HitEffects::SpawnSpark(scene(), HitEffects::MaterialOf(target.get()), found.point,
                         HitEffects::Striker::Bolt);
  if (found.rigidbody && target->activeInHierarchy()) {
    const Vec2 push = found.point - origin;
    if (push.length() > 0) found.rigidbody->addForceAtPosition(push.normalized() * kStrikeForce, found.point);
  }
}

void TeslaGunController::drawBolt(float length) {
  if (crackle) crackle->play();
  if (!particleLightning) return;
  // A fresh zigzag each strike, in the bolt's own frame (the gun's, mirror and size included).
  constexpr float kStep = 0.12f, kJitter = 0.035f;
  std::vector<Vec2>& points = particleLightning->points;
  points.clear();
  points.push_back({0, 0});
  const int steps = std::max(2, static_cast<int>(length / kStep));
  for (int i = 1; i < steps; ++i)
    points.push_back({length * static_cast<float>(i) / static_cast<float>(steps),
                      scene().random().range(-kJitter, kJitter)});
  points.push_back({length, 0});
  particleLightning->setEnabled(true);
  boltShown_.kill();
  boltShown_ = scene().tweens().after(this, kBoltShown, [this] {
    if (particleLightning) particleLightning->setEnabled(false);
  });
}

}  // namespace Bramwick
