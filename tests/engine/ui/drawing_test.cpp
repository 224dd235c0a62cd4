#include <gtest/gtest.h>

#include "engine/graphics/font.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/visuals/ui_style.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

bool isRed(Color32 c) { return c.r > 200 && c.g < 60 && c.b < 60; }

struct Drawn {
  Drawn() {
    renderer = Renderer::createHeadless(1100, 600);
    f.scene.setService<Renderer>(renderer.get());
  }
  ~Drawn() { f.scene.setService<Renderer>(nullptr); }
  Image frame() {
    renderer->clear(Color::black());
    f.frame();
    return renderer->readPixels();
  }
  UiFixture f;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace

TEST(Drawing, ScrollViewShowsItsContentOnlyInsideTheViewport) {
  Drawn d;
  UiFixture& f = d.f;
  // A 200 x 200 view at the centre (screen 450..650, 200..400) over a 1000-unit red column whose top
  // 100 units are blue.
  Node& view = f.target("view", {0, 0}, {200, 200});
  view.require<UiImage>().color = Color::clear();
  view.add<RectMask>();
  auto& scroll = view.add<ScrollRect>();
  scroll.inertia = false;
  Node& content = f.widget("content", {0, 0}, {200, 1000}, &view, {0.5f, 1}, {0.5f, 1});
  content.add<UiImage>().color = Color{1, 0, 0, 1};
  f.widget("head", {0, 0}, {200, 100}, &content, {0.5f, 1}, {0.5f, 1}).add<UiImage>().color =
      Color{0, 0, 1, 1};
  scroll.content = content.get<RectTransform>();

  Image img = d.frame();
  EXPECT_EQ(img.width(), 1100);
  EXPECT_EQ(img.pixel(550, 390).b, 255);  // the blue head at the top of the view
  EXPECT_TRUE(isRed(img.pixel(550, 250)));
  EXPECT_TRUE(isRed(img.pixel(451, 201)));
  // The column runs 800 units below the view, and nothing of it shows outside.
  for (Vec2 p : {Vec2{550, 195}, Vec2{550, 20}, Vec2{445, 300}, Vec2{655, 300}, Vec2{550, 405}}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(img.pixel(int(p.x), int(p.y)), (Color32{0, 0, 0, 255}));
  }
  // Scrolled by 150 units, the blue head has left the view and still draws nothing outside it.
  f.drag({550, 300}, {550, 450}, 5);
  img = d.frame();
  EXPECT_TRUE(isRed(img.pixel(550, 390)));
  EXPECT_EQ(img.pixel(550, 405), (Color32{0, 0, 0, 255}));
}

TEST(Drawing, PanelsAreRoundedAndAPressedButtonDarkens) {
  Drawn d;
  UiFixture& f = d.f;
  Node& panel = f.target("panel", {-300, 0}, {200, 200});
  auto& look = panel.require<UiImage>();
  look.sprite = ui_style::kPanelSprite;
  look.type = ImageType::Sliced;
  Node& b = f.target("button", {200, 0}, {200, 100});
  b.require<UiImage>().sprite = ui_style::kButtonSprite;
  b.require<UiImage>().type = ImageType::Sliced;
  b.add<Button>();

  Image img = d.frame();
  // Panel spans screen 150..350 by 200..400: the very corner is background, the middle is white.
  EXPECT_LT(img.pixel(151, 201).r, 40);
  EXPECT_GT(img.pixel(250, 300).r, 240);
  EXPECT_GT(img.pixel(160, 300).r, 200);  // the straight edge is filled out to the side

  Color32 before = img.pixel(750, 300);
  d.f.frame({{0, {750, 300}, {}, TouchPhase::Began}});
  d.renderer->clear(Color::black());
  d.f.scene.frame(0);
  Color32 pressed = d.renderer->readPixels().pixel(750, 300);
  EXPECT_LT(pressed.r + 30, before.r);
  // Shrunk while pressed: its outermost column shows the background.
  EXPECT_LT(d.renderer->readPixels().pixel(652, 300).r, 40);
  EXPECT_GT(img.pixel(652, 300).r, 150);
}

TEST(Drawing, AnOpenDropdownListHidesWhatLiesUnderIt) {
  Drawn d;
  UiFixture& f = d.f;
  // A white label under the place where the list opens, below its control.
  Node& under = f.target("under", {80, -20}, {60, 40});
  Node& n = f.target("dropDownType", {0, 100}, {240, 56});
  auto& dropdown = n.add<Dropdown>();
  dropdown.addOptions({"Box", "Circle", "Capsule"});
  f.tap(f.canvas->canvasToScreen({0, 100}));
  ASSERT_TRUE(dropdown.isExpanded());
  const Vec2 at = f.canvas->canvasToScreen({80, -20});
  under.require<UiImage>().color = Color::white();
  const Color32 overWhite = d.frame().pixel(int(at.x), int(at.y));
  under.require<UiImage>().color = Color::black();
  const Color32 overBlack = d.frame().pixel(int(at.x), int(at.y));
  ASSERT_TRUE(dropdown.isExpanded());
  EXPECT_EQ(overWhite, overBlack) << "what lies under the open list shows through it";
}

TEST(Drawing, TextWrapsInItsBoxAndBestFitShrinksIt) {
  ASSERT_TRUE(Font::get(FontStyle::Regular, 28))
      << "the Quicksand font is one of the game's packages; it must load";
  Drawn d;
  UiFixture& f = d.f;
  Node& n = f.widget("label", {0, 0}, {160, 100});
  auto& text = n.add<UiText>();
  text.text = "Watch video to use item";
  text.fontSize = 28;
  EXPECT_GT(text.preferredSize().x, 160);         // one line would be wider than the box
  EXPECT_GE(text.preferredSize().y, 2 * 28 - 1);  // so it takes two lines or more
  Image img = d.frame();
  int lit = 0, outside = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 1100; ++x)
      if (img.pixel(x, y).r > 128)
        (Rect{470, 250, 160, 100}.contains({x + 0.5f, y + 0.5f}) ? lit : outside)++;
  EXPECT_GT(lit, 100);
  EXPECT_EQ(outside, 0);

