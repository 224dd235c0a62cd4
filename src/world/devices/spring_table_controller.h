#pragma once
// A sprung table: its top rides on a slider over the base and a stiff spring (a relative joint of limited
// force) drives it back up, so what lands on it is thrown up again. The spring and the crossed struts
// follow the top.
#include "engine/physics/joints.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class SpringTableController : public BaseObjectController {
  TB_COMPONENT(SpringTableController, BaseObjectController)
 public:
  static constexpr float maxAngleDiagonal = 45;  // degrees
  /// Shares of the resting height: below the first the top counts as pushed down, above the second as home.
  static constexpr float kSquashedShare = 0.85f, kHomeShare = 0.98f;

  engine::Ref<engine::SliderJoint> sliderJointSpring;
  engine::Ref<engine::Node> trRoof;
  engine::Ref<engine::RelativeJoint> relativeJoint;
  /// The slider's limits in the template, and those applied last.
  float defLowerLimit = 0, defUpperLimit = 0;
  float currentLowerLimit = 0, currentUpperLimit = 0;
  engine::Ref<engine::Node> trContainSpring, trContainDiagonal, trDiagonal1, trDiagonal2;
  float defLocalHeight = 0;
  float percentSizeToDef = 1;

  void OnCreate() override;
  void OnFixedUpdate() override;
  void Resize(float _scale) override;

 private:
  bool squashed_ = false;
};

}  // namespace Bramwick
