// A save killed part way: a child process saves a big map, or a mod, over an earlier one and is killed
// (SIGKILL) at a random moment from the start of the save to twice the time a save takes. The file
// is then the earlier one or the new one, whole, every time; a full disk and a read-only folder fail the
// save and keep the earlier file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/services/files.h"
#include "framework/maps/save_load_map_mgr.h"
#include "framework/mods/mod_records.h"
#include "support/file_obstacles.h"
#include "support/temp_folder.h"

using namespace PyxenFramework;
namespace fs = std::filesystem;

namespace {

/// A map of `objects` records, each with a child, actions and strings: a few megabytes of text.
ModelMapData bigMap(int objects, float shift) {
  ModelMapData map;
  for (int i = 0; i < objects; ++i) {
    ModelObjectData o;
    o.id = i % 2 ? "Steel" : "TomatoMan2";
    o.objectName = "Object_" + std::to_string(i);
    o.objectType = "ObjectID";
    o.pos = {i * 0.01f + shift, -i * 0.02f};
    o.rot = {0, 0, static_cast<float>(i % 360)};
    o.listActiveActions = {1, 4};
    o.paras = {"0.25", "1.5", "Object_" + std::to_string(i / 2)};
    ModelObjectData child;
    child.pos = {0.1f, 0.2f};
    o.childObjects.push_back(child);
    map.objects.push_back(std::move(o));
  }
  return map;
}

/// A human of fourteen limbs, each drawn with noise (pictures that compress badly): about a megabyte.
Bramwick::DataMobHuman bigMod(uint32_t seed) {
  Bramwick::DataMobHuman human;
  human.idItem = ObjectID::TomatoMan2;
  human.itemName = "Noisy";
  std::mt19937 noise(seed);
  for (int limb = 0; limb < 14; ++limb) {
    engine::Image drawing(64, 64);
    for (engine::Color32& p : drawing.pixels())
      p = {static_cast<uint8_t>(noise()), static_cast<uint8_t>(noise()), static_cast<uint8_t>(noise()), 255};
    human.parts.push_back({static_cast<BodyType>(limb), false, 1, drawing.encodePng(), {0.5f, 0.5f}, {}});
  }
  return human;
}

std::vector<fs::path> temporariesBeside(const fs::path& file) {
  std::vector<fs::path> out;
  for (auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path().extension() == ".tmp") out.push_back(entry.path());
  return out;
}

struct Outcomes {
  int runs = 0;
  int killedDuringSave = 0;  // the child had not finished when the kill came
  int earlierFile = 0, newFile = 0;
  int otherwise = 0;        // anything else: a half file, a missing one, a mix
  int temporariesLeft = 0;  // runs after which a killed save's temporary file stood beside the file
  double saveMilliseconds = 0;
};

/// Forks `runs` children that each run `save` once, killing each at a random moment; after each, `file`
/// must hold `earlier` or `written`, and the next run starts again from `earlier`.
Outcomes killDuringSaves(const fs::path& file, const std::string& earlier, const std::string& written,
                         const std::function<bool()>& save, int runs) {
  Outcomes out;
  // How long one whole save takes here (the quickest of three: the first meets a cold disk), to spread the
  // kills over it and as long again.
  out.saveMilliseconds = 1e9;
  for (int i = 0; i < 3; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(save());
    out.saveMilliseconds =
        std::min(out.saveMilliseconds,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  EXPECT_EQ(engine::Files::readText(file), written);
  std::mt19937 random(27);
  std::uniform_real_distribution<double> at(0, out.saveMilliseconds * 2);
  for (int run = 0; run < runs; ++run) {
    EXPECT_TRUE(engine::Files::replace(file, earlier));
    int started[2];
    if (::pipe(started) != 0) return out;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(started[0]);
      char go = 1;
      if (::write(started[1], &go, 1) != 1) ::_exit(2);
      ::_exit(save() ? 0 : 1);
    }
    ::close(started[1]);
    char go = 0;
    EXPECT_EQ(::read(started[0], &go, 1), 1);
    ::close(started[0]);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(at(random)));
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == 0) ++out.killedDuringSave;
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    ++out.runs;
    const std::optional<std::string> now = engine::Files::readText(file);
    if (now == earlier)
      ++out.earlierFile;
    else if (now == written)
      ++out.newFile;
    else
      ++out.otherwise;
    if (!temporariesBeside(file).empty()) ++out.temporariesLeft;
  }
  // The next save takes away what the killed ones left.
  EXPECT_TRUE(engine::Files::replace(file, earlier));
  EXPECT_EQ(temporariesBeside(file), std::vector<fs::path>{});
  return out;
}

