#pragma once
// The 32 layer names and which layers collide, from one settings file:
//
//   layers:                  # number: name; unnamed layers stay free
//     0: Default
//     8: Item
//     9: Human1
//   ignoreCollisions:        # pairs that never touch; every other pair does
//     - [Human1, Human1]
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/layers.h"

namespace engine {

class Scene;

struct LayerSettings {
  static constexpr std::string_view kDefaultPath = "Settings/layers";

  std::array<std::string, Layers::kCount> names;
  /// Bit j of collides[i] is set when layers i and j collide; symmetric.
  std::array<uint32_t, Layers::kCount> collides;

  LayerSettings();
  bool collide(int a, int b) const { return (collides.at(static_cast<size_t>(a)) >> b) & 1u; }

  /// Reads the file at a resource path; a TemplateError with file and line when it is wrong.
  static LayerSettings load(std::string_view resourcePath);
  /// Names the scene's layers and gives the collision matrix to its physics.
  void applyTo(Scene& scene) const;
};

}  // namespace engine
