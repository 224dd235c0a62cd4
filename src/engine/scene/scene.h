#pragma once
// The scene: the tree of nodes with the clocks, the random source, the physics, routines and tweens that
// act on it, and the frame that drives them all.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {

class Physics;
class Routines;
class Tweens;

/// Something that joins the frame at fixed points: the renderer, the UI, animation, sound.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  /// After input, before the physics: the UI's pointer events.
  virtual void beforePhysics() {}
  /// After OnUpdate, routines and tweens: animation, particles, sound.
  virtual void afterUpdate() {}
  /// After everything moved: drawing.
  virtual void draw() {}
};

class Scene {
 public:
  explicit Scene(uint64_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// A new active node, as a root or under `parent`. Components added to it start at once.
  Node& createNode(std::string name, Node* parent = nullptr);
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  /// A root by name, or a path from a root ("Canvas/HUD/button").
  Node* find(std::string_view path) const;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Layers& layers() { return layers_; }
  const Layers& layers() const { return layers_; }
  Physics& physics() { return *physics_; }
  Routines& routines() { return *routines_; }
  Tweens& tweens() { return *tweens_; }

  /// Engine parts that game code reaches through the scene (the input, the renderer, the audio, the
  /// screen), by type. The scene does not own them; nullptr when none was set.
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& require() const {
    T* s = service<T>();
    if (!s) fault("the scene has no {}", typeid(T).name());
    return *s;
  }
  template <class T>
  void setService(T* s) {
    if (s) {
      services_[std::type_index(typeid(T))] = s;
    } else {
      services_.erase(std::type_index(typeid(T)));
    }
  }

  /// Systems are called in the order added; the scene does not own them.
  void addSystem(SceneSystem* system);
  void removeSystem(SceneSystem* system);

  // ---- the frame
  /// One frame, `realSeconds` after the last: physics steps that are due, OnStart, OnUpdate, routines,
  /// tweens, the systems, drawing, end-of-frame routines and destruction.
  void frame(float realSeconds);
  /// The frame up to drawing, for callers that draw themselves.
  void advance(float realSeconds);
  /// End-of-frame routines and destruction.
  void endFrame();
  /// Destroys every root that is not kept on load, now. For switching scenes between frames.
  void unloadAll();

  /// While a BuildScope lives, components added anywhere wait; when the outermost one ends, OnCreate runs
  /// for all of them in the order added (parents first), then OnEnable. Templates build instances so.
  class BuildScope {
   public:
    explicit BuildScope(Scene& s) : scene_(s) { ++scene_.building_; }
    ~BuildScope() { scene_.endBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

  /// Runs a step of a component inside the fault boundary.
  template <class Fn>
  static void call(Component& c, const char* step, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      Faults::report(step, c.path(), e.what());
    } catch (...) {
      Faults::report(step, c.path(), "unknown exception");
    }
  }
  /// Nodes moved by game code that carry physics; the physics takes them before it steps or queries.
  std::vector<Ref<Node>> takeMovedBodies() { return std::move(movedBodies_); }

 private:
  friend class Node;
  friend class Component;

  void endBuild();
  void componentAttached(Component& c);
  void activateComponents(const std::vector<Component*>& list);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void nodeActivated(Node& n);
  void nodeDeactivated(Node& n);
  void queueDestroy(Node& n);
  void queueDestroy(Component& c);
  void destroyQueued();
  void runStarts();
  void runUpdates();
  void runFixedStep();
  void compactLists();
  void hierarchyChanged(Node& n);
  void noteMoved(Node& n) { movedBodies_.push_back(Ref<Node>(n)); }

  Time time_;
  Random random_;
  Layers layers_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<Tweens> tweens_;
  std::vector<SceneSystem*> systems_;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<std::unique_ptr<Node>> roots_;

  int building_ = 0;
  std::vector<Component*> built_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Component*> updateList_;
  std::vector<Component*> fixedList_;
  bool listsDirty_ = false;
  std::vector<Ref<Node>> destroyNodes_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Ref<Node>> movedBodies_;
  double fixedAccumulator_ = 0;
};

}  // namespace engine
