#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

TEST(HitTest, TopmostActiveTargetInsideItsClipsWins) {
  UiFixture f;
  // A second canvas of higher sort order, enabled before the first one's widgets exist.
  Node& topCanvas = f.scene.createNode("TopCanvas");
  topCanvas.add<Canvas>().sortOrder = 5;
  f.target("popup", {-250, -150}, {100, 100}, &topCanvas);

  Node& back = f.target("back", {0, 0}, {600, 400});
  f.target("button", {-100, 0}, {100, 60}, &back);
  f.target("overlay", {-100, 0}, {200, 200}).setActive(false);
  f.target("ghost", {100, 0}, {100, 100}).require<UiImage>().raycastTarget = false;
  Node& mask = f.widget("mask", {200, 100}, {100, 100});
  mask.add<RectMask>();
  f.target("clipped", {50, 0}, {200, 100}, &mask);  // its right half lies outside the mask
  Node& group = f.widget("group", {0, -150}, {100, 60});
  group.add<CanvasGroup>().blocksRaycasts = false;
  f.target("passthrough", {0, 0}, {100, 60}, &group);
  f.ui.layout();

  struct Case {
    Vec2 at;  // canvas units from the centre
    const char* expected;
  };
  const Case cases[] = {
      {{-100, 0}, "button"},    // the inactive overlay above it is ignored
      {{0, 0}, "back"},         //
      {{100, 0}, "back"},       // a graphic that takes no touches lets them through
      {{220, 100}, "clipped"},  // inside the mask
      {{270, 100}, "back"},     // the clipped part outside the mask takes nothing
      {{0, -150}, "back"},      // a group that blocks no raycasts
      {{-250, -150}, "popup"},  // the higher sort order wins, whatever the order of creation
      {{500, 250}, ""},         // nothing there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Node* hit = f.ui.raycast(f.canvas->canvasToScreen(c.at));
    EXPECT_EQ(hit ? hit->name() : std::string(), c.expected);
  }
  topCanvas.setActive(false);
  Node* hit = f.ui.raycast(f.canvas->canvasToScreen({-250, -150}));
  EXPECT_EQ(hit ? hit->name() : "", "back");
}
