#pragma once
// The spring's visual: a coil that stretches and squeezes between its ends, which turn freely. It saves
// the spring's rest length, so that a restored spring pushes and pulls towards the length it was made with.
#include "sandbox/tools/tool_fixed_distance_controller.h"

namespace Bramwick {

class SpringSpiral : public ToolFixedDistanceController {
  TB_COMPONENT(SpringSpiral, ToolFixedDistanceController)
 public:
  void OnCreateTool() override { isAllowTargetRotate = true; }
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;
};

}  // namespace Bramwick
