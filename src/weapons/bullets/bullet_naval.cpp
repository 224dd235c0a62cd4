/*
 * Sets the round's impact sound and blast prefab by name, after the base set-up has run.
 */
#include "weapons/bullets/bullet_naval.h"

namespace Bramwick {

void BulletNaval::OnCreate() {
  BaseBulletExplosionController::OnCreate();
  soundExplosionID = PyxenFramework::SoundID::BulletNavalExplosion;
  explosionPrefab = PyxenFramework::PrefabName::TimeBombExplosion;
}

}  // namespace Bramwick
