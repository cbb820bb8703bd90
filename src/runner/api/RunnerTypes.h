#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

// The runners' enumerations. Segment database files store them as these integers.

TARVO_ENUM(RunnerType, NONE, CHARACTER, ASSAILANTS_GROUP, ASSAILANT_FAT, ASSAILANT_SLIM);
TARVO_ENUM(RunnerPersistency, NONE, PERSISTENT, NON_PERSISTENT);
TARVO_ENUM(RunDirection, NONE, FORWARD, BACKWARD);
/// When a runner that a segment's content places starts to run.
TARVO_ENUM(RunnerOnSegmentTrigger, NONE, ON_CREATE, ON_ENTER_SEGMENT, ON_REACH_SUBDIVISION);
/// The speeders of a segment's content; segment records store these integers. SPEEDDOWN is the slow-down.
TARVO_ENUM(SegmentSpeederType, NONE, TINY_SPEEDER, MEDIUM_SPEEDER, HIGH_SPEEDER, SPEEDDOWN);

} // namespace Tarvo
