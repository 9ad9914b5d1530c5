#include "engine/action_names.h"
