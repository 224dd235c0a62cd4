#pragma once
// The rows of the duel's two tables: a weapon's contact and skill tuning, and a thrown bullet's flight.
// Every field is named exactly as its column.
#include <string>
#include <vector>

#include "framework/catalogue/csv_serializer.h"
#include "minigames/duel/duel_enums.h"

namespace Jungle::Rumble {

struct DLDataWeapon {
  DLWeaponID id = DLWeaponID::SwordExcalibusDL;
  std::string name;
  float contactDame = 0;         // per touch of the weapon
  float contactCountDown = 0;    // seconds between two touches that hurt
  float skillDame = 0;           // per hit of the skill
  float skillCountDown = 0;      // seconds between two skills
  float skillDameCountDown = 0;  // seconds between two hits of a lasting skill
  float skillDuration = 0;       // seconds a lasting skill runs
  float skillLength = 0;         // units the skill reaches

  static const std::vector<PyxenFramework::CsvField<DLDataWeapon>>& csvFields();
};

struct DLDataBullet {
  DLBulletID id = DLBulletID::InfinityGauntletPowerBallDL;
  std::string name;
  float speed = 0;               // units a second
  float dame = 0;                // on the target it touches
  float lifeTime = 0;            // seconds of flight
  float applyForceInTarget = 0;  // newtons given to the target, toward the bullet

  static const std::vector<PyxenFramework::CsvField<DLDataBullet>>& csvFields();
};

}  // namespace Jungle::Rumble
