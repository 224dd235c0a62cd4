/*
 * Checks parseSize against a table of texts, and defaultDataDir while HOME and XDG_DATA_HOME,
 * which the whole process shares, are changed step by step.
 */
#include "app/launch.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tumblebox;

TEST(Launch, SizeIsTwoWholeNumbersInRange) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> size;
  };
  // Both limits are inclusive: 64 and 16384 pass, while 63 and 16385, one step outside, give
  // nullopt.
  const Case cases[] = {
      {"1280x720", std::make_pair(1280, 720)},
      {"640X360", std::make_pair(640, 360)},
      {"64x16384", std::make_pair(64, 16384)},
      {"63x100", std::nullopt},
      {"100x16385", std::nullopt},
      {"1280", std::nullopt},
      {"x720", std::nullopt},
      {"1280x", std::nullopt},
      {"12.5x100", std::nullopt},
      {"-100x100", std::nullopt},
      {"100x100x3", std::nullopt},
      {" 100x100", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseSize(c.text), c.size) << c.text;
}

TEST(Launch, DataFolderFollowsTheBaseDirectoryRules) {
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied because setenv and unsetenv may invalidate the text getenv points to; afterwards oldXdg
  // only tells whether the variable existed.
  const std::string savedXdg = oldXdg ? oldXdg : "";

  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/here", 1);
  EXPECT_EQ(defaultDataDir(), std::filesystem::path("/data/here/tumblebox"));
  setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
  EXPECT_EQ(defaultDataDir(), std::filesystem::path("/home/player/.local/share/tumblebox"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultDataDir(), std::filesystem::path("/home/player/.local/share/tumblebox"));
  unsetenv("HOME");
  EXPECT_EQ(defaultDataDir(), std::nullopt);

  setenv("HOME", oldHome.c_str(), 1);
  // If it was unset at the start, the unsetenv above has already restored that state.
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}
