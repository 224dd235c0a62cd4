#include "engine/templates/layer_settings.h"

#include <charconv>

#include "engine/core/resources.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/templates/yaml_document.h"

namespace engine {
namespace {

int layerNumber(const std::string& key, const std::string& file, int line) {
  int n = -1;
  auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  if (ec != std::errc() || ptr != key.data() + key.size() || n < 0 || n >= Layers::kCount)
    templateError(file, line,
                  fmt::format("'{}' is not a layer number from 0 to {}", key, Layers::kCount - 1));
  return n;
}

}  // namespace

LayerSettings::LayerSettings() {
  names[0] = "Default";
  collides.fill(kAllLayers);
}

LayerSettings LayerSettings::load(std::string_view resourcePath) {
  auto file = std::make_shared<const std::string>(Resources::file(resourcePath, ".yaml").string());
  auto text = Resources::readText(resourcePath, ".yaml");
  if (!text) templateError(*file, 0, "no such file");
  YamlDocument doc = parseYaml(*text, file);
  const YamlLines& lines = *doc.lines;
  auto lineOf = [&](const YamlLines& l, std::string_view key) {
    const YamlLines* k = l.key(key);
    return k ? k->line : l.line;
  };
  if (!doc.value.is_object()) templateError(*file, lines.line, "expected a map with 'layers'");

  LayerSettings out;
  out.names[0].clear();
  for (auto& [key, value] : doc.value.items()) {
    if (key != "layers" && key != "ignoreCollisions")
      templateError(*file, lineOf(lines, key),
                    fmt::format("unknown key '{}' (known: layers, ignoreCollisions)", key));
  }
  const auto& layers = doc.value.value("layers", nlohmann::ordered_json());
  const YamlLines* layerLines = lines.key("layers");
  if (!layers.is_object())
    templateError(*file, lineOf(lines, "layers"), "expected 'layers', a map from number to name");
  for (auto& [key, value] : layers.items()) {
    int line = lineOf(*layerLines, key);
    int n = layerNumber(key, *file, line);
    if (!value.is_string() || value.get<std::string>().empty())
      templateError(*file, line, "expected a layer name");
    const std::string& name = value.get_ref<const std::string&>();
    for (int i = 0; i < Layers::kCount; ++i)
      if (out.names[i] == name)
        templateError(*file, line, fmt::format("layer name '{}' is used twice", name));
    out.names[n] = name;
  }

  auto find = [&](const nlohmann::ordered_json& v, int line) {
    if (v.is_string())
      for (int i = 0; i < Layers::kCount; ++i)
        if (!out.names[i].empty() && out.names[i] == v.get<std::string>()) return i;
    templateError(*file, line, fmt::format("no layer named {}", v.dump()));
  };
  if (auto it = doc.value.find("ignoreCollisions"); it != doc.value.end() && !it->is_null()) {
    const YamlLines& pairLines = *lines.key("ignoreCollisions");
    if (!it->is_array()) templateError(*file, pairLines.line, "expected a list of pairs of layer names");
    for (size_t i = 0; i < it->size(); ++i) {
      const auto& pair = (*it)[i];
      int line = pairLines.item(i) ? pairLines.item(i)->line : pairLines.line;
      if (!pair.is_array() || pair.size() != 2) templateError(*file, line, "expected a pair [layer, layer]");
      int a = find(pair[0], line), b = find(pair[1], line);
      out.collides[a] &= ~(1u << b);
      out.collides[b] &= ~(1u << a);
    }
  }
  return out;
}

void LayerSettings::applyTo(Scene& scene) const {
  for (int i = 0; i < Layers::kCount; ++i) scene.layers().setName(i, names[i]);
  for (int i = 0; i < Layers::kCount; ++i)
    for (int j = i; j < Layers::kCount; ++j) scene.physics().setLayersCollide(i, j, collide(i, j));
}

}  // namespace engine
