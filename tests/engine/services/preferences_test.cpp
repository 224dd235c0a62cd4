/*
 * Stores preferences in a temporary JSON file and opens it again with a new object, which stands
 * for the next launch. Setters save at once, so nothing has to be closed or flushed first. The
 * remaining tests feed in files with unexpected kinds of values, or files that cannot be read as
 * preferences at all.
 */
#include "engine/services/preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/files.h"
#include "support/temp_folder.h"

using namespace engine;
using testing_support::LogRecorder;
using testing_support::TempFolder;
namespace fs = std::filesystem;

TEST(Preferences, ValuesSurviveTheNextLaunch) {
  TempFolder tmp;
  const fs::path file = tmp / "preferences.json";
  {
    Preferences prefs(file);
    EXPECT_TRUE(prefs.getBool("firstplay", true));  // a fresh install reads the defaults
    EXPECT_EQ(prefs.getInt("sessionPlay"), 0);
    EXPECT_TRUE(prefs.setInt("sessionPlay", 3));
    // Widened to double, 12.1f would print as 12.100000381469727; the file must say 12.1.
    EXPECT_TRUE(prefs.setFloat("totalTimePlay", 12.1f));
    EXPECT_TRUE(prefs.setBool("firstplay", false));
    EXPECT_TRUE(prefs.setString("countdownitem_Knife", "2026-12-29 06:00:00"));
    EXPECT_TRUE(prefs.setBool("showtutUsePower", true));
    // The invalid byte is stored as the Unicode replacement character, EF BF BD in the expected
    // text.
    EXPECT_TRUE(prefs.setString("name", "Ragdoll \xff"));  // not UTF-8, yet it must not lose the file
  }
  // Saved on every change, in the order first set, flags as 0 and 1, floats as the player typed them.
  EXPECT_EQ(Files::readText(file), R"({
  "sessionPlay": 3,
  "totalTimePlay": 12.1,
  "firstplay": 0,
  "countdownitem_Knife": "2026-12-29 06:00:00",
  "showtutUsePower": 1,
  "name": "Ragdoll )"
                                   "\xEF\xBF\xBD"
                                   R"("
}
)");
  Preferences again(file);
  EXPECT_EQ(again.getInt("sessionPlay"), 3);
  EXPECT_FLOAT_EQ(again.getFloat("totalTimePlay"), 12.1f);
  // The default given is true, so false can only come from the file.
  EXPECT_FALSE(again.getBool("firstplay", true));
  EXPECT_TRUE(again.getBool("showtutUsePower"));
  EXPECT_EQ(again.getString("countdownitem_Knife"), "2026-12-29 06:00:00");
  EXPECT_TRUE(again.has("sessionPlay"));
  EXPECT_TRUE(again.remove("sessionPlay"));
  // A new object reads the file afresh, which shows that the removal was saved too.
  EXPECT_FALSE(Preferences(file).has("sessionPlay"));
}

TEST(Preferences, StoredValueOfAnotherKindReadsAsDefault) {
  TempFolder tmp;
  std::ofstream(tmp / "p.json") << R"({"flag2": 2, "text": "7", "whole": 7, "half": 0.5,
                                       "huge": 99999999999, "flagText": "1"})";
  Preferences prefs(tmp / "p.json");
  EXPECT_FALSE(prefs.getBool("flag2", true));  // only 1 is true
  EXPECT_TRUE(prefs.getBool("flagText", true));
  // Text is not converted, even when it looks like a number.
  EXPECT_EQ(prefs.getInt("text", -1), -1);
  EXPECT_EQ(prefs.getInt("half", -1), -1);
  // 99999999999 does not fit a 32-bit int, so the default is returned rather than a cut-off value.
  EXPECT_EQ(prefs.getInt("huge", -1), -1);
  EXPECT_FLOAT_EQ(prefs.getFloat("whole"), 7.0f);
  EXPECT_EQ(prefs.getString("whole", "none"), "none");
}

TEST(Preferences, DamagedFileIsMovedAsideAndDefaultsApply) {
  using namespace std::string_literals;
  // The s suffix keeps the full length of the text with a zero byte, which a plain C string would
  // end at once. The list "[1, 2]" is valid JSON but not an object, and counts as damaged too.
  for (const std::string& damaged : {"{\"sessionPlay\": 3,"s, "[1, 2]"s, "\x00\x01garbage"s, ""s}) {
    SCOPED_TRACE(damaged);
    TempFolder tmp;
    const fs::path file = tmp / "preferences.json";
    std::ofstream(file, std::ios::binary) << damaged;
    LogRecorder log;
    Preferences prefs(file);
    EXPECT_EQ(prefs.getInt("sessionPlay", 0), 0);
    EXPECT_TRUE(log.contains("damaged"));
    std::vector<fs::path> aside;
    // Matched by its beginning, as the rest of the name is not fixed here.
    for (auto& e : fs::directory_iterator(tmp.path()))
      if (e.path().filename().string().starts_with("preferences.json.damaged-")) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::readText(aside[0]), damaged);  // kept for a look
    // After the damaged file is moved away, saving works again under the original name.
    EXPECT_TRUE(prefs.setInt("sessionPlay", 1));
    EXPECT_EQ(Preferences(file).getInt("sessionPlay"), 1);
  }
}
