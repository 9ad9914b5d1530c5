#include "display/colour_settings.h"
