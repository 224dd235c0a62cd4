/*
 * Keeps one process-wide list of layer names, where a layer is just its index in that list.
 * Replacing the list does not touch indices already handed out, so they then refer to whatever
 * stands at that place. Lookup by name backs both the faulting and the template-reading paths.
 */
#include "engine/graphics/sorting_layers.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {
namespace {
std::vector<std::string>& layerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

// {"Back", "Front"} becomes Default 0, Back 1, Front 2; a list that already holds "Default" keeps
// it where it stands.
void SortingLayers::define(std::vector<std::string> namesInOrder) {
  if (std::find(namesInOrder.begin(), namesInOrder.end(), "Default") == namesInOrder.end())
    namesInOrder.insert(namesInOrder.begin(), "Default");
  layerNames() = std::move(namesInOrder);
}

const std::vector<std::string>& SortingLayers::names() { return layerNames(); }

std::optional<SortingLayer> SortingLayers::find(std::string_view name) {
  const auto& names = layerNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return SortingLayer{static_cast<int>(i)};
  return std::nullopt;
}

SortingLayer SortingLayer::named(std::string_view name) {
  auto layer = SortingLayers::find(name);
  if (!layer) fault("no sorting layer '{}'", name);
  return *layer;
}

const std::string& SortingLayer::name() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string unknown = "?";
  const auto& names = layerNames();
  return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : unknown;
}

void FieldCodec<SortingLayer>::read(const nlohmann::json& v, SortingLayer& out, FieldContext&) {
  if (!v.is_string()) throw FieldError("expected the name of a sorting layer");
  auto layer = SortingLayers::find(v.get<std::string>());
  if (!layer) throw FieldError(fmt::format("no sorting layer '{}'", v.get<std::string>()));
  out = *layer;
}

}  // namespace engine
