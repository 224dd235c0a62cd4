#pragma once
// A zombie's flesh limb: the flesh of ordinary humans with tougher rules. Only the head and the torso
// kill by damage or by being torn off; impacts hurt at half strength and never kill; a lost lower leg or
// foot leaves the balance pulling at the stump; wounds leave no splash; fire kills only once the limb has
// burned away, and poison only paints.
#include "humans/body_part_tomato.h"

namespace Bramwick {

class BodyPartZombie : public BodyPartTomato {
  TB_COMPONENT(BodyPartZombie, BodyPartTomato)
 public:
  static constexpr float kZombieImpactHurts = 80, kZombieImpactWounds = 300;
  static constexpr float kZombieImpactShare = 0.5f;

  /// The head and the three torso limbs: the limbs a zombie cannot live without.
  bool IsVital() const;

 protected:
  bool BuildsFrostOnCreate() const override { return true; }
  bool SplashesWhenBleeding() const override { return false; }
  void DamageDeathRule() override;
  void Impact(float impulse, engine::Vec2 point) override;
  void TearOffRule() override;
  void OnBurnStarts() override {}
  void OnBurnedAway() override;
  bool PoisonKills() const override { return false; }
};

}  // namespace Bramwick
