#pragma once
#include "humans/limb.h"
#include "sandbox/spawn.h"
