#pragma once
// The two-handed guns that are the pistol with another round, casing and flash. Their templates say
// what sets each apart (and their catalogue rows its damage, cool-down and recoil); each name stays a
// component of its own because the game's templates know the guns by it. A new gun of the family needs
// no line here: its template names TwoHandGunController.
#include "weapons/guns/base_gun_controller.h"

namespace Bramwick {

#define TB_GUN(NAME)                               \
  class NAME final : public TwoHandGunController { \
    TB_COMPONENT(NAME, TwoHandGunController)       \
  };

TB_GUN(Ak47Controller)
TB_GUN(Ar15Controller)
TB_GUN(MinigunController)
TB_GUN(PKMController)
TB_GUN(SniperController)
TB_GUN(PlasmaGunController)
TB_GUN(RocketLauncherController)
TB_GUN(SmallGunController)
TB_GUN(GiantGunController)
TB_GUN(SineBlasterGunController)
TB_GUN(CyberpunkGunController)
TB_GUN(AcidGunController)
TB_GUN(CandyGunController)

#undef TB_GUN

}  // namespace Bramwick
