#include "platform/sound_player.h"
