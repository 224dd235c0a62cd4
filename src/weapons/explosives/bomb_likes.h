#pragma once
// The explosives that scatter, transform or cut rather than blast: the bunny hat (throws out hopping
// bunny bombs), the sheep bomb (throws out wool sheep) and the wool sheep (turns the first thing it
// touches into a new sheep bomb), the pizza bomb (seeks a human, sticks to it and cuts with lasers), the
// firework box (a show of fireworks for a while), with the sound timer on its tubes, and the paper
// cannon (a held launcher of paper scraps).
#include "engine/audio/audio_source.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/motion/tween.h"
#include "sandbox/base_object_controller.h"

namespace engine {
struct Collision;
}

namespace Bramwick {

/// Goes off at Active, a blade's hard blow, any bullet or blast, or a knock: a puff, and 2 to 4 bunny
/// bombs hop out of it.
class ExplosiveBunnyHatController final : public BaseObjectController, public IDamage {
  TB_COMPONENT(ExplosiveBunnyHatController, BaseObjectController)
 public:
  static constexpr float kTriggerDamage = 120;
  /// Explosion damage above this is the black hole swallowing it.
  static constexpr float kSwallowDamage = 100000;
  static constexpr float kKnockImpulse = 35;
  static constexpr float kMinSpeed = 3, kMaxSpeed = 5;

  /// How many bunnies: from `minBunny` up to but not including `maxBunny` (para1, para2).
  int minBunny = 0, maxBunny = 0;

  void OnCreate() override;
  void OnEnable() override;
  void Active() override;
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool scattered_ = false;
};

/// A sheep with a fuse: Active plays its bleat and shake, at whose end wool sheep burst out of it.
class SheepBombController final : public BaseObjectController, public engine::IAnimationEvents {
  TB_COMPONENT(SheepBombController, BaseObjectController)
 public:
  static constexpr float kSpawnRadius = 0.5f;
  static constexpr float kMinSize = 0.65f;
  static constexpr float kMinPush = 0.5f, kMaxPush = 0.9f;

  int minWoolSheep = 0, maxWoolSheep = 0;
  /// Units a second the sheep fly out at, at most (para3).
  float maxForceSpawnWool = 0;

  void OnCreate() override;
  void OnEnable() override;
  void Active() override;
  void Deactive() override;
  /// The burst, called by the "Active" animation's event; once.
  void Explosion();
  void OnAnimationEvent(std::string_view name) override;

 private:
  void PlayIdle();

  engine::Ref<engine::Animator> mAnimator;
  bool scattered_ = false;
};

/// A woolly little sheep that turns the first thing it touches (a whole human, a vehicle, a torn limb
/// or any other object of the map) into a sheep bomb, and is gone with it.
class WoolSheepController final : public BaseObjectController {
  TB_COMPONENT(WoolSheepController, BaseObjectController)
 public:
  static constexpr const char* kSheepTag = "Sheep";

  /// Used up: it has touched its victim.
  bool isTransformationTarget = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  /// What a touch on `other` turns into a sheep bomb: null for nothing.
  engine::Node* VictimOf(engine::Node& other);
};

/// Searches for a human every 0.5 s within a unit, homes on the limb it found, sticks to it, blinks and
/// fires its lasers all round, cutting what they cross; then it is gone.
class PizzaCutBombController final : public BaseObjectController {
  TB_COMPONENT(PizzaCutBombController, BaseObjectController)
 public:
  static constexpr const char* kLasers = "containLasers";
  static constexpr const char* kLight = "lightActive";
  static constexpr float kSearchSeconds = 0.5f, kSearchRadius = 1;
  static constexpr float kHomeSeconds = 0.1f, kHomeSpeed = 5, kHomeSteer = 0.8f;
  static constexpr float kBlinkSeconds = 0.2f;
  static constexpr int kBlinks = 6;
  static constexpr float kThinnest = 0.001f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Active() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  engine::Ref<engine::Rigidbody> target() const { return rigiTarget; }

 private:
  void Search();
  void Home();
  void Cut();
  void SetLasers(float thickness);

  engine::Ref<engine::Node> trContainLasers, goLightActive;
  engine::Ref<engine::Rigidbody> rigiTarget;
  engine::Ref<engine::FixedJoint> fixedJointConnectHuman;
  engine::Tween sequenceActive, tweenFindTarget, tweenFollowTarget, tweenBlinkLight;
};

/// A plain component: plays its clip after `waitTime` seconds of being enabled, then again every
/// `loopWaitTime` when `loopCheck`, else once (it then removes itself).
class SoundPlayTime final : public engine::Component {
  TB_COMPONENT(SoundPlayTime, engine::Component)
 public:
  bool playOnAwake = false;
  bool loopCheck = false;
  float waitTime = 0;
  float loopWaitTime = 0;
  bool flag = false;
  std::string sound01;
  TB_FIELDS(playOnAwake, loopCheck, waitTime, loopWaitTime, flag, sound01)

  float timer = 0;
  float loopTime = 0;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Play();

  engine::Ref<engine::AudioSource> audioSource;
};

/// A box of firework tubes: Active starts the show for `timeActive` seconds (para1), Deactive ends it
/// (the rockets in the air burn out).
class FireworkBoxController final : public BaseObjectController {
  TB_COMPONENT(FireworkBoxController, BaseObjectController)
 public:
  static constexpr const char* kFireworks = "fireworks";

  float timeActive = 0;

  void OnCreate() override;
  void OnEnable() override;
  void Active() override;
  void Deactive() override;

 private:
  void Show(bool on);

  std::vector<engine::Ref<engine::ParticleSystem>> particleFireworks;
  engine::Tween tweenActive;
};

/// A two-handed party cannon that blows a cloud of paper scraps at every shot, no faster than its
/// cool-down (para1); held down, it fires again and again.
class PaperCanonController final : public BaseObjectController, public ITwoHandHoldWeapon {
  TB_COMPONENT(PaperCanonController, BaseObjectController)
 public:
  static constexpr const char* kParticle = "particle";

  float delaySpawnBullet = 0;
  double lastTimeAttack = 0;

  void OnCreate() override;
  void OnDisable() override;
  void Active() override;
  void HoldActive() override;
  void StopHoldActive() override;
  void Resize(float _scale) override;
  void FlipVerticle() override;
  bool IsVerticleObject() override { return true; }
  bool IsHumanCanHold() override { return true; }
  engine::Vec2 GetOffsetPoint2Connected() override { return GripOffset(kSecondGrip); }

  /// The share of gravity the scraps fall with at the cannon's present size.
  float ScrapGravity() const;

 private:
  engine::Ref<engine::ParticleSystem> particleCanon;
  engine::Tween tweenHoldActive;
};

}  // namespace Bramwick
