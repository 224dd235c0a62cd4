#pragma once
// The bombs that differ only in what sets them off: the falling bombs (on their nose or by hand), the
// grenade and the land mine (short fuses), the petrol bomb (a burning rag, or a hard knock), the time bomb
// (a ticking countdown) and the Christmas ball (freezes what is near, then blasts).
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/routine.h"
#include "engine/physics/collider.h"
#include "weapons/explosives/base_explosive_object.h"

namespace Bramwick {

/// An aerial bomb: whistles while it falls and blasts when its nose hits hard enough, or at once when
/// set off by hand.
class BombController : public BaseExplosiveObject {
  TB_COMPONENT(BombController, BaseExplosiveObject)
 public:
  static constexpr const char* kHeadCollider = "headCollider";
  static constexpr const char* kSoundFalling = "soundFalling";

  /// Impulse (newton seconds) on the nose that sets the bomb off.
  float impactThreshold = 3000;
  TB_FIELDS(impactThreshold)

  void OnCreate() override;
  void OnEnable() override;
  void Active() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::Collider> headCollider;
  engine::Ref<engine::AudioSource> soundFalling;
};

/// The same bomb, bigger: its template gives it a bigger blast and a slightly harder nose.
class NuclearBombController final : public BombController {
  TB_COMPONENT(NuclearBombController, BombController)
};

/// Blasts its fuse's time after the pin is pulled.
class GrenadeController : public BaseExplosiveObject {
  TB_COMPONENT(GrenadeController, BaseExplosiveObject)
 public:
  void Active() override;
};

/// Blasts its fuse's time after something presses its button hard enough, or after a tap on Active.
class LandMineController : public BaseExplosiveObject {
  TB_COMPONENT(LandMineController, BaseExplosiveObject)
 public:
  static constexpr const char* kButton = "landmineButton";
  /// Impulse on the button that sets the mine off.
  static constexpr float kPressImpulse = 25;

  /// The button's local height when pressed.
  float targetLocalPosYButtonActive = 0.0056f;

  void OnCreate() override;
  void OnEnable() override;
  void Active() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::Node> buttonActive;
  float defLocalPosYButton = 0;
  engine::Ref<engine::Collider> colliderButton;
};

/// A bottle of petrol with a rag: lit, it blasts when its fuse has burnt; any hard knock blasts it at once.
class PetrolBombController : public BaseExplosiveObject {
  TB_COMPONENT(PetrolBombController, BaseExplosiveObject)
 public:
  static constexpr const char* kFire = "fireParticle";
  static constexpr float kBreakImpulse = 18;

  void OnCreate() override;
  void OnEnable() override;
  void Active() override;
  void Explosion(engine::Vec2 posExplosion) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::Node> fireParticle;
};

/// Ticks 35 times over its fuse's time with its lamp blinking white and red, then blasts.
class TimeBombController : public BaseExplosiveObject {
  TB_COMPONENT(TimeBombController, BaseExplosiveObject)
 public:
  static constexpr const char* kLed = "led_warning";
  static constexpr const char* kSoundTick = "soundTick";
  static constexpr int kTicks = 35;

  void OnCreate() override;
  void OnEnable() override;
  void Active() override;

 private:
  engine::Routine ieCountDownActive(int maxCycle, float time);

  engine::Ref<engine::SpriteRenderer> spriteLedWarning;
  engine::Ref<engine::AudioSource> soundTick;
  engine::RoutineId corouCountDown = 0;
};

/// A bauble that freezes every limb in its circle and then blasts, at every Active.
class ChristmasBallController : public BaseExplosiveObject {
  TB_COMPONENT(ChristmasBallController, BaseExplosiveObject)
 public:
  void Active() override;
};

}  // namespace Bramwick
