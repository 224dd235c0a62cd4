#pragma once
// The real game without a window, started as the script driver's program starts it, on a data folder of
// its own that goes with it: for benchmarks and tests that play the whole game from code.
#include <filesystem>
#include <memory>
#include <string_view>

#include "driver.h"
#include "engine/platform/app.h"

namespace tumblebox::drive {

class Session {
 public:
  /// Starts the game and runs its first frame. The assets must be found already (`useAssets`). Throws
  /// std::runtime_error when the game faults while it starts.
  explicit Session(uint64_t seed = 1);
  /// Ends the run as a closed window does, then removes the data folder.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  engine::App& app() { return *app_; }
  engine::Scene& scene() { return app_->scene(); }
  Driver& driver() { return *driver_; }

  /// Plays the lines of a script; throws std::runtime_error with the driver's report when one fails.
  void play(std::string_view script);

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::App> app_;
  std::unique_ptr<engine::Game> game_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace tumblebox::drive
