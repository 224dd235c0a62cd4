#pragma once
// Breadth-first child searches and a direction helper, used by the droids and the duel game.
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace ZezUder::Vozavevurire {

struct KeltoFuction {
  /// The root first, then its children in order, then theirs: the first of that exact name, or nullptr.
  static engine::Node* FindFirstChildWithName(engine::Node& root, std::string_view name);
  /// Every match in the same order, the root included.
  static std::vector<engine::Node*> FindAllChildrenWithName(engine::Node& root, std::string_view name);
  /// The rotation about the screen's axis, in degrees, that turns the x axis onto `direction`.
  static float GetQuaternionFromDirection(engine::Vec2 direction) { return engine::angleOf(direction); }
};

}  // namespace ZezUder::Vozavevurire
