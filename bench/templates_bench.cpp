// Building instances of a cached template: a ragdoll-sized tree of fifteen nodes, each with two
// components, their values and a reference.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"

namespace {

// The component a node of the benchmark's template gets, keyed in the YAML by its class name. A
// field the YAML leaves out keeps the initialiser given here: the file never mentions health, so
// it stays 100.
struct Limb : engine::Component {
  TB_COMPONENT(Limb, engine::Component)
 public:
  float mass = 1;
  float health = 100;
  engine::Vec2 size{0.1f, 0.1f};
  std::string material;
  engine::Ref<engine::Node> jointedTo;
  // These names are the keys the YAML uses, so renaming a member means changing the text in
  // writeRagdoll too.
  TB_FIELDS(mass, health, size, material, jointedTo)
};

struct Look : engine::Component {
  TB_COMPONENT(Look, engine::Component)
 public:
  engine::Color tint;
  int order = 0;
  TB_FIELDS(tint, order)
};

// Writes the template under the system's temporary folder and returns the resource root. The root
// node and its 14 limbs make the 15 nodes.
std::filesystem::path writeRagdoll() {
  auto root = std::filesystem::temp_directory_path() / "tumblebox-bench-templates";
  std::filesystem::create_directories(root / "Bench");
  std::ofstream out(root / "Bench" / "ragdoll.yaml");
  out << "components:\n  Limb: {mass: 4.5, size: [0.16, 0.16], material: Meat}\n  Look: {tint: \"#ffe0c0\"}\n"
      << "children:\n";
  const char* limbs[] = {"UpperBody", "MiddleBody", "LowerBody", "ArmFront",  "HandFront",
                         "ArmBack",   "HandBack",   "LegFront",  "ShinFront", "FootFront",
                         "LegBack",   "ShinBack",   "FootBack",  "Neck"};
  for (const char* limb : limbs)
    out << "  " << limb << ":\n    position: [0, -0.1]\n    components:\n"
        << "      Limb: {mass: 1.5, size: [0.07, 0.18], material: Meat, jointedTo: .}\n"
        << "      Look: {tint: [1, 0.9, 0.8], order: 2}\n";
  // The stream closes as the function returns, so the whole file is written before the benchmark
  // loads it.
  return root;
}

void BM_InstantiateCachedTemplate(benchmark::State& state) {
  engine::Resources::setRoot(writeRagdoll());
  engine::ComponentRegistry registry;
  registry.add<Limb>();
  registry.add<Look>();
  engine::Scene scene;
  engine::Templates templates(scene, registry);
  // Loading ahead of the loop keeps the file read and parse out of the timing.
  templates.load("Bench/ragdoll");
  size_t parsed = templates.parseCount();
  for (auto _ : state) {
    engine::Node& n = templates.instantiate("Bench/ragdoll");
    // Removal is inside the timed loop, so the figure covers building an instance and clearing it
    // away.
    n.destroy();
    scene.endFrame();
  }
  // Parses since the warm-up load; 0 means the loop worked from the cache alone.
  state.counters["parsed"] = static_cast<double>(templates.parseCount() - parsed);
}
BENCHMARK(BM_InstantiateCachedTemplate);

}  // namespace
