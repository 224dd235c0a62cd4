#pragma once
// The flying machines: the little helicopter and the flying saucer share one hover loop that levels the
// body and eases its velocity, toward a height above the ground with nothing near and toward a station
// beside or over what is near. The helicopter aims and fires two guns; the saucer hovers over the nearest
// body and lifts it up its beam into its hold. Both have health and stay wrecked once it runs out.
#include <vector>

#include "engine/effects/animator.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "framework/config/enums.h"
#include "sandbox/base_object_controller.h"
#include "world/vehicles/aimed_gun.h"
#include "world/vehicles/wreckable.h"

namespace Bramwick {

class HoverFlyer : public BaseObjectController, public Wreckable {
  TB_COMPONENT(HoverFlyer, BaseObjectController)
 public:
  /// Seconds of game time between the hover loop's steps, and the loop's numbers.
  static constexpr float kBalanceStep = 0.06f;
  static constexpr float kDeltaTimeFindTarget = 1.5f;
  static constexpr float kLevelEasing = 0.08f;
  static constexpr float kStationEasing = 0.6f;
  static constexpr float kHoverEasing = 0.1f;
  static constexpr float kMaxStationSpeed = 1.5f;
  /// Seconds between target searches of the attack loop.
  static constexpr float kSearchPeriod = 0.3f;

  float targetHeightFlying = 0;
  float targetForceX = 0, targetForceY = 0;
  engine::Ref<engine::Node> trTarget;
  engine::Vec2 offsetAttackTarget{1.6f, 2};
  bool isBreaked = false;
  engine::Ref<engine::Node> loopTarget;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Active() override;
  void Deactive() override;
  void Clear() override;

  void StartAutoAttack();
  void StopAutoAttack();

  /// Whether it is wrecked, its size and its health.
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

  bool FacingRight() const { return node().localScale().x > 0; }
  /// The hover loop's running state, for tests.
  bool Hovering() const { return balancing_; }
  bool Attacking() const { return searchLoop_.alive(); }

 protected:
  bool& wreckedFlag() override { return isBreaked; }
  void ShowWrecked() override;
  /// The catalogue column of its health.
  virtual int HealthPara() const = 0;
  /// What the hover loop stations by, searched every 1.5 s.
  virtual engine::Node* FindHoverTarget() = 0;
  /// Before stationing by its target.
  virtual void FaceHoverTarget(engine::Node&) {}
  virtual engine::Node* FindLoopTarget() = 0;
  virtual void LoopFrame() = 0;
  virtual void OnSwitched(bool on) = 0;
  virtual void OnWrecked() = 0;
  virtual void OnStartLoop() {}

 private:
  engine::Routine balance();
  void stopBalance();
  void stopLoops();

  uint64_t balanceRoutine_ = 0;
  bool balancing_ = false;
  engine::Tween searchLoop_, frameLoop_;
};

class LittleHelicopterController : public HoverFlyer {
  TB_COMPONENT(LittleHelicopterController, HoverFlyer)
 public:
  static constexpr float kHoverSearchRadius = 9;
  engine::Ref<engine::Animator> mAnimator;
  AimedGun mainGun, miniGun;
  float radiusAutoAttack = 10;
  /// Degrees each gun may turn from the facing, facing right.
  float minAngleMainGun = -40, maxAngleMainGun = 5, minAngleMiniGun = -60, maxAngleMiniGun = 15;
  TB_FIELDS(minAngleMainGun, maxAngleMainGun, minAngleMiniGun, maxAngleMiniGun)

  void OnCreate() override;
  void Pin(bool isPin) override;
  void Flip() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
  void MaingunAttack() { fire(mainGun); }
  void MinigunAttack() { fire(miniGun); }

 protected:
  int HealthPara() const override { return 4; }
  engine::Node* FindHoverTarget() override;
  void FaceHoverTarget(engine::Node& target) override;
  engine::Node* FindLoopTarget() override;
  void OnStartLoop() override;
  void LoopFrame() override;
  void OnSwitched(bool on) override;
  void OnWrecked() override;

 private:
  void fire(AimedGun& gun);
};

class AlienSpaceshipController : public HoverFlyer {
  TB_COMPONENT(AlienSpaceshipController, HoverFlyer)
 public:
  static constexpr float kBeamSpeed = 3.3f;
  static constexpr float kBeamReach = 0.2f;
  float radiusAutoAttack = 9;
  engine::Ref<engine::Node> trPointAttract;
  engine::Ref<engine::Node> particleAttract;
  engine::Vec2 sizeBoxCast{1.8f, 1};
  engine::Ref<engine::Node> mainLight, smallLights;
  std::vector<engine::Tween> tweenLightBlinks;

  void OnCreate() override;
  void Resize(float scale) override;
  void OnTriggerEnter(engine::Collider& other) override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }

  void ActiveLight();
  void DeactiveLight();
  /// The nearest body other than the saucer's own with a collider within the radius of the point.
  engine::Node* FindNearestObject(engine::Vec2 point, float radius);
  bool BeamOn() const { return particleAttract && particleAttract->activeSelf(); }

 protected:
  int HealthPara() const override { return 1; }
  engine::Node* FindHoverTarget() override;
  engine::Node* FindLoopTarget() override;
  void LoopFrame() override;
  void OnSwitched(bool on) override;
  void OnWrecked() override;

 private:
  void computeStation();
  void showBeam(bool on);
};

}  // namespace Bramwick
