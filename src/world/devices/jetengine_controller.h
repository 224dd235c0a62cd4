#pragma once
// A jet engine: switched on, it thrusts along its own up axis with the catalogue's force and shows its
// flame. Tie it to something and it carries it off.
#include "engine/physics/forces.h"
#include "world/devices/base_mechanic_object.h"

namespace Bramwick {

class JetengineController : public BaseMechanicObject {
  TB_COMPONENT(JetengineController, BaseMechanicObject)
 public:
  engine::Ref<engine::Node> engineEffect;
  float forceEngine = 0;  // newtons
  engine::Ref<engine::ConstantForce> constantForce;

  void OnCreate() override;
  void Active() override;
  void Deactive() override;
};

}  // namespace Bramwick
