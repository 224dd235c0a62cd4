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
  /// Takes in the components already enabled in the scene; those enabled later join by themselves.
  explicit EffectsSystem(Scene& scene);
  ~EffectsSystem() override;
  EffectsSystem(const EffectsSystem&) = delete;
  EffectsSystem& operator=(const EffectsSystem&) = delete;

  void afterUpdate() override;

  // ---- for the components, on enable and disable
  void add(ParticleSystem& p) { particles_.add(&p); }
  void remove(ParticleSystem& p) { particles_.remove(&p); }
  void add(Animator& a) { animators_.add(&a); }
  void remove(Animator& a) { animators_.remove(&a); }
  void add(TrailRenderer& t) { trails_.add(&t); }
  void remove(TrailRenderer& t) { trails_.remove(&t); }

  size_t particleSystemCount() const { return particles_.count(); }

 private:
  /// Members are removed by clearing their place, so that a step may disable others while the list is
  /// walked; the holes close after the walk.
  template <class T>
  class List {
   public:
    void add(T* c) {
      if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
    }
    void remove(T* c) {
      auto it = std::find(items_.begin(), items_.end(), c);
      if (it == items_.end()) return;
      *it = nullptr;
      holes_ = true;
    }
    template <class Fn>
    void each(Fn fn) {
      const size_t n = items_.size();  // members added during the walk wait for the next frame
      for (size_t i = 0; i < n; ++i)
        if (items_[i]) fn(*items_[i]);
      if (holes_) {
        std::erase(items_, nullptr);
        holes_ = false;
      }
    }
    size_t count() const {
      return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [](T* c) { return c; }));
    }

   private:
    std::vector<T*> items_;
    bool holes_ = false;
  };

  Scene& scene_;
  List<ParticleSystem> particles_;
  List<Animator> animators_;
  List<TrailRenderer> trails_;
};

}  // namespace engine
