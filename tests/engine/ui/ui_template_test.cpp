#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/resources.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_text.h"
#include "support/temp_folder.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::expectRectNear;
using engine::test::UiFixture;

namespace {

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
          UiImage: {color: "#ffb52e"}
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
  expectRectNear(panel.require<RectTransform>().screenRect(), {20, 10, 1060, 580});
  auto& slider = q.find("SliderGravity")->require<Slider>();
  EXPECT_EQ(slider.value, 1);
  EXPECT_EQ(slider.fillRect->node().name(), "Fill");
  // Laid out as a centred column under the top padding.
  expectRectNear(q.find("SliderGravity")->require<RectTransform>().screenRect(), {400, 536, 300, 44});
  expectRectNear(q.find("txt_gravityScale")->require<RectTransform>().screenRect(), {400, 488, 300, 40});
  EXPECT_EQ(q.find("txt_gravityScale")->require<UiText>().alignment, Alignment::MiddleLeft);
  auto& field = q.find("InputField")->require<InputField>();
  EXPECT_EQ(field.textComponent->text, "0");
  EXPECT_EQ(field.contentType, InputContentType::DecimalNumber);

  // Typed through the input service, as the window delivers it.
  Input input;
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
