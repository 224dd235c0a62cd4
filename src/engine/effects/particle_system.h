#pragma once
// Particle effects: sparks, smoke, fire, blood, blasts. A system emits by a rate over time and in bursts,
// from a shape placed on its node, and moves each particle on game time with its gravity; colour and size
// follow the particle's life. Particles live in a fixed pool of `maxParticles`, taken when the system is
// created, so a running effect allocates nothing. In a template:
//   ParticleSystem:
//     duration: 0.2
//     looping: false
//     startLifetime: [0.2, 0.4]
//     startSpeed: [2, 5]
//     startSize: 0.06
//     startColor: "#ffd040"
//     gravityModifier: 1
//     emission: {rateOverTime: 0, bursts: [{time: 0, count: 12}]}
//     shape: {type: Cone, angle: 30, radius: 0.02}
//     colorOverLifetime: [[0, "#ffffff"], [1, "#ff400000"]]
//     sizeOverLifetime: [[0, 1], [1, 0.2]]
//     collision: {enabled: true, layers: [Default], bounce: 0.3}
// The shape's +x is the direction in which particles leave; turn the shape to emit elsewhere. A
// ParticleRenderer on the same node draws them.
#include <span>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/effects/curve.h"
#include "engine/scene/component.h"

namespace engine {

TB_ENUM(ParticleShapeType, uint8_t, Point, Circle, Edge, Cone, Box)
/// Local particles move with their node (a muzzle flash on a gun); world particles stay where they
/// were born (smoke behind a rocket).
TB_ENUM(ParticleSpace, uint8_t, Local, World)

/// A number of particles emitted at once, `time` seconds into each cycle of the system, repeated
/// `cycles` times (0: for as long as the cycle lasts) every `interval` seconds.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.1f;
};

TB_STRUCT_FIELDS(ParticleBurst, time, count, cycles, interval)

struct ParticleEmission {
  float rateOverTime = 10;  // particles per second while the system emits
  std::vector<ParticleBurst> bursts;
};
TB_STRUCT_FIELDS(ParticleEmission, rateOverTime, bursts)

/// Where particles are born and where they head, in the node's space.
struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::Cone;
  float radius = 0;           // units: Circle; half the length of Edge and of the base of Cone
  float radiusThickness = 1;  // Circle: 1 fills the disc, 0 emits from its rim only
  float arc = 360;            // degrees of directions around +x, for Point and Circle
  float angle = 25;           // degrees each side of +x, for Cone
  Vec2 size{1, 1};            // units, for Box
  Vec2 offset{};
  float rotation = 0;  // degrees
};
TB_STRUCT_FIELDS(ParticleShape, type, radius, radiusThickness, arc, angle, size, offset, rotation)

/// Particles that hit colliders of the physics world bounce off them and are reported. Triggers, and
/// colliders a particle is already inside, let it through.
struct ParticleCollisionSettings {
  bool enabled = false;
  std::vector<std::string> layers;  // names of the layers hit; none means every layer
  float bounce = 0.5f;              // share of the speed across the surface's normal that is kept
  float lifetimeLoss = 0;           // share of its whole lifetime a particle loses per hit; 1 kills it
};
TB_STRUCT_FIELDS(ParticleCollisionSettings, enabled, layers, bounce, lifetimeLoss)

struct Particle {
  Vec2 position;       // in the node's space or the world's, as the system simulates
  Vec2 velocity;       // units per second, in the same space
  float rotation = 0;  // degrees
  float startSize = 0;
  float age = 0;
  float lifetime = 1;
  Color startColor;

  float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
};

class Collider;

/// One particle hitting a collider, raised on the system's onCollision after the frame's move.
struct ParticleHit {
  Ref<Collider> collider;
  Ref<Node> node;  // the collider's node
  Vec2 point;      // world
  Vec2 normal;     // world, away from the collider
  Vec2 velocity;   // world, before the bounce
};

class ParticleSystem : public Component {
  TB_COMPONENT(ParticleSystem, Component)
 public:
  float duration = 1;  // seconds of one cycle
  bool looping = true;
  bool playOnEnable = true;
  FloatRange startLifetime = 1;  // seconds
  FloatRange startSpeed = 2;     // units per second
  FloatRange startSize = 0.1f;   // units
  FloatRange startRotation = 0;  // degrees
  ColorRange startColor;
  float gravityModifier = 0;  // share of the world's gravity
  ParticleSpace simulationSpace = ParticleSpace::Local;
  int maxParticles = 100;
  ParticleEmission emission;
  ParticleShape shape;
  Gradient colorOverLifetime;  // times the start colour
  Curve sizeOverLifetime;      // times the start size
  ParticleCollisionSettings collision;

  TB_FIELDS(duration, looping, playOnEnable, startLifetime, startSpeed, startSize, startRotation, startColor,
            gravityModifier, simulationSpace, maxParticles, emission, shape, colorOverLifetime,
            sizeOverLifetime, collision)

  /// Starts a cycle from its beginning; with children, also every system below this node.
  void play(bool withChildren = true);
  /// Stops emitting; the particles out live to their end.
  void stop(bool withChildren = true);
  /// Removes every particle.
  void clear(bool withChildren = true);
  /// Emits `count` particles now, whether or not the system plays.
  void emit(int count);
  /// The layers its particles hit from now on (none: every layer), by name.
  void setCollisionLayers(std::vector<std::string> layers);

  /// Between play and stop, and until a cycle that does not loop has ended and its last particle died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  /// Playing, or with particles still out.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  /// Seconds into the current cycle.
  float time() const { return time_; }
  size_t particleCount() const { return particles_.size(); }
  std::span<const Particle> particles() const { return particles_; }
  /// The colour and size of a particle now, with the curves of its life applied.
  Color colorOf(const Particle& p) const {
    return p.startColor * colorOverLifetime.evaluate(p.normalizedAge());
  }
  float sizeOf(const Particle& p) const { return p.startSize * sizeOverLifetime.evaluate(p.normalizedAge()); }

  /// Every particle that hits a collider, while collisions are enabled.
  Event<const ParticleHit&> onCollision{"ParticleSystem.onCollision"};

  /// Emits and moves the particles by `dt` seconds. The effects system calls it once a frame with the
  /// frame's game time.
  void simulate(float dt);
  /// Whether particles are kept in the node's space (Local) rather than the world's.
  bool simulatesLocally() const { return simulationSpace == ParticleSpace::Local; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void buildCollisionMask();
  void emitSpan(float from, float to, const Affine& world);
  void emitBursts(float from, float to, bool cycleEnds, const Affine& world);
  void spawn(const Affine& world, float age);
  /// Moves one particle by dt; false when it died.
  bool advance(Particle& p, float dt, Vec2 gravity, const Affine& world);
  /// Bounces a particle that met a collider on its way from `from`; false when the hit killed it.
  bool collide(Particle& p, Vec2 from, const Affine& world);
  Vec2 gravityIn(const Affine& world) const;
  /// Notes how far the emitter moved since the last frame, for particles born along the way.
  void sweepFrom(Vec2 origin, float dt);
  template <class Fn>
  void forEachSystem(bool withChildren, Fn fn);

  std::vector<Particle> particles_;
  std::vector<ParticleHit> hits_;  // reported once the particles have moved, so that listeners may emit
  float time_ = 0;
  float rateCarry_ = 0;  // fraction of a particle owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
  uint32_t collisionMask_ = ~0u;
  Vec2 lastOrigin_, frameMove_;
  float frameDt_ = 0;
  bool haveOrigin_ = false;
};

}  // namespace engine
