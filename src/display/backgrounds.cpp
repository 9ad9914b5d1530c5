#include "display/backgrounds.h"
