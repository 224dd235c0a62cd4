#pragma once
// `monkey SECONDS`: random play through the real input path, seeded by the run's seed, for that many
// game seconds. It taps, drags and pinches with one and two fingers, lets the system take touches away,
// presses every control that shows (but those that end the program), drops items from every tab of the
// bar, opens menus with double taps, undoes, deletes, pauses, saves and loads slots. It fails at the
// first fault, body that is not finite, or screen on which nothing takes a tap for long, naming the game
// time and the last things it did.
#include "driver.h"

namespace tumblebox::drive {

void monkey(Driver& d, const Args& a);

}  // namespace tumblebox::drive
