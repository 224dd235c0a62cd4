#pragma once
// The contact sheets of the item bar: `gallery CATEGORY FILE.png`.
#include "driver.h"

namespace tumblebox::drive {

/// Every item of the category beside a standing human, with its name and icon, on one picture.
void gallery(Driver& d, const Args& a);

}  // namespace tumblebox::drive
