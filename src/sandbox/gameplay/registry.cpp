/*
 * Keeps objects in numbered places, with a map from object to place for lookup and a stack of
 * vacated places for reuse. Adding, removing and clearing change these together, so that each key
 * in the map points at a filled place. Walks follow the places, which means their order is not
 * always the order of registration.
 */
#include "sandbox/gameplay/registry.h"

#include "engine/core/enum.h"

namespace Bramwick {

std::string registryIdText(const RegistryId& id) {
  // std::visit needs a call operator for each alternative of RegistryId, so a new alternative has
  // to be handled here and in registryIdType.
  struct Text {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(PyxenFramework::ObjectID v) const { return std::string(engine::enumName(v)); }
    std::string operator()(PyxenFramework::PrefabName v) const { return std::string(engine::enumName(v)); }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Text{}, id);
}

std::string registryIdType(const RegistryId& id) {
  struct Type {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(PyxenFramework::ObjectID) const { return "ObjectID"; }
    std::string operator()(PyxenFramework::PrefabName) const { return "PrefabName"; }
    std::string operator()(const std::string&) const { return "String"; }
  };
  return std::visit(Type{}, id);
}

void ObjectRegistry::add(engine::Node& object, RegistryId id) {
  engine::Ref<engine::Node> key(object);
  // A second registration changes nothing: the object keeps its place and its first id.
  if (byObject_.count(key)) return;
  size_t place;
  if (!vacated_.empty()) {
    // After places 1 and then 3 are vacated, the next objects take 3, then 1, then a new place at
    // the end.
    place = vacated_.back();
    vacated_.pop_back();
    places_[place] = Entry{key, std::move(id)};
  } else {
    place = places_.size();
    places_.push_back(Entry{key, std::move(id)});
  }
  byObject_.emplace(key, place);
}

bool ObjectRegistry::remove(const engine::Ref<engine::Node>& object) {
  auto it = byObject_.find(object);
  if (it == byObject_.end()) return false;
  // The place is emptied rather than erased from the vector, since erasing would shift the later
  // places and break the numbers held in byObject_.
  places_[it->second].reset();
  vacated_.push_back(it->second);
  byObject_.erase(it);
  return true;
}

bool ObjectRegistry::contains(const engine::Ref<engine::Node>& object) const {
  return byObject_.count(object) > 0;
}

void ObjectRegistry::clear() {
  places_.clear();
  vacated_.clear();
  byObject_.clear();
}

std::vector<ObjectRegistry::Entry> ObjectRegistry::entries() const {
  std::vector<Entry> out;
  out.reserve(byObject_.size());
  for (const auto& place : places_)
    if (place) out.push_back(*place);
  return out;
}

std::vector<ObjectRegistry::Entry> ObjectRegistry::existing() const {
  std::vector<Entry> out;
  out.reserve(byObject_.size());
  // A place can be filled while its object is gone, because only remove and clear vacate it.
  for (const auto& place : places_)
    if (place && place->object) out.push_back(*place);
  return out;
}

// Last by place, not by time: an object that has just filled place 1 is not the answer while place
// 4 is taken. The entry's object may be gone.
std::optional<ObjectRegistry::Entry> ObjectRegistry::last() const {
  for (auto it = places_.rbegin(); it != places_.rend(); ++it)
    if (*it) return **it;
  return std::nullopt;
}

const RegistryId* ObjectRegistry::idOf(const engine::Ref<engine::Node>& object) const {
  auto it = byObject_.find(object);
  // The pointer leads into places_, so it must not be kept across an add, which may reallocate the
  // vector, or across the removal of the entry.
  return it == byObject_.end() ? nullptr : &places_[it->second]->id;
}

}  // namespace Bramwick