void report(const char* what, const Outcomes& o) {
  std::printf(
      "%s: %d runs, a save takes %.1f ms; killed during the save %d times; the earlier file %d, the new "
      "file %d, anything else %d; a temporary file left after %d runs\n",
      what, o.runs, o.saveMilliseconds, o.killedDuringSave, o.earlierFile, o.newFile, o.otherwise,
      o.temporariesLeft);
}

struct InterruptedSave : ::testing::Test {
  testing_support::TempFolder data;
  fs::path savedFolder = engine::Files::dataFolder();
  void SetUp() override { engine::Files::setDataFolder(data.path()); }
  void TearDown() override { engine::Files::setDataFolder(savedFolder); }
};

}  // namespace

TEST_F(InterruptedSave, AKilledMapSaveLeavesTheEarlierMapOrTheNewOneWhole) {
  const ModelMapData earlier = bigMap(1000, 0), fresh = bigMap(5000, 5);
  const fs::path file = SaveLoadMapMgr::MapPath(1);
  const Outcomes o = killDuringSaves(
      file, earlier.ToJson().dump(), fresh.ToJson().dump(), [&] { return SaveLoadMapMgr::SaveMap(fresh, 1); },
      100);
  report("map", o);
  EXPECT_EQ(o.otherwise, 0);
  EXPECT_GT(o.killedDuringSave, 0);  // the kills did land inside saves
  EXPECT_GT(o.earlierFile, 0);
  EXPECT_GT(o.newFile, 0);
  // What a killed save leaves is only its temporary file, which no reader takes for a map.
  EXPECT_EQ(SaveLoadMapMgr::GetDataMap(1).status, SaveLoadMapMgr::MapRead::Status::Read);
}

TEST_F(InterruptedSave, AKilledModSaveLeavesTheEarlierModOrTheNewOneWhole) {
  const Bramwick::DataMobHuman earlier = bigMod(1), fresh = bigMod(2);
  const fs::path file = data / "ModFiles/Noisy.ragdollmob";
  fs::create_directories(file.parent_path());
  const Outcomes o = killDuringSaves(
      file, Bramwick::ModFiles::toJson(earlier), Bramwick::ModFiles::toJson(fresh),
      [&] { return Bramwick::ModFiles::save(fresh, file); }, 100);
  report("mod", o);
  EXPECT_EQ(o.otherwise, 0);
  EXPECT_GT(o.killedDuringSave, 0);
  EXPECT_GT(o.earlierFile, 0);
  EXPECT_GT(o.newFile, 0);
  ASSERT_TRUE(Bramwick::ModFiles::readFile(file));
}

TEST_F(InterruptedSave, AFullDiskOrAReadOnlyFolderFailsTheSaveAndKeepsTheEarlierFile) {
  const ModelMapData earlier = bigMap(10, 0), fresh = bigMap(2000, 1);
  const Bramwick::DataMobHuman earlierMod = bigMod(1), freshMod = bigMod(2);
  const fs::path modFile = data / "ModFiles/Noisy.ragdollmob";
  fs::create_directories(modFile.parent_path());
  for (bool diskFull : {true, false}) {
    SCOPED_TRACE(diskFull ? "disk full" : "read-only folder");
    ASSERT_TRUE(SaveLoadMapMgr::SaveMap(earlier, 2));
    ASSERT_TRUE(Bramwick::ModFiles::save(earlierMod, modFile));
    const std::string mapBefore = *engine::Files::readText(SaveLoadMapMgr::MapPath(2));
    const std::string modBefore = *engine::Files::readText(modFile);
    bool mapSaved = true, modSaved = true;
    if (diskFull) {
      testing_support::FileSizeLimit limit(64 * 1024);  // both new files are larger
      mapSaved = SaveLoadMapMgr::SaveMap(fresh, 2);
      modSaved = Bramwick::ModFiles::save(freshMod, modFile);
    } else {
      testing_support::ReadOnlyFolder slots(data.path()), mods(modFile.parent_path());
      if (!slots.refuses() || !mods.refuses()) continue;  // nothing here makes a folder refuse this user
      mapSaved = SaveLoadMapMgr::SaveMap(fresh, 2);
      modSaved = Bramwick::ModFiles::save(freshMod, modFile);
    }
    EXPECT_FALSE(mapSaved);
    EXPECT_FALSE(modSaved);
    EXPECT_EQ(engine::Files::readText(SaveLoadMapMgr::MapPath(2)), mapBefore);
    EXPECT_EQ(engine::Files::readText(modFile), modBefore);
  }
}
