#pragma once
// One limb of a ragdoll human: the unit the player grabs and drags, that weapons hit, that bleeds, burns,
// freezes, tears off and is saved with the map. Its health loosens and weakens the hinge to its parent
// limb; wounds are painted into the limb's own copy of its texture. The material variants (flesh, plastic,
// wood, metal, snow, bone, the bug) override the virtual operations; what the base does is what every
// variant that does not override does. Most of the action menu forwards to the limb's human.
//
// Jobs, one file each:
//   base_body_part_controller.cpp            creation, enable, the health model, damage, tearing off,
//                                            contacts, the gravity switch, save and restore
//   base_body_part_controller_actions.cpp    the general and action-menu operations
//   base_body_part_controller_paint.cpp      wound painting, armour and mod records
//   base_body_part_controller_infections.cpp acid and revival crossing the limb's joints
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/motion/routine.h"
#include "engine/physics/collider.h"
#include "engine/physics/forces.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "sandbox/object_interfaces.h"

namespace PyxenFramework {
struct DataCharacter;
}

namespace Bramwick {

struct DataModPart;
class GameContext;
class ClothesPartController;
using PyxenFramework::ClothesType;

/// A pixel of a limb's texture, counted from its bottom left.
using PixelPos = std::pair<int, int>;

class BaseBodyPartController : public engine::Component,
                               public IDamage,
                               public IBodyPartSendEvent,
                               public IEffectHuman,
                               public IGeneralObject,
                               public IBaseActionObject,
                               public IBodyPart,
                               public ISaveLoadObject {
  TB_COMPONENT(BaseBodyPartController, engine::Component)
 public:
  /// Bleeding points kept for the save.
  static constexpr int kMaxBleedingPoints = 5;
  /// Values in the save record: four flags and numbers, then five points.
  static constexpr size_t kParaCount = 5 + 2 * kMaxBleedingPoints;
  /// Texture pixels per local unit of a limb, whatever its sprite's own density.
  static constexpr float kPaintPixelsPerUnit = 100;
  /// A limb pulled beyond this many times its resting distance from its parent during a pause tears.
  static constexpr float kResumeTearRatio = 1.2f;
  /// Break strength of a hinge at full health, per kilogram of the whole body.
  static constexpr float kHingeBreakForcePerKg = 220, kHingeBreakTorquePerKg = 300;
  static constexpr float kSpringBreakForcePerKg = 520, kSpringBreakTorquePerKg = 600;
  /// Limits of the resize of a single limb (the head resizes the whole body, unclamped).
  static constexpr float kMinLimbScale = 0.5f, kMaxLimbScale = 3;
  /// What every limb material shares: an infection's random id is below kInfectionIds; a limb burns in
  /// steps of kBurnStepMin to kBurnStepMax seconds and passes to its next stage once kBurnStageShare of its
  /// pixels have changed, its flame shrinking away in kFlameShrinkSeconds; acid kills kAcidDeathDelay
  /// seconds after it is done.
  static constexpr int kInfectionIds = 1000000;
  static constexpr float kBurnStepMin = 0.1f, kBurnStepMax = 0.2f;
  static constexpr float kBurnStageShare = 0.8f;
  static constexpr float kFlameShrinkSeconds = 0.5f;
  static constexpr float kAcidDeathDelay = 0.5f;
  /// The sound of a limb catching fire from outside the body.
  static constexpr const char* kIgniteSound = "Sounds/fireIgnite";
  /// A wound's alpha, 0 to 1, for its hardness: 30 + 170 x hardness bytes.
  static float WoundAlpha(float hardness);
  /// A wound painted again on restore.
  static constexpr int kRestoredWoundRadius = 4;
  static constexpr float kRestoredWoundHardness = 0.6f;
  /// How much of a healthy limb's range a dead body's joints keep (0 would make them as loose as at
  /// health 0).
  static constexpr float kDeadStiffness = 0.5f;

  // ---- fields, in their declaration order
  /// Which limb this is; a template value.
  BodyType bodyType = BodyType::Head;
  engine::Ref<engine::HingeJoint> hingeJoint2d;
  engine::Ref<engine::Rigidbody> mRigidbody2D;
  /// Degrees: the template's limits (a healthy limb), and those at health 0.
  float defLowerAngle = 0, defUpperAngle = 0;
  float maxLowerAngle = 0, maxUpperAngle = 0;
  float currentHealth = 0, maxHealth = 0;
  std::pair<float, float> jointAngleLimitsTemp;
  engine::SpritePtr mSprite;
  engine::SpritePtr spriteOrigin;
  engine::TexturePtr textureSprite;
  PixelPos pivotMatrixTexture{0, 0};
  int texWidth = 0, texHeight = 0;
  engine::Ref<HumanController> humanController;
  bool isBurning = false, isFreeze = false;
  float defHingeJointBreakForce = 0, defHingeJointBreakTorque = 0;
  std::vector<engine::Ref<BaseBodyPartController>> partsConnected;
  MaterialType materialType = MaterialType::Meat;
  ActionStatuses dictStatusActions;
  /// World units: distance to the parent limb's body at creation, at the body's scale then.
  float defDistaneHingeJointConnected = 0;
  engine::Ref<engine::FixedJoint> fixedJointPin;
  engine::Ref<engine::Node> goHighlight;
  engine::Ref<engine::FrictionJoint> frictionJointDefault;
  bool useLimitHingeJoint = false;
  bool isHolding = false;
  /// For each joint point of this limb: the connected limb and the pixel of its texture at that joint.
  std::vector<std::pair<engine::Ref<BaseBodyPartController>, PixelPos>> mappingPointsConnected;
  std::vector<PixelPos> pointsConnectedOtherPart;
  std::vector<int> sourceInjectAcids, sourceInjectRevives;
  engine::TexturePtr textureOrigin;
  std::vector<engine::RoutineId> corouRevives, corouErodes;
  engine::Ref<ClothesPartController> armor;
  engine::Ref<ClothesPartController> lowerbodyTrousers;
  engine::Ref<engine::Collider> defCollider2D;
  bool isBreaked = false;
  std::array<engine::Vec2, kMaxBleedingPoints> posTriggerBleedings{};
  int cntPosBleeding = 0;
  engine::Vec2 initScale{1, 1};
  bool isOffGravity = false;
  float cacheGravity = 1, cacheMass = 1;
  engine::Ref<BaseBodyPartController> sourceChangeGravity;
  /// Degrees, facing right: how far the hinge opens while its body sits, for a limb that folds further
  /// to sit than to stand (the hip: legs forward under an upright back); a template value. Left at zero,
  /// the limb sits within its own limits.
  engine::Vec2 sitAngles;
  bool isSitting = false;
  /// Colliders of other bodies this limb touches now (an arm held against something does not swing).
  int touching = 0;
  TB_FIELDS(bodyType, sitAngles)

  // ---- properties
  float Health() const { return currentHealth; }
  /// The health model: clamps to [-1, maxHealth], then loosens and weakens the hinge in proportion.
  void SetHealth(float value);
  /// Not clamped.
  float GetPercentHealth() const { return maxHealth != 0 ? currentHealth / maxHealth : 0; }
  void SetStartHealth(float health) { currentHealth = maxHealth = health; }
  bool IsInLiquid() const;
  TeamLivingType HumanTeam() const;
  void SetHumanTeam(TeamLivingType team);
  void SetStatusAction(ActionObjectType action, bool on) { dictStatusActions.set(action, on); }
  /// The template's limits, mirrored for a left-facing body; the health model applies on top of them.
  void FlipHingeJointLimit(bool isRight);
  /// Opens the hinge to its sitting range, or back to its own.
  void SetSitting(bool sitting);
  HumanController* GetHumanControll() const;
  bool IsBreakedPart() const { return isBreaked; }
  /// The limbs of a human are its descendants: true when the limb's node is its human's root (the head).
  bool isRootPart() const;

  // ---- IDamage, IBodyPartSendEvent, IEffectHuman
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) override;
  void Register(HumanController* parentScript) override;
  void BleedingEffect(engine::Vec2 _posTrigger, int radiusEffect, float hardness) override;
  void StartBurn(BaseBodyPartController*) override {}
  void Freeze(BaseBodyPartController*) override {}
  void InjectAcid(engine::Vec2) override {}
  void InjectDead(engine::Vec2) override {}
  void InjectZombie(engine::Vec2) override {}
  void InjectRevive(engine::Vec2) override {}

