// A map looks as its picture in the map choice shows it: the Hall's windows, which the picture shows,
// are in view where the camera starts.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/graphics/image.h"
#include "session.h"

namespace {

/// The share of the picture's pixels in the window glass's two colours.
float glassShare(const engine::Image& picture) {
  constexpr engine::Color32 kGlass{0xb9, 0xc8, 0xe0, 255}, kGlassLit{0xc9, 0xd3, 0xdc, 255};
  int glass = 0;
  for (const engine::Color32& c : picture.pixels()) glass += c == kGlass || c == kGlassLit;
  return static_cast<float>(glass) / static_cast<float>(picture.pixels().size());
}

TEST(MapPictures, TheHallShowsTheWindowsOfItsPictureWhereTheCameraStarts) {
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  const std::optional<engine::Image> thumbnail =
      engine::Image::load(std::filesystem::path(TUMBLEBOX_SOURCE_ASSETS) / "UI/Maps/map1.png");
  ASSERT_TRUE(thumbnail);
  EXPECT_GT(glassShare(*thumbnail), 0.03f);
  tumblebox::drive::Session s;
  s.play("sandbox 0\nwait 0.5\nhide CanvasGameplay\n");
  EXPECT_GT(glassShare(s.driver().drawFrame()), 0.1f);
}

}  // namespace
