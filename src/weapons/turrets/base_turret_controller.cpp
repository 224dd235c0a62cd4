/*
 * Runs a turret from one looping tween: each completed 0.3 s calls search, which picks a target
 * and sets targetAngle, and each update calls aim, which fires if the gun is lined up and then
 * eases currentAngleGun toward targetAngle. Killing that tween therefore stops both searching and
 * turning. Disabling, pinning and breaking kill it; enabling, unpinning and Clear start it again
 * unless isBreaked is set. Damage and restored health both go through SetHealth, which breaks the
 * turret at 0 or below.
 */
#include "weapons/turrets/base_turret_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "framework/utils/paras_reader.h"
#include "sandbox/game_context.h"
#include "sandbox/highlight.h"

namespace PyxenFramework {

using engine::Node;
using engine::Vec2;

// ---- creation and life

void BaseTurretController::OnCreate() {
  BaseGunController::OnCreate();
  const DataItem& row = game().catalogue().GetDataItem(objectID);
  radiusAutoAttack = row.Para(3, radiusAutoAttack);
  maxHealth = currentHealth = row.Para(4, 1);
  breakEffect = TransformExtension::FindTransformRecursive(node(), kBreakEffect);
  if (breakEffect) breakEffect->setActive(false);
  trGun = TransformExtension::FindTransformRecursive(node(), kGun);
  if (!trGun) engine::fault("{} has no '{}' to turn", node().path(), kGun);
  animatorGun = trGun->get<engine::Animator>();
  // Both angles start at the gun's own rotation, so it does not swing before a search sets another
  // target angle.
  currentAngleGun = targetAngle = trGun->rotation();
}

void BaseTurretController::OnEnable() {
  BaseGunController::OnEnable();
  StartAutoAttack();
}

void BaseTurretController::OnDisable() {
  BaseGunController::OnDisable();
  tweenAutoAttack.kill();
}

// Killing the old loop first lets callers restart it freely without two running at once. The first
// search comes only after a full 0.3 s.
void BaseTurretController::StartAutoAttack() {
  tweenAutoAttack.kill();
  if (isBreaked) return;
  tweenAutoAttack =
      scene().tweens().after(this, kSearchSeconds, [this] { search(); }).loops(-1).onUpdate([this] {
        aim();
      });
}

// ---- finding, turning, firing

bool BaseTurretController::IsMirrored() const { return node().localScale().x <= 0; }

void BaseTurretController::search() {
  Node* found =
      game().gameplay().FindNearestLiveObject(node(), SearchRadius(), nullptr, TeamLivingType::None, true);
  trTarget = found;
  if (!found) {
    OnNoTarget();
    return;
  }
  auto* living = found->get<Bramwick::ILiveObject>();
  const Vec2 at = living ? living->GetRandomPosBody() : found->position();
  // A mirrored turret's gun points half a turn from its own angle.
  const float a = engine::angleOf(at - node().position());
  // A target at 135 degrees gives a mirrored turret a gun angle of -45. Reach then has the last
  // word, so a turret can hold the angle to its own arc.
  targetAngle = Reach(IsMirrored() ? a - 180 : a);
}

void BaseTurretController::aim() {
  if (game().IsPauseGame()) return;
  if (!trTarget && !TurnsWithoutTarget()) return;
  // Tested before this frame's turn, so it judges the angle the gun already stands at. From 0
  // toward 60 the gun goes to 6, then 11.4; with the default tolerance of 5 it is close enough
  // after 24 turns, with about 4.8 degrees left.
  if (trTarget && IsReady() && std::abs(currentAngleGun - targetAngle) < AimTolerance()) Active();
  currentAngleGun += (targetAngle - currentAngleGun) * kTurnFraction;
  placeGun();
}

void BaseTurretController::placeGun() {
  if (trGun) trGun->setRotation(currentAngleGun);
}

void BaseTurretController::Active() {
  if (isBreaked || IsPaused()) return;
  BaseGunController::Active();
  PlayMuzzle(true);
  const int layer = node().layer();
  const bool onTeam =
      std::find(LayermaskConfig::layerTeamHuman.begin(), LayermaskConfig::layerTeamHuman.end(), layer) !=
      LayermaskConfig::layerTeamHuman.end();
  // The turret's layer is passed on only when it is one of the human team layers; otherwise -1
  // goes instead.
  Fire(0, onTeam ? layer : -1);
  Recoil();
  EjectCasing();
  lastTimeAttack = Now();
  PlayShotSound();
  if (animatorGun && animatorGun->hasState(kAttackState)) animatorGun->play(kAttackState, 0);
}

// ---- freezing

void BaseTurretController::Pin(bool isPin) {
  BaseGunController::Pin(isPin);
  if (isPin)
    tweenAutoAttack.kill();
  else
    StartAutoAttack();
}

void BaseTurretController::Clear() {
  BaseGunController::Clear();
  StartAutoAttack();
}

// ---- health and breaking

void BaseTurretController::TakeDamage(float _damage, Vec2, SourceTakeDamage) {
  SetHealth(currentHealth - _damage);
}

void BaseTurretController::SetHealth(float health) {
  // Not held at 0: a blow of 30 at health 20 leaves -10. Each later blow calls BreakGun again,
  // which spawns nothing more once isBreaked is set.
  currentHealth = health;
  if (currentHealth <= 0) BreakGun();
}

void BaseTurretController::BreakGun() {
  if (!isBreaked) {
    tweenAutoAttack.kill();
    // Has to come before ShowBroken, which sets the flag tested above.
    game().SpawnEffect(PrefabName::PetrolBombExplosion, node().position());
  }
  ShowBroken();
}

void BaseTurretController::ShowBroken() {
  if (isBreaked) return;
  isBreaked = true;
  tweenAutoAttack.kill();
  trTarget.reset();
  if (breakEffect) breakEffect->setActive(true);
}

// ---- the highlight: every sprite of the turret lights up

void BaseTurretController::CreateMainHighlightObject() {
  for (engine::SpriteRenderer* sprite : node().getAllInChildren<engine::SpriteRenderer>(true)) {
    if (!sprite->sprite) continue;
    Node& silhouette = CreateHighLightSprite(*sprite);
    silhouette.setActive(false);
    otherHightLights.emplace_back(silhouette);
  }
}

void BaseTurretController::ShowHighLight(engine::Color colorOverlay) {
  BaseGunController::ShowHighLight(colorOverlay);
  Bramwick::Highlight::ShowAll(otherHightLights, colorOverlay);
}

void BaseTurretController::HideHighLight() {
  BaseGunController::HideHighLight();
  Bramwick::Highlight::HideAll(otherHightLights);
}

// ---- map files

std::optional<std::vector<ParaValue>> BaseTurretController::GetParasObject() {
  // SetParasObject reads these four back by position, so the order must change in both or in
  // neither.
  return std::vector<ParaValue>{isBreaked, currentHealth, currentAngleGun, targetAngle};
}

void BaseTurretController::SetParasObject(const std::vector<std::string>& paras, const ModelObjectData*) {
  bool broken = false;
  float health = 0, gunAngle = 0, aimAngle = 0;
  ParasReader in(paras);
  // Read into locals first, so a list that fails partway changes nothing on the turret.
  if (!in.read(broken, health, gunAngle, aimAngle)) {
    engine::logWarning("{}: the saved turret is left as made ({})", node().path(), in.error());
    return;
  }
  if (broken) ShowBroken();  // broken already: no second burst
  // Must follow ShowBroken: a saved health of -10 calls BreakGun from here, and only isBreaked
  // keeps the burst from showing on load.
  SetHealth(health);
  currentAngleGun = gunAngle;
  targetAngle = aimAngle;
  // Turns the gun at once; a broken turret has no loop running that would do it later.
  placeGun();
}

}  // namespace PyxenFramework
