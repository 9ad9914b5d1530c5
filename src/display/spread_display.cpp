#include "display/spread_display.h"
