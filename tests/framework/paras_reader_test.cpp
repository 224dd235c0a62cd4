/*
 * Turns texts into typed values and back. The static parse functions judge one text each and give
 * nothing when it does not read; a reader walks a list, taking as many entries as it is given
 * variables and going on from there at the next call. A read is all or nothing, and after a
 * failure the reader refuses further reads.
 */
#include "framework/utils/paras_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace PyxenFramework;

namespace {
// The reader finds a value by its name, so the text "Dark" below becomes Shade::Dark.
TB_ENUM(Shade, int, Light = 0, Dark = 1)
}

TEST(ParasReader, ReadsEachTypeAndRefusesWhatDoesNotRead) {
  struct Case {
    std::string text;
    std::optional<float> number;
  };
  // A single comma counts as a decimal point, so "0,5" is 0.5, but "1,000.5" is refused rather
  // than read as a thousand. 1e39 is refused because it does not fit in a float.
  const Case floats[] = {
      {"0.5", 0.5f}, {"0,5", 0.5f},    {" -2.25 ", -2.25f}, {"3", 3},     {"1E-05", 1e-5f},
      {"+4,0", 4},   {"1,000.5", {}},  {"1.2.3", {}},       {"", {}},     {"NaN", {}},
      {"nan", {}},   {"Infinity", {}}, {"-inf", {}},        {"1e39", {}}, {"0x10", {}},
      {"12abc", {}}, {"∞", {}},
  };
  for (const Case& c : floats) EXPECT_EQ(ParasReader::parseFloat(c.text), c.number) << "'" << c.text << "'";

  EXPECT_EQ(ParasReader::parseBool("True"), true);
  EXPECT_EQ(ParasReader::parseBool(" false"), false);
  EXPECT_EQ(ParasReader::parseBool("1"), std::nullopt);
  EXPECT_EQ(ParasReader::parseBool("Truee"), std::nullopt);
  EXPECT_EQ(ParasReader::parseInt("-12"), -12);
  EXPECT_EQ(ParasReader::parseInt("1.5"), std::nullopt);
  // Larger than a 32-bit int can hold, so it is refused rather than cut down.
  EXPECT_EQ(ParasReader::parseInt("99999999999"), std::nullopt);
  EXPECT_EQ(ParasReader::parseInt(""), std::nullopt);
}

TEST(ParasReader, AFailedReadChangesNothingAndNamesTheEntry) {
  const std::vector<std::string> paras{"True", "7", "0,25", "Dark", "Object_3"};
  ParasReader in(paras);
  bool on = false;
  int count = 0;
  float length = 0;
  Shade shade = Shade::Light;
  std::string name;
  ASSERT_TRUE(in.read(on, count, length));
  EXPECT_TRUE(on);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(length, 0.25f);
  ASSERT_TRUE(in.read(shade, name));
  EXPECT_EQ(shade, Shade::Dark);
  EXPECT_EQ(name, "Object_3");
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.remaining(), 0u);

  ParasReader shortList(paras);
  std::string extra = "kept";
  EXPECT_FALSE(shortList.read(on, count, length, shade, name, extra));
  EXPECT_EQ(extra, "kept");
  // The index counts from 0: the five entries are 0 to 4, and the sixth variable asks for number
  // 5.
  EXPECT_EQ(shortList.error(), "parameter 5 of 5: the list ends early");

  const std::vector<std::string> bad{"False", "inf", "3"};
  ParasReader unreadable(bad);
  // Set to the opposite of the first entry. "False" reads well, so a reader that stored values as
  // it went would change it before failing on "inf".
  on = true;
  length = 9;
  EXPECT_FALSE(unreadable.read(on, length));
  EXPECT_TRUE(on);  // nothing of a failed read is taken
  EXPECT_EQ(length, 9);
  EXPECT_EQ(unreadable.error(), "parameter 1 of 3: 'inf' is not a finite number");
  EXPECT_FALSE(unreadable.read(count));  // stays failed: later entries no longer line up
}

TEST(ParasReader, WrittenTextsReadBackExactly) {
  const float floats[] = {0.1f, 1.0f / 3, -0.0f, 123456.79f, 1e-7f, 3.4e38f, 1};
  for (float f : floats) {
    // The same text must give the same float again, from 1e-7 up to nearly the largest float.
    const std::string text = ParaText(f);
    EXPECT_EQ(text.find(','), std::string::npos) << text;  // a point whatever the region
    EXPECT_EQ(ParasReader::parseFloat(text), f) << text;
  }
  EXPECT_EQ(ParaText(1.0f), "1");
  EXPECT_EQ(ParaText(0.5f), "0.5");
  EXPECT_EQ(ParaTexts({true, false, 42, std::string("a b")}),
            (std::vector<std::string>{"True", "False", "42", "a b"}));
}
