#pragma once
// The command that plays the artillery game through its own controls: aiming with the stick and
// throwing, running the game until a turn or the result, and checks on the match.
#include "driver.h"

namespace tumblebox::drive {

/// `artillery state | aim FORCE ANGLE | throw FORCE ANGLE | play FORCE ANGLE [TURNS] |
/// until player|enemy|over [SECONDS] |
/// check turn player|enemy | check winner player|enemy | check [!]hurt player|enemy | check clean`.
void artillery(Driver& d, const Args& a);

}  // namespace tumblebox::drive
