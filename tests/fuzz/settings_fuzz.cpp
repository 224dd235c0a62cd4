// The publisher's settings file in the data folder.
#include "app/settings.h"
#include "framework/ads/ads_config.h"
#include "framework/config/game_config.h"
#include "fuzz_support.h"

// Writes the input out as settings.json and has readSettings parse it. The two strings outlive a
// call, so they are emptied to keep one input's values from the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  const std::filesystem::path file = fuzz::folder() / "settings.json";
  fuzz::writeFile(file, {data, size});
  PyxenFramework::GameConfig::storeLink.clear();
  PyxenFramework::AdsConfig::SdkKey.clear();
  tumblebox::readSettings(file);
  return 0;
}
