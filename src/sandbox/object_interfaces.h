#pragma once
// The contracts through which the sandbox, the humans, the weapons and the HUD talk to whatever was
// spawned. Callers never ask for a concrete class: they look one of these up as a component of the
// touched or registered node. Operations are listed in their contract order; implementers keep it.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/config/enums.h"
#include "framework/utils/paras_reader.h"

namespace engine {
class Joint;
class Node;
}  // namespace engine

namespace PyxenFramework {
struct ModelObjectData;  // one object's record of a map file
}

namespace Bramwick {

using PyxenFramework::ActionObjectType;
using PyxenFramework::BodyType;
using PyxenFramework::CategoryItemType;
using PyxenFramework::HandPointerDownResult;
using PyxenFramework::MaterialType;
using PyxenFramework::ObjectID;
using PyxenFramework::ParaValue;
using PyxenFramework::SourceTakeDamage;
using PyxenFramework::TeamLivingType;

class HumanController;
class BaseBodyPartController;
class VehiclePart;
struct DataMobFile;

/// The on/off status of each action an object supports, in the order the actions were added: the map
/// file lists the true ones in this order. Asking for an action that was never added is a fault.
class ActionStatuses {
 public:
  using Entry = std::pair<ActionObjectType, bool>;
  /// Adds the action as off; an action already there keeps its status.
  void add(ActionObjectType a) {
    if (!find(a)) entries_.emplace_back(a, false);
  }
  /// Sets the status, adding the action at the end when it is new.
  void set(ActionObjectType a, bool on) {
    if (Entry* e = find(a)) {
      e->second = on;
    } else {
      entries_.emplace_back(a, on);
    }
  }
  bool at(ActionObjectType a) const {
    for (const Entry& e : entries_)
      if (e.first == a) return e.second;
    engine::fault("no status of the action {}", engine::enumName(a));
  }
  bool contains(ActionObjectType a) const {
    for (const Entry& e : entries_)
      if (e.first == a) return true;
    return false;
  }
  void setAll(bool on) {
    for (Entry& e : entries_) e.second = on;
  }
  std::vector<ActionObjectType> activeActions() const {
    std::vector<ActionObjectType> out;
    for (const Entry& e : entries_)
      if (e.second) out.push_back(e.first);
    return out;
  }
  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  Entry* find(ActionObjectType a) {
    for (Entry& e : entries_)
      if (e.first == a) return &e;
    return nullptr;
  }
  std::vector<Entry> entries_;
};

/// What the sandbox, the humans and the weapons do to any object.
class IGeneralObject {
 public:
  virtual ~IGeneralObject() = default;
  /// A finger grabbed it, and let it go.
  virtual void HoldObject() = 0;
  virtual void DropObject() = 0;
  virtual MaterialType GetMaterialObject() = 0;
  virtual void StartBurn() = 0;
  /// Frozen by a freezing effect (the menu's "Freeze" is Pin).
  virtual void Freeze() = 0;
  virtual void UnFreeze() = 0;
  virtual void StopBurn() = 0;
  /// A saw touches it at a world point; the object cuts itself.
  virtual void SawTrigger(engine::Vec2 posTrigger, engine::Node& source) = 0;
  virtual void SawExit(engine::Node& source) = 0;
  /// The hold-to-use button of the mini action bar is pressed, and released.
  virtual void HoldActive() = 0;
  virtual void StopHoldActive() = 0;
  /// A new copy is dragged out of the item bar; the drag ended, or the object was just spawned.
  virtual void BeginDrag() = 0;
  virtual void EndDrag() = 0;
  virtual bool IsFiring() = 0;
  virtual CategoryItemType GetCategoryItem() = 0;
  virtual float GetCurrentGravity() = 0;
  virtual void ShowHighLight(engine::Color colorOverlay) = 0;
  virtual void HideHighLight() = 0;
  virtual bool IsHumanCanHold() = 0;
  /// Grip point in the object's local space, mirrored with its scale; grip angle in degrees.
  virtual engine::Vec2 GetOffsetHumanHold() = 0;
  virtual float GetAngleOffsetHumanHold() = 0;
  virtual void HumanPickup(int layerHuman, HumanController* humanScript) = 0;
  virtual void HumanDrop() = 0;
  /// Units; only humans and creatures answer it.
  virtual float GetCurrentRadiusAttack() = 0;
  /// Newtons: mass x gravity scale x the standard gravity.
  virtual float GetWeightObject() = 0;
  /// Kilograms.
  virtual float GetMassObject() = 0;
  virtual void FlipVerticle() = 0;
  virtual bool IsVerticleObject() = 0;
  /// The signs of its scale, as a human orients a held weapon.
  virtual void ForceSetScale(bool pivotXGreaterZero, bool pivotYGreaterZero) = 0;
  virtual ObjectID GetObjectId() = 0;
  virtual bool IsCanPierce() = 0;
  /// Gravity switched off by a gravity gun or a vehicle, and back on.
  virtual void TurnOffGravityScale() = 0;
  virtual void TurnOnGravityScale() = 0;
};

/// The operations behind the action menu and the mini action bar, with the status of each action.
class IBaseActionObject {
 public:
  virtual ~IBaseActionObject() = default;
  virtual void Active() = 0;
  virtual void Deactive() = 0;
  /// The menu's "Freeze": pinned to the world.
  virtual void Pin(bool isPin) = 0;
  virtual void ChangeGravity(float gravityScale) = 0;
  virtual void ShowChangeGravity(bool isShow) = 0;
  virtual void Resize(float _scale) = 0;
  virtual void ShowResize(bool isShow) = 0;
  virtual void Flip() = 0;
  /// The "Clean" action: back to the spawned state.
  virtual void Clear() = 0;
  virtual void AutoAttack(bool isActive) = 0;
  virtual void CameraFollow(bool isFollow) = 0;
  virtual void SetTeam(TeamLivingType teamLivingType) = 0;
  virtual void RunAnimWalk(bool isActive) = 0;
  virtual void RunAnimSit(bool isActive) = 0;
  virtual void RunAnimCrawl(bool isActive) = 0;
  virtual void ClearAnim() = 0;
  /// Turns toward the nearest living target within `rangeAttack` units; degrees of offset.
  virtual void AutoAim(bool isActive, float rangeAttack, float offsetAngleAim) = 0;
  /// Units: the range the action menu and a restored map aim with.
  static constexpr float kAutoAimRange = 6;
  virtual bool GetStateAction(ActionObjectType actionType) = 0;
  /// Callers read it and never change it.
  virtual const ActionStatuses& GetStateAllAction() = 0;
  virtual void ChangeRangeAttack(float radius) = 0;
  virtual void HoldActive() = 0;
  virtual void StopHoldActive() = 0;
  /// Re-evaluates auto attack after the selection changed.
  virtual void CheckAutoAttack() = 0;
};

/// The parameter strings an object writes into a map file and takes back when the map loads.
class ISaveLoadObject {
 public:
  virtual ~ISaveLoadObject() = default;
  /// Nothing when the object saves nothing (the file then holds an empty list).
  virtual std::optional<std::vector<ParaValue>> GetParasObject() = 0;
  /// Called once every object of the loaded map exists, with the strings in the order GetParasObject
  /// gave them and the object's whole record (null when there is none). Read them with ParasReader.
  virtual void SetParasObject(const std::vector<std::string>& paras,
                              const PyxenFramework::ModelObjectData* dataObject) = 0;
};

/// Marker: the map file also keeps the direct children of an object that carries it.
class ISaveChildObject {
 public:
  virtual ~ISaveChildObject() = default;
};

/// A part of a vehicle: while it is still on its vehicle, selecting it selects the whole vehicle.
class IVehiclePart {
 public:
  virtual ~IVehiclePart() = default;
  /// True exactly while the joint that holds it on its vehicle exists.
  virtual bool IsConnectedMainVehicle() = 0;
  /// The vehicle's root; null when the vehicle is gone.
  virtual engine::Node* GetParentControll() = 0;
  virtual bool IsBreakedPart() = 0;
};

/// A vehicle made of jointed parts: told when a part comes off, and switching gravity for all of them
/// (the gravity gun).
class IVehicleController {
 public:
  virtual ~IVehicleController() = default;
  virtual void BreakPart(VehiclePart& part) = 0;
  virtual void TurnOffGravityAllPart() = 0;
  virtual void TurnOnGravityAllPart() = 0;
};

/// A living object as the target queries and the spawner see it.
class ILiveObject {
 public:
  virtual ~ILiveObject() = default;
  virtual bool IsDied() = 0;
  virtual TeamLivingType GetTeamType() = 0;
  /// Pulled out of the item bar: the finger carries it whole, touching nothing, until EndDrag.
  virtual void BeginDrag() = 0;
  /// The spawn or drag ended: take the assigned layer and become dynamic.
  virtual void EndDrag() = 0;
  /// The human layer the spawner assigned, taken by the next EndDrag.
  virtual void SetInitLayer(int _layer) = 0;
  /// A random aim point on the body, in world space.
  virtual engine::Vec2 GetRandomPosBody() = 0;
  /// Goes limp and dies after that many seconds.
  virtual void LostControll(float timeDelayDead) = 0;
  virtual void Dead() = 0;
};

/// The visual of a connection tool: draws the joint the caller made between its anchors, and removes
/// itself when an end or the joint is gone.
class IToolConnect {
 public:
  virtual ~IToolConnect() = default;
  virtual void MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1, engine::Node& trTarget2,
                              engine::Vec2 anchorPos, engine::Vec2 connectAnchorPos) = 0;
  /// Tied to a world point.
  virtual void MakeConnection(engine::Joint& jointConnected, engine::Node& trTarget1, engine::Vec2 fixedPos,
                              engine::Vec2 anchorPos) = 0;
};

