#pragma once
// The scientist toilet: a wild-haired scientist's head on a bowl that stalks about on two mechanical
// legs, with a pincer claw and a circular saw on an arm in front and a speaker horn that booms volleys of
// sonic rings. It pushes itself forward only while a foot touches something; on auto attack the claw
// snaps, the saw spins and a volley of three rings goes out every 1.1 s (only the first ring strikes).
#include <vector>

#include "characters/toilets/toilet_body.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/animator.h"
#include "engine/motion/routine.h"
#include "framework/config/enums.h"
#include "weapons/melee/chainsaw_controller.h"

namespace Bramwick {

class ScientistSkibidiController : public ToiletBodyController {
  TB_COMPONENT(ScientistSkibidiController, ToiletBodyController)
 public:
  /// A volley: rings, seconds between them, seconds from the last ring to the next volley.
  static constexpr int kVolleyRings = 3;
  static constexpr float kRingGap = 0.1f, kVolleyRest = 0.8f;
  /// The wound the claw's tip leaves: pixels of it and its strength.
  static constexpr int kClawWound = 4;
  static constexpr float kClawWoundHardness = 0.9f;
  static constexpr double kNeverFired = -2147483648.0;

  engine::Ref<engine::Animator> animatorMain;
  engine::Ref<engine::Animator> animatorClaw;
  engine::Ref<engine::ConstantForce> mConstanceForce2d;
  /// Newtons of its walking push (the row's para1) and the push of a sonic ring (para2).
  float forceMove = 0;
  float forceImpact = 0;
  /// The feet: the collider under "bone2" of each leg.
  std::vector<engine::Ref<engine::Collider>> colliderLegs;
  engine::Ref<engine::Collider> colliderClawSharp;
  engine::Ref<BaseSawSeparate> sawHand;
  PyxenFramework::PrefabName bulletPrefab = PyxenFramework::PrefabName::BulletSonicGun;
  engine::Ref<engine::Node> trPointSpawnBullet;
  engine::Ref<engine::AudioSource> soundGunShot;
  engine::RoutineId corouSpawnBullet = 0;
  /// The rings of the volley under way after its first.
  engine::Tween tweenVolley;
  double lastTimeAttack = kNeverFired;
  bool isAutoAttack = false;

  /// Feet touching something. Setting it, while walking, pushes the body on or lets it stand.
  int CountLegBone2Trigger() const { return _cntLeafLegTrigger; }
  void CountLegBone2Trigger(int count);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Active() override;
  void Deactive() override;
  void AutoAttack(bool isActive) override;
  void Dead() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  void StartSoundAttack();
  void StopSoundAttack();
  engine::Routine ieSpawnBullet(int maxBullet, float delay2Bullet, float fireRate);

 private:
  int _cntLeafLegTrigger = 0;
  bool isLeg(const engine::Collider* collider) const;
  /// The walking push: forward while walking and a foot touches, else none.
  void push();
  void ring(int index);
  void play(engine::Animator* animator, const char* state);
};

}  // namespace Bramwick
