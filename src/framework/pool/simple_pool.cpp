/*
 * Hands out instances per template and takes them back. Spawn finds or makes the template's pool,
 * which reuses a stacked instance or builds one carrying a PoolMember. Despawn follows that member
 * back to the pool, so it needs neither the template nor the set. Use must come before the first
 * spawn.
 */
#include "framework/pool/simple_pool.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"

namespace PyxenFramework {

void PoolSet::Use(engine::Scene& scene) {
  scene_ = &scene;
  pools_.clear();
}

engine::Scene& PoolSet::scene() const {
  if (!scene_) engine::fault("the pool has no scene; call Use first");
  return *scene_;
}

void PoolSet::Init(const engine::Template& prefab, int quantity) {
  // An existing pool is kept as it is; quantity only reserves stack space and neither creates
  // instances nor limits their number.
  if (!pools_.count(&prefab)) pools_.emplace(&prefab, std::make_shared<Pool>(prefab, quantity));
}

PoolSet::Pool& PoolSet::poolOf(const engine::Template& prefab) {
  Init(prefab, DEFAULT_POOL_SIZE);
  return *pools_.at(&prefab);
}

void PoolSet::Preload(const engine::Template& prefab, int quantity) {
  Init(prefab, quantity);
  // All instances are spawned before one is returned. Despawning inside the loop would hand the
  // same instance out again on the next turn. Instances already stacked are reused and count
  // towards quantity.
  std::vector<engine::Node*> made;
  for (int i = 0; i < quantity; ++i) made.push_back(&Spawn(prefab, {}, 0));
  for (engine::Node* n : made) Despawn(n);
}

engine::Node& PoolSet::Spawn(const engine::Template& prefab, engine::Vec2 position, float rotation) {
  return poolOf(prefab).Spawn(scene(), position, rotation);
}

engine::Node& PoolSet::Spawn(const engine::Template& prefab, engine::Node& parent) {
  engine::Node& n = Spawn(prefab, {}, 0);
  // The instance is already active at the origin when it gets its parent.
  n.setParent(&parent, true);
  return n;
}

void PoolSet::Despawn(engine::Node* obj, bool forceDespawn) {
  if (!obj || obj->destroying()) return;
  PoolMember* member = obj->get<PoolMember>();
  if (!member || !member->myPool) {
    engine::logWarning("Object '{}' wasn't spawned from a pool. Destroying it instead.", obj->name());
    obj->destroy();
    return;
  }
  // Forcing matters for an object that was switched off without being stacked, as AutoDisable
  // does; a plain despawn ignores it.
  if (obj->activeSelf() || forceDespawn) member->myPool->Despawn(*obj);
}

engine::Ref<engine::Node> PoolSet::GetLastActiveobj(const engine::Template& prefab) const {
  auto it = pools_.find(&prefab);
  return it == pools_.end() ? engine::Ref<engine::Node>() : it->second->GetLastObjActive();
}

PoolSet& SimplePool::pools() {
  static PoolSet all;
  return all;
}

void SimplePool::Release(engine::Node* obj) {
  if (!obj || obj->destroying()) return;
  if (PoolMember* member = obj->get<PoolMember>(); member && member->myPool) {
    Despawn(obj);
  } else {
    obj->destroy();
  }
}

engine::Node& PoolSet::Pool::Spawn(engine::Scene& scene, engine::Vec2 position, float rotation) {
  engine::Node* obj = nullptr;
  // Stacked nodes can be destroyed while they wait, so dead entries are dropped until a live one
  // turns up or the stack is empty.
  while (!obj && !inactive_.empty()) {
    engine::Ref<engine::Node> top = inactive_.back();
    inactive_.pop_back();
    if (top && !top->destroying()) obj = top.get();
  }
  if (!obj) {
    // The member and the name are in place before the instance's first step runs.
    engine::Scene::BuildScope build(scene);
    engine::Templates::Placement at;
    at.position = position;
    at.rotation = rotation;
    at.name = fmt::format("{} ({})", prefab_.name(), nextId_++);
    obj = &scene.require<engine::Templates>().instantiate(prefab_, at);
    // The shared pointer keeps the pool alive for its instances even after Use has cleared the
    // set's map.
    obj->add<PoolMember>().myPool = shared_from_this();
  }
  lastObjectActive_ = obj;
  // The pose is set before activation, so code run on enabling, such as MyParticle's flight,
  // starts from the right place.
  obj->setPositionAndRotation(position, rotation);
  obj->setActive(true);
  return *obj;
}

void PoolSet::Pool::Despawn(engine::Node& obj) {
  obj.setActive(false);
  // A forced despawn of an object already stacked must not stack it twice, or two spawns would share it.
  if (std::find(inactive_.begin(), inactive_.end(), engine::Ref<engine::Node>(obj)) == inactive_.end())
    inactive_.push_back(&obj);
  lastObjectActive_.reset();
}

}  // namespace PyxenFramework
