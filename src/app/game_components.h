#pragma once
// The game's components that templates may name: the one list of them, beside the engine's own.
namespace engine {
class ComponentRegistry;
}

namespace tumblebox {

void registerGameComponents(engine::ComponentRegistry& registry);

}  // namespace tumblebox
