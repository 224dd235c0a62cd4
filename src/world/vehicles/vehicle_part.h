#pragma once
// One jointed part of a vehicle: a wheel, a bumper, a door, a seat. While its joint holds, what the player
// does to it goes to the whole vehicle; once a blow tears it off it is an object of its own that keeps its
// place below the vehicle's root, so a saved map can tear it off again.
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class VehiclePart : public BaseObjectController, public IDamage, public IVehiclePart {
  TB_COMPONENT(VehiclePart, BaseObjectController)
 public:
  MaterialType materialType = MaterialType::Metal;
  /// Enabled while the part is on its vehicle, and once it has come off; either may be absent.
  engine::Ref<engine::Collider> connectCollider;
  engine::Ref<engine::Collider> breakCollider;
  /// The joint that holds the part on; the first joint of the part's node when the template names none.
  engine::Ref<engine::Joint> jointConnectOtherPart;
  engine::Ref<BaseObjectController> vehicleController;
  /// Kilograms; above 0 it replaces the catalogue mass.
  float fixedMass = 0;
  bool isBreaked = false;
  TB_FIELDS(materialType, connectCollider, breakCollider, jointConnectOtherPart, fixedMass)

  void OnCreate() override;
  void OnEnable() override;
  void OnJointBreak(engine::Joint& joint) override;

  // ---- what a joined part passes on to its vehicle
  void Active() override;
  void Deactive() override;
  void Pin(bool isPin) override;
  void ChangeGravity(float gravityScale) override;
  void Flip() override;
  void CameraFollow(bool isFollow) override;
  CategoryItemType GetCategoryItem() override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;
  void Resize(float scale) override;
  MaterialType GetMaterialObject() override { return materialType; }
  /// Parts take no damage: blows tear them off through their joint.
  void TakeDamage(float, engine::Vec2, SourceTakeDamage) override {}

  // ---- what the vehicle calls on its parts, never passed back to it
  void BaseShowHightLight(engine::Color colorOverlay);
  void BaseHideHightLight();
  void BaseChangeGravity(float gravityScale);

  /// Stores the owner; a fixed mass above 0 becomes the part's mass. `newMass` is not used.
  void SetParaObject(BaseObjectController& owner, float newMass);
  /// Body mass = initMass × percentChange.
  void ChangeMass(float percentChange);
  void SetStateAction(ActionObjectType actionType, bool isActive) {
    dictStatusActions.set(actionType, isActive);
  }
  bool IsConnectedMainVehicle() override;
  engine::Node* GetParentControll() override;
  bool IsBreakedPart() override { return isBreaked; }

  /// A part saves whether it has come off; a saved "True" tears a joined part off at once.
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

 protected:
  /// The joined vehicle, or null once the part has come off or the vehicle is gone.
  BaseObjectController* joinedVehicle();

 private:
  void breakOff();
};

/// The parts below a machine's root and the menu's steps that each of them takes after the root: the
/// vehicle frame's, and the tesla mech's, which is no vehicle but handles its parts alike.
class VehicleParts {
 public:
  /// Every part below the root, inactive ones included, in hierarchy order; never shortened.
  std::vector<engine::Ref<VehiclePart>> parts;
  std::unordered_map<engine::Ref<VehiclePart>, engine::Vec2> defLocalPosPart;

  /// The parts that still exist, in list order.
  std::vector<VehiclePart*> existingParts() const;

 protected:
  /// Finds the parts below the owner's root, tells each its owner and remembers where it sits.
  void CollectParts(BaseObjectController& owner);
  void SetPartsState(ActionObjectType actionType, bool isActive);
  void ChangePartsGravity(float gravityScale);
  void ShowPartsHighLight(engine::Color colorOverlay);
  void HidePartsHighLight();
  void TurnOffPartsGravity();
  void TurnOnPartsGravity();
  /// Each part's own Clean, never passed back to the owner.
  void ClearParts();
  /// Every part back where the template put it, at its own mass times `massShare`.
  void PutPartsBack(float massShare);
};

/// A bus seat: the first living human that touches it sits down on it and rides along.
class ChairBusController : public VehiclePart {
  TB_COMPONENT(ChairBusController, VehiclePart)
 public:
  /// The seated human's size, as a share of the seat's.
  static constexpr float kScaleHuman = 0.8f;
  bool isCanSit = true;

  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void ApplyHumanSit(BaseBodyPartController& partTrigger);
};

}  // namespace Bramwick