  text.bestFit = true;
  n.require<RectTransform>().setSizeDelta({160, 30});
  EXPECT_LT(text.fittedFontSize(), 28);
  EXPECT_GE(text.fittedFontSize(), text.minFontSize);
}

TEST(Drawing, SpritesStretchAndFillPartWay) {
  Drawn d;
  UiFixture& f = d.f;
  auto red = Sprite::create(Texture::create(Image(4, 4, Color32{255, 0, 0, 255})));
  struct Case {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    Vec2 drawn, empty;  // screen points; the image spans 450..650 by 200..400
  };
  const Case cases[] = {
      {"bar from the left", FillMethod::Horizontal, 0, 0.5f, {460, 300}, {640, 300}},
      {"bar from the right", FillMethod::Horizontal, 1, 0.25f, {640, 300}, {540, 300}},
      {"bar from the bottom", FillMethod::Vertical, 0, 0.3f, {550, 210}, {550, 300}},
      {"a quarter clockwise from the top", FillMethod::Radial360, 0, 0.25f, {600, 350}, {500, 250}},
  };
  Node& n = f.widget("bar", {0, 0}, {200, 200});
  auto& image = n.add<UiImage>();
  image.setSprite(red);
  Image whole = d.frame();
  EXPECT_TRUE(isRed(whole.pixel(451, 201)));
  EXPECT_TRUE(isRed(whole.pixel(648, 398)));
  image.type = ImageType::Filled;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.setFillAmount(c.amount);
    Image img = d.frame();
    EXPECT_TRUE(isRed(img.pixel(int(c.drawn.x), int(c.drawn.y))));
    EXPECT_EQ(img.pixel(int(c.empty.x), int(c.empty.y)), (Color32{0, 0, 0, 255}));
  }
  // A plain colour fills part way as a picture does: a health bar without a drawing.
  image.setSprite(std::shared_ptr<const engine::Sprite>());
  image.color = Color{1, 0, 0, 1};
  image.fillMethod = FillMethod::Horizontal;
  image.fillOrigin = 0;
  image.setFillAmount(0.5f);
  Image plain = d.frame();
  EXPECT_TRUE(isRed(plain.pixel(460, 300)));
  EXPECT_EQ(plain.pixel(640, 300), (Color32{0, 0, 0, 255}));
}
