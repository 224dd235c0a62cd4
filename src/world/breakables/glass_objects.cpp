/*
 * Breaks the lamp and the pane outright, without consulting health: TakeDamage ignores the amount
 * and looks only at the source, while OnCollisionEnter compares the impulse with a fixed limit.
 * Both end in Break, and each BreakObject spawns its effect before releasing the object, whose
 * pose the effect copies. The lamp also keeps its glow in step with its Active status.
 */
#include "world/breakables/glass_objects.h"

#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"

namespace Bramwick {

namespace {
/// Only what a blade cannot do: a shot or a blast.
bool shatters(SourceTakeDamage source) {
  return source == SourceTakeDamage::Bullet || source == SourceTakeDamage::Explosion;
}
}  // namespace

// ---- the cathode lamp

void BaseCathodeLight::OnCreate() {
  BreakableObject::OnCreate();
  goActive = PyxenFramework::TransformExtension::FindTransformRecursive(node(), "active");
  if (goActive) goActive->setActive(false);
}

void BaseCathodeLight::Active() {
  dictStatusActions.set(ActionObjectType::Active, true);
  if (goActive) goActive->setActive(true);
}

void BaseCathodeLight::Deactive() {
  dictStatusActions.set(ActionObjectType::Active, false);
  if (goActive) goActive->setActive(false);
}

void BaseCathodeLight::TakeDamage(float, engine::Vec2, SourceTakeDamage source) {
  if (shatters(source)) Break();
}

void BaseCathodeLight::OnCollisionEnter(const engine::Collision& collision) {
  // The limit itself still holds: an impulse of 80 leaves the tube whole, 81 breaks it.
  if (ImpactOf(collision) > kBreakImpact) Break();
}

void BaseCathodeLight::BreakObject() {
  spawnEffect(PyxenFramework::PrefabName::EffectBreakCathodeLight, nullptr);
  despawnSelf();
}

// ---- the glass pane

void GlassObjectController::TakeDamage(float, engine::Vec2, SourceTakeDamage source) {
  if (shatters(source)) Break();
}

void GlassObjectController::OnCollisionEnter(const engine::Collision& collision) {
  if (ImpactOf(collision) > kBreakImpact) Break();
}

void GlassObjectController::BreakObject() {
  // The world scale, so that a pane sized by its parents counts too.
  const engine::Vec2 scale = node().lossyScale();
  spawnEffect(PyxenFramework::PrefabName::GlassBreakEffect, &scale);
  despawnSelf();
}

}  // namespace Bramwick
