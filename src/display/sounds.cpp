#include "display/sounds.h"
