#include "sandbox/tools/spring_spiral.h"

namespace Bramwick {

std::optional<std::vector<ParaValue>> SpringSpiral::GetParasObject() {
  auto paras = ToolFixedDistanceController::GetParasObject();
  if (paras) paras->emplace_back(defLengthRope);
  return paras;
}

void SpringSpiral::SetParasObject(const std::vector<std::string>& paras,
                                  const PyxenFramework::ModelObjectData*) {
  PyxenFramework::ParasReader in(paras);
  if (!restoreLink(in, idTool)) return;
  // Without a readable rest length the spring keeps the distance its ends have now.
  restoreRestLength(in);
}

}  // namespace Bramwick
