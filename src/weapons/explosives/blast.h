#pragma once
// The one blast of the game. Bombs, exploding bullets and rockets, the hammer, the powers and whatever
// else goes bang describe theirs as a Blast and set it off with Detonate: a circle around the centre,
// damage that falls off linearly to nothing at the edge, a push away from the centre that falls off the
// same way plus a lift that every body gets in full, then the effect, the sound and, for an item that is
// used up, its leaving the map. What differs between them is a field here, not a second copy of the loop.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "framework/config/enums.h"

namespace engine {
class Collider;
class Node;
class Scene;
class Template;
}  // namespace engine

namespace Bramwick {

struct Blast {
  /// Which colliders the blast reaches: only those whose own node carries a body (the bombs), any
  /// collider with a body at or above it (bullets, powers, the hammer), or every collider in the circle
  /// (the passes that freeze or shock before a blast).
  enum class Reach { OwnBody, AttachedBody, Any };

  engine::Vec2 centre;
  /// Units at scale 1.
  float radius = 0;
  /// At the centre, falling linearly to nothing at the edge; never scaled (callers that grow it with
  /// their size pass it grown).
  float damage = 0;
  /// Push at the centre at scale 1, falling off as the damage does.
  float maxForce = 0;
  /// Upward push at scale 1 that every body in the circle gets in full, whatever its distance.
  float lift = 0;
  /// Size factor of the radius, push, lift and (with `effectScaled`) the effect. Pass a magnitude: a
  /// mirrored item blasts like an unmirrored one.
  float scale = 1;
  engine::ForceMode forceMode = engine::ForceMode::Force;
  Reach reach = Reach::OwnBody;
  /// The blasting item: nothing at or below it is hit.
  const engine::Node* source = nullptr;
  /// A layer that is not hit (-1 for none) and nodes that are not hit (with what is below them).
  int excludeLayer = -1;
  std::vector<engine::Ref<engine::Node>> excluded;
  /// Every target is also set burning (the lightning, the hammer).
  bool burn = false;
  /// The name of every target goes to the log.
  bool logTargets = false;

  /// The effect, from the pool, unrotated; at `effectAt` (the centre when unset), scaled by `scale`
  /// when `effectScaled`, spawned before the damage or after it.
  const engine::Template* effect = nullptr;
  std::optional<engine::Vec2> effectAt;
  bool effectScaled = true;
  bool effectAfterDamage = false;
  /// Played as one more voice, before the effect and the damage or after everything.
  std::optional<PyxenFramework::SoundID> sound;
  bool soundFirst = false;

  /// An item that is used up by its blast: taken out of the sandbox's registry and out of play (back to
  /// its pool, or destroyed when the sandbox placed it from its template) once the blast is done.
  engine::Node* leaves = nullptr;
  /// The item's "spent" flag. A blast whose flag is set already does nothing; otherwise the flag is set
  /// before anything else, so that nothing the blast sets off can set its item off a second time.
  bool* spent = nullptr;

  /// The radius in the world: `radius` × `scale`.
  float worldRadius() const { return radius * scale; }
  /// The share of the damage and push at `distance` from the centre: 1 there, 0 at the edge and beyond.
  float falloff(float distance) const;
};

/// Sets the blast off in the scene. False, doing nothing, when its `spent` flag was set already.
bool Detonate(engine::Scene& scene, const Blast& blast);

/// The colliders in the blast's circle that it reaches, in the order the physics returns them (nearest
/// first): also what the bombs that freeze or shock before they blast go over.
std::vector<engine::Collider*> BlastTargets(engine::Scene& scene, const Blast& blast);

}  // namespace Bramwick
