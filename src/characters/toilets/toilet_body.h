#pragma once
// The toilet creatures' bowls. A bowl is a spawned item and, for the sandbox, a living thing: it answers
// every living-object question by asking the heads it carries (its direct children), which are what
// bleeds and dies. `ToiletBodyController` is what every bowl shares; the monster and the hydra hop
// about on it, and the armed toilets (armed_toilets.h) fight with it.
#include <vector>

#include "engine/motion/tween.h"
#include "engine/physics/forces.h"
#include "humans/human_controller.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class ToiletBodyController : public BaseObjectController, public ILiveObject {
  TB_COMPONENT(ToiletBodyController, BaseObjectController)
 public:
  /// Every head among the descendants, in the order found.
  std::vector<engine::Ref<HumanController>> toiletHumans;
  engine::Tween tweenDelayDead;
  bool isLostControll = false;

  void OnCreate() override;
  void OnDisable() override;
  /// An action the bowl never recorded reads as off.
  bool GetStateAction(ActionObjectType actionType) override;
  /// The team button of the bowl puts its heads, and so the whole creature, on that team.
  void SetTeam(TeamLivingType team) override;

  // ---- ILiveObject: the heads decide
  /// True when every head is dead, also when there is none.
  bool IsDied() override;
  TeamLivingType GetTeamType() override;
  void BeginDrag() override { BaseObjectController::BeginDrag(); }
  void EndDrag() override { BaseObjectController::EndDrag(); }
  void SetInitLayer(int layer) override;
  engine::Vec2 GetRandomPosBody() override;
  /// Once: every head dies that many seconds later.
  void LostControll(float timeDelayDead) override;
  /// A bowl dies only through its heads; an armed one stops its weapons.
  void Dead() override {}

 protected:
  HumanController* firstHead() const;
  /// Whether auto attack may run: never once the creature is dead.
  bool CanFight() { return !IsDied(); }
};

/// A bowl that hops along while it walks, righting itself as it goes; the head fires from it.
class ToiletWalkerController : public ToiletBodyController {
  TB_COMPONENT(ToiletWalkerController, ToiletBodyController)
 public:
  static constexpr float kHopPeriod = 0.8f;
  static constexpr engine::Vec2 kHopVelocity{0.65f, 2};

  bool isOnGround = false;
  engine::Tween tweenWalk;

  void OnCreate() override;
  void RunAnimWalk(bool isActive) override;
  void AutoAttack(bool isActive) override;
  void ClearAnim() override;
  /// On the ground while any contact of the bowl lasts: a contact that ends (a crate it brushed) leaves
  /// it standing on the others.
  void OnCollisionEnter(const engine::Collision&) override { isOnGround = ++contacts_ > 0; }
  void OnCollisionExit(const engine::Collision&) override { isOnGround = --contacts_ > 0; }

 private:
  int contacts_ = 0;
  void hop();
};

/// The toilet monster: one head.
class ToiletMonsterController : public ToiletWalkerController {
  TB_COMPONENT(ToiletMonsterController, ToiletWalkerController)
};

/// The hydra: several heads on one bowl; it lives while any of them does.
class ToiletHydraController : public ToiletWalkerController {
  TB_COMPONENT(ToiletHydraController, ToiletWalkerController)
 public:
  static constexpr float kAimRise = 0.35f;
  /// A point on the bowl, a little above its middle.
  engine::Vec2 GetRandomPosBody() override;
};

}  // namespace Bramwick
