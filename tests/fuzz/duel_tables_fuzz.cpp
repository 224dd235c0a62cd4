// The duel game's weapon and bullet tables.
#include "engine/core/fault.h"
#include "fuzz_support.h"
#include "minigames/duel/duel_records.h"
#include "minigames/duel/read_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  const std::string_view text = fuzz::text(data, size);
  // A cell that does not convert is a fault naming the table's line: the way a table is refused.
  try {
    Jungle::Rumble::ReadCSV::Deserialize<Jungle::Rumble::DLDataWeapon>(text, "DuelistWeapon");
  } catch (const engine::Fault&) {
  }
  try {
    Jungle::Rumble::ReadCSV::Deserialize<Jungle::Rumble::DLDataBullet>(text, "DuelistBullet");
  } catch (const engine::Fault&) {
  }
  return 0;
}
