#pragma once
#include "framework/hub.h"
