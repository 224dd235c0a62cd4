/*
 * Passes a hand's contacts to its saw, turns hard blows on a hammer into blasts, and fires a gun's
 * scattered rounds. The hand and hammer act only when physics reports a contact, while the gun
 * acts when SpawnBullet is called. The hammer and the gun share nothing but the scene's clock and
 * the spawning of effects.
 */
#include "characters/titans/titan_parts.h"

#include <cmath>

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"
#include "weapons/explosives/blast.h"
#include "weapons/guns/base_gun_controller.h"

namespace Bramwick {

using engine::Node;

// ---- a chainsaw hand

void HandChainSawRexController::OnCreate() {
  sawControll = node().get<BaseSawSeparate>();
  // A saw on the hand's own node wins; one below it is looked for only when there is none.
  if (!sawControll) sawControll = node().getInChildren<BaseSawSeparate>(true);
}

void HandChainSawRexController::OnCollisionEnter(const engine::Collision& collision) {
  if (sawControll) sawControll->InheritOnCollisionEnter2D(collision);
}

void HandChainSawRexController::OnCollisionExit(const engine::Collision& collision) {
  if (sawControll) sawControll->InheritOnCollisionExit2D(collision);
}

// ---- the camera titan's hammer

void HammerTitanCameraManController::OnCreate() {
  BaseObjectController::OnCreate();
  soundHitExplosion = node().get<engine::AudioSource>();
  if (mRigidbody2D) mRigidbody2D->mass = kHammerMass;
}

void HammerTitanCameraManController::OnCollisionEnter(const engine::Collision& collision) {
  // The contact list must not be empty, because its first point becomes the blast's centre.
  if (!collision.ownCollider || collision.ownCollider->node().tag() != PyxenFramework::TagConfig::Blade ||
      collision.contacts.empty())
    return;
  if (collision.relativeVelocity.length() <= markForceExplosion) return;
  // A dead giant fights no more: what falls on its hammer sets off no blast.
  if (auto* owner = node().getInParent<HumanController>(); owner && owner->isDied) return;
  const double now = scene().time().time;
  if (now - lastTimeExplosion <= delayExplosion) return;
  // Stamped only after every test has passed, so a weak blow does not use up the wait. At the
  // default 0.5 s, a blast at 10.0 blocks a blow at 10.5 but not one at 10.6.
  lastTimeExplosion = now;
  if (soundHitExplosion) soundHitExplosion->play();
  const engine::Vec2 at = collision.contacts[0].point;
  const float s = node().localScale().x;
  game().SpawnEffect(PyxenFramework::PrefabName::LightningExplosion, at);
  Blast blast;
  blast.centre = at;
  blast.radius = radiusEffect;
  // A mirrored hammer has a negative x scale, so the size is taken without its sign: -2 gives
  // scale 2 and double damage. Radius and push go in unscaled beside it.
  blast.scale = std::abs(s);
  blast.damage = damage * std::abs(s);
  blast.maxForce = forceExplosionScale;
  blast.lift = kLift;
  blast.reach = Blast::Reach::AttachedBody;
  blast.source = &node();
  Detonate(scene(), blast);
}

// ---- the fan titan's spread gun

void GunTitanFanManController::SpawnBullet() {
  if (IsPaused() || !trPointSpawnBullet) return;
  GameContext& game = GameContext::of(node());
  if (isMuzzleFlash && particleMuzzle) particleMuzzle->play();
  engine::Random& random = scene().random();
  const Node& owner = node().parent() ? *node().parent() : node();
  const float damage = game.catalogue().GetDataItem(ownerId).damage;
  auto fire = [&] {
    Node* bullet =
        game.SpawnEffect(bulletPrefab, MuzzlePosition(), FireAngle() + random.range(-kSpread, kSpread));
    if (!bullet) return;
    if (auto* round = bullet->get<IBullet>())
      round->StartMove(damage, std::abs(node().localScale().x), owner.layer(), {engine::Ref<Node>(node())});
    bullet->setLayer(node().layer());
  };
  fire();
  // Each extra round is drawn on its own at about even odds, so roughly half the shots send two
  // rounds.
  for (int i = 0; i < kExtraTries; ++i)
    if (random.rangeInt(0, 100) < kExtraOdds) fire();
  if (isSpawnShellBullet && shellsCasePrefab && trPointSpawnShells)
    BaseGunController::ThrowCasing(node(), *trPointSpawnShells, *shellsCasePrefab);
  lastTimeAttack = Now();
  if (soundGunShot) soundGunShot->play();
}

}  // namespace Bramwick
