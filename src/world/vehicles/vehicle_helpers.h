#pragma once
// What the machines of this folder share beyond the vehicle frame: their named children, which the
// templates must have.
#include <string_view>

#include "engine/core/fault.h"
#include "engine/scene/node.h"
#include "framework/utils/extensions.h"

namespace Bramwick {

/// The descendant of that exact name; a template without it is a fault.
inline engine::Node& RequireChild(const engine::Node& root, std::string_view name) {
  engine::Node* found = PyxenFramework::TransformExtension::FindTransformRecursive(root, name);
  if (!found) engine::fault("{} has no child '{}'", root.path(), name);
  return *found;
}

}  // namespace Bramwick
