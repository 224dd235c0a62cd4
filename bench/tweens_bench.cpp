// The cost of a frame of tweens: as many as the game reserves room for, of the kinds it runs most.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace {

struct Holder : engine::Component {
  TB_COMPONENT(Holder, engine::Component)
};

// Spreads the tweens evenly over four kinds by k % 4: 100 gives 25 of each, 900 gives 225 of each.
void BM_TweenFrame(benchmark::State& state) {
  using namespace engine;
  constexpr float kFrame = 1.0f / 90;
  const int count = static_cast<int>(state.range(0));
  Scene scene;
  Tweens& tweens = scene.tweens();
  tweens.reserve(static_cast<size_t>(count));
  int ticks = 0;
  const Vec2 points[] = {{1, 1}, {2, 0}, {3, 1}};
  for (int k = 0; k < count; ++k) {
    Node& n = scene.createNode("n");
    Holder& h = n.add<Holder>();
    switch (k % 4) {
      case 0:
        // At 90 frames a second 0.02 s is 1.8 frames, so this timer is not due on every update.
        tweens.every(&h, 0.02f, [&ticks] { ++ticks; });
        break;
      case 1:
        tweens.moveLocal(&h, n, {1, 0}, 0.5f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
        break;
      case 2:
        tweens.path(&h, n, points, 1).orientToPath().loops(-1);
        break;
      default:
        tweens.shakePosition(&h, n, 0.4f, {0.1f, 0.1f}).loops(-1);
        break;
    }
  }
  for (auto _ : state) {
    // update() takes no time step, so the scene's two clocks are moved by hand, by the same
    // amount.
    scene.time().time += kFrame;
    scene.time().realTime += kFrame;
    tweens.update();
  }
  benchmark::DoNotOptimize(ticks);
  // Counting one item per tween per frame makes the rates for 100 and 900 tweens comparable.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(900);

}  // namespace
