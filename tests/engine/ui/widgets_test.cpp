/*
 * Drives each widget the way a player does, with taps, drags and typed text sent through
 * UiFixture, and compares what its events reported with the state it ends in. Most tests build the
 * nodes by hand, add the widget component, connect its parts and subscribe a recorder before they
 * act. Positions given to canvasToScreen are measured from the canvas centre, while raw tap points
 * are in screen units. The recorded lists matter as much as the final values, because they also
 * show notifications that should not have been sent.
 */
#include <gtest/gtest.h>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/joystick.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

TEST(Toggle, ShowsItsMarkAndGroupsAreExclusive) {
  UiFixture f;
  Node& groupNode = f.widget("teams", {0, 0}, {400, 100});
  auto& group = groupNode.add<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    Node& n = f.target("team" + std::to_string(i), {-120.0f + 120 * i, 0}, {100, 100}, &groupNode);
    // The test never assigns checkmark; the toggle takes it from this child, which is in place
    // before the component is added.
    f.widget("active", {}, {80, 80}, &n);
    auto& t = n.add<Toggle>();
    t.setGroup(&group);
    // i is captured by value, since the loop variable is gone by the time a toggle reports.
    t.onValueChanged.subscribe(nullptr,
                               [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(&t);
  }
  f.ui.layout();
  EXPECT_FALSE(toggles[0]->checkmark->activeSelf());

  f.tap(f.canvas->canvasToScreen({-120, 0}));
  f.tap(f.canvas->canvasToScreen({120, 0}));
  // The toggle that loses its place reports before the new one does: "0-" comes ahead of "2+".
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
  EXPECT_TRUE(toggles[2]->checkmark->activeSelf());
  EXPECT_FALSE(toggles[0]->checkmark->activeSelf());
  f.tap(f.canvas->canvasToScreen({120, 0}));  // the one that is on stays on
  EXPECT_TRUE(toggles[2]->isOn);
  // With switching off allowed, the same tap that did nothing before now leaves the group with no
  // toggle on.
  group.allowSwitchOff = true;
  f.tap(f.canvas->canvasToScreen({120, 0}));
  EXPECT_FALSE(group.anyTogglesOn());
}

TEST(Slider, CodeAndFingerChangesNotifyOnlyWhenTheValueChanges) {
  UiFixture f;
  Node& n = f.target("slider", {0, 0}, {300, 44});
  Node& fill = f.widget("fill", {}, {0, 0}, &n);
  auto& s = n.add<Slider>();
  s.fillRect = fill.get<RectTransform>();
  std::vector<float> heard;
  s.onValueChanged.subscribe(nullptr, [&](float v) { heard.push_back(v); });
  // Silent, because the starting value of 0 lies inside the new range.
  s.setMaxValue(8);
  s.setMinValue(3);  // the value follows the range: a change
  s.setValue(3);     // no change
  s.setValue(12);    // clamped to 8
  // Moves the value to 5 without a report; otherwise heard would hold a 5 between 8 and 6.
  s.setValueWithoutNotify(5);
  s.wholeNumbers = true;
  s.setValue(6.4f);
  EXPECT_EQ(heard, (std::vector<float>{3, 8, 6}));
  // The fill shows the share of the range, not of the maximum: (6 - 3) / (8 - 3) = 0.6.
  EXPECT_NEAR(fill.require<RectTransform>().anchorMax->x, 0.6f, 1e-5);

  heard.clear();
  // The slider is 300 wide, so -150 is its left end, worth 3. The value was 6, so the press alone
  // is a change and is heard first. The drag ends at (75 + 150) / 300 = 0.75 of the way, and 3 +
  // 0.75 * 5 = 6.75.
  f.drag(f.canvas->canvasToScreen({-150, 0}), f.canvas->canvasToScreen({75, 0}), 3);  // a press at the start
  EXPECT_EQ(heard.front(), 3);
  EXPECT_EQ(s.value, 7);  // 3/4 of the way: 6.75 rounds to 7
}

TEST(Joystick, AFingerOnTheBaseGivesADirectionOfAtMostOneAndLettingGoCentresIt) {
  UiFixture f;
  Node& base = f.target("stick", {0, 0}, {200, 200});
  Node& knob = f.widget("knob", {}, {80, 80}, &base);
  auto& stick = base.add<Joystick>();
  stick.knob = knob.get<RectTransform>();
  // The knob moves by direction * travel * half the base. A finger 50 out on a half-width of 100
  // gives 0.5, and the knob goes 0.5 * 0.5 * 100 = 25.
  stick.travel = 0.5f;
  // From the centre to half way right, held there: half a deflection, the knob a quarter of the base out.
  f.drag(f.canvas->canvasToScreen({0, 0}), f.canvas->canvasToScreen({50, 0}), 3, false);
  EXPECT_NEAR(stick.direction().x, 0.5f, 0.02f);
  EXPECT_NEAR(stick.direction().y, 0, 0.02f);
  EXPECT_NEAR(knob.require<RectTransform>().anchoredPosition->x, 25, 1);
  f.drag(f.canvas->canvasToScreen({50, 0}), f.canvas->canvasToScreen({50, 300}), 3);  // beyond the rim
  EXPECT_EQ(stick.direction(), Vec2{});                                               // let go
  EXPECT_EQ(knob.require<RectTransform>().anchoredPosition, Vec2{});
  stick.setDirection({3, 4});  // a script's push is clamped too
  EXPECT_NEAR(stick.direction().length(), 1, 1e-5);
}

TEST(InputField, NumbersTypedWithACommaOrAPointReadTheSame) {
  struct Case {
    const char* text;
    std::optional<double> number;
  };
  // One separator of either kind is accepted, even in first place, and spaces around the number
  // are ignored. Empty text, a second separator, letters and exponents give no value rather than a
  // partial one such as 1.2 or 1.
  const Case cases[] = {{"2,5", 2.5},
                        {"2.5", 2.5},
                        {" -0,25 ", -0.25},
                        {"12", 12},
                        {"", std::nullopt},
                        {"1,2,3", std::nullopt},
                        {"abc", std::nullopt},
                        {"1e9", std::nullopt},
                        {",5", 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseNumber(c.text), c.number);
  }
  EXPECT_EQ(parseInteger("42"), 42);
  // A fraction is refused, not cut down to 4, and a number too large for the result gives no value
  // instead of wrapping.
  EXPECT_EQ(parseInteger("4.2"), std::nullopt);
  EXPECT_EQ(parseInteger("99999999999999999999"), std::nullopt);
}

TEST(InputField, TapEditsTypingFollowsTheContentTypeAndLeavingEnds) {
  UiFixture f;
  Node& n = f.target("InputField", {0, 0}, {300, 60});
  Node& label = f.widget("Text", {}, {300, 60}, &n);
  auto& field = n.add<InputField>();
  field.textComponent = &label.add<UiText>();
  field.contentType = InputContentType::DecimalNumber;
  field.characterLimit = 5;
  std::vector<std::string> ended;
  field.onEndEdit.subscribe(nullptr, [&](const std::string& t) { ended.push_back(t); });

  // The centre of the 1100 x 600 screen, where the field lies.
  f.tap({550, 300});
  ASSERT_TRUE(f.ui.wantsTextInput());
  // Traced: "-1" is kept, "a" dropped, ",5" kept, "." dropped as the second separator, "2" kept as
  // the fifth character, and the rest finds no room.
  f.ui.processText("-1a,5.2,99", false, false, false);  // letters and a second separator are dropped
  EXPECT_EQ(field.text, "-1,52");                       // and it stops at five characters
  f.ui.processText("", true, false, false);
  EXPECT_EQ(field.textComponent->text, "-1,5");
  f.tap({100, 100});  // a tap elsewhere ends the edit
  EXPECT_FALSE(f.ui.wantsTextInput());
  EXPECT_EQ(ended, (std::vector<std::string>{"-1,5"}));
  EXPECT_EQ(parseNumber(field.text), -1.5);

  field.contentType = InputContentType::Standard;
  // A limit of 0 does not block typing: the three characters below all go in.
  field.characterLimit = 0;
  field.setTextWithoutNotify("");
  field.activate();
  f.ui.processText("Zoë", false, false, false);
  // The letter ë takes more than one byte in UTF-8, so removing a single byte would leave broken
  // text. Backspace acts before return when both arrive in one call, so the reported text is
  // already shortened.
  f.ui.processText("", true, true, false);  // backspace removes the whole ë, return ends
  EXPECT_EQ(ended.back(), "Zo");
}

TEST(Dropdown, OpensAListOverTheCanvasAndPicksOrCloses) {
  UiFixture f;
  Node& n = f.target("dropDownType", {0, 100}, {240, 56});
  Node& caption = f.widget("Label", {}, {240, 56}, &n);
  auto& d = n.add<Dropdown>();
  d.captionText = &caption.add<UiText>();
  d.addOptions({"Box", "Circle", "Capsule"});
  d.setValueWithoutNotify(0);
  std::vector<int> heard;
  d.onValueChanged.subscribe(nullptr, [&](int v) { heard.push_back(v); });
  EXPECT_EQ(d.captionText->text, "Box");

  f.tap(f.canvas->canvasToScreen({0, 100}));
  ASSERT_TRUE(d.isExpanded());
  // The tap has only just built the list, so its rows need a layout pass before their rectangles
  // can be read.
  f.ui.layout();
  Node* row = nullptr;
  // Each row is a Button named after its option, which lets the test find one without knowing its
  // position.
  for (auto* b : d.list()->getAllInChildren<Button>())
    if (b->node().name() == "Capsule") row = &b->node();
  ASSERT_NE(row, nullptr);
  Rect r = row->require<RectTransform>().screenRect();
  // Screen y grows upwards, so the row's top edge has to lie under the control's bottom edge; 0.01
  // allows for rounding.
  EXPECT_LT(r.y + r.height, n.require<RectTransform>().screenRect().y + 0.01);  // below the control
  f.tap(r.center());
  f.frame();
  EXPECT_FALSE(d.isExpanded());
  EXPECT_EQ(heard, (std::vector<int>{2}));
  EXPECT_EQ(d.captionText->text, "Capsule");

  f.tap(f.canvas->canvasToScreen({0, 100}));
  f.tap(f.canvas->canvasToScreen({400, -250}));  // beside the list: closes, picks nothing
  EXPECT_FALSE(d.isExpanded());
  EXPECT_EQ(heard.size(), 1u);
}
