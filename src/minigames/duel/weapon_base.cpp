/*
 * Copies a weapon's tuning from its table row, casts skill rays and deals touch damage.
 * InitOnStart needs DuelistWeaponData to be filled before the weapon starts. Rays and touches both
 * use damagerOf to find what to hurt. Each cool-down compares game time with its own stamp;
 * OnTriggerEnter tests the touch one before calling CollisionDame, which does not test it again.
 */
#include "minigames/duel/weapon_base.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "minigames/duel/duelist_weapon_data.h"
#include "minigames/duel/iduelist_damager.h"

namespace Jungle::Rumble {

namespace {
/// The damageable thing a collider stands for: on its own node, or on its body's.
IDuelistDamager* damagerOf(const engine::Collider& c) {
  if (auto* d = c.node().get<IDuelistDamager>()) return d;
  if (const engine::Rigidbody* body = c.attachedRigidbody()) return body->node().get<IDuelistDamager>();
  return nullptr;
}
}  // namespace

double WeaponBase::Now() const { return scene().time().time; }

engine::Vec2 WeaponBase::Forward() const { return -node().up(); }

void WeaponBase::InitOnStart() {
  const DuelistWeaponData* data = DuelistWeaponData::instance.get();
  const std::string id = engine::enumName(ID);
  const DLDataWeapon* row = nullptr;
  if (data)
    if (auto it = data->dictDataWeapons.find(ID); it != data->dictDataWeapons.end()) row = &it->second;
  // Covers a missing data holder as well as a missing row; contactDame then stays 0 and
  // skillCountdown 3 seconds.
  if (!row) {
    engine::logError("data wepon is not contains id: {}", id);
    return;
  }
  const DLDataWeapon& w = *row;
  contactDame = w.contactDame;
  contactCountdown = w.contactCountDown;
  skillDamager = w.skillDame;
  skillCountdown = w.skillCountDown;
  skillDameCountDown = w.skillDameCountDown;
  skillDuration = w.skillDuration;
  skillLength = w.skillLength;
  engine::logDebug("ID: {}", id);
  engine::logDebug("contactDame: {}", contactDame);
  engine::logDebug("contactCountdown: {}", contactCountdown);
  engine::logDebug("skillDamager: {}", skillDamager);
  engine::logDebug("skillCountdown: {}", skillCountdown);
  engine::logDebug("skillDameCountDown: {}", skillDameCountDown);
  engine::logDebug("skillDuration: {}", skillDuration);
  engine::logDebug("skillLength: {}", skillLength);
}

void WeaponBase::SetLayer(int _layer) {
  weaponLayer = _layer;
  SetLayerOf(node());
}

void WeaponBase::SetLayerOf(engine::Node& n) const {
  PyxenFramework::TransformExtension::ChangeLayerChilds(n, weaponLayer);
}

// With a skill at 10 s and a countdown of 3, this turns true just after 13 s. The hugely negative
// first stamp lets the first skill through.
bool WeaponBase::CheckCanUseSkill() const { return Now() > lastTimeUseSkill + skillCountdown; }

bool WeaponBase::TakeSkill() {
  if (!CheckCanUseSkill()) return false;
  lastTimeUseSkill = Now();
  return true;
}

bool WeaponBase::StrikeAlong(engine::Vec2 from, float length, float damage) {
  uint32_t mask = 0;
  // Each layer number becomes one bit: layers 3 and 5 give 8 + 32 = 40. An empty list leaves the
  // mask 0.
  for (const std::string& layer : attackLayer) mask |= 1u << scene().layers().require(layer);
  // Own side means the same root node, which covers the weapon and its holder. A rival must
  // therefore stand under another root, or the ray passes over it.
  const engine::Node& side = node().root();
  // Hits are taken in the order given, so stopping at the first foreign one relies on the nearest
  // coming first.
  for (const engine::RaycastHit& hit : scene().physics().raycastAll(from, Forward(), length, mask)) {
    if (!hit.collider || &hit.collider->node().root() == &side) continue;
    if (IDuelistDamager* target = damagerOf(*hit.collider)) {
      target->IDame(damage, hit.point);
      return true;
    }
    return false;  // the first thing met that is not our own stops the ray
  }
  return false;
}

void SwordWeaponBase::OnTriggerEnter(engine::Collider& other) {
  // With a touch at 10 s and a countdown of 0.5, one at 10.4 s is ignored and one at 10.5 s
  // counts.
  if (Now() < lastTimeContactDame + contactCountdown) return;
  CollisionDame(other.node(), other.closestPoint(node().position()));
}

void SwordWeaponBase::CollisionDame(engine::Node& _colisionObj, engine::Vec2 _collisionPos) {
  IDuelistDamager* target = _colisionObj.get<IDuelistDamager>();
  if (!target)
    if (auto* c = _colisionObj.get<engine::Collider>()) target = damagerOf(*c);
  if (target) target->IDame(contactDame, _collisionPos);
  // The stamp does not depend on finding a target, so touching a wall starts the cool-down too.
  lastTimeContactDame = Now();
}

// Only stamps the time, so a call during the cool-down starts it over.
void SwordWeaponBase::UseSkill() { lastTimeUseSkill = Now(); }

}  // namespace Jungle::Rumble
