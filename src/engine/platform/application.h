#pragma once
// The running program as the game sees it: its pace, its data folder, losing and regaining the
// player's attention, and quitting.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class Application {
 public:
  /// Raised when the window loses focus or is hidden, and when it is back. The app raises them in pairs:
  /// never two pauses in a row.
  Event<> paused{"Application.paused"};
  Event<> resumed{"Application.resumed"};
  /// Raised once before the program ends, while the scene still stands.
  Event<> quitting{"Application.quitting"};

  bool isPaused() const { return paused_; }

  /// Frames a second that the loop aims at; it sleeps rather than run faster.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps);

  /// Where the game keeps its files (preferences, maps, mods). It exists.
  const std::filesystem::path& dataDir() const { return dataDir_; }

  /// Opens a web page (the store page) in the player's browser; false when there is none to open it.
  /// An empty address opens nothing.
  bool openUrl(std::string_view url);
  /// Replaces the browser, for tests and scripted runs that must not start one.
  void setUrlOpener(std::function<bool(const std::string&)> opener) { urlOpener_ = std::move(opener); }

  /// Ends the program after the current frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // ---- for the runner
  void setDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }
  /// Raises paused or resumed when the state changes; repeats are ignored.
  void setPaused(bool paused);

 private:
  std::filesystem::path dataDir_;
  int targetFrameRate_ = 90;
  bool paused_ = false;
  bool quitRequested_ = false;
  std::function<bool(const std::string&)> urlOpener_;
};

}  // namespace engine
