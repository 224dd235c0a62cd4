// Counts the allocations of the whole test program, to show that running tweens allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace {
// Atomic because the operators below serve every thread of the program.
std::atomic<long> gAllocations{0};

void* allocate(size_t size) {
  // malloc may return null for zero bytes, which the throwing operator would take for a failure,
  // so it asks for one byte.
  ++gAllocations;
  return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
// Forwards to the single form, so an array is counted once.
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
// Memory from malloc must go back through free, so each form of delete is replaced along with new.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace engine;

namespace {
struct Quiet : Component {
  TB_COMPONENT(Quiet, Component)
};
}  // namespace

TEST(TweenAllocations, SteadyFrameAllocatesNothing) {
  constexpr float kFrame = 1.0f / 60;
  Scene scene;
  Tweens& tweens = scene.tweens();
  int ticks = 0;
  for (int k = 0; k < 40; ++k) {
    Node& n = scene.createNode("n");
    Quiet& q = n.add<Quiet>();
    const Vec2 points[] = {{1, 1}, {2, 0}};
    tweens.every(&q, 0.02f, [&ticks] { ++ticks; });
    // Endless loops keep the tweens alive through the measured frames.
    tweens.moveLocal(&q, n, {1, 0}, 0.3f).ease(Ease::OutBounce).loops(-1, LoopType::Yoyo);
    tweens.path(&q, n, points, 0.5f).orientToPath().loops(-1, LoopType::Incremental);
    tweens.shakeRotation(&q, n, 0.25f, 10).loops(-1);
    tweens.sequence(&q)
        .append(tweens.scale(&q, n, {2, 2}, 0.2f))
        .callback([&ticks] { ++ticks; })
        .append(tweens.value(&q, 0, 1, 0.2f, [](float) {}))
        .loops(-1);
  }
  // Moves the clocks and updates the tweens directly, so nothing else a scene does in a frame is
  // counted.
  auto frame = [&] {
    scene.time().time += kFrame;
    scene.time().realTime += kFrame;
    tweens.update();
  };
  for (int f = 0; f < 10; ++f) frame();  // every tween has started and looped
  long before = gAllocations;
  ASSERT_GT(before, 0);  // the counter sees the setup
  // One second, so even the longest loop, 0.5 s, turns over while being measured.
  for (int f = 0; f < 60; ++f) frame();
  EXPECT_EQ(gAllocations - before, 0);
  // Without this, tweens that stood still would pass as well.
  EXPECT_GT(ticks, 0);
}
