#include "engine/ui/ui_system.h"

namespace engine {

void UiSystem::draw() {}

}  // namespace engine
