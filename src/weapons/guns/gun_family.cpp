/*
 * Sets the round and casing of each two-handed gun when it is created. Each OnCreate runs the
 * shared set-up first and then calls load, so the two prefab names written here replace whatever
 * the fields held by then. The candy gun also changes its flags and the turn of its round.
 */
#include "weapons/guns/gun_family.h"

namespace Bramwick {

using PyxenFramework::PrefabName;

namespace {
/// What the gun fires and ejects; no casing for a gun that ejects nothing.
void load(BaseGunController& gun, PrefabName bullet, std::optional<PrefabName> casing) {
  gun.bulletPrefab = bullet;
  gun.shellsCasePrefab = casing;
}
// The same casing BaseGunController starts with; it is passed outright because load writes both
// fields at each call.
constexpr auto kPistolCasing = PrefabName::ShellsCasingPistol;
}  // namespace

void Ak47Controller::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::BulletAk47, PrefabName::ShellsCasingAK47);
}

void Ar15Controller::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::BulletAr15, PrefabName::ShellsCasingAR15);
}

void MinigunController::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::BulletMinigun, PrefabName::ShellsCasingPKM);
}

void PKMController::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::BulletPKM, PrefabName::ShellsCasingPKM);
}

void SniperController::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::BulletSniper, kPistolCasing);
}

void PlasmaGunController::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::BulletPlasma, kPistolCasing);
}

void RocketLauncherController::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::Rocket, kPistolCasing);
}

void SmallGunController::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::BulletSmallGun, kPistolCasing);
}

void GiantGunController::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::BulletGiantGun, kPistolCasing);
}

void SineBlasterGunController::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::BulletSine, kPistolCasing);
}

void CyberpunkGunController::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::RubberBullet, kPistolCasing);
}

void AcidGunController::OnCreate() {
  TwoHandGunController::OnCreate();
  // The empty value has to be written: the field starts with the pistol's casing and would
  // otherwise keep it.
  load(*this, PrefabName::BulletAcidGun, std::nullopt);
}

void CandyGunController::OnCreate() {
  TwoHandGunController::OnCreate();
  load(*this, PrefabName::BulletCandy, kPistolCasing);
  isSpawnShellBullet = false;
  isMuzzleFlash = false;
  // With the barrel at 0 degrees the round is turned to -90, and its y axis, 90 degrees further
  // on, points to 0 again.
  bulletTurn = -90;
}

}  // namespace Bramwick
