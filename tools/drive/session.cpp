/*
 * Runs the game headless on a temporary data folder and plays scripts against it through one
 * Driver. The constructor builds app, game and driver, then starts the game and steps one frame;
 * the destructor releases them in reverse. Successive play calls continue the same running game.
 */
#include "session.h"

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "app/game.h"
#include "engine/core/fault.h"

namespace tumblebox::drive {

namespace {
std::filesystem::path makeDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tumblebox-session-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so pattern then holds the real path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder for the game");
  return pattern;
}
}  // namespace

Session::Session(uint64_t seed) : dataDir_(makeDataDir()) {
  // A session makes no sound, whatever the machine has.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::AppOptions options;
  options.seed = seed;
  options.dataDir = dataDir_;
  app_ = std::make_unique<engine::App>(options, engine::App::Mode::Headless);
  game_ = makeGame();
  driver_ = std::make_unique<Driver>(*app_);
  // Compared with the count after the first frame, so earlier faults do not fail this start.
  const int64_t faults = engine::Faults::count();
  app_->start(*game_);
  driver_->step();  // the first frame lays out what the game built
  if (engine::Faults::count() != faults)
    throw std::runtime_error(fmt::format("the game faulted while it started: {}", driver_->lastError()));
}

Session::~Session() {
  app_->finish();
  driver_.reset();
  game_.reset();
  app_.reset();
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void Session::play(std::string_view script) {
  std::istringstream in{std::string(script)};
  if (driver_->run(readScript(in), "<session>") != 0)
    throw std::runtime_error(fmt::format("the script failed: {}", driver_->lastError()));
}

}  // namespace tumblebox::drive
