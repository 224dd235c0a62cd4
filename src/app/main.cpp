// The game's program: the command line, then the window and the game.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <random>

#include "app/game.h"
#include "app/launch.h"
#include "engine/core/fault.h"
#include "engine/platform/app.h"

namespace {

// Hands the code back, so that a caller can report and leave main in one statement.
int failWith(const std::string& message, int code = 1) {
  std::fprintf(stderr, "tumblebox: %s\n", message.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Tumblebox: a ragdoll physics sandbox"};
  cli.set_version_flag("--version", std::string("tumblebox ") + TUMBLEBOX_VERSION);
  cli.footer(
      "Exit status: 0; 1 when the window or the assets cannot be had, 2 for a bad option, 3 when the game "
      "caught a fault while it ran (see the log). TUMBLEBOX_LOG=debug logs every press; TUMBLEBOX_ASSETS "
      "names "
      "the asset folder.");
  std::string size = "1280x720";
  bool fullScreen = false;
  std::string dataDir;
  // Drawn before parsing, so a given --seed simply overwrites it.
  uint64_t seed = std::random_device{}();
  cli.add_option("--size", size, "Picture size in pixels, WxH; the window scales it")->capture_default_str();
  cli.add_flag("--fullscreen", fullScreen, "Fill the screen");
  cli.add_option("--data-dir", dataDir,
                 "Folder for preferences, maps and mods (default: the user's data folder)");
  cli.add_option("--seed", seed, "Seed of the game's random source (default: a new one each run)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also throws for --help and --version, with exit code 0; exit() prints their text. Real
    // mistakes leave with 2 instead of the library's own codes.
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help, --version
    return failWith(fmt::format("{} (see --help)", e.what()), 2);
  }

  // Comes ahead of the asset search and the app, so that their messages already follow the chosen
  // level.
  tumblebox::applyLogLevelFromEnvironment();
  auto picture = tumblebox::parseSize(size);
  if (!picture)
    return failWith(fmt::format("--size wants WxH in pixels, such as 1280x720, not '{}'", size), 2);
  engine::AppOptions options;
  options.width = picture->first;
  options.height = picture->second;
  options.fullScreen = fullScreen;
  options.seed = seed;
  // --data-dir wins, and the environment is asked only without it. An empty value counts as not
  // given.
  if (!dataDir.empty()) {
    options.dataDir = dataDir;
  } else if (auto dir = tumblebox::defaultDataDir()) {
    options.dataDir = *dir;
  } else {
    return failWith("no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
  }
  // Resource paths start from this root, so it is set before the app and the game are made.
  if (!tumblebox::useAssets(argv[0]))
    return failWith(
        "cannot find the game's assets (beside the program, where it was installed, or in TUMBLEBOX_ASSETS)");

  try {
    // The game is declared after the app and so leaves scope first, while the app still exists.
    // Only AppError becomes a message with status 1; another kind of exception is not caught here.
    engine::App app(options, engine::App::Mode::Window);
    auto game = tumblebox::makeGame();
    app.start(*game);
    app.run();
  } catch (const engine::AppError& e) {
    return failWith(e.what());
  }
  // Faults counted during the run did not end it, so a script learns of them through this status.
  return engine::Faults::count() > 0 ? 3 : 0;
}
