#include "engine/core.h"
#include "humans/limb.h"
