#pragma once
// The brick wall: it cracks as it loses health, one damage drawing at a time, and falls apart into its
// bricks when the health is gone or a single knock is hard enough.
#include <vector>

#include "engine/graphics/sprite.h"
#include "world/breakables/breakable_object.h"

namespace Bramwick {

class BrickwallController : public BreakableObject {
  TB_COMPONENT(BrickwallController, BreakableObject)
 public:
  /// Health taken per unit of impulse above forceImpact.
  static constexpr float kImpactDamageFactor = 3;
  static constexpr float kSawBite = 15;
  /// Impulse of a loose brick: a random direction times a whole number in this range.
  static constexpr int kBrickImpulseMin = 80, kBrickImpulseMax = 120;

  float forceBreak = 0, forceImpact = 0;
  /// The damage drawings and the health fractions below which each shows; index 0 is never shown.
  std::vector<engine::SpritePtr> spriteState;
  std::vector<float> percentHealthChangeState;
  int currentState = 0;
  engine::Ref<engine::Node> trContainBreak;
  TB_FIELDS(spriteState, percentHealthChangeState)

  void OnCreate() override;
  void OnEnable() override;
  MaterialType GetMaterialObject() override { return MaterialType::Concrete; }
  void SetHealth(float value) override;
  void SawTrigger(engine::Vec2 posTrigger, engine::Node& source) override;
  void EndDrag() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  void BreakObject() override;
};

}  // namespace Bramwick
