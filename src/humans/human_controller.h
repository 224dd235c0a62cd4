#pragma once
// The ragdoll human: one component on the root of a human template, which is also its head. It owns the
// fourteen limbs, keeps the body upright with constant forces on the head and the feet, holds the whole
// body's health, team, life state and held weapon, and moves by setting the forces and torques of the
// limbs' constant forces: there is no skeletal animation.
//
// Jobs, one file each:
//   human_controller.cpp            creation, enable, health and death, balance, ground test, drag, teams,
//                                   facing, save and restore, mod records
//   human_controller_anim.cpp       walk, sit, crawl, and the arm swings of auto attack
//   human_controller_weapons.cpp    holding weapons and accessories, auto attack, aiming, chairs
//   human_controller_infections.cpp revival and the infections' human side
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/physics/forces.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

class GameContext;
class BaseBodyPartController;
class BaseObjectController;

/// A limb by its type and side; torso and head are always the front.
using PartKey = std::pair<BodyType, bool>;

/// A limb of the rig: its node's name in a human's template and in a set of clothes, and its part.
struct RigLimb {
  const char* name;
  PartKey key;
};
/// The fourteen limbs, the head first: in a human the head is the root node itself.
inline constexpr RigLimb kRigLimbs[] = {
    {"Head", {BodyType::Head, true}},
    {"UpperBody", {BodyType::UpperBody, true}},
    {"MiddleBody", {BodyType::MiddleBody, true}},
    {"LowerBody", {BodyType::LowerBody, true}},
    {"ArmFront", {BodyType::Arm, true}},
    {"ArmBack", {BodyType::Arm, false}},
    {"HandFront", {BodyType::Hand, true}},
    {"HandBack", {BodyType::Hand, false}},
    {"UpperLegFront", {BodyType::UpperLeg, true}},
    {"UpperLegBack", {BodyType::UpperLeg, false}},
    {"LowerLegFront", {BodyType::LowerLeg, true}},
    {"LowerLegBack", {BodyType::LowerLeg, false}},
    {"FootFront", {BodyType::Foot, true}},
    {"FootBack", {BodyType::Foot, false}},
};

