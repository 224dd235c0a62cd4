/*
 * Runs a pool of particles through birth, motion, collision and death. simulate is the frame's
 * path: it moves the living particles, then emits by rate and by bursts for the time that passed,
 * and last raises the collisions gathered on the way. sweepFrom sets frameMove_ and frameDt_
 * before that emission, and spawn reads them to place a newborn along the emitter's path.
 * Positions are held in the node's space or the world's, and collide converts to the world's for
 * its ray.
 */
#include "engine/effects/particle_system.h"

#include <cmath>

#include "engine/effects/effects_system.h"
#include "engine/effects/particle_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
constexpr int kMaxParticlesLimit = 100000;
constexpr float kMinDuration = 0.01f;  // seconds; a shorter loop would restart many times a frame
constexpr float kMaxSweep = 3;  // units a world emitter may move in a frame and still leave an even stream
constexpr float kSurfaceGap = 1e-3f;  // units a bounced particle is kept off the surface it hit
}  // namespace

void ParticleSystem::OnCreate() {
  if (maxParticles < 0 || maxParticles > kMaxParticlesLimit)
    fault("maxParticles {} is outside 0 to {}", maxParticles, kMaxParticlesLimit);
  if (!(duration >= kMinDuration)) fault("duration {} s is below {} s", duration, kMinDuration);
  particles_.reserve(static_cast<size_t>(maxParticles));
  hits_.reserve(static_cast<size_t>(maxParticles));
  buildCollisionMask();
}

void ParticleSystem::setCollisionLayers(std::vector<std::string> layers) {
  collision.layers = std::move(layers);
  buildCollisionMask();
}

