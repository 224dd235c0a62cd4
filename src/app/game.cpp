#include "app/game.h"

#include <memory>

#include "app/game_start.h"
#include "app/settings.h"
#include "engine/core/log.h"
#include "engine/services/files.h"

namespace tumblebox {

namespace {

/// The game: its start on the app's scene (services, components, templates, layers, pool, context), the
/// publisher's settings, and the main scene, whose hub takes it from there.
class TumbleboxGame final : public engine::Game {
 public:
  void start(engine::Scene& scene) override {
    start_ = std::make_unique<GameStart>(scene);
    readSettings(engine::Files::dataPath("settings.json"));
    start_->loadMainScene();
    engine::logInfo("Tumblebox started");
  }

 private:
  std::unique_ptr<GameStart> start_;
};

}  // namespace

std::unique_ptr<engine::Game> makeGame() { return std::make_unique<TumbleboxGame>(); }

}  // namespace tumblebox
