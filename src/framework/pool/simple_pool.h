#pragma once
// One pool of inactive instances per template, made on first use and kept for the whole run. The pool only
// makes, names, places, activates, deactivates and stacks objects: every pooled template puts its own state
// back when it is enabled or disabled.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class Scene;
class Template;
}  // namespace engine

namespace PyxenFramework {

/// A set of pools, one per template, building in one scene. The sandbox's pool (SimplePool) and the
/// duel's own pool are each one set; an instance goes back to the set that made it.
class PoolSet {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 50;

  /// The scene that the pools build in, from its Templates service. Setting it forgets every pool: they
  /// belong to the scene whose nodes they hold.
  void Use(engine::Scene& scene);
  bool HasScene() const { return scene_ != nullptr; }

  /// Makes the template's pool, with room for `quantity`, unless it has one.
  void Init(const engine::Template& prefab, int quantity);
  /// Makes `quantity` instances and returns them all to the pool, in the order they were made.
  void Preload(const engine::Template& prefab, int quantity);

  /// A pooled instance, or a new one named "<template> (<n>)", placed at the world pose and activated.
  engine::Node& Spawn(const engine::Template& prefab, engine::Vec2 position, float rotation);
  /// At the world origin, then under `parent` keeping its world pose.
  engine::Node& Spawn(const engine::Template& prefab, engine::Node& parent);
  /// Deactivates the object and stacks it in its pool. An object no pool made is destroyed with a line
  /// in the log; one already pooled is left alone unless `forceDespawn`.
  static void Despawn(engine::Node* obj, bool forceDespawn = false);
  /// The instance handed out by the template's latest spawn, while it is still out.
  engine::Ref<engine::Node> GetLastActiveobj(const engine::Template& prefab) const;

  class Pool;

 private:
  Pool& poolOf(const engine::Template& prefab);
  engine::Scene& scene() const;

  engine::Scene* scene_ = nullptr;
  std::map<const engine::Template*, std::shared_ptr<Pool>> pools_;
};

class SimplePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = PoolSet::DEFAULT_POOL_SIZE;

  static void Use(engine::Scene& scene) { pools().Use(scene); }
  static void Init(const engine::Template& prefab, int quantity) { pools().Init(prefab, quantity); }
  static void Preload(const engine::Template& prefab, int quantity) { pools().Preload(prefab, quantity); }
  static engine::Node& Spawn(const engine::Template& prefab, engine::Vec2 position, float rotation) {
    return pools().Spawn(prefab, position, rotation);
  }
  static engine::Node& Spawn(const engine::Template& prefab, engine::Node& parent) {
    return pools().Spawn(prefab, parent);
  }
  static void Despawn(engine::Node* obj, bool forceDespawn = false) { PoolSet::Despawn(obj, forceDespawn); }
  /// Takes an object out of play whichever way it came in: stacked in its pool when a pool made it,
  /// destroyed quietly when it was made from its template directly (an item the sandbox placed).
  static void Release(engine::Node* obj);
  static engine::Ref<engine::Node> GetLastActiveobj(const engine::Template& prefab) {
    return pools().GetLastActiveobj(prefab);
  }

 private:
  static PoolSet& pools();
};

class PoolSet::Pool : public std::enable_shared_from_this<PoolSet::Pool> {
 public:
  explicit Pool(const engine::Template& prefab, int capacity) : prefab_(prefab) {
    inactive_.reserve(capacity);
  }
  engine::Node& Spawn(engine::Scene& scene, engine::Vec2 position, float rotation);
  void Despawn(engine::Node& obj);
  engine::Ref<engine::Node> GetLastObjActive() const { return lastObjectActive_; }
  const engine::Template& prefab() const { return prefab_; }

 private:
  int nextId_ = 1;
  std::vector<engine::Ref<engine::Node>> inactive_;  // last in, first out
  engine::Ref<engine::Node> lastObjectActive_;
  const engine::Template& prefab_;
};

/// Marks an instance that a pool made, and names its pool.
class PoolMember : public engine::Component {
  TB_COMPONENT(PoolMember, engine::Component)
 public:
  std::shared_ptr<PoolSet::Pool> myPool;
};

}  // namespace PyxenFramework
