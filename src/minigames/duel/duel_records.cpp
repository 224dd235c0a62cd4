/*
 * Ties each column name of the two duel tables to the struct member that its value is read into.
 */
#include "minigames/duel/duel_records.h"

namespace Jungle::Rumble {

using PyxenFramework::csvField;

const std::vector<PyxenFramework::CsvField<DLDataWeapon>>& DLDataWeapon::csvFields() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. A
  // new member needs its own entry here, or no column fills it.
  static const std::vector<PyxenFramework::CsvField<DLDataWeapon>> fields = {
      csvField("id", &DLDataWeapon::id),
      csvField("name", &DLDataWeapon::name),
      csvField("contactDame", &DLDataWeapon::contactDame),
      csvField("contactCountDown", &DLDataWeapon::contactCountDown),
      csvField("skillDame", &DLDataWeapon::skillDame),
      csvField("skillCountDown", &DLDataWeapon::skillCountDown),
      csvField("skillDameCountDown", &DLDataWeapon::skillDameCountDown),
      csvField("skillDuration", &DLDataWeapon::skillDuration),
      csvField("skillLength", &DLDataWeapon::skillLength),
  };
  return fields;
}

const std::vector<PyxenFramework::CsvField<DLDataBullet>>& DLDataBullet::csvFields() {
  // The text is the column name and must change together with the table; the order follows the
  // struct for easy comparison.
  static const std::vector<PyxenFramework::CsvField<DLDataBullet>> fields = {
      csvField("id", &DLDataBullet::id),
      csvField("name", &DLDataBullet::name),
      csvField("speed", &DLDataBullet::speed),
      csvField("dame", &DLDataBullet::dame),
      csvField("lifeTime", &DLDataBullet::lifeTime),
      csvField("applyForceInTarget", &DLDataBullet::applyForceInTarget),
  };
  return fields;
}

}  // namespace Jungle::Rumble
