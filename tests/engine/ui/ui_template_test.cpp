/*
 * Builds UI trees from YAML templates and checks them through rectangles, taps and widget values.
 * A ComponentRegistry is filled first, Templates then instantiates a template under the fixture's
 * canvas node, layout() gives the nodes their rectangles, and UiQuery finds widgets by path. The
 * resource root is shared static state, so both tests save it, point it at their own folder and
 * put it back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/resources.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/slider.h"
#include "support/temp_folder.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::expectRectNear;
using engine::test::UiFixture;

namespace {

// References inside the template are paths that start at its root: the slider names its own child
// as SliderGravity/Fill, not just Fill.
constexpr const char* kPanel = R"(components:
  RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], offsetMin: [20, 10], offsetMax: [-20, -10]}
  UiImage: {sprite: UI/panel, type: Sliced, color: [0.1, 0.1, 0.1, 0.8]}
  VerticalLayoutGroup: {spacing: 8, paddingTop: 10, childAlignment: UpperCenter}
children:
  SliderGravity:
    components:
      RectTransform: {sizeDelta: [300, 44]}
      UiImage: {}
      Slider: {minValue: 0, maxValue: 2, value: 1, fillRect: SliderGravity/Fill}
    children:
      Fill:
        components:
          RectTransform: {anchorMin: [0, 0], anchorMax: [0.5, 1], sizeDelta: [0, 0]}
          UiImage: {color: "#33c6b0"}
  txt_gravityScale:
    components:
      RectTransform: {sizeDelta: [300, 40]}
      UiText: {text: "100%", alignment: MiddleLeft, fontSize: 24}
  InputField:
    components:
      RectTransform: {sizeDelta: [200, 50]}
      UiImage: {}
      InputField: {contentType: DecimalNumber, textComponent: InputField/Text, text: "0"}
    children:
      Text:
        components:
          RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          UiText: {}
)";

}  // namespace

TEST(UiTemplates, ScreensAreBuiltFromTemplateValues) {
  testing_support::TempFolder folder;
  std::filesystem::create_directories(folder / "UI");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // instantiate() reads the file.
  std::ofstream(folder / "UI/TestPanel.yaml") << kPanel;
  auto oldRoot = Resources::root();
  Resources::setRoot(folder.path());

  UiFixture f;
  ComponentRegistry registry;
  registerEngineComponents(registry);
  Templates templates(f.scene, registry);
  Node& panel = templates.instantiate("UI/TestPanel", f.canvasNode);
  f.ui.layout();
  Resources::setRoot(oldRoot);

  UiQuery q(f.ui);
  // On the 1100 x 600 canvas the offsets take 20 from the left and right and 10 from the top and
  // bottom, which leaves 1060 x 580.
  expectRectNear(panel.require<RectTransform>().screenRect(), {20, 10, 1060, 580});
  auto& slider = q.find("SliderGravity")->require<Slider>();
  EXPECT_EQ(slider.value, 1);
  EXPECT_EQ(slider.fillRect->node().name(), "Fill");
  // Laid out as a centred column under the top padding.
  expectRectNear(q.find("SliderGravity")->require<RectTransform>().screenRect(), {400, 536, 300, 44});
  // The panel's top is at 590 and the padding brings it to 580, so the slider starts at 580 - 44 =
  // 536. This row follows at 536 - 8 - 40 = 488. Both are 300 wide around the panel's centre at
  // 550, hence x = 400.
  expectRectNear(q.find("txt_gravityScale")->require<RectTransform>().screenRect(), {400, 488, 300, 40});
  EXPECT_EQ(q.find("txt_gravityScale")->require<UiText>().alignment, Alignment::MiddleLeft);
  auto& field = q.find("InputField")->require<InputField>();
  EXPECT_EQ(field.textComponent->text, "0");
  EXPECT_EQ(field.contentType, InputContentType::DecimalNumber);

  // Typed through the input service, as the window delivers it.
  Input input;
  // The scene keeps only a pointer, and input is destroyed before the fixture, so the service is
  // cleared again once the frame has run.
  f.scene.setService<Input>(&input);
  f.tap(*q.tapPoint(field.node()));
  input.textEvent(",5");
  input.keyEvent("return", true);
  input.beginFrame();
  f.scene.frame(1.0f / 60);
  f.scene.setService<Input>(nullptr);
  EXPECT_FALSE(f.ui.wantsTextInput());
  EXPECT_EQ(parseNumber(field.text), 0.5);
}

TEST(UiTemplates, TheKitsWidgetsLoadFitAndRespond) {
  auto oldRoot = Resources::root();
  Resources::setRoot(std::filesystem::path(TUMBLEBOX_TEST_DATA).parent_path().parent_path() / "assets");
  // Each screen size gets a fresh fixture, registry and panel, so no click count or widget state
  // carries over to the next size.
  for (Vec2 screen : {Vec2{1100, 600}, Vec2{2400, 1080}, Vec2{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
    UiFixture f(screen);
    ComponentRegistry registry;
    registerEngineComponents(registry);
    Templates templates(f.scene, registry);
    Node& panel = templates.instantiate("UI/Kit/Panel", f.canvasNode);
    const char* kinds[] = {"Button", "Toggle", "Slider", "InputField", "Dropdown", "ScrollView"};
    panel.require<RectTransform>().setSizeDelta({900, 460});
    float y = 160;  // a column of controls on the left, the scroll view on the right
    for (const char* kind : kinds) {
      Node& w = templates.instantiate(std::string("UI/Kit/") + kind, &panel);
      // Converting to std::string compares the characters; two const char* would compare
      // addresses.
      bool right = kind == std::string("ScrollView");
      w.require<RectTransform>().setAnchoredPosition(right ? Vec2{210, 0} : Vec2{-160, y});
      y -= 70;
    }
    // Gives the scroll view some content, so that the layout check below covers a filled one.
    templates.instantiate("UI/Kit/Button",
                          &UiQuery(f.ui).find("ScrollView")->require<ScrollRect>().content->node());
    f.ui.layout();
    UiQuery query(f.ui);
    EXPECT_EQ(query.layoutProblems(panel), std::vector<std::string>{});

    int clicks = 0;
    query.find("Button")->require<Button>().onClick.subscribe(nullptr, [&] { ++clicks; });
    f.tap(*query.tapPoint(*query.find("Button")));
    EXPECT_EQ(clicks, 1);
    f.tap(*query.tapPoint(*query.find("Toggle")));
    EXPECT_TRUE(query.isShowing(*query.find("Toggle/active")));
    Node& slider = *query.find("Slider");
    Rect track = slider.require<RectTransform>().screenRect();
    // Two units inside the right edge, so the tap surely hits the slider. The value must already
    // be exactly 1 there, and the fill's right anchor must follow it.
    f.tap({track.x + track.width - 2, track.center().y});
    EXPECT_EQ(slider.require<Slider>().value, 1);
    EXPECT_NEAR(query.find("Slider/Track/Fill")->require<RectTransform>().anchorMax->x, 1, 1e-5);
  }
  Resources::setRoot(oldRoot);
}
