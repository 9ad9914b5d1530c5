#include "engine/spread_strip.h"
