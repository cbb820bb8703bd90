#pragma once

#include "content/api/TrapTypes.h"
#include "engine/base/Enum.h"
#include "runner/api/GameplayBehaviours.h"
#include "runner/api/RunnerTypes.h"
#include "runner/segments/RunZoneData.h"

namespace Tarvo {

// Database files store these as their integer values, as they do SubdivisionCorridor.

/// What a segment is for. Road-start records are recognised by ROAD_INIT alone.
TARVO_ENUM(SegmentContentType, NORMAL, ROAD_INIT, CHALLENGE_ARRIVAL, COIN_REWARD, SPEED_REWARD, PLATFORM_2D, GAP_3D,
           GAP_2D);
TARVO_ENUM(SubdivisionPath, NONE, PRIMARY, SECONDARY);
TARVO_ENUM(CoinType, NONE, SIMPLE_COIN, DOUBLE_COIN_VERTICAL, DOUBLE_COIN_HORIZONTAL, COIN_ARC, TRIPLE_COIN_HORIZONTAL);
TARVO_ENUM(SegmentTrapTriggerType, NONE, ON_CREATION, ON_LAST_SUCESS, ON_ARRIVAL_SEGMENT);
/// The outcome of a parse, a load, a save, a request or a content build.
TARVO_ENUM(LoaderState, NONE, FAILED, COMPLETE);

/// LEFT for RIGHT and back; the others stay.
constexpr SubdivisionCorridor Mirrored(SubdivisionCorridor corridor) {
    switch (corridor) {
    case SubdivisionCorridor::LEFT:
        return SubdivisionCorridor::RIGHT;
    case SubdivisionCorridor::RIGHT:
        return SubdivisionCorridor::LEFT;
    default:
        return corridor;
    }
}

} // namespace Tarvo
