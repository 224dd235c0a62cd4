#pragma once
// The duel's own pool of effects, bullets and weapons: a set of pools apart from the sandbox's, one per
// template, kept for the whole run. The pool resets nothing: a pooled object restores its own state when
// it is enabled or disabled.
#include "framework/pool/simple_pool.h"

namespace Jungle::Rumble {

class DuelistPool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = PyxenFramework::PoolSet::DEFAULT_POOL_SIZE;

  /// The scene the duel's pools build in; the duel's registry sets it when it is made.
  /// A new scene forgets the pools of the last.
  static void Use(engine::Scene& scene);

  static void Init(const engine::Template& prefab, int qty) { pools().Init(prefab, qty); }
  static void Preload(const engine::Template& prefab, int qty) { pools().Preload(prefab, qty); }
  static engine::Node& Spawn(const engine::Template& prefab, engine::Vec2 pos, float rot) {
    return pools().Spawn(prefab, pos, rot);
  }
  static engine::Node& Spawn(const engine::Template& prefab, engine::Node& trParent) {
    return pools().Spawn(prefab, trParent);
  }
  static void Despawn(engine::Node* obj, bool _forceDespawn = false) {
    PyxenFramework::PoolSet::Despawn(obj, _forceDespawn);
  }
  static engine::Ref<engine::Node> GetLastActiveobj(const engine::Template& prefab) {
    return pools().GetLastActiveobj(prefab);
  }

 private:
  static PyxenFramework::PoolSet& pools();
};

}  // namespace Jungle::Rumble
