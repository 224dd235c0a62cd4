#pragma once
// The game's start, the one way the game and every test fixture bring a scene to life: the app's
// services handed to the framework, the components templates may name, the templates, the physics
// layers and their masks, the sorting layers, the pool and the game context. Loading the main scene then
// makes the hub, whose managers the context reaches from there on.
#include <memory>

#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "sandbox/game_context.h"

namespace engine {
class Scene;
}

namespace tumblebox {

class GameStart {
 public:
  /// On a scene whose engine services stand (the application, preferences and the local services).
  explicit GameStart(engine::Scene& scene);
  /// Lets go of the hub's outside services, takes the scene down while the context still stands, then
  /// takes the context and templates off the scene.
  ~GameStart();
  GameStart(const GameStart&) = delete;
  GameStart& operator=(const GameStart&) = delete;

  /// Builds the main scene: its hub makes the managers and the context is wired to them.
  void loadMainScene();
  /// Hands the context the hub's managers (done by loadMainScene).
  void wireContext();

  engine::Scene& scene;
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::Templates> templates;
  Bramwick::GameContext context;
};

}  // namespace tumblebox
