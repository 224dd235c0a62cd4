// The contact sheets as a player sees them: each item in the pose it is made in, with nothing drawn
// from where the sheet made or parked it on the way.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/resources.h"
#include "engine/graphics/image.h"
#include "session.h"

namespace {

TEST(Gallery, TheLeapingDroidShowsNoTrailFromWhereTheSheetMadeIt) {
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  tumblebox::drive::Session s;
  const std::string file = fmt::format("{}/living_{}.png", ::testing::TempDir(), getpid());
  s.play(fmt::format("sandbox 1\ngallery Living {}\n", file));
  const auto sheet = engine::Image::load(file);
  std::remove(file.c_str());
  ASSERT_TRUE(sheet);
  // The head colour of the droid's trail, which no drawing of the palette uses.
  const engine::Color32 trail{0xc0, 0x70, 0xff, 0xff};
  int streak = 0;
  for (int y = 0; y < sheet->height(); ++y)
    for (int x = 0; x < sheet->width(); ++x) streak += sheet->pixel(x, y) == trail;
  EXPECT_EQ(streak, 0);
}

}  // namespace
