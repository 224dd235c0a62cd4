#pragma once
// Advances the scene's particles, animators and trails once a frame, after OnUpdate, routines and tweens,
// so that what game code started in this frame shows in it. It registers itself as the scene's
// EffectsSystem service; the app adds it to the frame:
//   engine::EffectsSystem effects(scene);
//   scene.addSystem(&effects);
#include <cstdint>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class ParticleSystem;
class Animator;
class TrailRenderer;

class EffectsSystem : public SceneSystem {
 public:
  /// Takes in the components already in the scene; those made later join by themselves.
  explicit EffectsSystem(Scene& scene);
  ~EffectsSystem() override;
  EffectsSystem(const EffectsSystem&) = delete;
  EffectsSystem& operator=(const EffectsSystem&) = delete;

  void afterUpdate() override;

  // ---- for the components: each joins once, is skipped while inactive and leaves when destroyed
  void add(ParticleSystem& p);
  void add(Animator& a);
  void add(TrailRenderer& t);

  /// Members that still exist, active or not.
  size_t particleSystemCount() const;

 private:
  /// Handles, so that a member destroyed at any moment simply drops out; the list closes up after each
  /// walk. Members that join during a walk wait for the next frame.
  template <class T>
  class List {
   public:
    void add(T* c) {
      Ref<T> r(c);
      if (std::find(items_.begin(), items_.end(), r) == items_.end()) items_.push_back(r);
    }
    template <class Fn>
    void each(Fn fn) {
      const size_t n = items_.size();
      bool holes = false;
      for (size_t i = 0; i < n; ++i) {
        T* c = items_[i].get();
        if (!c) {
          holes = true;
        } else if (c->isActiveAndEnabled()) {
          fn(*c);
        }
      }
      if (holes) std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }
    size_t count() const {
      return static_cast<size_t>(
          std::count_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return r.alive(); }));
    }

   private:
    std::vector<Ref<T>> items_;
  };

  Scene& scene_;
  List<ParticleSystem> particles_;
  List<Animator> animators_;
  List<TrailRenderer> trails_;
};

}  // namespace engine
