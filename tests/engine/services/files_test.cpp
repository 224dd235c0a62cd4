/*
 * Exercises the file helpers against real temporary folders. The central promise is that replacing
 * a file either succeeds whole or leaves what was there before, so the failure test builds one
 * obstacle after another and checks the result, the log and the leftovers. The other tests cover
 * the limits on data paths, and listing, reading and removing.
 */
#include "engine/services/files.h"

#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/fault.h"
#include "support/file_obstacles.h"
#include "support/temp_folder.h"

using namespace engine;
using testing_support::FileSizeLimit;
using testing_support::LogRecorder;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

// Sets up files without going through Files, so the starting state does not depend on the code
// under test.
void writeRaw(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The unnamed stream closes at the end of the statement, so the text is on disk when the
  // function returns.
  std::ofstream(file, std::ios::binary) << text;
}

// Searches subfolders too, since a leftover would lie wherever the target file was being written.
std::vector<std::string> temporaryFilesIn(const fs::path& folder) {
  std::vector<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(folder))
    if (e.path().extension() == ".tmp") out.push_back(e.path().string());
  return out;
}

}  // namespace

TEST(Files, ReplaceWritesWholeFileAndCreatesFolders) {
  TempFolder tmp;
  fs::path file = tmp / "maps/slot1/map1";
  ASSERT_TRUE(Files::replace(file, "first"));
  ASSERT_TRUE(Files::replace(file, "second, longer than the first"));
  EXPECT_EQ(Files::readText(file), "second, longer than the first");
  ASSERT_TRUE(Files::replace(file, ""));
  EXPECT_EQ(Files::readText(file), "");
  EXPECT_TRUE(temporaryFilesIn(tmp.path()).empty());
}

TEST(Files, FailedReplaceLeavesEarlierFileWhole) {
  struct Case {
    const char* name;
    std::function<fs::path(const TempFolder&)> target;  // sets up the obstacle, returns the file to write
    rlim_t fileSizeLimit = RLIM_INFINITY;
    bool readOnlyFolder = false;  // the target's folder refuses new files
  };
  // 64 KiB is far above the 1024 byte limit of the first case, so that write has to break off
  // partway.
  const std::string big(64 * 1024, 'x');
  const Case cases[] = {
      {"write cut short",
       [](const TempFolder& t) {
         writeRaw(t / "save.json", "earlier");
         return t / "save.json";
       },
       1024},
      {"folder cannot be made",
       [](const TempFolder& t) {
         writeRaw(t / "blocker", "earlier");  // a file where a folder should be
         return t / "blocker/save.json";
       }},
      {"folder is read-only",
       [](const TempFolder& t) {
         writeRaw(t / "slots/save.json", "earlier");
         return t / "slots/save.json";
       },
       RLIM_INFINITY, true},
      {"target is a folder",
       [](const TempFolder& t) {
         writeRaw(t / "save.json/inside", "earlier");
         return t / "save.json";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder tmp;
    fs::path file = c.target(tmp);
    LogRecorder log;
    bool ok;
    {
      // The limit and the read-only folder last only for this block. They are lifted before the
      // checks read files and before the temporary folder is cleaned up, also when `continue`
      // leaves early.
      FileSizeLimit limit(c.fileSizeLimit);
      std::optional<testing_support::ReadOnlyFolder> readOnly;
      if (c.readOnlyFolder) readOnly.emplace(file.parent_path());
      if (readOnly && !readOnly->refuses()) continue;  // nothing here can make the folder refuse this user
      ok = Files::replace(file, big);
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains("could not save"));
    EXPECT_TRUE(temporaryFilesIn(tmp.path()).empty());
    // Whatever stood there before is untouched.
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(Files::readText(file), "earlier");
    } else if (fs::is_directory(file)) {
      // The target was a folder, and it must still hold its file.
      EXPECT_EQ(Files::readText(file / "inside"), "earlier");
    } else {
      // The target never came to exist here, because its parent is a plain file; that file is what
      // must survive.
      EXPECT_EQ(Files::readText(tmp / "blocker"), "earlier");
    }
  }
}

TEST(Files, DataPathStaysInsideDataFolder) {
  TempFolder tmp;
  Files::setDataFolder(tmp / "data");
  EXPECT_TRUE(fs::is_directory(tmp / "data"));
  EXPECT_EQ(Files::dataPath("ModFiles/a.ragdollmob"), tmp / "data/ModFiles/a.ragdollmob");
  EXPECT_THROW(Files::dataPath("../escape"), Fault);
  // Begins inside the data folder but goes one step down and two up, so checking only the start of
  // the path would miss it.
  EXPECT_THROW(Files::dataPath("ModFiles/../../escape"), Fault);
  // Joining an absolute path to a folder with std::filesystem drops the folder, so this must be
  // refused and not just appended.
  EXPECT_THROW(Files::dataPath("/etc/passwd"), Fault);
}

TEST(Files, ListReadRemove) {
  TempFolder tmp;
  writeRaw(tmp / "b.ragdollmob", "b");
  writeRaw(tmp / "a.ragdollmob", "a");
  writeRaw(tmp / "notes.txt", "n");
  // A folder with the matching extension, which the listings below must leave out.
  fs::create_directories(tmp / "sub.ragdollmob");
  // The result is sorted: b was written first, yet a comes first.
  EXPECT_EQ(Files::list(tmp.path(), ".ragdollmob"),
            (std::vector<fs::path>{tmp / "a.ragdollmob", tmp / "b.ragdollmob"}));
  EXPECT_EQ(Files::list(tmp.path()).size(), 3u);
  EXPECT_TRUE(Files::list(tmp / "missing").empty());
  // A missing file gives no value, which differs from an empty text.
  EXPECT_FALSE(Files::readText(tmp / "missing"));
  EXPECT_TRUE(Files::remove(tmp / "a.ragdollmob"));
  EXPECT_FALSE(Files::exists(tmp / "a.ragdollmob"));
  EXPECT_TRUE(Files::remove(tmp / "a.ragdollmob"));  // already gone
}
