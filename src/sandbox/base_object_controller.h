#pragma once
// The base component of every spawned item but the ragdoll humans: holding, dragging, highlighting,
// pinning, gravity, size, mirroring, auto aim, and the status of each action the item supports. Items
// override what they need and run the base's step first.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

class GameContext;

/// Raised with the item's node when it is destroyed; holders (a hand, the gravity gun) listen.
using OnDestroyGameobjet = engine::Event<engine::Ref<engine::Node>>;

class BaseObjectController : public engine::Component,
                             public IGeneralObject,
                             public IBaseActionObject,
                             public ISaveLoadObject {
  TB_COMPONENT(BaseObjectController, engine::Component)
 public:
  /// Turns per frame toward the aim angle, as a fraction of what is left; seconds between target picks.
  static constexpr float kAimTurnFraction = 0.1f;
  static constexpr float kAimRepickSeconds = 0.3f;
  /// Kilograms of an item in a hand or with its gravity off, so that it does not drag its holder down.
  static constexpr float kLightMass = 1;

  bool isHolding = false;
  /// Set on the template.
  ObjectID objectID = ObjectID::None;
  float damage = 0;
  int initLayer = 0;
  ActionStatuses dictStatusActions;
  engine::Ref<engine::Rigidbody> mRigidbody2D;
  engine::Ref<engine::FixedJoint> fixedJointPin;
  engine::Ref<engine::Node> goHighlight;
  engine::Ref<engine::DistanceJoint> jointAutoAim;
  engine::Tween tweenAim;
  OnDestroyGameobjet onDestroyThis{"BaseObjectController.onDestroyThis"};
  bool isHumanHolding = false;
  /// The catalogue mass, the reference for size and drop.
  float initMass = 1;
  engine::Vec2 initScale{1, 1};
  bool isOffGravity = false;
  float cacheGravity = 1;
  float cacheMass = 1;
  /// What a human holding it asks of it, set on the template: held without a fixed joint (an
  /// IActiveWhileAutoAttack item), it still hangs from the back hand on a soft joint; the holder's aim turns
  /// it in the hands; letting go of the aim leaves it switched on.
  bool hangsFromHand = false;
  bool turnsToAim = true;
  bool staysOnAfterAim = false;
  TB_FIELDS(objectID, hangsFromHand, turnsToAim, staysOnAfterAim)

  // ---- steps and overridable operations, in slot order
  void OnCreate() override;
  virtual void ChangeColorSpriteBloom();
  virtual void CreateMainHighlightObject();
  void OnStart() override {}
  void OnEnable() override {}
  void OnDisable() override {}
  void Active() override {}
  void Deactive() override {}
  void DropObject() override;
  void Freeze() override {}
  MaterialType GetMaterialObject() override { return MaterialType::Concrete; }
  void HoldObject() override;
  void SawExit(engine::Node&) override {}
  void SawTrigger(engine::Vec2, engine::Node&) override {}
  void StartBurn() override {}
  void StopBurn() override {}
  void UnFreeze() override {}
  void HoldActive() override {}
  void BeginDrag() override;
  void EndDrag() override;
  bool IsFiring() override { return false; }
  void Flip() override;
  void Pin(bool isPin) override;
  void ChangeGravity(float gravityScale) override;
  void Resize(float _scale) override;
  void Clear() override;
  void AutoAttack(bool) override {}
  void SetTeam(TeamLivingType) override {}
  void RunAnimWalk(bool) override {}
  void RunAnimSit(bool) override {}
  void RunAnimCrawl(bool) override {}
  void ClearAnim() override {}
  void AutoAim(bool isActive, float rangeAttack, float offsetAngleAim) override;
  bool GetStateAction(ActionObjectType actionType) override { return dictStatusActions.at(actionType); }
  CategoryItemType GetCategoryItem() override;
  void CameraFollow(bool isFollow) override;
  void ShowResize(bool isShow) override { dictStatusActions.set(ActionObjectType::Resize, isShow); }
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;
  void OnDestroy() override;
  bool IsHumanCanHold() override { return false; }
  void HumanPickup(int layerHuman, HumanController* humanScript) override;
  void HumanDrop() override;
  void ChangeRangeAttack(float) override {}
  void StopHoldActive() override {}
  void FlipVerticle() override {}
  bool IsVerticleObject() override { return false; }
  void ForceSetScale(bool pivotXGreaterZero, bool pivotYGreaterZero) override;
  bool IsCanPierce() override { return false; }
  void CheckAutoAttack() override {}
  std::optional<std::vector<ParaValue>> GetParasObject() override { return std::nullopt; }
  void SetParasObject(const std::vector<std::string>&, const PyxenFramework::ModelObjectData*) override {}

  // ---- not for overriding
  void ShowChangeGravity(bool isShow) final {
    dictStatusActions.set(ActionObjectType::ChangeGravity, isShow);
  }
  const ActionStatuses& GetStateAllAction() final { return dictStatusActions; }
  float GetCurrentGravity() final { return body().gravityScale; }
  engine::Vec2 GetOffsetHumanHold() final;
  float GetAngleOffsetHumanHold() final;
  /// Not answered by items: a fault.
  float GetCurrentRadiusAttack() final;
  float GetWeightObject() final { return body().mass * body().gravityScale * engine::Physics::kGravity; }
  float GetMassObject() final { return body().mass; }
  ObjectID GetObjectId() final { return objectID; }
  /// Gravity off caches the gravity scale and mass; a second "off" while off, or "on" while on, changes
  /// nothing, so the cache always holds the values from before the switch.
  void TurnOffGravityScale() final;
  void TurnOnGravityScale() final;

  /// A new child "highlight" of the target's node: the target's silhouette, tinted and drawn over it.
  engine::Node& CreateHighLightSprite(engine::SpriteRenderer& targetSprite);
  /// True, with the "Watch video to use item" toast, while the item is locked behind a video.
  bool IsItemLocked();
  /// The game around the item: the catalogue, templates, sounds, effects, the sandbox, the HUD.
  GameContext& game() const;

 protected:
  /// The point where a two-handed item's front hand grips.
  static constexpr const char* kSecondGrip = "pointHandHold2";
  /// The local position of the grip point of that name anywhere below the item, mirrored with the item's
  /// scale; the origin when there is none.
  engine::Vec2 GripOffset(const char* gripName);
  /// The body on the root; a fault when the template has none.
  engine::Rigidbody& body();

 private:
  void aimAtTarget(float offsetAngle);
  void killAutoAim();

  engine::Ref<engine::Node> aimTarget_;
  float aimAngle_ = 0;  // degrees from +x to the aim point, taken at each pick
};

}  // namespace Bramwick