/// Taking damage at a world point.
class IDamage {
 public:
  virtual ~IDamage() = default;
  virtual void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage sourceTakeDamage) = 0;
};

/// A limb telling its human that it belongs to it.
class IBodyPartSendEvent {
 public:
  virtual ~IBodyPartSendEvent() = default;
  virtual void Register(HumanController* parentScript) = 0;
};

/// Effects on a limb. `source` is the limb that passed fire or frost on, null from outside the body.
class IEffectHuman {
 public:
  virtual ~IEffectHuman() = default;
  /// `radiusEffect` pixels of wound painted into the limb, `hardness` its strength.
  virtual void BleedingEffect(engine::Vec2 _posTrigger, int radiusEffect, float hardness) = 0;
  virtual void StartBurn(BaseBodyPartController* source) = 0;
  virtual void Freeze(BaseBodyPartController* source) = 0;
  virtual void InjectAcid(engine::Vec2 posInject) = 0;
  virtual void InjectDead(engine::Vec2 posInject) = 0;
  virtual void InjectZombie(engine::Vec2 posInject) = 0;
  virtual void InjectRevive(engine::Vec2 posInject) = 0;
};

/// Starting a pooled bullet: its damage, the shooter's size factor, one layer it must not hit (-1 for
/// none) and the nodes it must not hit.
class IBullet {
 public:
  virtual ~IBullet() = default;
  virtual void StartMove(float damageBullet, float scale, int excludeLayer,
                         std::vector<engine::Ref<engine::Node>> excludeGameobjects) = 0;
};

