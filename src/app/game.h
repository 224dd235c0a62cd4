#pragma once
// The game as the runner starts it, for the program and the script driver alike.
#include <memory>

#include "engine/platform/app.h"

namespace tumblebox {

std::unique_ptr<engine::Game> makeGame();

}  // namespace tumblebox
