#include "engine/effects/particle_system.h"

#include <cmath>

#include "engine/effects/effects_system.h"
#include "engine/effects/particle_shape.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
constexpr Vec2 kGravity{0, -9.81f};  // units per second squared, as the physics world's
constexpr int kMaxParticlesLimit = 100000;
}  // namespace

void ParticleSystem::OnCreate() {
  if (maxParticles < 0 || maxParticles > kMaxParticlesLimit)
    fault("maxParticles {} is outside 0 to {}", maxParticles, kMaxParticlesLimit);
  particles_.reserve(static_cast<size_t>(maxParticles));
  collisionMask_ = 0;
  for (auto& name : collision.layers) collisionMask_ |= 1u << scene().layers().require(name);
  if (collision.layers.empty()) collisionMask_ = ~0u;
}

void ParticleSystem::OnEnable() {
  if (auto* fx = scene().service<EffectsSystem>()) fx->add(*this);
  if (playOnEnable) play(false);
}

void ParticleSystem::OnDisable() {
  // A pooled effect comes back clean.
  playing_ = emitting_ = false;
  particles_.clear();
}

template <class Fn>
void ParticleSystem::forEachSystem(bool withChildren, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : node().getAllInChildren<ParticleSystem>()) fn(*p);
}

void ParticleSystem::play(bool withChildren) {
  forEachSystem(withChildren, [](ParticleSystem& p) {
    p.playing_ = p.emitting_ = true;
    p.time_ = 0;
    p.rateCarry_ = 0;
  });
}

void ParticleSystem::stop(bool withChildren) {
  forEachSystem(withChildren, [](ParticleSystem& p) { p.playing_ = p.emitting_ = false; });
}

void ParticleSystem::clear(bool withChildren) {
  forEachSystem(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::emit(int count) {
  const Affine& world = node().worldMatrix();
  for (int i = 0; i < count; ++i) spawn(world, 0);
}

void ParticleSystem::simulate(float dt) {
  if (!(dt > 0)) return;
  const Affine& world = node().worldMatrix();
  const Vec2 gravity = simulationSpace == ParticleSpace::World
                           ? kGravity * gravityModifier
                           : world.inverse().applyVector(kGravity * gravityModifier);
  // Keeps the order of birth, so that the newest particles are drawn on top.
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i)
    if (advance(particles_[i], dt, gravity)) particles_[kept++] = particles_[i];
  particles_.resize(kept);

  if (playing_ && emitting_) {
    float remaining = dt;
    const float cycle = std::max(duration, 1e-3f);
    while (remaining > 0 && emitting_) {
      const float span = std::min(remaining, cycle - time_);
      emitSpan(time_, time_ + span, world);
      time_ += span;
      remaining -= span;
      if (time_ < cycle) break;
      if (looping) {
        time_ = 0;
      } else {
        time_ = cycle;
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::emitSpan(float from, float to, const Affine& world) {
  const float dt = to - from;
  rateCarry_ += std::max(emission.rateOverTime, 0.0f) * dt;
  const int n = static_cast<int>(rateCarry_ + 1e-4f);  // absorbs the rounding of many small steps
  rateCarry_ = std::max(rateCarry_ - static_cast<float>(n), 0.0f);
  // Spread over the span, so that a moving emitter leaves an even stream.
  for (int k = 0; k < n; ++k) spawn(world, dt * (static_cast<float>(n - k) - 0.5f) / static_cast<float>(n));
  emitBursts(from, to, !looping && to >= std::max(duration, 1e-3f), world);
}

void ParticleSystem::emitBursts(float from, float to, bool cycleEnds, const Affine& world) {
  for (const ParticleBurst& b : emission.bursts) {
    const int cycles = b.cycles > 0 ? b.cycles : std::numeric_limits<int>::max();
    const float interval = b.interval > 0 ? b.interval : 0;
    int k = 0;
    if (interval > 0 && from > b.time) k = static_cast<int>(std::ceil((from - b.time) / interval - 1e-4f));
    for (; k < cycles; ++k) {
      const float t = b.time + interval * static_cast<float>(k);
      if (t >= to && !(cycleEnds && t <= to)) break;
      if (t >= from)
        for (int i = 0; i < b.count; ++i) spawn(world, to - t);
      if (interval <= 0 && b.cycles <= 0) break;  // an endless burst without interval fires once
    }
  }
}

void ParticleSystem::spawn(const Affine& world, float age) {
  if (particles_.size() >= static_cast<size_t>(maxParticles)) return;
  Random& rng = scene().random();
  ShapePoint at = sampleShape(shape, rng);
  Particle p;
  const float speed = startSpeed.pick(rng);
  p.position = at.position;
  p.velocity = at.direction * speed;
  p.rotation = startRotation.pick(rng);
  p.startSize = startSize.pick(rng);
  p.lifetime = std::max(startLifetime.pick(rng), 1e-4f);
  p.startColor = startColor.pick(rng);
  if (simulationSpace == ParticleSpace::World) {
    p.position = world.apply(p.position);
    p.velocity = world.applyVector(p.velocity);
    p.rotation += world.rotation();
    p.startSize *= std::sqrt(std::abs(world.determinant()));
  }
  if (age > 0) {
    const Vec2 gravity = simulationSpace == ParticleSpace::World
                             ? kGravity * gravityModifier
                             : world.inverse().applyVector(kGravity * gravityModifier);
    if (!advance(p, age, gravity)) return;
  }
  particles_.push_back(p);
}

bool ParticleSystem::advance(Particle& p, float dt, Vec2 gravity) {
  p.age += dt;
  if (p.age >= p.lifetime) return false;
  p.velocity += gravity * dt;
  p.position += p.velocity * dt;
  return true;
}

}  // namespace engine
