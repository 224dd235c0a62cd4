/*
 * Carries the flying droids' attacks from the trigger to what they leave behind. A gun spawns a
 * round and starts it with damage, scale and a layer to spare; the round looks for a hit and turns
 * it into a blast or a black hole. Scale and layer travel along this chain, so a change in one
 * step shows in the later ones. The ice beam has no rounds: while active it casts a ray on each
 * update, applies its effects to the target and redraws its line.
 */
#include "characters/droids/droid_weapons.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "framework/utils/kelto_fuction.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;

// ---- the hand guns

void DroidRoundGun::OnCreate() {
  BaseGunSeparateController::OnCreate();
  // A round of the droid's own is made now and pooled: what it leaves where it hits is read with it,
  // not at the first hit in the middle of a fight.
  PyxenFramework::SimplePool::Preload(GameContext::of(node()).GetPrefab(std::string_view(roundPath)), 1);
}

void DroidRoundGun::SpawnBullet() {
  if (IsPaused()) return;
  GameContext& game = GameContext::of(node());
  if (isMuzzleFlash && particleMuzzle) particleMuzzle->play();
  Node& round = game.SpawnEffect(game.GetPrefab(std::string_view(roundPath)), MuzzlePosition(), FireAngle());
  // Two layers are in play: the round is told to spare the parent's layer, or the gun's own
  // without a parent, while the round itself is put on the gun's layer.
  const Node& owner = node().parent() ? *node().parent() : node();
  // Damage comes from the owner's catalogue row. The absolute scale keeps the size positive for a
  // mirrored gun, so -1 gives 1.
  if (auto* started = round.get<IBullet>())
    started->StartMove(game.catalogue().GetDataItem(ownerId).damage, std::abs(node().localScale().x),
                       owner.layer(), {engine::Ref<Node>(node())});
  round.setLayer(node().layer());
  lastTimeAttack = Now();
  if (soundGunShot) soundGunShot->play();
}

// ---- the electric round

void ElectroDroidBullet::OnCreate() {
  BaseBulletController::OnCreate();
  // The results are dropped; the calls are there to have the templates read before the first blast
  // asks for them.
  game().GetPrefab(PyxenFramework::PrefabName::ElectricRemnant);
  if (explosionPrefab) game().GetPrefab(*explosionPrefab);
}

void ElectroDroidBullet::StartMove(float, float scale, int excludeLayer,
                                   std::vector<engine::Ref<Node>> excludeGameobjects) {
  // It deals its own damage, not the gun's.
  TakeShot(damage, scale, excludeLayer, std::move(excludeGameobjects));
  Fly(
      speedMove * scale, kFlightLength, [this] { CheckHit(); }, [this] { Despawn(); });
}

void ElectroDroidBullet::CheckHit() {
  // Explosion finishes with Despawn, so a hit ends the round.
  if (!FindHit(true)) return;
  game().PlaySound(soundElectrictID, false);
  Explosion(node().position(), excludeLayer_, excludeGameobjects_);
}

