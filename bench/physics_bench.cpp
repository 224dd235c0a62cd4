// The cost of stepping heaps of tumbling boxes through the engine's physics, measured beside the same heaps
// on bare Box2D in one run, and the allocations of a step once the heap has settled.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation of the program, so that a steady step can show it makes none. The replaced
// operators pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;
constexpr float kBox = 0.5f;       // side, units
constexpr int kTumbleSteps = 150;  // 3 s: the heap falls, tumbles and mostly settles

/// Where box i of a heap of n starts: a loose block above the ground, every other row shifted.
b2Vec2 heapPlace(int i, int n) {
  int perRow = n >= 1000 ? 40 : 20;
  int row = i / perRow, col = i % perRow;
  float x = (col - perRow / 2) * kBox * 1.1f + (row % 2 ? kBox * 0.3f : 0.0f);
  return {x, kBox + row * kBox * 1.15f};
}

struct EngineHeap {
  engine::Scene scene;
  explicit EngineHeap(int n) {
    using namespace engine;
    Node& ground = scene.createNode("ground");
    ground.setPosition({0, -1});
    ground.add<BoxCollider>().size = {100, 2};
    for (int i = 0; i < n; ++i) {
      Node& box = scene.createNode("box");
      b2Vec2 p = heapPlace(i, n);
      box.setPosition({p.x, p.y});
      box.add<Rigidbody>().mass = 1;
      box.add<BoxCollider>().size = {kBox, kBox};
    }
    scene.physics().syncTransforms();
  }
  void step() { scene.physics().step(kStep); }
};

struct BareHeap {
  b2World world{b2Vec2(0, -9.81f)};
  explicit BareHeap(int n) {
    world.SetContinuousPhysics(false);
    b2BodyDef gd;
    gd.position.Set(0, -1);
    b2PolygonShape ground;
    ground.SetAsBox(50, 1);
    world.CreateBody(&gd)->CreateFixture(&ground, 0);
    b2PolygonShape box;
    box.SetAsBox(kBox / 2, kBox / 2);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1 / (kBox * kBox);  // 1 kg, as in the engine's heap
    fd.friction = 0.4f;
    for (int i = 0; i < n; ++i) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = heapPlace(i, n);
      bd.angularDamping = 0.05f;
      world.CreateBody(&bd)->CreateFixture(&fd);
    }
  }
  void step() {
    world.Step(kStep, engine::Physics::kVelocityIterations, engine::Physics::kPositionIterations);
  }
};

template <class Heap>
double tumble(int n) {
  Heap heap(n);
  auto start = Clock::now();
  for (int i = 0; i < kTumbleSteps; ++i) heap.step();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Both heaps side by side in each iteration, alternating which goes first; the ratio is engine / bare.
void BM_PhysicsHeapBesideBareBox2D(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  double engineTime = 0, bareTime = 0;
  bool engineFirst = true;
  for (auto _ : state) {
    if (engineFirst) {
      engineTime += tumble<EngineHeap>(n);
      bareTime += tumble<BareHeap>(n);
    } else {
      bareTime += tumble<BareHeap>(n);
      engineTime += tumble<EngineHeap>(n);
    }
    engineFirst = !engineFirst;
  }
  double steps = double(state.iterations()) * kTumbleSteps;
  state.counters["engine_ms_per_step"] = 1e3 * engineTime / steps;
  state.counters["bare_ms_per_step"] = 1e3 * bareTime / steps;
  state.counters["ratio"] = engineTime / bareTime;
}
BENCHMARK(BM_PhysicsHeapBesideBareBox2D)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// Allocations per step of a heap that has settled (some boxes may still rock).
void BM_PhysicsSteadyStepAllocations(benchmark::State& state) {
  EngineHeap heap(static_cast<int>(state.range(0)));
  for (int i = 0; i < 600; ++i) heap.step();
  long before = allocations.load();
  long steps = 0;
  for (auto _ : state) {
    heap.step();
    ++steps;
  }
  state.counters["allocations_per_step"] = double(allocations.load() - before) / double(steps);
}
BENCHMARK(BM_PhysicsSteadyStepAllocations)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
