#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

// What the configuration's procedural settings name. Database files store these as their integer values.

TARVO_ENUM(SegmentTrapType, NONE, JUMPABLE, GLIDABLE, BOTH, BLOCKER);
TARVO_ENUM(SegmentTrapCollisionType, NONE, GAMEOVER, SPEEDDOWN);
TARVO_ENUM(SegmentSpeedDistributionMode, RANDOM, JOIN);
TARVO_ENUM(ProceduralGameplayAlgorithm, SPEED_AND_COINS);

} // namespace Tarvo
