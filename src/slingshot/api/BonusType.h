#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

/// What a gameplay crate gives. BOUNCY and FORCE_FIELD last for a time, the others for a number of shots.
TARVO_ENUM(BonusType, NONE, BOMB, MACHINE_GUN, STACKS_X_3, BOUNCY, FORCE_FIELD, KING_SIZE);

/// What a score crate gives.
TARVO_ENUM(ScoreBonusType, NONE, SCORE_X2, SCORE_X3);

} // namespace Tarvo
