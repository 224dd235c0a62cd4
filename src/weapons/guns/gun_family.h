#pragma once
// The two-handed guns that are the pistol with another round and another casing: what sets each apart in
// play is its bullet (and the catalogue row's damage, cool-down and recoil).
#include "weapons/guns/base_gun_controller.h"

namespace Bramwick {

#define TB_GUN(NAME)                         \
  class NAME : public TwoHandGunController { \
    TB_COMPONENT(NAME, TwoHandGunController) \
   public:                                   \
    void OnCreate() override;                \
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
