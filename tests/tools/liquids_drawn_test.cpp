// Water, acid and lava as a player sees them: see-through, so that the backdrop and what is in the liquid
// show, and tinted by it, under a surface line.
#include <gtest/gtest.h>

#include <cstdlib>

#include "drawn_colours.h"
#include "engine/core/resources.h"
#include "engine/graphics/image.h"
#include "session.h"

namespace {

using engine::Color32;
using engine::Vec2;

using drawn::difference;

TEST(LiquidsDrawn, WaterAcidAndLavaShowTheBackdropAndWhatIsInThemThroughATint) {
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  tumblebox::drive::Session s;
  // The meadow: a far mountain and a near hill behind the low ground, where the pool rises from y = 0.
  const Vec2 block{1, 0.2f}, far{0.3f, 1.2f}, hill{-1.2f, 0.3f};
  s.play("sandbox 1\nclick bt_ShowHideMenuItem\n");
  // The points are clear of the HUD: between the item bar and the power menu, under the level panel.
  auto at = [&](const engine::Image& picture, Vec2 world) {
    const Vec2 p = s.driver().worldToScreen(world);
    return picture.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // The mean colour of a short row about a point, so that a fleck of the liquid's own drawing counts
  // for little.
  auto around = [&](const engine::Image& picture, Vec2 world) {
    int r = 0, g = 0, b = 0;
    constexpr int kRow = 21;
    for (int k = 0; k < kRow; ++k) {
      const Color32 c = at(picture, world + Vec2{(k - kRow / 2) * 0.02f, 0});
      r += c.r, g += c.g, b += c.b;
    }
    return Color32{uint8_t(r / kRow), uint8_t(g / kRow), uint8_t(b / kRow), 255};
  };
  for (const char* liquid : {"LevelWater", "LevelAcid", "LevelLava"}) {
    SCOPED_TRACE(liquid);
    s.play(fmt::format("click bt_power\nclick {}\nwait 0.3\n", liquid));
    const engine::Image dry = s.driver().drawFrame();
    s.play("press SliderLevelWater\nslide 30 0 0.2\nup\nwait 0.3\n");
    const engine::Image flooded = s.driver().drawFrame();
    s.play("spawn IronBlock 1 0.3\nwait 1\n");
    const engine::Image blockUnder = s.driver().drawFrame();
    s.play("press SliderLevelWater\nslide -300 0 0.2\nup\nwait 0.3\n");
    const engine::Image blockDry = s.driver().drawFrame();

    // The backdrop shows through, tinted: the mountain and the hill stay apart under the liquid, and each
    // changes.
    const int apart = difference(around(dry, far), around(dry, hill));
    EXPECT_GT(apart, 60);
    EXPECT_GT(difference(around(flooded, far), around(flooded, hill)), apart / 6)
        << "the liquid hides the backdrop";
    EXPECT_GT(difference(around(flooded, far), around(dry, far)), 30)
        << "the liquid does not tint the backdrop";
    // What is in it shows through it, and is tinted by it.
    EXPECT_GT(difference(at(blockUnder, block), at(flooded, block)), 30) << "the block does not show";
    EXPECT_GT(difference(at(blockUnder, block), at(blockDry, block)), 30) << "the liquid is behind the block";
    s.play("clear\n");
  }
}

}  // namespace
