#include "battle/effects/GhostEffectSkeleton.h"

REGISTER_COMPONENT(GhostEffectSkeleton);
