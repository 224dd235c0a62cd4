#include "engine/effects/effects_system.h"

#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"

namespace engine {

namespace {

template <class T, class List>
void takeEnabled(Scene& scene, List& list) {
  for (auto& root : scene.roots())
    for (T* c : root->getAllInChildren<T>())
      if (c->isActiveAndEnabled()) list.add(c);
}

}  // namespace

EffectsSystem::EffectsSystem(Scene& scene) : scene_(scene) {
  scene_.setService<EffectsSystem>(this);
  takeEnabled<ParticleSystem>(scene_, particles_);
  takeEnabled<Animator>(scene_, animators_);
  takeEnabled<TrailRenderer>(scene_, trails_);
}

EffectsSystem::~EffectsSystem() {
  if (scene_.service<EffectsSystem>() == this) scene_.setService<EffectsSystem>(nullptr);
}

void EffectsSystem::afterUpdate() {
  const Time& time = scene_.time();
  // Animation first: it may start effects and move the nodes that particles and trails follow.
  animators_.each([&](Animator& a) {
    const float dt = a.realTime ? time.unscaledDeltaTime : time.deltaTime;
    Scene::call(a, "Animator", [&] { a.update(dt); });
  });
  particles_.each([&](ParticleSystem& p) {
    if (p.isAlive()) Scene::call(p, "ParticleSystem", [&] { p.simulate(time.deltaTime); });
  });
  trails_.each([&](TrailRenderer& t) { Scene::call(t, "TrailRenderer", [&] { t.update(time.deltaTime); }); });
}

}  // namespace engine
