#pragma once
// Sorting layers: named, in drawing order (the first is drawn first, under the others). The game defines
// its list once at start, before any template loads; templates name layers and an unknown name is an error.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"

namespace engine {

/// A sorting layer as renderers keep it: its place in the list.
struct SortingLayer {
  int index = 0;
  constexpr bool operator==(const SortingLayer&) const = default;
  /// The layer of that name; a fault when there is none.
  static SortingLayer named(std::string_view name);
  const std::string& name() const;
};

class SortingLayers {
 public:
  /// Replaces the list; "Default" is added at the front when it is missing.
  static void define(std::vector<std::string> namesInOrder);
  static const std::vector<std::string>& names();
  static std::optional<SortingLayer> find(std::string_view name);
};

template <>
struct FieldCodec<SortingLayer> {
  static void read(const nlohmann::json& v, SortingLayer& out, FieldContext&);
};

}  // namespace engine
