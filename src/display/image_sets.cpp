#include "display/image_sets.h"
