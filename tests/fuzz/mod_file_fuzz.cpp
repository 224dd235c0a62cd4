// A mod file, from the mod folder or picked for import: the reader, then what the game does with what it
// gave: the pictures placed on the editor's 64 x 64 board, and the record written and read back, which
// must give the same record.
#include <cstdlib>

#include "engine/graphics/image.h"
#include "framework/mods/mod_records.h"
#include "fuzz_support.h"

namespace {

void placeOnBoard(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return;
  std::optional<engine::Image> image = engine::Image::decode(bytes);
  if (!image) std::abort();  // the reader keeps only pictures that decode
  engine::Image board(64, 64);
  board.blit(*image, (64 - image->width()) / 2, (64 - image->height()) / 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  fuzz::warmUpPictureDecoders();
  if (size > Bramwick::ModFiles::kMaxFileBytes) return 0;
  std::unique_ptr<Bramwick::DataMobFile> record = Bramwick::ModFiles::fromJson(fuzz::text(data, size));
  if (!record) return 0;
  placeOnBoard(record->iconData);
  if (auto* human = dynamic_cast<Bramwick::DataMobHuman*>(record.get()))
    for (const Bramwick::DataModPart& part : human->parts) placeOnBoard(part.textureData);
  if (auto* gun = dynamic_cast<Bramwick::DataMobShotGun*>(record.get())) placeOnBoard(gun->textureData);
  const std::string written = Bramwick::ModFiles::toJson(*record);
  std::unique_ptr<Bramwick::DataMobFile> again = Bramwick::ModFiles::fromJson(written);
  if (!again || Bramwick::ModFiles::toJson(*again) != written) std::abort();
  return 0;
}
