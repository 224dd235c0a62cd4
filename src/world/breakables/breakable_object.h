#pragma once
// What the breakable building materials share: breaking happens once, however many blows arrive in the
// same frame; health, when the object has any, is read from its catalogue row each time it is enabled;
// the saw and burn loops run on game time and end with the object; and the two ways an object leaves
// the map when it breaks: an effect in its place, or its pieces set loose as map objects of their own.
#include <functional>

#include "engine/motion/tween.h"
#include "framework/config/enums.h"
#include "sandbox/base_object_controller.h"

namespace engine {
struct Collision;
}

namespace Bramwick {

class BreakableObject : public BaseObjectController, public IDamage {
  TB_COMPONENT(BreakableObject, BaseObjectController)
 public:
  /// Seconds of game time between two bites of a saw or of fire.
  static constexpr float kLoopPeriod = 0.2f;

  float currentHealth = 0, maxHealth = 0;
  engine::Tween tweenTakeDamage;

  bool IsBroken() const { return broken_; }
  /// Breaks the object unless it broke already.
  void Break();
  /// Every change of health comes here; 0 or less breaks.
  virtual void SetHealth(float value);
  float Health() const { return currentHealth; }

  /// A fresh object again (a pooled one comes back whole).
  void OnEnable() override;
  void SawExit(engine::Node& source) override;
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage source) override;

  /// The strength of a contact: the length of its total impulse.
  static float ImpactOf(const engine::Collision& collision);

 protected:
  /// What breaking does; called once.
  virtual void BreakObject() = 0;
  /// A catalogue parameter of this item as a float (0 when empty).
  float para(int index) const;
  /// Full health of `value`.
  void resetHealth(float value) { currentHealth = maxHealth = value; }
  /// Starts (or restarts) a loop that takes `perBite` health every kLoopPeriod.
  void startBites(engine::Tween& loop, float perBite);
  /// An effect from the pool at the object's pose; `scale` replaces the effect's own.
  void spawnEffect(PyxenFramework::PrefabName effect, const engine::Vec2* scale);
  /// Shows `container`, then sets each of its children loose from the last to the first: registered with
  /// the sandbox (without an identifier), activated, thrown with an impulse of a random direction times
  /// `strength()`, and detached to the scene root.
  void scatterPieces(engine::Node& container, const std::function<float()>& strength);
  /// The pieces are dragged with the object but stay out of the way of the living until they fall off.
  void piecesOnTriggerGround(engine::Node* container);
  /// Out of play, for an object that leaves an effect behind: back to its pool, or destroyed when the
  /// sandbox placed it from its template.
  void despawnSelf();
  /// Hides the HUD's control panels when this object is the selected one, and destroys it.
  void destroySelf();

 private:
  bool broken_ = false;
};

}  // namespace Bramwick
