#pragma once
// A vehicle: a root with its own body, pushed along its facing by a constant force while it is switched
// on, and jointed parts below it (wheels, bumpers, seats) that a hard enough blow tears off. Every action
// of the menu fans out from the root to the parts that are left; the map file keeps the root's direct
// children, so a vehicle comes back with the same parts missing.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/forces.h"
#include "engine/physics/joints.h"
#include "sandbox/base_object_controller.h"
#include "world/vehicles/vehicle_part.h"

namespace Bramwick {

class BaseVehicleController : public BaseObjectController,
                              public IVehicleController,
                              public ISaveChildObject,
                              public VehicleParts {
  TB_COMPONENT(BaseVehicleController, BaseObjectController)
 public:
  engine::Ref<engine::ConstantForce> constanceForce2D;
  /// Wrecked as a whole: switching on pushes no more. Set by the vehicles that can be wrecked.
  bool isBreaked = false;
  /// Newtons of push, and the catalogue's.
  float forceActive = 0;
  float defForceActive = 0;
  /// The root's x scale as the template made it.
  float initScaleObject = 1;
  std::unordered_map<engine::Ref<engine::FrictionJoint>, float> dictTorqueFrictionChild;
  /// The horn sounded when the vehicle is switched on; the root's own sound source plays the engine.
  std::string soundHorn;
  TB_FIELDS(soundHorn)

  void OnCreate() override;
  void OnDisable() override;

  void Active() override;
  void Deactive() override;
  void Pin(bool isPin) override;
  void ChangeGravity(float gravityScale) override;
  void Resize(float scale) override;
  void Flip() override;
  void Clear() override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;

  void BreakPart(VehiclePart&) override {}
  void TurnOffGravityAllPart() override;
  void TurnOnGravityAllPart() override;

  /// Whether it is wrecked, and its size.
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

 protected:
  /// The push by the facing: (±forceActive, 0) in the root's own frame.
  void applyDriveForce();

 private:
  void startEngineSound();
  void stopEngineSound();
};

}  // namespace Bramwick
