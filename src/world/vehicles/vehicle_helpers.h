#pragma once
// What the machines of this folder share beyond the vehicle frame: their named children, which the
// templates must have, and the three strings a machine with health saves.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/utils/extensions.h"
#include "framework/utils/paras_reader.h"

namespace Bramwick {

/// The descendant of that exact name; a template without it is a fault.
inline engine::Node& RequireChild(const engine::Node& root, std::string_view name) {
  engine::Node* found = PyxenFramework::TransformExtension::FindTransformRecursive(root, name);
  if (!found) engine::fault("{} has no child '{}'", root.path(), name);
  return *found;
}

/// Whether it is wrecked, its size and its health, as saved.
struct WreckStrings {
  bool broken = false;
  float size = 1;
  float health = 0;

  /// All three when they read and the size is above 0; otherwise nothing, and the machine keeps what
  /// the template gave it.
  static std::optional<WreckStrings> Read(const std::vector<std::string>& paras, const engine::Node& owner) {
    WreckStrings out;
    PyxenFramework::ParasReader in(paras);
    if (!in.read(out.broken, out.size, out.health) || out.size <= 0) {
      engine::logWarning("{}: saved strings kept out: {}", owner.path(), in.error());
      return std::nullopt;
    }
    return out;
  }
};

}  // namespace Bramwick
