/*
 * Steps the animators, particle systems and trails of a scene once per afterUpdate(). The
 * constructor publishes the system as a scene service and collects the components already there;
 * later ones come in through add(). Each step runs through Scene::call with the component and a
 * label.
 */
#include "engine/effects/effects_system.h"

#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"

namespace engine {

namespace {

template <class T, class List>
void takeIn(Scene& scene, List& list) {
  for (auto& root : scene.roots())
    for (T* c : root->getAllInChildren<T>(true)) list.add(c);
}

}  // namespace

EffectsSystem::EffectsSystem(Scene& scene) : scene_(scene) {
  scene_.setService<EffectsSystem>(this);
  takeIn<ParticleSystem>(scene_, particles_);
  takeIn<Animator>(scene_, animators_);
  takeIn<TrailRenderer>(scene_, trails_);
}

EffectsSystem::~EffectsSystem() {
  // Clears the service only while it still points here, so a system registered later is not
  // removed by the end of this one.
  if (scene_.service<EffectsSystem>() == this) scene_.setService<EffectsSystem>(nullptr);
}

void EffectsSystem::add(ParticleSystem& p) { particles_.add(&p); }
void EffectsSystem::add(Animator& a) { animators_.add(&a); }
void EffectsSystem::add(TrailRenderer& t) { trails_.add(&t); }
size_t EffectsSystem::particleSystemCount() const { return particles_.count(); }

void EffectsSystem::afterUpdate() {
  const Time& time = scene_.time();
  // Animation first: it may start effects and move the nodes that particles and trails follow.
  animators_.each([&](Animator& a) {
    // Only animators can choose the unscaled clock; particles and trails use the scaled one.
    const float dt = a.realTime ? time.unscaledDeltaTime : time.deltaTime;
    Scene::call(a, "Animator", [&] { a.update(dt); });
  });
  particles_.each([&](ParticleSystem& p) {
    // A system that is not alive is passed over but stays in the list, so it is stepped again once
    // isAlive() holds.
    if (p.isAlive()) Scene::call(p, "ParticleSystem", [&] { p.simulate(time.deltaTime); });
  });
  trails_.each([&](TrailRenderer& t) { Scene::call(t, "TrailRenderer", [&] { t.update(time.deltaTime); }); });
}

}  // namespace engine
