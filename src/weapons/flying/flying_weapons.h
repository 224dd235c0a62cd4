#pragma once
// The weapons that fly by their holder instead of being swung: the thunder hammer and the whistling arrow
// hover at the holder's side with gravity off and, on auto attack, fly a curve through the nearest enemy,
// hurting what their head passes; the magic book hovers over its holder and sends balls of lightning
// that follow enemies and strike them. A dead or disabled holder lets them fall. The hammer also flies on
// its own from the action menu and strikes whatever lives near it.
#include <vector>

#include "engine/effects/animator.h"
#include "engine/motion/routine.h"
#include "engine/physics/collider.h"
#include "sandbox/base_object_controller.h"

namespace engine {
class Template;
}

namespace Bramwick {

/// What the three share: gravity off and on, the flight routine, the holder and the auto attack switch.
class FlyingWeapon : public BaseObjectController, public IActiveWhileAutoAttack {
  TB_COMPONENT(FlyingWeapon, BaseObjectController)
 public:
  /// Share of the way to its hover point it closes each frame; share of the turn to its heading.
  static constexpr float kHoverEase = 0.01f, kTurnEase = 0.1f;
  /// Seconds between two looks for a target.
  static constexpr float kSearchPeriod = 0.2f;

  engine::Ref<HumanController> owner;
  engine::RoutineId corouActive = 0;
  float cacheGravityScale = 1;
  bool isActived = false;
  bool isAutoAttack = false;

  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool IsHumanCanHold() override { return !isHumanHolding; }
  void HumanPickup(int layerHuman, HumanController* humanScript) override;
  void HumanDrop() override;
  void AutoAttack(bool isActive) override { isAutoAttack = isActive; }
  void Pin(bool isPin) override;
  /// In flight its body's gravity is off, which the map keeps: it saves the gravity it will fall with
  /// again, so that one taken out of a loaded map's hands falls.
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

 protected:
  /// Gravity off and the flight routine (re)started.
  void StartFlight();
  /// Gravity back and the routine stopped; the pose it flew in kept.
  virtual void StopFlight();
  virtual engine::Routine ieActive() = 0;
  /// Eases the body toward a point and its heading toward `degrees`, without spin or drift.
  void HoverToward(engine::Vec2 point, float degrees, float ease);
  /// The heading that faces the way the holder faces: 0 or 180 degrees.
  float OwnerHeading() const;
  bool IsPinned() { return GetStateAction(ActionObjectType::Freeze); }
};

/// The hammer and the arrow: a head that hurts what it passes, a trail while they fly.
class StrikingFlyingWeapon : public FlyingWeapon {
  TB_COMPONENT(StrikingFlyingWeapon, FlyingWeapon)
 public:
  static constexpr int kWoundRadius = 4;
  static constexpr float kWoundHardness = 0.9f;

  engine::Ref<engine::Collider> headCollider;
  engine::Ref<engine::Node> goTail;
  engine::Ref<engine::Collider> mainCollider;
  engine::Tween tweenPath;

  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }

 protected:
  void StopFlight() override;
  /// Damage of one hit.
  virtual float HitDamage() const { return damage; }
  /// The curve a strike flies through the target, and its seconds.
  virtual std::vector<engine::Vec2> StrikePath(engine::Node& target) = 0;
  virtual float StrikeSeconds() const = 0;
  /// Seconds after a strike begins before it looks for the next.
  static constexpr float kStrikeWait = 0.651f;
  engine::Routine ieActive() override;
  /// The next target when it attacks, or null.
  virtual engine::Node* FindTarget();
  /// Where it hovers between strikes.
  virtual engine::Vec2 HoverPoint();
  /// Flies a strike through the target.
  void Strike(engine::Node& target);
  /// Where the holder's body is, or without one a point near where it rose.
  engine::Vec2 fixedPosIdle;
};

class ThunderBoltController : public StrikingFlyingWeapon {
  TB_COMPONENT(ThunderBoltController, StrikingFlyingWeapon)
 public:
  /// Units a hammer flying on its own rises above where it lay, and how far it looks for a target.
  static constexpr float kRise = 0.9f, kLoneReach = 4;
  static constexpr float kStrikeSecondsHammer = 0.69f;

  /// Flies on its own from the action menu; with a holder it does nothing.
  void Active() override;
  void Deactive() override;

 protected:
  std::vector<engine::Vec2> StrikePath(engine::Node& target) override;
  float StrikeSeconds() const override { return kStrikeSecondsHammer; }
};

class YonduArrowController : public StrikingFlyingWeapon {
  TB_COMPONENT(YonduArrowController, StrikingFlyingWeapon)
 public:
  static constexpr float kArrowDamage = 3000;
  static constexpr float kStrikeSecondsArrow = 0.75f;

 protected:
  float HitDamage() const override { return kArrowDamage; }
  std::vector<engine::Vec2> StrikePath(engine::Node& target) override;
  float StrikeSeconds() const override { return kStrikeSecondsArrow; }
};

class MagicbookController : public FlyingWeapon {
  TB_COMPONENT(MagicbookController, FlyingWeapon)
 public:
  static constexpr engine::Vec2 kAboveOwner{0, 0.6f};
  /// Share of the way to its target a ball closes each frame; how far beyond the search radius it follows.
  static constexpr float kBallEase = 0.05f, kBallLeash = 1.2f;
  /// Seconds to a ball's first strike, and the range of those between later ones; the strike's ray.
  static constexpr float kFirstStrike = 2, kStrikeMin = 1.8f, kStrikeMax = 2.2f, kStrikeRay = 15;
  static constexpr int kWoundRadius = 4;
  static constexpr float kWoundHardness = 0.9f;

  /// Radius of its search and the most balls at once (the catalogue's first two numbers).
  float radiusAttack = 4;
  int maxLightningBall = 2;
  engine::Vec2 offsetTarget{0, 0.55f};
  const engine::Template* lightningBallPrefab = nullptr;
  /// Each ball with its target and its follow routine, oldest first.
  struct LightningBall {
    engine::Ref<engine::Node> ball, target;
    engine::RoutineId follow = 0;
  };
  std::vector<LightningBall> dictLightningBallTarget;
  engine::Ref<engine::Animator> mAnimator;

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void HumanPickup(int layerHuman, HumanController* humanScript) override;
  void HumanDrop() override;
  MaterialType GetMaterialObject() override { return MaterialType::Fabric; }

 protected:
  engine::Routine ieActive() override;

 private:
  void FindLiveObjects();
  engine::Routine ieLightningFollowTarget(engine::Ref<engine::Node> ball, engine::Ref<engine::Node> target);
  void StrikeFrom(engine::Node& ball, engine::Node& target);
  void ClearBalls();
};

}  // namespace Bramwick