void ElectroDroidBullet::Explosion(Vec2 posHit, int excludeLayer,
                                   const std::vector<engine::Ref<Node>>& excluded) {
  // Search, push and falloff are centred on the round itself; posHit only places the visual
  // effect.
  const Vec2 c = node().position();
  const float s = std::abs(node().localScale().x);
  // Scale widens the blast and strengthens it: at scale 2 the default radius becomes 1.2 and the
  // default push 3000.
  const float r = radiusEffect * s;
  int budget = kRemnantBudget;
  engine::Random& random = scene().random();
  for (const engine::Ref<engine::Collider>& collider :
       scene().physics().overlapCircleAll(c, r, PyxenFramework::LayermaskConfig::maskCanSelect)) {
    // Damage dealt earlier in the loop may have removed a collider still on the list, so each
    // reference is tested when its turn comes.
    if (!collider) continue;
    Node& object = collider->node();
    if (object.layer() == excludeLayer) continue;
    engine::Rigidbody* body = collider->attachedRigidbody();
    // A spared node escapes push, damage and wound but still reaches the spark step below. The
    // layer test above skips its objects altogether.
    const bool spared = &object == &node() || std::any_of(excluded.begin(), excluded.end(),
                                                          [&](auto& e) { return e.get() == &object; });
    if (body && !spared) {
      auto push = [&] {
        PyxenFramework::RigiBody2DExtension::AddExplosionForce(
            *body, maxForceExplosion * s, r, c, {0, upwardForce * s}, engine::ForceMode::Force);
      };
      // This push comes before the damage and needs the body on the collider's own node. The one
      // after the damage needs the node still active, so a limb that holds its own body and stays
      // active is pushed twice.
      if (object.get<engine::Rigidbody>()) push();
      // Damage falls in a straight line to the edge: with radius 0.6 and distance 0.15 it is 0.75
      // of the full value. The clamp gives 0 when a collider reaches into the circle but its node
      // lies outside.
      if (auto* hurt = object.get<IDamage>())
        hurt->TakeDamage(damage * (1 - engine::clamp01(engine::distance(object.position(), c) / r)), c,
                         SourceTakeDamage::Explosion);
      if (!iGorneBleedingEffect)
        if (auto* limb = object.get<IEffectHuman>())
          limb->BleedingEffect(object.position() + Vec2{random.range(-kWoundSpread, kWoundSpread),
                                                        random.range(-kWoundSpread, kWoundSpread)},
                               kWoundRadius, kWoundHardness);
      if (collider && object.activeInHierarchy()) push();
    }
    // Only the first of them spark, and only metal and flesh.
    if (budget-- > 0)
      if (auto* general = object.get<IGeneralObject>()) {
        const MaterialType m = general->GetMaterialObject();
        if (m == MaterialType::Metal || m == MaterialType::Meat)
          game().SpawnEffect(PyxenFramework::PrefabName::ElectricRemnant, object.position());
      }
  }
  if (explosionPrefab)
    if (Node* fx = game().SpawnEffect(*explosionPrefab, posHit)) fx->setLocalScale({s, s});
  Despawn();
}

void ElectroDroidBullet::OnDisable() {
  BaseBulletController::OnDisable();
  // Stops the movement tween, so that it cannot go on acting on a round that has been switched
  // off.
  tweenMove_.kill();
}

// ---- the black-hole round

void BlackHoleDroidBullet::OnCreate() {
  // Must come before the base OnCreate, so that the base already finds no effect of its own to
  // prepare.
  explosionPrefab.reset();  // the black hole is its effect
  BaseBulletExplosionController::OnCreate();
  game().GetPrefab(std::string_view(explosionPrefab2));
}

void BlackHoleDroidBullet::OnDisable() {
  BaseBulletExplosionController::OnDisable();
  tweenMove_.kill();
}

void BlackHoleDroidBullet::Explosion(Vec2 posHit, int excludeLayer,
                                     const std::vector<engine::Ref<Node>>& excludeGameobjects) {
  // Layer and scale are read before the base blast runs, so nothing it does to the round can
  // change what the hole is given.
  const int layer = node().layer();
  const float s = std::abs(node().localScale().y);
  BaseBulletExplosionController::Explosion(posHit, excludeLayer, excludeGameobjects);
  Node& hole = game().SpawnEffect(game().GetPrefab(std::string_view(explosionPrefab2)), posHit);
  hole.setLocalScale({s, s});
  // The round's layer is the one the hole spares. A template without this component still spawns,
  // but gets no layer to ignore.
  if (auto* droidHole = hole.get<KeltoGandry::BlackHoleDroidExplode>()) droidHole->IgnoreLayer(layer);
}

}  // namespace Bramwick

