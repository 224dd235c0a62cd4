#pragma once
// A node of the scene tree: name, tag, layer, active flag, local transform (position, rotation in degrees,
// signed scale), children in sibling order, and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

class Node final : public Object {
 public:
  ~Node() override;
  bool runsOwnedWork() const override { return activeInHierarchy_; }

  Scene& scene() const { return *scene_; }

  // ---- identity
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  /// Layer 0 to 31; see Layers for the names.
  int layer() const { return layer_; }
  void setLayer(int layer);

  // ---- activation
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  /// Destroys the node and everything below it at the end of the frame. Until then it answers.
  void destroy();
  bool destroying() const { return destroying_; }
  /// A root node so marked survives Scene::load.
  void setKeepOnLoad(bool keep) { keepOnLoad_ = keep; }

  // ---- local transform
  Vec2 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }
  Vec2 localScale() const { return localScale_; }
  void setLocalPosition(Vec2 p);
  void setLocalRotation(float degrees);
  void setLocalScale(Vec2 s);
  void setLocalTransform(Vec2 position, float degrees, Vec2 scale);

  // ---- world transform
  const Affine& worldMatrix() const;
  Vec2 position() const { return worldMatrix().t; }
  /// World rotation in degrees; a mirror shows as a negative x in lossyScale(), never as a flip of this.
  float rotation() const { return worldMatrix().rotation(); }
  Vec2 lossyScale() const { return worldMatrix().scale(); }
  void setPosition(Vec2 world);
  void setRotation(float worldDegrees);
  void setPositionAndRotation(Vec2 world, float worldDegrees);
  Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
  Vec2 transformDirection(Vec2 local) const;
  Vec2 right() const { return transformDirection({1, 0}); }
  Vec2 up() const { return transformDirection({0, 1}); }

  /// Used by the physics to write a simulated pose back: moves this node only, not the bodies below it.
  void setWorldPoseFromSimulation(Vec2 position, float degrees);

  // ---- hierarchy
  Node* parent() const { return parent_; }
  /// Reparents; the world transform stays when `keepWorld`, else the local one does. nullptr makes a root.
  void setParent(Node* parent, bool keepWorld = true);
  size_t childCount() const { return children_.size(); }
  Node& child(size_t i) const { return *children_.at(i); }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(static_cast<int>(siblingCount()) - 1); }
  void setAsFirstSibling() { setSiblingIndex(0); }
  /// A direct child by name, or by a path of names ("arm/hand"); nullptr when missing.
  Node* find(std::string_view path) const;
  /// Like find, but a missing child is a fault.
  Node& require(std::string_view path) const;
  bool isChildOf(const Node& ancestor) const;
  Node& root();
  /// The path of names from the scene root, for messages.
  std::string path() const;

  // ---- components
  template <class T, class... A>
  T& add(A&&... args);
  /// The first component of class or interface T on this node, or nullptr.
  template <class T>
  T* get() const;
  template <class T>
  T& require() const;
  template <class T>
  std::vector<T*> getAll() const;
  /// This node first, then its descendants depth first.
  template <class T>
  T* getInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const;
  /// This node first, then its ancestors.
  template <class T>
  T* getInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// For the physics: whether this node holds a body or collider, so that moves reach them.
  void setPhysicsAttached(bool on) { physicsAttached_ = on; }
  bool physicsAttached() const { return physicsAttached_; }

 private:
  friend class Scene;
  Node(Scene& scene, std::string name);

  Component& attach(std::unique_ptr<Component> c, uint32_t steps);
  void localChanged();
  void invalidateWorld(bool notifyPhysics);
  size_t siblingCount() const;
  void refreshActiveInHierarchy();
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

  Scene* scene_;
  Node* parent_ = nullptr;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool keepOnLoad_ = false;
  bool physicsAttached_ = false;
  mutable bool worldDirty_ = true;
  Vec2 localPosition_{};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  mutable Affine world_{};
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates

template <class T, class... A>
T& Node::add(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "add<T>: T must be a component");
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *c;
  attach(std::move(c), ComponentSteps::mask<T>());
  return ref;
}

template <class T>
T* Node::get() const {
  if constexpr (std::is_final_v<T>) {
    // A class that nothing derives from is told by its exact type, without a walk through its bases:
    // the layout asks every widget for its rectangle and its fitter each frame.
    for (auto& c : components_)
      if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
  } else {
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get())) return p;
  }
  return nullptr;
}

template <class T>
T& Node::require() const {
  T* p = get<T>();
  if (!p) fault("{} has no {}", path(), typeid(T).name());
  return *p;
}

template <class T>
std::vector<T*> Node::getAll() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
  return out;
}

template <class T>
void Node::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_)
    if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
  for (auto& ch : children_) ch->collectInChildren(out, includeInactive);
}

template <class T>
T* Node::getInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* p = get<T>()) return p;
  for (auto& ch : children_)
    if (T* p = ch->getInChildren<T>(includeInactive)) return p;
  return nullptr;
}

template <class T>
std::vector<T*> Node::getAllInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* Node::getInParent() const {
  for (const Node* n = this; n; n = n->parent_)
    if (T* p = n->get<T>()) return p;
  return nullptr;
}

template <class T>
T* Component::get() const {
  return node_->get<T>();
}

template <class T>
T* FieldCodec<Ref<T>>::findOn(Node& n) {
  return n.get<T>();
}

}  // namespace engine
