// Links as a player sees them: a steel bar and a spring tied at an angle between pinned plates are drawn
// whole along their span, and drawn the same after the map is saved, cleared and loaded again.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/graphics/image.h"
#include "session.h"

namespace {

using engine::Vec2;

// Two links at an angle, from the plate at (0, 1): a steel bar up to (2, 2.2) and a spring across to
// (3.5, 1), through the tool menu as a player ties them.
constexpr const char* kTieLinks = R"(sandbox
click bt_ShowHideMenuItem
spawn Steel 0 1
act Freeze 0
spawn Steel 2 2.2
act Freeze 1
spawn Steel 3.5 1
act Freeze 2
wait 1
click bt_tool
click SteelBar
down 0 1 1
move 1 1.6 0.3 1
move 2 2.2 0.3 1
up 1
wait 0.3
click bt_tool
click Spring
down 0 1.2 1
move 2 1 0.3 1
move 3.5 1 0.3 1
up 1
wait 1
check objects 5
hide CanvasGameplay
camera 1.7 1.5 1.2
)";

struct Span {
  const char* name;
  Vec2 from, to;
};
// Between the plates' near edges, where nothing but the link is drawn over the backdrop.
const Span kSpans[] = {{"steel bar", {0.15f, 1.09f}, {1.85f, 2.11f}},
                       {"spring", {0.15f, 1.19f}, {3.35f, 1.01f}}};

constexpr int kPoints = 200;

/// A point along the span, and across it by `side` units.
Vec2 along(const Span& span, int k, float side) {
  const Vec2 d = span.to - span.from;
  const Vec2 across = Vec2{-d.y, d.x} * (side / d.length());
  return span.from + d * ((k + 0.5f) / kPoints) + across;
}

/// The share of the span's points where the link shows: some point across its width (a coil has gaps
/// between its turns) differs from the same point of the bare map.
float drawnShare(tumblebox::drive::Session& s, const engine::Image& picture, const engine::Image& bare,
                 const Span& span) {
  int drawn = 0;
  for (int k = 0; k < kPoints; ++k) {
    bool shows = false;
    for (float side = -0.05f; side <= 0.051f && !shows; side += 0.0125f) {
      const Vec2 p = s.driver().worldToScreen(along(span, k, side));
      shows = !(picture.pixel(int(p.x), int(p.y)) == bare.pixel(int(p.x), int(p.y)));
    }
    drawn += shows;
  }
  return static_cast<float>(drawn) / kPoints;
}

TEST(DrawnLinks, ATurnedBarAndSpringDrawWholeAndTheSameAfterASaveAndALoad) {
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  tumblebox::drive::Session s;
  s.play(kTieLinks);
  const engine::Image tied = s.driver().drawFrame();
  s.play("save 3\nclear\nwait 0.5\ncheck objects 0\n");
  const engine::Image bare = s.driver().drawFrame();
  s.play("load 3\nwait 1\ncheck objects 5\n");
  const engine::Image loaded = s.driver().drawFrame();
  for (const Span& span : kSpans) {
    EXPECT_GT(drawnShare(s, tied, bare, span), 0.97f) << span.name << " as tied";
    EXPECT_GT(drawnShare(s, loaded, bare, span), 0.97f) << span.name << " as loaded";
  }
  int differ = 0;
  for (const Span& span : kSpans)
    for (int k = 0; k < kPoints; ++k) {
      const Vec2 p = s.driver().worldToScreen(along(span, k, 0));
      differ += !(tied.pixel(int(p.x), int(p.y)) == loaded.pixel(int(p.x), int(p.y)));
    }
  EXPECT_LE(differ, 8) << "of 400 points along the two links, drawn before the save and after the load";
}

}  // namespace
