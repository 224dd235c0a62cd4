#pragma once
// The duel game's keys: its weapons, bullets and the template keys of its registry. Its tables name
// weapons and bullets by these members.
#include "engine/core/enum.h"

namespace Jungle::Rumble {

TB_ENUM(DLWeaponID, int, SwordExcalibusDL, ThunderHammerDL, SwordKatanaDL, InfinityGauntletDL, ShurikenDL)
TB_ENUM(DLBulletID, int, InfinityGauntletPowerBallDL, ShurikenBullet)
TB_ENUM(EffectName, int, hitBody, brickBreak)
TB_ENUM(WeaponName, int, excadibus)
TB_ENUM(WeaponSkillName, int, powerBallInfinityGauntlet, ShurikenBullet)

}  // namespace Jungle::Rumble
