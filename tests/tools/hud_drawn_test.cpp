// The sandbox's HUD as a player sees it: the arrow that hides the right-hand icon column is a button, not
// a faint white "›" left over the sky (it had no backdrop of its own, and the sky is pale).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/graphics/image.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "session.h"

namespace {

TEST(HudDrawn, TheArrowThatHidesTheIconColumnStandsOnAButtonOverTheSky) {
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  tumblebox::drive::Session s;
  s.play("sandbox 1\nwait 1\n");
  engine::UiQuery query(s.driver().scene().require<engine::UiSystem>());
  engine::Node* button = query.find("bt_ShowHideTabRight");
  engine::Node* icon = query.find("bt_ShowHideTabRight/icon");
  ASSERT_TRUE(button && icon);
  const auto rect = query.screenRect(*button);
  const auto glyph = query.screenRect(*icon);
  ASSERT_TRUE(rect && glyph);
  const engine::Image picture = s.driver().drawFrame();
  // Around the glyph, inside the rounded corners, the button's own dark ground; on it, the light arrow.
  int around = 0, dark = 0, brightest = 0;
  for (int y = static_cast<int>(rect->y) + 4; y < static_cast<int>(rect->y + rect->height) - 4; ++y)
    for (int x = static_cast<int>(rect->x) + 4; x < static_cast<int>(rect->x + rect->width) - 4; ++x) {
      const engine::Color32 c = picture.pixel(x, y);
      const int sum = c.r + c.g + c.b;
      if (glyph->contains({static_cast<float>(x), static_cast<float>(y)})) {
        brightest = std::max(brightest, sum);
        continue;
      }
      ++around;
      dark += sum < 200;
    }
  ASSERT_GT(around, 0);
  EXPECT_GT(dark, around * 9 / 10) << dark << " of " << around << " pixels around the arrow are dark";
  EXPECT_GT(brightest, 600) << "the arrow is not light";
}

}  // namespace
