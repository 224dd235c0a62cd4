#pragma once
// The naval turret's shell: the exploding round with the naval gun's own boom and a time bomb's blast.
#include "weapons/bullets/bullet_explosion_controller.h"

namespace Bramwick {

class BulletNaval final : public BaseBulletExplosionController {
  TB_COMPONENT(BulletNaval, BaseBulletExplosionController)
 public:
  void OnCreate() override;
};

}  // namespace Bramwick
