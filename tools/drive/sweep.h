#pragma once
// The sweep over the catalogue: `sweep CATEGORY|ID`.
#include "driver.h"

namespace tumblebox::drive {

/// Every item of the tab (or the one item) dropped, every menu button pressed, paused and resumed, saved,
/// cleared, loaded and deleted through the game's own buttons; a ScriptError names the item and what broke.
void sweep(Driver& d, const Args& a);

}  // namespace tumblebox::drive
