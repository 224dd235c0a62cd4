// Reading the world's drawings: the largest ones, the layers of a backdrop, rasterised from their SVG
// sources and snapped to the palette as the sprite cache does on a backdrop's first pick.
#include <benchmark/benchmark.h>

#include "engine/core/resources.h"
#include "engine/graphics/sprite.h"

namespace {

void BM_BackdropDrawings(benchmark::State& state) {
  if (auto root =
          engine::Resources::findAssetRoot(std::filesystem::current_path() / "bench", "tumblebox.assets"))
    engine::Resources::setRoot(*root);
  for (auto _ : state)
    for (const char* layer : {"sky", "deco", "far", "near", "fill"})
      benchmark::DoNotOptimize(
          engine::Sprites::loadImage(std::string("Sprites/Backgrounds/autumn_") + layer, nullptr));
}
BENCHMARK(BM_BackdropDrawings)->Unit(benchmark::kMillisecond);

}  // namespace
