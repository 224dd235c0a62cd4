#pragma once
// The first node below `parent` with exactly this name: its direct children first, then each child's subtree
// in order. A missing one is a fault.
#include <string_view>

#include "engine/scene/node.h"

namespace PyxenFramework {

inline engine::Node* findDescendantOrNull(const engine::Node& parent, std::string_view name) {
  for (const auto& c : parent.children())
    if (c->name() == name) return c.get();
  for (const auto& c : parent.children())
    if (engine::Node* n = findDescendantOrNull(*c, name)) return n;
  return nullptr;
}

inline engine::Node& findDescendant(const engine::Node& parent, std::string_view name) {
  engine::Node* n = findDescendantOrNull(parent, name);
  if (!n) engine::fault("{} has no descendant '{}'", parent.path(), name);
  return *n;
}

}  // namespace PyxenFramework
