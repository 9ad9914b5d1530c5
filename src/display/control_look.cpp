#include "display/control_look.h"