// Layer indices 0 and 3 give the mask 9. collide reads the mask and not the names, so this must
// run again after collision.layers changes.
void ParticleSystem::buildCollisionMask() {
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
  playing_ = emitting_ = haveOrigin_ = false;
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
    p.haveOrigin_ = false;  // a pooled effect played elsewhere leaves no streak from where it was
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

// With age 0 spawn does not advance them, so they first move in the next simulate. Once the pool
// is full the rest are dropped.
void ParticleSystem::emit(int count) {
  const Affine& world = node().worldMatrix();
  for (int i = 0; i < count; ++i) spawn(world, 0);
}

void ParticleSystem::simulate(float dt) {
  if (!(dt > 0)) return;
  const Affine world = node().worldMatrix();
  const Vec2 gravity = gravityIn(world);
  sweepFrom(world.t, dt);
  // Keeps the order of birth, so that the newest particles are drawn on top.
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i)
    if (advance(particles_[i], dt, gravity, world)) particles_[kept++] = particles_[i];
  particles_.resize(kept);

  // Follows the move above because spawn has already advanced a newborn by its own age; moving it
  // again would count that time twice.
  if (playing_ && emitting_) {
    float remaining = dt;
    const float cycle = std::max(duration, kMinDuration);
    while (remaining > 0 && emitting_) {
      // Stops at the cycle's end: with duration 1, time_ 0.95 and dt 0.1 a looping system emits
      // for 0.95 to 1, then for 0 to 0.05.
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
  frameMove_ = {};  // what emit() makes between frames is born where the node is

  for (size_t i = 0; i < hits_.size(); ++i) onCollision.raise(hits_[i]);
  hits_.clear();
}

void ParticleSystem::sweepFrom(Vec2 origin, float dt) {
  frameMove_ = {};
  frameDt_ = dt;
  // A jump beyond kMaxSweep leaves the movement zero, so no particles are strewn between the two
  // places.
  if (simulationSpace == ParticleSpace::World && haveOrigin_ && distance(origin, lastOrigin_) <= kMaxSweep)
    frameMove_ = origin - lastOrigin_;
  lastOrigin_ = origin;
  haveOrigin_ = true;
}

// Local velocities are in the node's axes, so the world's gravity is taken back through the
// inverse; on a turned node it still pulls the world's way.
Vec2 ParticleSystem::gravityIn(const Affine& world) const {
  const Vec2 g = scene().physics().gravity() * gravityModifier;
  return simulationSpace == ParticleSpace::World ? g : world.inverse().applyVector(g);
}

void ParticleSystem::emitSpan(float from, float to, const Affine& world) {
  const float dt = to - from;
  rateCarry_ += std::max(emission.rateOverTime, 0.0f) * dt;
  // At 10 a second and steps of 0.016 s the carry grows by 0.16, so the seventh step reaches 1.12,
  // gives one particle and keeps 0.12.
  const int n = static_cast<int>(rateCarry_ + 1e-4f);  // absorbs the rounding of many small steps
  rateCarry_ = std::max(rateCarry_ - static_cast<float>(n), 0.0f);
  // Spread over the span, so that a moving emitter leaves an even stream.
  for (int k = 0; k < n; ++k) spawn(world, dt * (static_cast<float>(n - k) - 0.5f) / static_cast<float>(n));
  // A span leaves out its own end, which the next one starts with. The last span of a cycle that
  // does not loop has no successor, so it takes in its end and a burst at exactly that time still
  // fires.
  emitBursts(from, to, !looping && to >= std::max(duration, kMinDuration), world);
}

void ParticleSystem::emitBursts(float from, float to, bool cycleEnds, const Affine& world) {
  for (const ParticleBurst& b : emission.bursts) {
    const int cycles = b.cycles > 0 ? b.cycles : std::numeric_limits<int>::max();
    const float interval = b.interval > 0 ? b.interval : 0;
    int k = 0;
    // Jumps to the first repeat not before from: time 0, interval 0.1 and from 0.25 give ceil(2.5)
    // = 3, at 0.3 s. Should the tolerance land one too early, the test against from below skips
    // it.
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
    // The root of the area's scale is one factor for both axes: a scale of 2 by 8 gives 4.
    p.startSize *= std::sqrt(std::abs(world.determinant()));
    // Born `age` ago, when a moving emitter was that much further back.
    if (frameDt_ > 0) p.position -= frameMove_ * std::min(age / frameDt_, 1.0f);
  }
  if (age > 0 && !advance(p, age, gravityIn(world), world)) return;
  particles_.push_back(p);
}

bool ParticleSystem::advance(Particle& p, float dt, Vec2 gravity, const Affine& world) {
  p.age += dt;
  if (p.age >= p.lifetime) return false;
  p.velocity += gravity * dt;
  const Vec2 from = p.position;
  p.position += p.velocity * dt;
  return !collision.enabled || collide(p, from, world);
}

bool ParticleSystem::collide(Particle& p, Vec2 from, const Affine& world) {
  const bool local = simulationSpace == ParticleSpace::Local;
  const Vec2 a = local ? world.apply(from) : from;
  const Vec2 b = local ? world.apply(p.position) : p.position;
  const float length = distance(a, b);
  if (!(length > 1e-6f)) return true;
  RaycastHit hit = scene().physics().raycast(a, (b - a) / length, length, collisionMask_);
  if (!hit || hit.distance <= 0 || hit.collider->isTrigger) return true;
  if (hits_.size() < hits_.capacity()) {  // beyond as many as the pool holds, a frame's hits go unheard
    const Vec2 v = local ? world.applyVector(p.velocity) : p.velocity;
    hits_.push_back({hit.collider, Ref<Node>(&hit.collider->node()), hit.point, hit.normal, v});
  }
  Vec2 v = local ? world.applyVector(p.velocity) : p.velocity;
  const float across = dot(v, hit.normal);
  // Only motion into the surface is turned back: velocity (3, -4), normal (0, 1) and bounce 0.5
  // give across -4 and a result of (3, 2).
  if (across < 0) v -= hit.normal * (across * (1 + std::clamp(collision.bounce, 0.0f, 1.0f)));
  // Without the gap the next ray could start at distance 0 from the surface, which the test above
  // lets through. The rest of the step after the hit is dropped.
  const Vec2 at = hit.point + hit.normal * kSurfaceGap;
  const Affine toLocal = local ? world.inverse() : Affine{};
  p.position = local ? toLocal.apply(at) : at;
  p.velocity = local ? toLocal.applyVector(v) : v;
  p.age += std::max(collision.lifetimeLoss, 0.0f) * p.lifetime;
  return p.age < p.lifetime;
}

}  // namespace engine
