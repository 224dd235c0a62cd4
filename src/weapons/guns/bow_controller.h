#pragma once
// The bow's frame and the crossbow: a tap plays the "Attack" animation, whose release event looses an
// arrow along the barrel toward the side the bow faces; it glows orange when selected instead of taking
// a highlight of its own. The crossbow also looses a bolt every 2 s of game time while it is held to fire.
#include "engine/audio/audio_source.h"
#include "engine/effects/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class BowController : public BaseObjectController, public engine::IAnimationEvents {
  TB_COMPONENT(BowController, BaseObjectController)
 public:
  /// The animation that draws and looses, and the event in it that looses.
  static constexpr const char* kAttackState = "Attack";
  static constexpr const char* kReleaseEvent = "SpawnArrow";

  /// What it looses, by name in the template.
  PyxenFramework::PrefabName arrowPrefab = PyxenFramework::PrefabName::Arrow;
  engine::Ref<engine::Node> trPointSpawn;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> soundSpawnArrow;
  engine::Ref<engine::SpriteRenderer> mainSprite;
  float defEulerZPointSpawnbullet = 0;
  TB_FIELDS(arrowPrefab)

  void OnCreate() override;
  /// Its glow is a tint of its own drawing.
  void CreateMainHighlightObject() override {}
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;
  MaterialType GetMaterialObject() override { return MaterialType::Wood; }
  /// Plays the attack; nothing while the game is paused.
  void Active() override;
  void Deactive() override {}
  void Flip() override;
  void OnAnimationEvent(std::string_view name) override;

  /// Looses one arrow from "pointSpawnArrow"; nothing while the game is paused.
  void SpawnArrow();
  /// Degrees of the way an arrow leaves: along the barrel, toward the side the bow faces.
  float ReleaseAngle() const;
};

class CrossbowController final : public BowController, public ITwoHandHoldWeapon {
  TB_COMPONENT(CrossbowController, BowController)
 public:
  /// Seconds of game time between two bolts while held to fire.
  static constexpr float kHoldPeriod = 2;
  engine::Tween tweenHoldActive;

  void OnDisable() override;
  void HoldActive() override;
  void StopHoldActive() override;
  bool IsHumanCanHold() override { return !isHumanHolding; }
  engine::Vec2 GetOffsetPoint2Connected() override { return GripOffset(kSecondGrip); }
};

}  // namespace Bramwick
