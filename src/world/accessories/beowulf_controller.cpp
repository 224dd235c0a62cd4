/*
 * Turns the contacts of a worn gauntlet into blasts, with radius, push and lift read from the
 * catalogue at creation. Putting it on starts a short timer that sets isActived, and worn contacts
 * are ignored until then. While targetApply is empty, contacts go to the base class instead.
 * Nothing here clears isActived again.
 */
#include "world/accessories/beowulf_controller.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/resource_config.h"
#include "sandbox/game_context.h"
#include "weapons/explosives/blast.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::PrefabName;
using PyxenFramework::SoundID;

void BeowulfController::OnCreate() {
  WornAccessory::OnCreate();
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  radiusEffect = row.Para(1, radiusEffect);
  maxForceExplosion = row.Para(2, maxForceExplosion);
  upwardForce = row.Para(3, upwardForce);
}

void BeowulfController::OnPutOn(HumanController&, engine::Node&) {
  node().setLocalRotation(kWornTurn);
  scene().tweens().after(this, kArmSeconds, [this] { isActived = true; });
}

void BeowulfController::OnCollisionEnter(const engine::Collision& collision) {
  if (!targetApply) {
    WornAccessory::OnCollisionEnter(collision);
    return;
  }
  // The list is tested first because front() must not be called on an empty one.
  if (!isActived || collision.contacts.empty()) return;
  Explosion(collision.contacts.front().point);
}

void BeowulfController::Explosion(Vec2 at) {
  Blast blast;
  // The blast spreads from the gauntlet itself, while its effect is drawn at the contact point.
  blast.centre = node().position();
  blast.radius = radiusEffect;
  blast.damage = damage;
  blast.maxForce = maxForceExplosion;
  blast.lift = upwardForce;
  // A mirrored node has a negative x scale, so the sign is dropped.
  blast.scale = std::abs(node().lossyScale().x);
  blast.reach = Blast::Reach::AttachedBody;
  // Its own layer is the wearer's: the wearer and its team are spared.
  blast.excludeLayer = node().layer();
  blast.source = &node();
  blast.effect = game().GetPrefab(PrefabName::BeowulfBlastExplosion);
  blast.effectAt = at;
  blast.sound = SoundID::GrenadeExplosion;
  blast.soundFirst = true;
  Detonate(scene(), blast);
}

}  // namespace Bramwick
