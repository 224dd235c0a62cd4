// The preferences file: read at launch, every value the game keeps read with its kind, then the launch's
// own write (the session count), which saves the file whole again.
#include "engine/services/preferences.h"
#include "framework/config/enums.h"
#include "framework/prefs/prefs_mgr.h"
#include "fuzz_support.h"

namespace {

using namespace PyxenFramework;

void readEvery(EnumKey id, const std::string& argument) {
  std::visit(
      [&](const auto& fallback) {
        using T = std::decay_t<decltype(fallback)>;
        PrefsMgr::GetValue<T>(id, argument);
      },
      PrefConfig::KeyPrefs(id).defaultValue);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  const std::filesystem::path file = fuzz::folder() / "prefs.json";
  fuzz::writeFile(file, {data, size});
  {
    engine::Preferences store(file);
    PrefsMgr::setStore(&store);
    for (const auto& member : engine::EnumTraits<PrefKeyDeclare>::table().members()) {
      const EnumKey id = static_cast<PrefKeyDeclare>(member.value);
      readEvery(id, "");
      readEvery(id, "Knife");
    }
    for (CurrencyType currency : {CurrencyType::Gold, CurrencyType::Gem}) readEvery(currency, "");
    PrefsMgr::AddValue<int>(PrefKeyDeclare::SessionPlay, 1);
    PrefsMgr::setStore(nullptr);
  }
  // What was saved, or moved aside, reads again.
  engine::Preferences again(file);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(fuzz::folder(), ec))
    std::filesystem::remove(entry.path(), ec);
  return 0;
}
