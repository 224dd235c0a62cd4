#pragma once
// The round that blows up where it lands: a direct hit hurts what it struck, then the game's one blast
// goes off around the round, with the shooter and its side left out. The rocket is the launcher's.
#include <optional>

#include "weapons/bullets/base_bullet_controller.h"

namespace Bramwick {

class BaseBulletExplosionController : public BaseBulletController {
  TB_COMPONENT(BaseBulletExplosionController, BaseBulletController)
 public:
  /// Units at scale 1, the push at the centre and the lift that every body in reach gets.
  float radiusEffect = 1.5f;
  float maxForceExplosion = 4000;
  float upwardForce = 600;
  /// What is heard on impact and seen where it struck, by name in the template (none: nothing).
  std::optional<PyxenFramework::SoundID> soundExplosionID;
  std::optional<PyxenFramework::PrefabName> explosionPrefab;
  TB_FIELDS(radiusEffect, maxForceExplosion, upwardForce, soundExplosionID, explosionPrefab)

  void OnCreate() override;
  /// The blast around the round, its effect where it struck; the round goes back to its pool.
  virtual void Explosion(engine::Vec2 posHit, int excludeLayer,
                         const std::vector<engine::Ref<engine::Node>>& excludeGameobjects);

 protected:
  void CheckHit() override;
  /// What a hit does: the direct damage, then the blast.
  void Burst(const engine::RaycastHit& hit);
};

/// The launcher's rocket: its template gives its sound and blast.
class BulletRocketLauncher final : public BaseBulletExplosionController {
  TB_COMPONENT(BulletRocketLauncher, BaseBulletExplosionController)
};

}  // namespace Bramwick