/// Applies a mod record to a freshly spawned human or gun, once.
class IApplyMobData {
 public:
  virtual ~IApplyMobData() = default;
  virtual void ApplyMobData(const std::shared_ptr<DataMobFile>& dataMob) = 0;
};

/// An item worn on one limb of a human.
class IAccessoryObject {
 public:
  virtual ~IAccessoryObject() = default;
  virtual BodyType TargetBodyPartApply() = 0;
  virtual void ApplyAccessoryToHuman(engine::Node& _accessory, engine::Node& _bodyPart,
                                     bool isApplyUsingMenu) = 0;
};

/// A worn accessory that flies its wearer, which the wearer's walk command steers forward.
class IFlyingAccessory {
 public:
  virtual ~IFlyingAccessory() = default;
  virtual void CommandWalk(bool isWalk) = 0;
};

/// A worn accessory that opens while its wearer falls (its Active) and closes on the ground (Deactive).
class IOpensWhileFalling {
 public:
  virtual ~IOpensWhileFalling() = default;
};

/// Marker of a ragdoll human: the selection counts its limbs as one, and the human-only target queries find
/// it.
class IHuman {
 public:
  virtual ~IHuman() = default;
};

/// A limb: it stands for its human in the registry and the selection, also once torn off.
class IBodyPart {
 public:
  virtual ~IBodyPart() = default;
  /// The root of the human the limb belongs to.
  virtual engine::Node& GetParentObject() const = 0;
};

/// A weapon held with both hands: where the front hand grips, in the weapon's local space.
class ITwoHandHoldWeapon {
 public:
  virtual ~ITwoHandHoldWeapon() = default;
  virtual engine::Vec2 GetOffsetPoint2Connected() = 0;
};

/// A weapon its holder throws instead of swinging: off toward the way the holder faces (the sign of its
/// x scale).
class IThrowWeapon {
 public:
  virtual ~IThrowWeapon() = default;
  virtual void Throw(float parentControllScale) = 0;
};

/// Marker of a held item that the holder's auto attack switches with the item's own AutoAttack instead
/// of Active; it is not fixed to the hand and is let go when the holder dies or is disabled.
class IActiveWhileAutoAttack {
 public:
  virtual ~IActiveWhileAutoAttack() = default;
};

}  // namespace Bramwick
