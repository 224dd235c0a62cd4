#include "app/game.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace tumblebox {

namespace {

/// Until the hub and its screens arrive, the game is an empty sandbox under its title.
class TumbleboxGame final : public engine::Game {
 public:
  void start(engine::Scene& scene) override {
    engine::Node& hub = scene.createNode("Hub");
    hub.setKeepOnLoad(true);
    engine::logInfo("Tumblebox started");
  }
};

}  // namespace

std::unique_ptr<engine::Game> makeGame() { return std::make_unique<TumbleboxGame>(); }

}  // namespace tumblebox
