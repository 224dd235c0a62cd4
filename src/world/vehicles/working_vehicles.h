#pragma once
// Vehicles that do one job each when switched on: the excavator drives until something stands in front
// of its bucket and then digs into it; the hwacha cart sends off one volley of fire arrows; the
// trebuchet swings its arm and throws a stone at the nearest living thing ahead of it.
#include <string_view>
#include <vector>

#include "engine/effects/animator.h"
#include "engine/motion/routine.h"
#include "sandbox/material_objects.h"
#include "world/vehicles/base_vehicle_controller.h"
#include "world/vehicles/track_display.h"
#include "world/vehicles/wreckable.h"

namespace Bramwick {

/// A piece of the excavator that can be knocked off on its own: it hides when its health runs out.
class PartExcavatorController : public PartObjectController {
  TB_COMPONENT(PartExcavatorController, PartObjectController)
 public:
  void BreakObject() override;
};

class ExcavatorController : public BaseVehicleController, public Wreckable, public engine::IAnimationEvents {
  TB_COMPONENT(ExcavatorController, BaseVehicleController)
 public:
  /// Units of the circle in front of the bucket that stops the drive, and the track's numbers.
  static constexpr float kObstructionRadius = 0.3f;
  static constexpr float kMarkResetChain = 0.24f;
  static constexpr float kMappingWheelAndChain = 0.002617994f;
  static constexpr float kSmallWheelTurn = 3.5f;

  TrackDisplay track;
  std::vector<engine::Ref<engine::Node>> trSmallWheels;
  engine::Ref<engine::Node> trChainAbove, trChainBelow;
  std::vector<engine::Ref<engine::Node>> goHightLightChilds;
  engine::Ref<engine::Animator> mAnimator;
  bool isTargetFrontAvailable = false;
  engine::Ref<engine::Node> trPointRaycast;
  engine::Ref<engine::Collider> colliderAttack;
  /// The bucket hurts what it meets, between the digging animation's two events.
  bool isAttacking = false;

  void OnCreate() override;
  void CreateMainHighlightObject() override;
  void OnEnable() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnAnimationEvent(std::string_view name) override;

  void Active() override;
  void Deactive() override;
  void Pin(bool isPin) override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }

  /// Something stands in front: digging starts and the drive stops; when it leaves the drive resumes.
  void IsObstructionAvailable(bool value);

  /// Whether it is wrecked, its size and its health.
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

 protected:
  bool& wreckedFlag() override { return isBreaked; }
  /// It stops digging and driving.
  void ShowWrecked() override;

 private:
  void setDigging(bool dig);
  void stopDigging();
  bool somethingInFront();
};

class HwachaController : public BaseVehicleController {
  TB_COMPONENT(HwachaController, BaseVehicleController)
 public:
  /// Game seconds between two arrows of a volley.
  static constexpr float kArrowInterval = 0.03f;
  /// Degrees a second the arrows tip over per unit of launch speed.
  static constexpr float kArrowSpin = 6;

  float lastTimeActive = 0;
  float durationAttack = 1;
  int maxArrow = 10;
  float forceSpawn = 10;
  engine::Ref<engine::Node> trPoinSpawn1, trPoinSpawn2;

  void OnCreate() override;
  void Active() override;

 private:
  engine::Routine volley();
};

class HwasongController : public BaseVehicleController, public Wreckable, public engine::IAnimationEvents {
  TB_COMPONENT(HwasongController, BaseVehicleController)
 public:
  TrackDisplay track;
  std::vector<engine::Ref<engine::Node>> trMidWheels;
  /// The missile loaded on the launcher; its first child marks where it leaves.
  engine::Ref<engine::Node> trMissile;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::Node> launched;

  void OnCreate() override;
  void OnEnable() override;
  void OnFixedUpdate() override;
  void OnAnimationEvent(std::string_view name) override;
  void Active() override;
  /// The launcher stays raised: only Clear lowers it and loads another missile.
  void Deactive() override {}
  void Clear() override;
  MaterialType GetMaterialObject() override { return MaterialType::Concrete; }

  /// The launcher's release: the loaded missile leaves as a ballistic missile of its own.
  void SpawnMissile();
  bool Loaded() const { return trMissile && trMissile->activeSelf(); }

  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

 protected:
  bool& wreckedFlag() override { return isBreaked; }
  /// The launcher stops where it is; a missile still on it goes off where it lies.
  void ShowWrecked() override;

 private:
  /// A ballistic missile from the pool at the launch point, along the launcher; null without one.
  engine::Node* spawnMissile(float turn);
};

class TrebuchetController : public BaseVehicleController, public engine::IAnimationEvents {
  TB_COMPONENT(TrebuchetController, BaseVehicleController)
 public:
  /// Units: the farthest and nearest targets it aims at, and where it drops the stone without one.
  static constexpr float kRange = 12;
  static constexpr float kMinRange = 2;
  static constexpr float kDefaultThrow = 6;
  /// Degrees a second of spin, at most, given to a thrown stone.
  static constexpr float kStoneSpin = 25;

  engine::Ref<engine::Animator> mAnimator;
  std::vector<engine::Ref<engine::Node>> highlightObjects;
  engine::Ref<engine::Node> trPointSpawnProjectile;
  float maxVelocity = 12;
  float timeFly = 1.5f;

  void OnCreate() override;
  void CreateMainHighlightObject() override;
  void OnAnimationEvent(std::string_view name) override;
  void Active() override;
  void Pin(bool isPin) override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;

  /// The release: a stone from the sling toward the nearest living thing ahead, else a fixed throw.
  void SpawnProjectile();
  /// The throw's velocity for a target at that world x (none: the fixed throw).
  engine::Vec2 ThrowVelocity(const engine::Node* target) const;
};

}  // namespace Bramwick
