#pragma once
// The one cut of every saw, the hand-held ones and those mounted on a character: while a running
// cutting collider touches an object, sparks of the object's material fly at the first point, the object
// takes the full damage once and a tenth of it on every tick, and it cuts itself (SawTrigger) until the
// contact ends (SawExit). A saw switched off, disabled or deleted ends every contact it has, so nothing
// goes on being cut by a saw that is no longer running.
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "framework/config/layermask_config.h"
#include "sandbox/object_interfaces.h"

namespace engine {
class Animator;
class AudioSource;
struct Collision;
class Component;
class Node;
}  // namespace engine

namespace Bramwick {

class SawCutter {
 public:
  /// The tag of a cutting collider while the saw runs (and "Untagged" while it is off).
  static constexpr const char* kSawTag = PyxenFramework::TagConfig::Saw;
  static constexpr const char* kOffTag = PyxenFramework::TagConfig::Untagged;
  /// The share of the damage each tick deals.
  static constexpr float kTickShare = 0.1f;

  /// One contact between a cutting collider and another object's collider.
  struct Contact {
    engine::Ref<engine::Collider> own, other;
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> spark;
    engine::Tween timer;
    engine::Vec2 localPoint;  // the first point, in the target's local coordinates
  };

  std::vector<engine::Ref<engine::Collider>> sawColliders;
  std::vector<Contact> dictEffectTrigger;

  /// The saw's own component: the owner of its timers, on the node the cut object is told of.
  void Attach(engine::Component& owner) { owner_ = &owner; }

  /// The cutting colliders: those of the named children that exist.
  void CollectColliders(engine::Node& root, std::initializer_list<const char*> children, bool anyDepth);
  /// Animator on, colliders tagged to cut; and off, every contact ended.
  void TurnOn(engine::Animator* animator);
  void TurnOff(engine::Animator* animator);

  /// The contact rules, with the damage and the tick period (game seconds) of this saw.
  void Enter(const engine::Collision& collision, float damage, float period);
  void Exit(const engine::Collision& collision);
  /// Ends every contact: timers killed, sparks back to their pool, and the objects told the saw left.
  void EndAll();

  /// The spark effect of a material; none for fabric and for nothing.
  static std::optional<PyxenFramework::PrefabName> SparkOf(MaterialType material);

 private:
  Contact* find(const engine::Collider* own, const engine::Collider* other);
  void end(Contact& contact, bool tellTarget);

  engine::Component* owner_ = nullptr;
};

}  // namespace Bramwick
