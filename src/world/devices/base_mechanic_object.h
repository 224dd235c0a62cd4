#pragma once
// The common base of the machines that run on their own power: the jet engine, the jetpack, the tesla coil.
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class BaseMechanicObject : public BaseObjectController {
  TB_COMPONENT(BaseMechanicObject, BaseObjectController)
};

}  // namespace Bramwick
