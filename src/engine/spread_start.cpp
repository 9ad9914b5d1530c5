#include "engine/spread_start.h"
