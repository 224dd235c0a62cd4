/*
 * Gives four vehicles their own component types while leaving all behaviour to
 * BaseVehicleController: each overrides GetMaterialObject alone, to answer Metal, and adds no
 * state, so a change to the base's drive, pinning or saving reaches all four alike.
 */
#pragma once
// The plain vehicles: the frame alone, in steel.
#include "world/vehicles/base_vehicle_controller.h"

namespace Bramwick {

class MotobikeController : public BaseVehicleController {
  TB_COMPONENT(MotobikeController, BaseVehicleController)
 public:
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
};

class PickupTruck : public BaseVehicleController {
  TB_COMPONENT(PickupTruck, BaseVehicleController)
 public:
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
};

class JeepController : public BaseVehicleController {
  TB_COMPONENT(JeepController, BaseVehicleController)
 public:
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
};

/// Its seats are ChairBusController parts.
class BusController : public BaseVehicleController {
  TB_COMPONENT(BusController, BaseVehicleController)
 public:
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }
};

}  // namespace Bramwick
