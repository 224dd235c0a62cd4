#pragma once
#include "sandbox/spawn.h"
