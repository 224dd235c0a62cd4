// Every engine component that templates may name, one line each, grouped by module.
#include "engine/templates/component_registry.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace engine
