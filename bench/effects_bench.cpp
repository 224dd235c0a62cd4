// The cost of a frame of effects: looping particle systems that keep full pools, with and without
// collisions against a floor, and animators playing looping states.
#include <benchmark/benchmark.h>

#include "engine/effects/animator.h"
#include "engine/effects/effects_system.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

void particleFrames(benchmark::State& state) {
  const int systems = static_cast<int>(state.range(0));
  const bool collide = state.range(1) != 0;
  Scene scene;
  EffectsSystem effects(scene);
  Node& floor = scene.createNode("floor");
  floor.setLocalPosition({0, -2});
  // Centred at y -2 and 1 high, the floor has its top at -1.5, below the emitters at y 0, and
  // reaches 50 either side, so it lies under the whole row.
  floor.add<BoxCollider>().size = {100, 1};
  for (int i = 0; i < systems; ++i) {
    Node& n = scene.createNode("fire");
    n.setLocalPosition({static_cast<float>(i) * 0.5f - 10, 0});
    Scene::BuildScope build(scene);
    auto& p = n.add<ParticleSystem>();
    p.maxParticles = 100;
    p.startLifetime = FloatRange(0.5f, 1.5f);
    p.startSpeed = FloatRange(1, 4);
    p.gravityModifier = 1;
    // Even if each particle lived only the shortest 0.5 s, 200 a second would sustain 100, so the
    // cap is what limits the pool.
    p.emission.rateOverTime = 200;
    p.sizeOverLifetime = Curve::line(1, 0);
    p.colorOverLifetime = Gradient::line(Color::white(), Color::clear());
    p.collision.enabled = collide;
  }
  // The benchmark calls the effects directly, so the frame time is set by hand, once, for the
  // warm-up and the timed frames alike.
  scene.time().deltaTime = scene.time().unscaledDeltaTime = kFrame;
  // 120 frames are 2 s, longer than the longest lifetime of 1.5 s, so births and deaths overlap
  // before timing starts.
  for (int i = 0; i < 120; ++i) effects.afterUpdate();  // fill the pools
  for (auto _ : state) effects.afterUpdate();
  // Worked out from the cap, not counted: 20 systems give 2000. Keep the 100 equal to
  // maxParticles.
  state.counters["particles"] = static_cast<double>(systems * 100);
}
BENCHMARK(particleFrames)->Args({20, 0})->Args({20, 1})->Unit(benchmark::kMicrosecond);

void animatorFrames(benchmark::State& state) {
  Scene scene;
  EffectsSystem effects(scene);
  AnimatorState spin;
  spin.name = "spin";
  spin.loop = true;
  AnimationKey a, b;
  b.time = 1;
  b.number = 360;
  // The keys lie 1 s apart, which is 60 frames at kFrame.
  b.vector = {2, 2};
  spin.tracks = {{"", AnimatedProperty::Rotation, KeyInterpolation::Linear, {a, b}},
                 {"", AnimatedProperty::Scale, KeyInterpolation::Smooth, {a, b}}};
  spin.events = {{0.5f, "half"}};
  for (int i = 0; i < state.range(0); ++i) {
    Node& n = scene.createNode("prop");
    Scene::BuildScope build(scene);
    n.add<Animator>().states = {spin};
  }
  scene.time().deltaTime = scene.time().unscaledDeltaTime = kFrame;
  for (auto _ : state) effects.afterUpdate();
}
BENCHMARK(animatorFrames)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
