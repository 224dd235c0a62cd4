#pragma once
// The base of every bomb: reads its blast from the catalogue (para1 radius, para2 push, para3 lift),
// blasts once through the shared blast routine and leaves the map, replays an activation made while the
// game was paused once it resumes, and lets the black hole swallow it without a blast.
#include <optional>

#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "sandbox/base_object_controller.h"
#include "weapons/explosives/blast.h"

namespace engine {
class Template;
}

namespace Bramwick {

class BaseExplosiveObject : public BaseObjectController, public IDamage {
  TB_COMPONENT(BaseExplosiveObject, BaseObjectController)
 public:
  /// Explosion damage above this is the black hole swallowing the bomb, which then leaves without a blast.
  static constexpr float kSwallowDamage = 100000;

  /// Units and force units at scale 1, from the catalogue.
  float radiusEffect = 0;
  float maxForceExplosion = 0;
  float upwardForce = 0;
  /// The effect at the blast point and the sound after the blast, by name in the template (none: no
  /// effect, a silent blast).
  std::optional<PyxenFramework::PrefabName> explosionEffect;
  std::optional<PyxenFramework::SoundID> explosionSound;
  /// Seconds from the activation to the blast, for the kinds that light a fuse or count down.
  float fuseSeconds = 0;
  TB_FIELDS(explosionEffect, explosionSound, fuseSeconds)
  /// The template of `explosionEffect`, taken when the bomb is made; may be null.
  const engine::Template* explosionPrefab = nullptr;
  /// The one-shot activation has run (fuse lit, countdown started); cleared on every enable and disable.
  bool isActived = false;
  /// Set from the moment the bomb blasts or is swallowed: it never blasts again, whatever sets it off.
  bool isSpent = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Active() override;
  void Deactive() override;

  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) override;
  /// The blast at a world point, with the kind's sound after it; kinds may add a step before it.
  virtual void Explosion(engine::Vec2 posExplosion);
  virtual void OnResumeGame();
  /// Sets the blast off from outside (a launcher that fires a bomb item).
  void ForceExplosion(engine::Vec2 posExplosion) { Explosion(posExplosion); }

  /// This bomb's blast at a point, as Explosion sets it off: the kinds that act on the same circle
  /// before they blast (freeze, shock) go over its targets.
  Blast BlastAt(engine::Vec2 posExplosion);

 protected:
  /// The blast and, when it went off, the sound after it. False when the bomb was spent already.
  bool Blow(engine::Vec2 posExplosion);
  /// Marks the one-shot activation as run: false when it had run already since the bomb was enabled.
  bool ArmOnce();
  /// Blasts where the bomb then is, `fuseSeconds` from now; lit again, it counts from the new light.
  void LightFuse();
  /// Whether the game is paused (an activation is then also recorded for the resume).
  bool IsPaused();
  /// The template of an effect; null without the hub (a bare test scene).
  const engine::Template* Effect(PyxenFramework::PrefabName name);
  /// |local x scale|: a mirrored bomb blasts like an unmirrored one.
  float SizeFactor() const;

 private:
  engine::SubscriptionId resumeSubscription_ = 0;
  engine::Tween fuse_;
};

}  // namespace Bramwick
