#pragma once
// Templates by resource path: "Items/Guns/Pistol" is assets/Items/Guns/Pistol.yaml. Each is parsed once,
// checked whole, cached, and every instance is built from the cache.
//
//   base: Items/Guns/gun               # start from another template and override it
//   name: Pistol                       # of its instances; the last part of the path by default
//   tag: Weapon
//   layer: Item                        # by name; see Settings/layers
//   position: [0, 0.5]                 # also rotation (degrees), scale ([x, y] or a number), active
//   components:
//     Sprite: {image: Sprites/Guns/pistol}
//     BoxCollider: [{size: [0.2, 0.1]}, {size: [0.05, 0.1], offset: [-0.05, -0.05]}]  # two of one type
//     Gun: {muzzle: pointSpawnBullet}  # a reference: a node's path from the root ("." the root)
//   children:                          # in this order; a base's children first
//     pointSpawnBullet: {position: [0.14, 0.04]}
//     scope: {template: Items/Parts/scope, position: [0.02, 0.05]}   # another template placed here
//
// Over a base, components merge by type (the n-th of a type with the n-th) and value by value; children
// merge by name, new ones come after the base's. "-Type: ~" takes the base's components of that type off
// the node, and the next new component named there takes their place in the order of steps. References
// written in a placed template start from the node where it is placed. Anything wrong is a TemplateError
// (a Fault) that says "file:line: what".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/templates/layer_settings.h"
#include "engine/templates/template.h"

namespace engine {

class ComponentRegistry;
class Node;
class Scene;

class Templates {
 public:
  /// Where and how an instance is placed.
  struct Placement {
    Node* parent = nullptr;
    std::optional<Vec2> position;   // world; the template's own when absent
    std::optional<float> rotation;  // world degrees; the template's own when absent
    std::string name;               // the template's name when empty
  };

  Templates(Scene& scene, const ComponentRegistry& registry);
  ~Templates();
  Templates(const Templates&) = delete;
  Templates& operator=(const Templates&) = delete;

  /// Reads the layer names and the collision matrix and gives them to the scene. Do this before loading
  /// templates, which name their layers.
  LayerSettings loadLayers(std::string_view path = LayerSettings::kDefaultPath);

  /// The template, parsed and checked on first use. A missing or broken one is a TemplateError, and is
  /// tried again on the next call.
  const Template& load(std::string_view path);
  bool isLoaded(std::string_view path) const { return cache_.count(std::string(path)) > 0; }

  /// A whole instance, with every value and reference set before the first OnCreate runs (parents first,
  /// then OnEnable). Its root is named after the template.
  Node& instantiate(std::string_view path, Node* parent = nullptr);
  Node& instantiate(std::string_view path, Node* parent, Vec2 position, float rotation);
  Node& instantiate(std::string_view path, const Placement& placement);
  Node& instantiate(const Template& t, const Placement& placement);

  /// Replaces the scene: destroys every root not kept on load, then makes each child of the scene
  /// template a root. References in the scene's own nodes start from the roots ("Canvas/HUD"). A broken
  /// scene template is refused before anything is unloaded.
  void loadScene(std::string_view path);

  /// Template files parsed so far; building from the cache parses none.
  size_t parseCount() const { return parses_; }

 private:
  std::unique_ptr<Template> parseFile(std::string_view path);
  void check(const Template& t);

  Scene& scene_;
  const ComponentRegistry& registry_;
  std::unordered_map<std::string, std::unique_ptr<Template>> cache_;
  std::vector<std::string> loading_;  // the chain of templates being parsed, to catch cycles
  std::unique_ptr<Scene> scratch_;    // where each new template is built once, asleep, to check it
  size_t parses_ = 0;
};

}  // namespace engine
