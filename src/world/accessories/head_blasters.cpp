/*
 * Gives the head and chest blasters their attacks: a lightning ray, a steady beam, a volley of
 * rings and a flash of light. OnCreate reads the catalogue's numbers and looks up the child nodes
 * that the attacks later use without looking again. The camera, speaker and TV do their work in
 * Blast, while the eye laser passes Active and Deactive on to its LaserController. Effects that
 * outlast the call, such as the later rings and the light going out, run on tweens held in fields,
 * so that OnDisable or a new blast can stop them.
 */
#include "world/accessories/head_blasters.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "humans/human_controller.h"
#include "humans/material_body_part.h"
#include "sandbox/game_context.h"
#include "weapons/bullets/guided_bullets.h"
#include "weapons/bullets/hit_effects.h"
#include "world/hazards/laser_controller.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::LayermaskConfig;
using PyxenFramework::TransformExtension;

namespace {
/// The nearest solid thing on a ray; triggers (pools, other lights) let it through.
engine::RaycastHit firstSolid(engine::Scene& scene, Vec2 from, Vec2 direction, float length, uint32_t mask) {
  // Written this way round, the test also turns away a NaN length, which a plain "length <= 0"
  // would let through.
  if (!(length > 0)) return {};
  // The first hit that is no trigger wins, so the result is the nearest one only because the hits
  // come in order of distance.
  for (engine::RaycastHit& hit : scene.physics().raycastAll(from, direction, length, mask))
    if (hit.collider && !hit.collider->isTrigger) return hit;
  return {};
}
}  // namespace

// ---- the camera

void CameraBlastController::OnCreate() {
  WornBlaster::OnCreate();
  radiusAttack = game().catalogue().GetDataItem(objectID).Para(3, radiusAttack);
  Node* bolt = TransformExtension::FindTransformRecursive(node(), "LightningAnim");
  lightningAnim = bolt ? bolt->get<engine::Animator>() : nullptr;
  if (!lightningAnim) engine::fault("{} has no \"LightningAnim\" with an animator", node().path());
  // Played to its end: nothing shows until the first strike.
  lightningAnim->play("LightningStrike", 1);
}

void CameraBlastController::Blast() {
  Node& bolt = lightningAnim->node();
  const float size = std::abs(node().lossyScale().x);
  const Vec2 from = bolt.position();
  const Vec2 direction = engine::directionOf(node().rotation()) * Facing();
  const engine::RaycastHit hit =
      firstSolid(scene(), from, direction, radiusAttack * size, LayermaskConfig::maskCanSelect);
  // The wearer and its team are not struck: the lightning runs its full length past them.
  const bool struck = hit && !(IsWorn() && hit.node()->layer() == node().layer());
  // From here on length is the bolt's local x scale, not a distance. A miss at the default reach
  // of 4 gives 4 / 5.18 = 0.77.
  float length = radiusAttack / kLightningLength;
  if (struck && size > 0) {
    const Vec2 at = hit.point;
    // The bolt hangs below this node and is scaled along with it, so the world distance is divided
    // by size as well. At size 2, a hit 5.18 units away gives 0.5. The test of size above keeps
    // this from dividing by zero.
    length = distance(from, at) / (kLightningLength * size);
    Node& object = *hit.node();
    // The blow may destroy the object, so the reference is tested again before the wound, the
    // spark and the push touch it.
    const engine::Ref<Node> keep(&object);
    if (auto* hurt = object.get<IDamage>()) hurt->TakeDamage(damage * size, at, SourceTakeDamage::Bullet);
    if (keep) {
      if (auto* limb = object.get<IEffectHuman>(); limb && !object.get<BodyPartPlastic>())
        limb->BleedingEffect(at, kWoundRadius, kWoundHardness);
      // Cloth takes the blow without a spark.
      const auto material = HitEffects::MaterialOf(&object);
      if (material != MaterialType::Fabric) HitEffects::SpawnSpark(scene(), material, at);
      if (auto* body = object.get<engine::Rigidbody>()) {
        const Vec2 push = at - from;
        // A hit right at the lens leaves no direction to push in, so it gets no push.
        if (push.length() > 0.00001f) body->addForceAtPosition(push.normalized() * kStrikeForce, at);
      }
    }
  }
  // Short bolts stay at least 0.6 of the full height so that they don't thin to a thread. A length
  // of 0.77 gives 0.50, while 0.3 would give 0.195 and is raised to 0.39.
  const float height = std::clamp(length * kLightningHeight, 0.6f * kLightningHeight, kLightningHeight);
  bolt.setLocalScale({length, height});
  lightningAnim->play("LightningStrike", 0);
  game().PlaySound(node(), "Sounds/cameraZap");
}

// ---- the eye laser

void OpticBlastController::OnCreate() {
  WornAccessory::OnCreate();
  laser = node().getInChildren<LaserController>();
  if (!laser) engine::fault("{} has no beam emitter", node().path());
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  // Where the catalogue has no number, 0.1 and 8 stand in.
  laser->SetPara(damage, row.Para(1, 0.1f), row.Para(2, 8), kBeamPush);
}

void OpticBlastController::OnDisable() {
  WornAccessory::OnDisable();
  // Goes straight to the laser, because this class's own Deactive returns before reaching it while
  // the game is paused.
  laser->Deactive();
}

void OpticBlastController::OnPutOn(HumanController&, Node&) {
  node().setLocalPosition(wornPosition);
  // The beam passes over what stands on the wearer's layer: the wearer and its team.
  TransformExtension::ChangeLayerChilds(node(), node().layer());
}