  // ---- IGeneralObject
  void HoldObject() override;
  void DropObject() override;
  MaterialType GetMaterialObject() override;
  /// Limbs burn and freeze only through IEffectHuman.
  void StartBurn() final {}
  void Freeze() final {}
  void UnFreeze() override {}
  void StopBurn() override {}
  void SawTrigger(engine::Vec2, engine::Node&) override {}
  void SawExit(engine::Node&) override {}
  void HoldActive() override {}
  void StopHoldActive() override {}
  void BeginDrag() override {}
  void EndDrag() override {}
  bool IsFiring() override { return isBurning; }
  CategoryItemType GetCategoryItem() override { return CategoryItemType::Living; }
  float GetCurrentGravity() override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;
  bool IsHumanCanHold() override { return false; }
  /// A human never takes a limb in hand: faults.
  engine::Vec2 GetOffsetHumanHold() override;
  float GetAngleOffsetHumanHold() override;
  void HumanPickup(int, HumanController*) override {}
  void HumanDrop() override {}
  float GetCurrentRadiusAttack() override;
  float GetWeightObject() override;
  float GetMassObject() override;
  void FlipVerticle() override {}
  bool IsVerticleObject() override { return false; }
  void ForceSetScale(bool pivotXGreaterZero, bool pivotYGreaterZero) override;
  ObjectID GetObjectId() override;
  bool IsCanPierce() override { return false; }
  /// Spreads once over the connected body, never back to the limb it came from.
  void TurnOffGravityScale() override;
  /// Kills the human first: a limb let go by a gravity gun takes its human with it.
  void TurnOnGravityScale() override;

