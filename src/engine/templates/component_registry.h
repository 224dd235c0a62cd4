#pragma once
// The components that templates may name, with their template values and how to add one to a node.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/scene/node.h"

namespace engine {

struct ComponentType {
  std::string name;
  FieldList fields;
  std::function<Component&(Node&)> create;
};

class ComponentRegistry {
 public:
  /// Registers T under T::kTypeName with the values of T::describeFields. A name taken twice is a fault.
  template <class T>
  void add() {
    static_assert(std::is_base_of_v<Component, T>, "add<T>: T must be a component");
    static_assert(std::is_default_constructible_v<T>, "add<T>: templates make components without arguments");
    auto type = std::make_unique<ComponentType>();
    type->name = std::string(T::kTypeName);
    T::describeFields(type->fields);
    type->create = [](Node& node) -> Component& { return node.add<T>(); };
    insert(std::move(type));
  }

  /// The type with that name, or nullptr.
  const ComponentType* find(std::string_view name) const;
  /// In the order registered.
  const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }

 private:
  void insert(std::unique_ptr<ComponentType> type);
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, const ComponentType*> byName_;
};

/// Registers every component of the engine. The one list of them; the game keeps its own.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace engine
