/*
 * Exercises the file helpers on real temporary folders. A write makes the missing folders and
 * replaces the old content whole; a failed one returns false, logs a line and leaves what stood
 * there untouched.
 */
#include "framework/utils/file_ultil.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

using namespace PyxenFramework;

TEST(FileUltil, WritesMakeFoldersAndReplaceWhole) {
  testing_support::TempFolder tmp;
  const std::string file = (tmp / "ModFiles/deep/hero.ragdollmob").string();
  // The longer text goes first: a write that did not shorten the file would leave its tail behind
  // "second".
  EXPECT_TRUE(FileUltil::WriteFile(file, std::string("first, and longer than the second"), true));
  EXPECT_TRUE(FileUltil::IsFileExists(file));
  EXPECT_TRUE(FileUltil::WriteFile(file, std::string("second"), true));
  EXPECT_EQ(FileUltil::ReadFile(file), "second");

  // The zero byte would end a C string early, so this shows that the byte calls go by length.
  const std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', 0, 255, '\n'};
  EXPECT_TRUE(FileUltil::WriteFile(file, bytes));
  EXPECT_EQ(FileUltil::ReadFileByte(file), bytes);

  EXPECT_TRUE(FileUltil::DeleteFile(file));
  EXPECT_FALSE(FileUltil::IsFileExists(file));
  // A missing file reads as empty text, so only IsFileExists tells it from an empty one.
  EXPECT_EQ(FileUltil::ReadFile(file), "");
}

TEST(FileUltil, AFailedWriteSaysSoAndKeepsTheEarlierFile) {
  testing_support::TempFolder tmp;
  testing_support::LogRecorder log;
  const std::string map = (tmp / "map1").string();
  ASSERT_TRUE(FileUltil::WriteFile(map, std::string("the saved map"), true));
  // A file stands where the new file's folder should be: nothing can be written below it.
  EXPECT_FALSE(FileUltil::WriteFile(map + "/inner.json", std::string("lost"), true));
  // The map itself cannot be replaced while a folder of that name holds it down.
  const std::string folder = (tmp / "slot").string();
  std::filesystem::create_directories(folder + "/keep");
  EXPECT_FALSE(FileUltil::WriteFile(folder, std::string("x"), true));
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/keep"));
  EXPECT_FALSE(FileUltil::WriteFile("map2", std::string("nowhere"), true));
  EXPECT_EQ(FileUltil::ReadFile(map), "the saved map");
  EXPECT_FALSE(log.lines().empty());
}
