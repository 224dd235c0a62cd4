/*
 * Keeps the state and the blast that bombs share. The blast numbers come from the catalogue row,
 * and an activation made during a pause is noted and replayed on resume. Explosion goes through
 * Blow, which describes the bomb's present state as a Blast and hands it to Detonate. The blast
 * gets a pointer to isSpent, so a blast and a swallowing rule each other out until the bomb is
 * next enabled.
 */
#include "weapons/explosives/base_explosive_object.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/pool/simple_pool.h"
#include "sandbox/game_context.h"
#include "sandbox/gameplay/gameplay_mgr.h"

namespace Bramwick {

using engine::Vec2;

void BaseExplosiveObject::OnCreate() {
  BaseObjectController::OnCreate();
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  // The second argument is the value kept when the row gives none, so the field's present value
  // stands.
  radiusEffect = row.Para(1, radiusEffect);
  maxForceExplosion = row.Para(2, maxForceExplosion);
  upwardForce = row.Para(3, upwardForce);
  if (explosionEffect) explosionPrefab = Effect(*explosionEffect);
  // Subscribed from creation to destruction, not per enable, so a bomb that is switched off hears
  // the resume too; OnResumeGame has to check for that.
  resumeSubscription_ =
      game().events().onResumeGame.subscribe(engine::Ref<engine::Object>(this), [this] { OnResumeGame(); });
}

void BaseExplosiveObject::OnEnable() {
  BaseObjectController::OnEnable();
  isActived = false;
  // Cleared here and not in OnDisable: a bomb that leaves the map in mid-blast is disabled but
  // must still refuse later blows.
  isSpent = false;
}

void BaseExplosiveObject::OnDisable() {
  BaseObjectController::OnDisable();
  isActived = false;
}

void BaseExplosiveObject::OnDestroy() {
  BaseObjectController::OnDestroy();
  game().events().onResumeGame.unsubscribe(resumeSubscription_);
  resumeSubscription_ = 0;
}

// ---- activation, also while paused

bool BaseExplosiveObject::IsPaused() { return game().IsPauseGame(); }

void BaseExplosiveObject::Active() {
  BaseObjectController::Active();
  if (IsPaused()) dictStatusActions.set(ActionObjectType::Active, true);
}

void BaseExplosiveObject::Deactive() {
  BaseObjectController::Deactive();
  if (IsPaused()) dictStatusActions.set(ActionObjectType::Active, false);
}

bool BaseExplosiveObject::ArmOnce() {
  if (isActived) return false;
  isActived = true;
  return true;
}

void BaseExplosiveObject::LightFuse() {
  fuse_.kill();
  fuse_ = scene().tweens().after(this, fuseSeconds, [this] { Explosion(node().position()); });
}

void BaseExplosiveObject::OnResumeGame() {
  if (!node().activeInHierarchy()) return;
  // The note is cleared after the call, so one that Active writes anew cannot bring a second
  // replay.
  if (dictStatusActions.at(ActionObjectType::Active)) Active();
  dictStatusActions.set(ActionObjectType::Active, false);
}

// ---- the blast

float BaseExplosiveObject::SizeFactor() const { return std::abs(node().localScale().x); }

const engine::Template* BaseExplosiveObject::Effect(PyxenFramework::PrefabName name) {
  return game().GetPrefab(name);
}

Blast BaseExplosiveObject::BlastAt(Vec2 posExplosion) {
  Blast b;
  b.centre = posExplosion;
  b.radius = radiusEffect;
  b.damage = damage;
  b.maxForce = maxForceExplosion;
  b.lift = upwardForce;
  b.scale = SizeFactor();
  b.reach = Blast::Reach::OwnBody;
  b.source = &node();
  b.logTargets = true;
  b.effect = explosionPrefab;
  b.leaves = &node();
  b.spent = &isSpent;
  return b;
}

bool BaseExplosiveObject::Blow(Vec2 posExplosion) {
  Blast b = BlastAt(posExplosion);
  b.sound = explosionSound;
  return Detonate(scene(), b);
}

void BaseExplosiveObject::Explosion(Vec2 posExplosion) { Blow(posExplosion); }

void BaseExplosiveObject::TakeDamage(float _damage, Vec2, SourceTakeDamage sourceTakeDamage) {
  // Ordinary explosions end here, so one bomb's blast does not hurt another through this method.
  // The black hole's 500000 passes the limit of 100000.
  if (sourceTakeDamage != SourceTakeDamage::Explosion || !(_damage > kSwallowDamage) || isSpent) return;
  // Swallowed: gone with a puff, without a blast or a sound.
  isSpent = true;
  if (explosionPrefab) {
    engine::Node& fx = PyxenFramework::SimplePool::Spawn(*explosionPrefab, node().position(), 0);
    fx.setLocalScale({SizeFactor(), SizeFactor()});
  }
  game().gameplay().RemoveObjectToList(node());
  PyxenFramework::SimplePool::Release(&node());
}

}  // namespace Bramwick
