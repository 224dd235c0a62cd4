#pragma once
// What the physics hands to game code: contacts, hits, materials and layer masks.
#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

namespace engine {

class Collider;
class Rigidbody;
class Node;

inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Friction (0 = ice, about 1 = rubber) and bounciness (0 = none, 1 = keeps its speed) of a collider.
/// Two colliders in contact use the square root of the product of their frictions and the larger
/// bounciness.
struct PhysicsMaterial {
  float friction = 0.4f;
  float bounciness = 0;
  bool operator==(const PhysicsMaterial&) const = default;
};

template <>
struct FieldCodec<PhysicsMaterial> {
  /// {friction: 0.6, bounciness: 0.1}; either may be left out.
  static void read(const nlohmann::json& v, PhysicsMaterial& out, FieldContext& ctx) {
    if (!v.is_object()) throw FieldError("expected {friction, bounciness}");
    for (auto& [key, value] : v.items()) {
      if (key == "friction") {
        FieldCodec<float>::read(value, out.friction, ctx);
      } else if (key == "bounciness") {
        FieldCodec<float>::read(value, out.bounciness, ctx);
      } else {
        throw FieldError(fmt::format("unknown material value '{}'", key));
      }
    }
  }
};

/// One point of a contact, in world units. `normal` points from the other collider toward this one, so
/// the impulses are those this side received (newton seconds).
struct ContactPoint {
  Vec2 point;
  Vec2 normal;
  float normalImpulse = 0;
  float tangentImpulse = 0;
  /// Negative while the shapes overlap.
  float separation = 0;
};

/// A contact between two colliders, as seen from one of them. Valid only during the call it is passed
/// to; keep a Ref to anything needed later.
struct Collision {
  /// The other side's collider and its body (nullptr when it has none).
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  /// This side's collider and body.
  Collider* ownCollider = nullptr;
  Rigidbody* ownRigidbody = nullptr;
  /// Velocity of the other side's contact point relative to this side's before the step (units/s);
  /// Enter only.
  Vec2 relativeVelocity;
  /// The points of a beginning contact, solved in the step it began; empty for Stay and Exit.
  std::span<const ContactPoint> contacts;

  /// The other side's node: its body's node, or its collider's when it has no body.
  Node& node() const;
  /// Sum over the points of normalImpulse * n + tangentImpulse * (n.y, -n.x): the blow this side took.
  Vec2 totalImpulse() const;
  /// The impulse that stops the two sides closing along the contact's normal (newton seconds): the
  /// closing speed over how much a unit impulse at the contact slows it, by each moving side's mass and,
  /// off its centre of mass, its inertia; 0 when they part or no points were given. A fast body's contact
  /// that begins within a step is only put to rest at the next one, so its points' impulses can still
  /// read 0: this tells how hard it struck.
  float approachImpulse() const;
};

/// A collider met by a ray, a cast or an overlap test.
struct RaycastHit {
  Ref<Collider> collider;
  /// The body the collider belongs to, if any.
  Ref<Rigidbody> rigidbody;
  /// Where the shape was met and its surface normal there. A cast that starts inside a collider reports
  /// its start point, a normal against the direction and distance 0.
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  /// distance / the cast's length (0 for an infinite cast).
  float fraction = 0;
  /// The body's node, or the collider's when it has none; nullptr once it is gone.
  Node* node() const;
  explicit operator bool() const;
};

}  // namespace engine
