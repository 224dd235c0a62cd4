// tumblebox-drive: plays a script against the real game without a window.
//   tumblebox-drive [--data-dir DIR] [--seed N] [--size WxH] SCRIPT      (SCRIPT "-" is standard input)
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include "app/game.h"
#include "app/launch.h"
#include "driver.h"
#include "engine/core/fault.h"
#include "engine/platform/app.h"

namespace {

int failWith(const std::string& message, int code = 1) {
  std::fprintf(stderr, "tumblebox-drive: %s\n", message.c_str());
  return code;
}

/// A new, empty folder for a run that names none; removed when the run ends.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::random_device seed;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      auto candidate = base / fmt::format("tumblebox-drive-{:08x}", seed());
      std::error_code ec;
      if (std::filesystem::create_directory(candidate, ec)) path_ = candidate;
    }
  }
  ~TemporaryFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays a script against the game without a window, 90 simulated frames a second"};
  std::string script;
  std::string dataDir;
  std::string size = "1280x720";
  uint64_t seed = 1;
  cli.add_option("SCRIPT", script, "The script; - reads standard input")->required();
  cli.add_option("--data-dir", dataDir,
                 "Folder for preferences, maps and mods (default: a new temporary one)");
  cli.add_option("--seed", seed, "Seed of the game's random source")->capture_default_str();
  cli.add_option("--size", size, "Picture size in pixels, WxH")->capture_default_str();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return cli.exit(e);
    return failWith(fmt::format("{} (see --help)", e.what()), 2);
  }

  tumblebox::applyLogLevelFromEnvironment();
  auto picture = tumblebox::parseSize(size);
  if (!picture)
    return failWith(fmt::format("--size wants WxH in pixels, such as 1280x720, not '{}'", size), 2);

  std::vector<tumblebox::drive::ScriptLine> lines;
  std::string scriptName = script == "-" ? "<stdin>" : script;
  if (script == "-") {
    lines = tumblebox::drive::readScript(std::cin);
  } else {
    std::ifstream in(script);
    if (!in) return failWith(fmt::format("cannot read {}", script));
    lines = tumblebox::drive::readScript(in);
  }

  if (!tumblebox::useAssets(argv[0]))
    return failWith(
        "cannot find the game's assets (beside the program, in the source tree, or in TUMBLEBOX_ASSETS)");
  // A script makes no sound, whatever the machine has.
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  TemporaryFolder temporary;
  engine::AppOptions options;
  options.width = picture->first;
  options.height = picture->second;
  options.seed = seed;
  options.dataDir = dataDir.empty() ? temporary.path() : std::filesystem::path(dataDir);
  if (options.dataDir.empty()) return failWith("cannot make a temporary data folder");
  try {
    engine::App app(options, engine::App::Mode::Headless);
    auto game = tumblebox::makeGame();
    tumblebox::drive::Driver driver(app, seed);
    app.start(*game);
    driver.step();  // the first frame lays out what the game built
    if (engine::Faults::count() > 0)
      return failWith(fmt::format("{}: {} fault(s) while the game started: {}", scriptName,
                                  engine::Faults::count(), driver.lastError()));
    const int result = driver.run(lines, scriptName);
    // The run ends as a closed window ends it, while the game still stands: the game saves what it keeps.
    const int64_t faults = engine::Faults::count();
    app.finish();
    if (engine::Faults::count() > faults) return failWith("faults while the game was ending its run");
    return result;
  } catch (const engine::AppError& e) {
    return failWith(e.what());
  }
}
