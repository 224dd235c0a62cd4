#pragma once
// The commands that host the duel game, whose scene no screen of the game opens: loading its scene with
// two armed fighters, pushing a fighter's stick, and checking who is down.
#include "driver.h"

namespace tumblebox::drive {

/// `duel WEAPON WEAPON`: loads the duel's scene in place of the game's, arms the red and the green
/// fighter with those weapons (`SwordExcalibusDL` ...) and ties each to its stick.
void duel(Driver& d, const Args& a);
/// `stick red|green X Y`: sets that fighter's stick, as a finger held on it would (0 0 lets go).
void stick(Driver& d, const Args& a);
/// `fighter red|green alive|dead`: fails unless that fighter is so.
void fighter(Driver& d, const Args& a);

}  // namespace tumblebox::drive
