#pragma once
// Sprites by key (a team's flag, a currency), loaded on first use and kept; a key that loads nothing is
// remembered as nothing.
#include <map>

#include "engine/graphics/sprite.h"
#include "framework/config/resource_config.h"
#include "framework/utils/ultils_funtion.h"

namespace PyxenFramework {

class SpriteMgr {
 public:
  /// E is an enumeration that SpriteConfig::SpritePaths knows; a member it has no row for is a fault.
  template <class E>
  engine::SpritePtr GetSprite(E key) {
    const EnumKey k(key);
    if (auto it = dictSprites.find(k); it != dictSprites.end()) return it->second;
    const auto& [path, name] = SpriteConfig::SpritePaths(key);
    engine::SpritePtr sprite =
        name.empty() ? UltilsFuntion::LoadSpriteFromPath(path) : UltilsFuntion::LoadSubSprite(path, name);
    dictSprites.emplace(k, sprite);
    return sprite;
  }

  std::map<EnumKey, engine::SpritePtr> dictSprites;
};

}  // namespace PyxenFramework
