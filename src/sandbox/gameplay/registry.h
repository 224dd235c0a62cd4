#pragma once
// The sandbox's registry: every object that belongs to the map, under the id it was spawned with. Entries
// sit in numbered places; a new entry takes the place most recently vacated, else a new one at the end.
// Every walk (saving, counting, undo, finding by name) goes in place order and skips entries whose object
// is gone.
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "framework/config/enums.h"

namespace Bramwick {

/// What an object was registered under: an item, an auxiliary template (a tool visual), a bare text (the
/// black hole a bomb leaves) or nothing. Only the first two are re-created from a map file.
using RegistryId =
    std::variant<std::monostate, PyxenFramework::ObjectID, PyxenFramework::PrefabName, std::string>;

/// "Steel", "Rope", "" ...: the id's text as the map file writes it.
std::string registryIdText(const RegistryId& id);
/// "ObjectID", "PrefabName", "String" or "" for no id.
std::string registryIdType(const RegistryId& id);

class ObjectRegistry {
 public:
  struct Entry {
    engine::Ref<engine::Node> object;
    RegistryId id;
  };

  /// Registers the object unless it is already a key.
  void add(engine::Node& object, RegistryId id);
  /// Vacates the object's place; false when it was not registered.
  bool remove(const engine::Ref<engine::Node>& object);
  bool contains(const engine::Ref<engine::Node>& object) const;
  /// Vacates every place; numbering starts again from 0.
  void clear();

  /// The entries in place order, vacant places left out; entries whose object is gone included.
  std::vector<Entry> entries() const;
  /// The same, only objects that still exist.
  std::vector<Entry> existing() const;
  /// The entry in the last occupied place, or nothing.
  std::optional<Entry> last() const;
  const RegistryId* idOf(const engine::Ref<engine::Node>& object) const;
  size_t size() const { return byObject_.size(); }
  bool empty() const { return byObject_.empty(); }

 private:
  std::vector<std::optional<Entry>> places_;
  std::vector<size_t> vacated_;  // most recent last
  std::unordered_map<engine::Ref<engine::Node>, size_t> byObject_;
};

}  // namespace Bramwick