void OpticBlastController::Active() {
  dictStatusActions.set(ActionObjectType::Active, true);
  laser->Active();
}

void OpticBlastController::Deactive() {
  dictStatusActions.set(ActionObjectType::Active, false);
  if (game().IsPauseGame()) return;
  laser->Deactive();
}

void OpticBlastController::Resize(float _scale) {
  // A worn laser keeps its size; base and beam are resized together or not at all.
  if (targetApply) return;
  WornAccessory::Resize(_scale);
  laser->Resize(_scale);
}

void OpticBlastController::Clear() {
  WornAccessory::Clear();
  Deactive();
}

// ---- the speaker

void SpeakerBlastController::OnCreate() {
  WornBlaster::OnCreate();
  forceImpact = game().catalogue().GetDataItem(objectID).Para(3, forceImpact);
  trPointSpawnBullet = TransformExtension::FindTransformRecursive(node(), "pointSpawnBullet");
  if (!trPointSpawnBullet) engine::fault("{} has no \"pointSpawnBullet\"", node().path());
}

void SpeakerBlastController::OnDisable() {
  WornBlaster::OnDisable();
  // Rings of the volley that have not left yet are dropped.
  corouSpawnBullet.kill();
}

void SpeakerBlastController::Blast() { ieSpawnBullet(kRings, kRingGap); }

void SpeakerBlastController::ieSpawnBullet(int maxBullet, float delay2Bullet) {
  // Volley keeps its timer in corouSpawnBullet and calls back with the ring's index, which is how
  // ring() tells the first from the rest.
  SonicBulletController::Volley(*this, corouSpawnBullet, maxBullet, delay2Bullet, [this](int i) { ring(i); });
}

void SpeakerBlastController::ring(int index) {
  // Only the first ring of a volley strikes; the wearer and its team are passed.
  if (Node* ring = game().SpawnEffect(bulletPrefab, trPointSpawnBullet->position()))
    if (auto* sonic = ring->get<SonicBulletController>())
      sonic->StartMove(node(), SparedLayer(), damage, forceImpact, index > 0);
  // The attack time and the sound belong to the volley, so they are set once, by ring 0.
  if (index > 0) return;
  lastTimeAttack = Now();
  game().PlaySound(node(), "Sounds/speakerBoom");
}

// ---- the TV and the octopus of TVs

void TVBlastController::OnCreate() {
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  timeEffectOpponent = row.Para(3, timeEffectOpponent);
  // Every screen's light, in the order of the drawing.
  for (engine::Animator* animator : node().getAllInChildren<engine::Animator>(true)) {
    Node& n = animator->node();
    if (n.name() != "lightTV") continue;
    auto* cone = n.get<engine::Collider>();
    if (!cone) engine::fault("{} has no light cone", n.path());
    // Both lists grow together, after the cone has been checked, so index i means the same screen
    // in each. Blast relies on that.
    animatorTVs.emplace_back(animator);
    colliderLightTVs.emplace_back(cone);
  }
  if (animatorTVs.empty()) engine::fault("{} has no screen \"lightTV\"", node().path());
  // Blast stops at kMaxLit entries, so the buffer never has to grow during a flash.
  hitresults.reserve(kMaxLit);
  WornBlaster::OnCreate();
}

void TVBlastController::OnEnable() {
  WornBlaster::OnEnable();
  // Started at its end, the clip shows no flash when the TV is enabled.
  for (auto& animator : animatorTVs)
    if (animator) animator->play("Active", 1);
  lightsOff();
}

void TVBlastController::OnDisable() {
  WornBlaster::OnDisable();
  // The timer is stopped and its work done at once, so no cone stays lit on a disabled TV.
  tweenLightOff.kill();
  lightsOff();
}

void TVBlastController::lightsOff() {
  for (auto& cone : colliderLightTVs)
    if (cone) cone->setEnabled(false);
}

void TVBlastController::Blast() {
  lastTimeAttack = Now();
  const Node* wearer = Wearer() ? &Wearer()->node() : nullptr;
  for (size_t i = 0; i < animatorTVs.size(); ++i) {
    if (!animatorTVs[i] || !colliderLightTVs[i]) continue;
    animatorTVs[i]->play("Active", 0);
    engine::Collider& cone = *colliderLightTVs[i];
    cone.setEnabled(true);
    hitresults.clear();
    for (const auto& lit : scene().physics().overlapColliderAll(cone, LayermaskConfig::maskCanSelect)) {
      // The limit holds for one screen, as the list is emptied before the next.
      if (hitresults.size() == kMaxLit) break;
      if (lit) hitresults.push_back(lit.get());
    }
    // Only the limb that carries a human's controller is alive to the light: a cone that lights only the
    // feet takes nobody's wits.
    std::vector<engine::Ref<Node>> struck;
    // The nodes are gathered as references before anything is harmed, since one victim's loss of
    // control may destroy another, and the raw collider pointers are not used after that. Just the
    // wearer's own node is left out here; layers are not compared.
    for (engine::Collider* lit : hitresults)
      if (lit->node().get<ILiveObject>() && &lit->node() != wearer) struck.emplace_back(&lit->node());
    for (const auto& n : struck)
      if (n)
        if (auto* living = n->get<ILiveObject>()) living->LostControll(timeEffectOpponent);
  }
  game().PlaySound(node(), "Sounds/tvFlash");
  // The timer of an earlier flash would otherwise put this one out too soon: with blasts 0.06
  // seconds apart, the second light would last 0.04 seconds instead of 0.1.
  tweenLightOff.kill();
  tweenLightOff = scene().tweens().after(this, kFlashSeconds, [this] { lightsOff(); });
}

}  // namespace Bramwick