class HumanController : public engine::Component,
                        public ILiveObject,
                        public ISaveLoadObject,
                        public IApplyMobData,
                        public ISaveChildObject,
                        public IHuman {
  TB_COMPONENT(HumanController, engine::Component)
 public:
  // ---- balance and walking
  /// Seconds between balance ticks; share of the way to the target a tick moves a force.
  static constexpr float kBalancePeriod = 0.02f;
  static constexpr float kBalanceFraction = 0.3f;
  static constexpr float kTorsoDefaultPerKg = 8;
  static constexpr float kUpperLegFactor = 2.7f, kLowerLegFactor = 0.12f, kFootLiftFactor = 0.1f;
  static constexpr float kWalkHold = 0.4f, kWalkSweep = 0.15f;
  static constexpr float kLostControlPushDown = -160;
  static constexpr int kLostControlPushRange = 100;
  static constexpr engine::Vec2 kCrawlHeadForce{100, 200};
  static constexpr float kCrawlUpperBodyForce = -150, kCrawlMiddleBodyForce = 150;
  static constexpr float kCrawlArmForce = -50, kCrawlHandForce = 50;
  static constexpr float kCrawlHold = 0.5f, kCrawlSweep = 0.5f;
  static constexpr float kSitHeadDivisor = 3.5f;
  /// Seconds in the air before a worn parachute opens.
  static constexpr float kParachuteDelay = 0.2f;
  /// Seconds off the ground that a walker's stride may take without its head letting go: the stride
  /// lifts both feet for a few hundredths of a second at a time (docs/architecture.md).
  static constexpr float kStrideHop = 0.15f;
  static constexpr float kJumpSpeed = 5;  // units a second: a hop of about a body height
  static constexpr float kStickDeadZone = 0.2f;
  // ---- weapons
  static constexpr float kDefaultRadiusAttack = 3;
  static constexpr float kAutoAttackPeriod = 0.5f;
  static constexpr float kAimAnchorOffset = 0.2f;
  /// The player's aim pulls with this many times the weight of the arms and the weapon.
  static constexpr float kAimForcePerWeight = 3;
  /// How far behind its hips the aim must be before the human turns round to it.
  static constexpr float kAimTurnMargin = 0.1f;
  /// Newtons with which auto attack turns a held gun toward its target.
  static constexpr float kAutoAimForce = 120;
  /// Cosine of the angle (about 26 degrees) within which auto attack's barrel counts as on its target.
  static constexpr float kAutoAimOnTargetCos = 0.9f;
  static constexpr float kStaffMaxTorque = 1, kStaffMaxForce = 1000000;
  static constexpr float kSeatBreakPerKg = 400;
  static constexpr float kSeatedHeadShare = 0.5f;
  static constexpr float kAxeHandSpeed = 5;
  /// Values of the human's own save record; the head limb's follow them, then the name of the mod the
  /// human was made from, when it was.
  static constexpr size_t kParaCount = 3;
  /// Health lost at once that is heard as a hit, and the least gap between two hit sounds (s).
  static constexpr float kHitSoundDamage = 15, kHitSoundGap = 0.15f;
  static constexpr float kFistSwingRepeat = 1.5f, kGunSwingRepeatBack = 1, kGunSwingRepeatFront = 0.8f;
  /// How much harder an empty hand swings than the animation's torques. Our limbs are heavier to turn
  /// than the animation was made for: swung as it stands, a fist lands at 7 to 10 m/s and never reaches
  /// the blow that hurts flesh, so two fighters trade blows for ever at full health. Three times as hard
  /// draws blood within half a minute and the swinger keeps its feet as often (docs/architecture.md).
  static constexpr float kBareFistSwing = 3;

  // ---- fields, in their declaration order
  bool _isOnGround = false;
  float lastTimeChangeState = 0;
  /// A walker left the ground and its head still lifts, in case the stride lands again at once.
  bool headHeldThroughHop_ = false;
  engine::Tween tweenCheckOnGround;
  bool isDied = false;
  engine::Ref<BaseBodyPartController> trFootFront, trFootBack;
  std::map<PartKey, engine::Ref<engine::ConstantForce>> dictConstantForceParts;
  /// Seconds between ground tests; a template value.
  float delayChangeState = 0.1f;
  std::vector<engine::Ref<BaseBodyPartController>> bodyParts;
  float currentHealth = 0, maxHealth = 0;
  int initLayer = 0;
  /// The catalogue id of this character; a template value.
  ObjectID characterType = ObjectID::TomatoMan2;
  MaterialType bodyMaterial = MaterialType::Meat;
  engine::Tween tweenUpdateForceHead;
  float massLeg = 0;
  engine::Tween tweenAnimation;
  bool isWalkLegRight = false;
  std::map<BodyType, float> dictDefaultForceParts;
  std::map<BodyType, float> dictTargetForceParts;
  bool isWalking = false, isCrawling = false, isCrawlDown = false;
  int totalFootCollision = 0;
  bool isHoldWeapon = false;
  engine::Ref<BaseBodyPartController> trLowerBody;
  engine::Ref<BaseBodyPartController> trHandBackHoldWeapon, trHandFrontHoldWeapon;
  engine::Ref<engine::Node> trPointBackHoldWeapon, trPointFrontHoldWeapon;
  std::vector<engine::Ref<engine::Joint>> jointConnectWeapons;
  engine::RoutineId corouAutoAttack = 0;
  engine::Ref<engine::Node> holdingWeapon;
  engine::Tween tweenAttack;
  TeamLivingType currentTeam = TeamLivingType::None;
  engine::Ref<engine::SpriteRenderer> spriteTeamFlag;
  engine::Ref<engine::Node> goRangeAttack;
  bool isBreakedPart = false;
  float currentRadiusAttack = kDefaultRadiusAttack;
  /// Limb node -> the accessory worn on it, in the order they were put on; at most one per limb.
  std::vector<std::pair<engine::Ref<engine::Node>, engine::Ref<engine::Node>>> dictAccessoriesBody;
  bool isPlayerHolding = false;
  bool isUsingJetpack = false;
  PartKey targetPullDown1{BodyType::Foot, true}, targetPullDown2{BodyType::Foot, false};
  engine::Tween tweenDelayDead;
  bool isLostControll = false;
  float scaleForceWalk = 1.2f;
  float scaleForceHandAnim = 1;
  bool isAddForceBackToHand = false;
  engine::Ref<engine::TargetJoint> targetJointAim;
  bool isConnectedChair = false;
  /// The whole object it sits on (a vehicle, a mech), once seated: its own rounds pass it.
  engine::Ref<engine::Node> trChairObject;
  /// The human's voice: a hard hit, and its death; a character may give its own.
  std::string soundHit = "Sounds/bodyHit";
  std::string soundDeath = "Sounds/bodyDeath";
  /// Template values of the character: it never dies (bones); losing a limb other than a hand kills it
  /// (not so the zombie, which fights on).
  bool isUndying = false;
  bool diesOfTornLimb = true;
  TB_FIELDS(delayChangeState, characterType, scaleForceHandAnim, soundHit, soundDeath, isUndying,
            diesOfTornLimb)

  // ---- properties
  float Health() const { return currentHealth; }
  /// The death test by material, then the balance targets follow the health.
  void SetHealth(float value);
  bool IsOnGround() const { return _isOnGround; }
  void SetIsOnGround(bool value);
  /// currentHealth / maxHealth clamped to [0, 1].
  float healthRatio() const;

  // ---- ILiveObject
  bool IsDied() override { return isDied; }
  TeamLivingType GetTeamType() override { return currentTeam; }
  void BeginDrag() override;
  void EndDrag() override;
  void SetInitLayer(int _layer) override { initLayer = _layer; }
  engine::Vec2 GetRandomPosBody() override;
  void LostControll(float timeDelayDead) override;
  void Dead() override;

  // ---- ISaveLoadObject: held weapon, its node's name, dead
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

  // ---- IApplyMobData
  void ApplyMobData(const std::shared_ptr<DataMobFile>& dataMob) override;

  // ---- steps
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override {}
  void OnDestroy() override;

  // ---- animation (human_controller_anim.cpp)
  virtual void AnimWalkTween();
  virtual void OnChangeLegWalk();
  virtual void RunAnimWalk();
  virtual void RunAnimSit();
  virtual void RunAnimCrawl();
  virtual void CleanAnim();
  void CrawlAnimTween();
  virtual void HandAttackAnim();
  /// Whether the hands swing empty, with the harder swing of bare fists: a character whose hands carry a
  /// weapon of their own swings it as one held.
  virtual bool SwingsBareFists() const { return !holdingWeapon; }
  void HandHoldGunAttackAnim();
  void ResetHandAnim();
  /// An arm or hand met something: that arm's swing stops there, as a fighter's does when the blow lands,
  /// rather than pressing on and levering the swinger over onto what it hit.
  void OnArmBlocked(const BaseBodyPartController& limb);
  float GetTotalMassHand() const;
  float GetTotalMassHandHoldWeapon() const;

  // ---- facing and teams
  virtual void FlipAllPart(bool isRight);
  virtual void ChangeTeam(TeamLivingType teamType);

  // ---- weapons (human_controller_weapons.cpp)
  virtual void HoldWeapon(engine::Rigidbody& rigiWeapon);
  void DropWeapon();
  /// Starts a flight on the first worn jetpack, unless one is flying: the body's own balance lets go
  /// of it, the jetpack starts, the limbs' Active on.
  void LaunchJetpack();
  /// Ends a jetpack flight: the jetpack off, the body back on its own balance, the limbs' Active off.
  void LandJetpack();
  /// The first worn jetpack, or null.
  engine::Node* firstWornJetpackNode() const;
  IFlyingAccessory* firstWornJetpack() const;
  void OnDestroyHoldWeapon(engine::Ref<engine::Node> goWeapon);
  virtual void PickWeaponNearest(float radius);
  /// On auto attack, on its way to an enemy, it has not got on since the last step: a walker is stuck
  /// behind something (a crate) and jumps it.
  virtual void GetPastWhatStopsIt() { Jump(); }
  bool PickAccessoryNearest(float radius);
  virtual bool ApplyAccessories(engine::Node& _accessory, engine::Node& bodyPart, engine::Vec2 offsetLocalPos,
                                bool applyUseMenuAction);
  virtual void AutoAttack(bool isActive);
  virtual void StopAutoAttack();
  void StartAimTarget();
  void AimTarget(engine::Vec2 posTarget);
  void StopAimTarget();
  /// Auto attack with a gun: the barrel is drawn toward a point on the target, gently enough that the
  /// holder keeps its feet; released when the target is lost or the attack stops.
  void AimHeldGunAt(engine::Vec2 point);
  void ReleaseGunAim();
  void ApplyToChair(engine::Rigidbody& rigiChair, engine::Node& trPointSit, float scaleHuman);
  bool IsHoldingWeapon() const { return static_cast<bool>(holdingWeapon); }

  // ---- revival and infections (human_controller_infections.cpp)
  void StopRevive();
  void StopErode();
  virtual void StartRevive();
  void InjectZombieLiquid();

  // ---- the rest
  /// The control pad's action button: picks up or drops; the root limb's Active status after it.
  bool DirectActive();
  void Jump();
  void OnJoystickHold(engine::Vec2 dir, float magnitude);
  void StartUpdateConstanceForce();
  void StopUpdateContanceForce();
  static void ResetConstanceForce(engine::ConstantForce& force);
  /// The limb stored under that key; null once its constant force is gone.
  engine::Node* GetPart(PartKey partType) const;
  /// The constant force of a limb; null when the limb lost it (a broken joint destroys both sides').
  engine::ConstantForce* force(PartKey partType) const;
  void CheckActiveParachute();
  void DisableAllJoint();
  void EnableAllJoint();
  void HideRangeAttack();
  void TurnOffGravityAllPart();
  void TurnOnGravityAllPart();
  void DespawnThis();
  /// The root limb (the head).
  BaseBodyPartController* rootPart() const;
  /// A limb's target (Head, Foot) or default force; 0 when the material gives none.
  float targetForce(BodyType part) const;
  float defaultForce(BodyType part) const;
  /// Walk forces point the way the body faces: -1 when the root's horizontal scale is negative.
  float facingScale() const;

 public:
  /// The game around the body: the catalogue, templates, sounds, effects, the sandbox, the HUD.
  GameContext& game() const;

 protected:
  /// The balance tick and the ground test.
  void balanceTick();
  void groundTest();
  void setFootForces(float targetFoot);
  void forEachLimb(const std::function<void(BaseBodyPartController&)>& fn) const;
  void setStatusAll(ActionObjectType action, bool on) const;
  engine::Routine ieAutoAttack();
  void addTorque(PartKey part, float torque) const;
  void setForces(PartKey part, engine::Vec2 force, engine::Vec2 relativeForce, float torque) const;
  /// Takes the swing off one arm and its hand; and off each arm that already touches something.
  void releaseArm(bool front) const;
  void releaseBlockedArms() const;
  /// Whether the back leg is the one behind, so that it takes the first step of a walk.
  bool trailingLegIsBack() const;
  /// Takes off the lift that a sit puts on the torso, which stays on while the body gets up again.
  void takeOffSitLift() const;
  /// Sitting (the limbs' Sit status, as the action menu shows it).
  bool isSitting() const;
  /// A sit on the ground: the head's lowered target (whatever the health) and the lift on the torso.
  void settleSit();

 private:
  void readMaterial();
  void collectLimbs();
  void unbindWeapon();
  /// Places the held weapon in the back hand and makes the joints that hold it there; and takes them off.
  void gripWeapon(engine::Rigidbody& rigiWeapon);
  void releaseGrip();
  engine::SubscriptionId hideRangeSubscription_ = 0;
  engine::SubscriptionId weaponDestroySubscription_ = 0;
  engine::Ref<BaseObjectController> weaponWatched_;
  /// The mod the human was made from ("" for a plain one), saved with the map so that it comes back.
  std::string modName_;
  /// Whether the holder's aim turns the held item (a book or a staff is not aimed).
  bool heldTurnsToAim() const;
  void addAimJoint(float force, bool automatic);
  void destroyAimJoint();
  /// Whether the aim joint is auto attack's rather than the player's.
  bool autoAim_ = false;
  double lastHitSound_ = -1;
  void playVoice(const std::string& clip);
};

}  // namespace Bramwick
