#pragma once
// The pumpkin head: a carved pumpkin that shuffles forward and now and then hops while its action is on,
// and breaks into loose pieces when its health runs out.
#include <vector>

#include "engine/effects/animator.h"
#include "engine/motion/tween.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class PumpkinHeadController : public BaseObjectController, public IDamage {
  TB_COMPONENT(PumpkinHeadController, BaseObjectController)
 public:
  static constexpr float kHopPeriod = 0.2f;
  /// Units/s: the shuffle's speed range and the hop's, which comes with these odds per hundred ticks.
  static constexpr float kShuffleMin = 0.6f, kShuffleMax = 1, kHopSpeed = 2;
  static constexpr int kHopOdds = 15;
  static constexpr float kBreakMin = 0.7f, kBreakMax = 1;

  engine::Ref<engine::Animator> animator;
  engine::Tween tweenMove;
  int totalCollision = 0;
  float currentHealth = 0, maxHealth = 0;
  engine::Ref<engine::Node> trContainBreak;
  std::vector<engine::Ref<engine::Node>> goHightlights;

  float Health() const { return currentHealth; }
  void SetHealth(float value);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Active() override;
  void Deactive() override;
  void CreateMainHighlightObject() override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;
  MaterialType GetMaterialObject() override { return MaterialType::Wood; }
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage source) override;
  void BreakObject();

 private:
  void hop();
  bool broken_ = false;
};

}  // namespace Bramwick
