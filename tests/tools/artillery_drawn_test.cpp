// The artillery game as a player sees it: the glyph on the teal "Fight!" button reads against the button
// (a two-tone disc tinted dark lost its triangle in its disc), and the aim hint reads over any map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "drawn_colours.h"
#include "engine/core/resources.h"
#include "engine/graphics/image.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "session.h"

namespace {

using engine::Color32;

using drawn::difference;

TEST(ArtilleryDrawn, TheFightButtonsGlyphStandsOutOfTheButton) {
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  tumblebox::drive::Session s;
  s.play("wait 4\nclick bt_MiniGameScene\nwait 1\n");
  engine::UiQuery query(s.driver().scene().require<engine::UiSystem>());
  engine::Node* icon = query.find("playGameButton/icon");
  ASSERT_TRUE(icon);
  const auto rect = query.screenRect(*icon);
  ASSERT_TRUE(rect);
  const engine::Image picture = s.driver().drawFrame();
  // Over the middle of the glyph's square, some pixels are the button's teal and some the dark glyph.
  const Color32 teal{0x33, 0xc6, 0xb0, 255}, glyph{0x1b, 0x1a, 0x22, 255};
  int asButton = 0, asGlyph = 0, all = 0;
  for (float fy = 0.2f; fy <= 0.8f; fy += 0.05f)
    for (float fx = 0.2f; fx <= 0.8f; fx += 0.05f) {
      const Color32 c = picture.pixel(static_cast<int>(rect->x + fx * rect->width),
                                      static_cast<int>(rect->y + fy * rect->height));
      ++all;
      if (difference(c, teal) < 60) ++asButton;
      if (difference(c, glyph) < 60) ++asGlyph;
    }
  EXPECT_GT(asButton, all / 10) << "no button shows around the glyph";
  EXPECT_GT(asGlyph, all / 10) << "no glyph shows on the button";
}

}  // namespace

TEST(ArtilleryDrawn, TheAimHintReadsOverAnyMap) {
  // Grey on the maps' sand and sky, "Pull back to aim" all but vanished; it sits on a dark pill.
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  tumblebox::drive::Session s;
  s.play("wait 4\nclick bt_MiniGameScene\nwait 1\nclick playGameButton\nartillery until player\n");
  engine::UiQuery query(s.driver().scene().require<engine::UiSystem>());
  engine::Node* hint = query.find("attackJoystick/hint");
  ASSERT_TRUE(hint);
  const auto rect = query.screenRect(*hint);
  ASSERT_TRUE(rect);
  const engine::Image picture = s.driver().drawFrame();
  int darkest = 765, brightest = 0;
  for (int y = static_cast<int>(rect->y) + 2; y < static_cast<int>(rect->y + rect->height) - 2; ++y)
    for (int x = static_cast<int>(rect->x) + 2; x < static_cast<int>(rect->x + rect->width) - 2; ++x) {
      const Color32 c = picture.pixel(x, y);
      const int sum = c.r + c.g + c.b;
      darkest = std::min(darkest, sum);
      brightest = std::max(brightest, sum);
    }
  EXPECT_LT(darkest, 150) << "no dark ground under the hint's letters";
  EXPECT_GT(brightest, 550) << "the hint's letters are not light";
}
