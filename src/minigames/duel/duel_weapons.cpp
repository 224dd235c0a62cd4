/*
 * Gives four weapons their skills. InitOnAwake finds the child that a skill plays or launches
 * from, and UseSkill does nothing unless TakeSkill agrees. The sword and hammer then strike along
 * a line, the sword repeatedly from a routine, while the gauntlet and the star launch a pooled
 * bullet tuned by a row that InitOnStart copied from the weapon data.
 */
#include "minigames/duel/duel_weapons.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "framework/utils/kelto_fuction.h"
#include "minigames/duel/duelist_bullets.h"
#include "minigames/duel/duelist_pool.h"
#include "minigames/duel/duelist_prefabs.h"
#include "minigames/duel/duelist_weapon_data.h"

namespace Jungle::Rumble {

namespace {
using PyxenFramework::TransformExtension;

engine::Node& child(const engine::Node& weapon, std::string_view name) {
  engine::Node* n = TransformExtension::FindTransformRecursive(weapon, name);
  if (!n) engine::fault("{} has no child '{}'", weapon.path(), name);
  return *n;
}

engine::Ref<engine::ParticleSystem> effectChild(const engine::Node& weapon, std::string_view name) {
  return &child(weapon, name).require<engine::ParticleSystem>();
}

// Without the data or the row, `into` keeps what it held and the miss is only logged. The target
// is a static member, shared by all weapons of that class.
void takeBulletRow(DLBulletID id, DLDataBullet& into) {
  const DuelistWeaponData* data = DuelistWeaponData::instance.get();
  if (data)
    if (auto it = data->dictDataBullets.find(id); it != data->dictDataBullets.end()) {
      into = it->second;
      return;
    }
  engine::logError("data bullet is not contains id: {}", engine::enumName(id));
}

/// Throws the skill's bullet from `at` along the weapon, on the weapon's layer.
void launch(WeaponBase& weapon, WeaponSkillName skill, engine::Vec2 at, const DLDataBullet& row) {
  const engine::Template& prefab = DuelistPrefabs::instance->GetPrefabs(skill);
  engine::Node& bullet = DuelistPool::Spawn(prefab, at, 0);
  weapon.SetLayerOf(bullet);
  bullet.setRotation(ZezUder::Vozavevurire::KeltoFuction::GetQuaternionFromDirection(weapon.Forward()));
  auto* flight = bullet.get<DuelistBulletBase>();
  if (!flight) {
    engine::logError("bullet not contains DuelistBulletBase interface!!!");
    // Goes back to the pool, or a bullet that cannot fly would stay in the scene.
    DuelistPool::Despawn(&bullet);
    return;
  }
  flight->SetStart(row);
}

/// The effect's own sound, when its template gives it one.
void sound(engine::ParticleSystem& effect, bool on) {
  if (auto* audio = effect.node().get<engine::AudioSource>()) on ? audio->play() : audio->stop();
}

engine::Routine fireBeam(DLExcalibus& sword) {
  sword.fire->play();
  sound(*sword.fire, true);
  float remaining = sword.skillDuration;
  for (;;) {
    remaining -= sword.skillDameCountDown;
    if (remaining <= 0) break;
    sword.StrikeAlongBlade();
    co_await engine::Seconds(sword.skillDameCountDown);
  }
  sword.fire->stop();
  sound(*sword.fire, false);
}
}  // namespace

// ---- the flaming sword

void DLExcalibus::InitOnAwake() { fire = effectChild(node(), "Fire"); }

void DLExcalibus::UseSkill() {
  if (TakeSkill()) LaunchFire();
}

void DLExcalibus::LaunchFire() {
  // A new launch replaces a running beam. Two at once would strike twice as often, and the first
  // to end would put out the other's fire.
  scene().routines().stopAll(this);
  scene().routines().start(this, fireBeam(*this));
}

void DLExcalibus::StrikeAlongBlade() { StrikeAlong(fire->node().position(), skillLength, skillDamager); }

// A stopped routine never reaches its own last lines, so the fire and its sound are ended here.
void DLExcalibus::StopSkill() {
  scene().routines().stopAll(this);
  fire->stop();
  sound(*fire, false);
}

// ---- the hammer

void DLThunderHammer::InitOnAwake() { lightning = effectChild(node(), "Lightning"); }

void DLThunderHammer::UseSkill() {
  if (!TakeSkill()) return;
  lightning->play();
  sound(*lightning, true);
  StrikeAlong(lightning->node().position(), kLightningLength, skillDamager);
}

// ---- the gauntlet

void DLInfinityGauntlet::InitOnAwake() { spawnPos = &child(node(), "spawnPos"); }

void DLInfinityGauntlet::InitOnStart() {
  // The base start is overridden, so it has to be called by hand.
  SwordWeaponBase::InitOnStart();
  takeBulletRow(DLBulletID::InfinityGauntletPowerBallDL, dLDataBullet);
}

void DLInfinityGauntlet::UseSkill() {
  if (TakeSkill())
    launch(*this, WeaponSkillName::powerBallInfinityGauntlet, spawnPos->position(), dLDataBullet);
}

// ---- the throwing star

void DLShuriken::InitOnAwake() { mainSprite = &child(node(), "mainSprite"); }

void DLShuriken::InitOnStart() {
  SwordWeaponBase::InitOnStart();
  takeBulletRow(DLBulletID::ShurikenBullet, dLDataBullet);
}

// Brings the star back on a weapon that was switched off while its star was thrown.
void DLShuriken::OnEnable() { mainSprite->setActive(true); }

void DLShuriken::UseSkill() {
  if (!TakeSkill()) return;
  launch(*this, WeaponSkillName::ShurikenBullet, node().position(), dLDataBullet);
  mainSprite->setActive(false);
  // The star returns after the cool-down, whether or not the bullet is still flying.
  scene().tweens().after(this, skillCountdown, [this] { mainSprite->setActive(true); });
}

}  // namespace Jungle::Rumble
