// A picture picked for the mod editor (PNG or JPEG): decoded, then fitted to the drawing's or the icon's
// size as the editor's resize does.
#include <algorithm>
#include <cmath>

#include "engine/graphics/image.h"
#include "framework/config/game_config.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  fuzz::warmUpPictureDecoders();
  std::string error;
  std::optional<engine::Image> image = engine::Image::decode({data, size}, &error);
  if (!image) return 0;
  const auto claimed = engine::Image::peekSize({data, size});
  if (!claimed || claimed->first != image->width() || claimed->second != image->height()) std::abort();
  if (image->empty()) return 0;
  for (const auto& [side, _] :
       {PyxenFramework::GameConfig::MaxSizeItemMod, PyxenFramework::GameConfig::MaxSizeIconMod}) {
    const int w = image->width(), h = image->height();
    const int fittedW = h > w ? std::max(1, static_cast<int>(std::lround(double(side) * w / h))) : side;
    const int fittedH = h > w ? side : std::max(1, static_cast<int>(std::lround(double(side) * h / w)));
    engine::Image fitted = image->resized(fittedW, fittedH);
    if (fitted.width() != fittedW || fitted.height() != fittedH) std::abort();
  }
  return 0;
}