  // ---- IBaseActionObject
  void Active() override;
  void Deactive() override;
  void Pin(bool isPin) override;
  void ChangeGravity(float gravityScale) override;
  void ShowChangeGravity(bool isShow) override { SetStatusAction(ActionObjectType::ChangeGravity, isShow); }
  void Resize(float _scale) override;
  void ShowResize(bool isShow) override { SetStatusAction(ActionObjectType::Resize, isShow); }
  void Flip() override;
  void Clear() override;
  void AutoAttack(bool isActive) override;
  void CameraFollow(bool isFollow) override;
  /// The action menu changes a limb's team through HumanTeam: faults.
  void SetTeam(TeamLivingType) override;
  void RunAnimWalk(bool isActive) override;
  void RunAnimSit(bool isActive) override;
  void RunAnimCrawl(bool isActive) override;
  void ClearAnim() override;
  void AutoAim(bool, float, float) override {}
  bool GetStateAction(ActionObjectType actionType) override;
  const ActionStatuses& GetStateAllAction() override { return dictStatusActions; }
  void ChangeRangeAttack(float radius) override;
  void CheckAutoAttack() override;

  // ---- ISaveLoadObject: fifteen values (see kParaCount)
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

  // ---- steps and the class's own operations
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnJointBreak(engine::Joint& joint) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  virtual void ApplyModData(const DataModPart& dataPart);
  virtual bool IsParentDied() const;
  /// Paints a wound of `radiusEffect` pixels around a world point into the limb's texture (and its armour).
  virtual void ApplyEffectToTexture(engine::Vec2 _posTrigger, engine::Color _colorEffect, int radiusEffect,
                                    float hardness);
  /// Tears the limb off when `joint` is its own hinge; the resume check and the restore call it too.
  virtual void BreakJoint(engine::Joint* joint);
  virtual void OnRevivePartDone() {}
  virtual void ApplyArmor(ClothesPartController& clothesPart, ClothesType clothesType);
  engine::Node& GetParentObject() const override;
  /// The game resumes: physics takes over where the limb was dragged during the pause, and a limb pulled
  /// too far from its parent tears off.
  void OnResumeGame();

  // ---- acid and revival crossing the joints (base_body_part_controller_infections.cpp)
  void GetAllConnectPoint();
  bool IsPartTargetConnected(const engine::Rigidbody& rigiRoot) const;
  PixelPos GetLocalPosInMatrix(engine::Vec2 localPos) const;
  PixelPos GetWorldPosInMatrix(engine::Vec2 worldPos) const;
  engine::Vec2 GetRandomPosInTexture();
  bool IsTextureCleared() const;
  engine::Routine ieErode(PixelPos posInMatrix, std::function<void()> callbackErodeDone);
  void StartErodeInfection(PixelPos pos, int sourceInject);
  engine::Routine ieRevive(PixelPos posInMatrix);
  void StartReviveInfection(PixelPos pos, int sourceInject);
  void StopAllCorouRevive();
  void StopAllCorouErode();
  engine::Vec2 GetHingeJointAnchor() const;
  engine::Vec2 GetHingeJointConnectAnchor() const;

  // ---- helpers for the variants
  /// The renderer that shows the limb: its own, or that of its child "mainSprite".
  engine::SpriteRenderer* mainRenderer() const;
  /// The world point in the limb's local space, and back.
  engine::Vec2 toLocal(engine::Vec2 world) const;
  engine::Vec2 toWorld(engine::Vec2 local) const;

 public:
  /// The game around the body: the catalogue, templates, sounds, effects, the sandbox, the HUD.
  GameContext& game() const;

 protected:
  /// The body-table row of this limb for its human's character; nullptr when the table has none.
  const PyxenFramework::DataCharacter* bodyRow() const;

  /// The limb's own copy of its drawing (creation step 7) and its selection highlight (step 8), for the
  /// kinds that make their own creation step.
  void makeTextureCopy();
  void makeHighlight(float scale, float pixelsPerUnit);

 private:
  void setDragsAndMaxLimits();
  void writeHingeLimits(float lower, float upper);
  /// The healthy limits as they stand now: the template's, opened to the sitting range while it sits.
  std::pair<float, float> restLimits() const;
  void unlinkFrom(BaseBodyPartController& other);
  void addCollider(const struct DataColliderSave& shape);

  engine::SubscriptionId pauseSubscription_ = 0, resumeSubscription_ = 0;
  /// The root's horizontal scale when defDistaneHingeJointConnected was measured.
  float restScale_ = 1;
};

}  // namespace Bramwick
