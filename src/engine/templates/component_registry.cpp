#include "engine/templates/component_registry.h"

namespace engine {

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

void ComponentRegistry::insert(std::unique_ptr<ComponentType> type) {
  if (byName_.count(type->name)) fault("component '{}' is registered twice", type->name);
  byName_.emplace(type->name, type.get());
  types_.push_back(std::move(type));
}

}  // namespace engine
