/*
 * Turns a failed layer lookup into a fault naming the layer.
 */
#include "engine/scene/layers.h"

#include "engine/core/fault.h"

namespace engine {

int Layers::require(std::string_view name) const {
  auto l = find(name);
  if (!l) fault("no layer named '{}'", name);
  return *l;
}

}  // namespace engine