namespace KeltoGandry {

using engine::Node;
using engine::Vec2;

// ---- the droid's black hole

void BlackHoleDroidExplode::OnCreate() {
  BlackholeController::OnCreate();
  // Set after the base OnCreate, so that a lifetime given there does not replace this one.
  lifeTime = kDroidLifeTime;
}

void BlackHoleDroidExplode::IgnoreLayer(int layer) {
  // SetSuckLayer must leave a mask in place, because the next line writes through it. Layer 9
  // clears bit 9, the value 512, and keeps the rest; a number outside 0 to 31 has no bit in the
  // mask and changes nothing.
  SetSuckLayer();
  if (layer >= 0 && layer < 32) *suckLayer &= ~(1u << layer);
}

void BlackHoleDroidExplode::OnTriggerEnter(engine::Collider& other) {
  // Until a mask exists nothing is passed to the base, and after that only colliders on layers
  // still in it.
  if (!suckLayer || !(*suckLayer & (1u << other.node().layer()))) return;
  BlackholeController::OnTriggerEnter(other);
}

// ---- the ice beam

void IceDroidHandGun::OnStart() {
  lineRenderer = node().get<engine::LineRenderer>();
  if (lineRenderer) {
    // Sizes the list once to the seven points that OnUpdate then writes by index.
    lineRenderer->points.assign(pointsCount, node().position());
    StartW = lineRenderer->startWidth;
    EndW = lineRenderer->endWidth;
  }
  laserIgnoreLayer = 1u << node().layer();
  startPos = node();
  endPos = ZezUder::Vozavevurire::KeltoFuction::FindFirstChildWithName(node(), "Endpos");
  if (Node* fx = ZezUder::Vozavevurire::KeltoFuction::FindFirstChildWithName(node(), "hitEffect"))
    hitEffect = fx->get<engine::ParticleSystem>();
  laserSound = node().get<engine::AudioSource>();
  // Comes last because it acts on the references found above. It also means that a beam switched
  // on before OnStart is off again after it.
  ActiveLaser(false);
}

void IceDroidHandGun::ActiveLaser(bool isActive) {
  active = isActive;
  if (lineRenderer) lineRenderer->setEnabled(isActive);
  if (hitEffect) hitEffect->node().setActive(isActive);
  if (laserSound) isActive ? laserSound->play() : laserSound->stop();
}

void IceDroidHandGun::OnUpdate() {
  if (!active) return;
  engine::Scene& s = scene();
  const Vec2 right = node().right();
  // Facing is kept as a flag, so Flip turns the beam round without touching the node.
  const Vec2 d = lookRight ? right : -right;
  const Vec2 from = node().position();
  // Every layer but the droid's own.
  laserIgnoreLayer = 1u << node().layer();
  const engine::RaycastHit hit = s.physics().raycast(from, d, maxLength, ~laserIgnoreLayer);
  // With nothing in reach the beam ends at full length; a hit shortens it to the point struck.
  Vec2 end = from + d * maxLength;
  if (hit) {
    end = hit.point;
    // A collider that belongs to a rigidbody stands for the body's node, so effects are looked up
    // there and not on the part that was touched.
    Node& target = hit.rigidbody ? hit.rigidbody->node() : hit.collider->node();
    const double now = s.time().time;
    // The gap is shared by all targets and its clock restarts only when something was frozen, so
    // sweeping over a wall does not delay the next freeze.
    if (now - lastTimeFreeze > kFreezeGap)
      if (auto* frozen = target.get<Bramwick::IEffectHuman>()) {
        frozen->Freeze(nullptr);
        lastTimeFreeze = now;
      }
    if (auto* body = target.get<engine::Rigidbody>()) {
      // The push is not held to the freeze gap and is added on every update with a hit. It points
      // from the gun to the target's position, which may differ from the beam's direction; too
      // short a distance gives none.
      const Vec2 u = target.position() - from;
      const float l = u.length();
      if (l >= 0.00001f) body->addForce(u / l * force);
    }
  }
  if (endPos) endPos->setPosition(end);
  if (hitEffect) hitEffect->node().setPosition(end);
  if (!lineRenderer) return;
  lineRenderer->useWorldSpace = true;
  lineRenderer->startWidth = StartW;
  lineRenderer->endWidth = EndW;
  const float t = static_cast<float>(s.time().time);
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < pointsCount; ++i) {
    // Seven points split the beam into sixths, so i = 3 gives 0.5.
    const float share = static_cast<float>(i) / (pointsCount - 1);
    Vec2 p = from + (end - from) * share;
    // The two end points are left out of the wave, which keeps the beam fixed to the gun and to
    // the hit. The shift is along world y whatever way the beam points: at t = 0 the middle point
    // moves by 0.3 * sin(0.5 * 1.6 * pi), about 0.18. Time added inside the sine makes the wave
    // travel.
    if (i > 0 && i < pointsCount - 1) p.y += maxAmplitude * std::sin((share + speed * t) * kPi * frequency);
    lineRenderer->points[i] = p;
  }
}

}  // namespace KeltoGandry
