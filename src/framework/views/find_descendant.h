#pragma once
// A named child object that a screen's template must have: found as
// TransformExtension::FindTransformRecursive finds it; a missing one is a fault.
#include <string_view>

#include "engine/scene/node.h"
#include "framework/utils/extensions.h"

namespace PyxenFramework {

inline engine::Node& findDescendant(const engine::Node& parent, std::string_view name) {
  engine::Node* n = TransformExtension::FindTransformRecursive(parent, name);
  if (!n) engine::fault("{} has no descendant '{}'", parent.path(), name);
  return *n;
}

}  // namespace PyxenFramework
