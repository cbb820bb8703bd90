/*
 * Lists the kinds of target that hits, sounds and throws distinguish.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

TARVO_ENUM(TargetType, NORMAL, COMMANDO, FAT, BOMB, BOSS, BONUS, TRAP, ADMINISTRATOR, SCORE_BONUS, TIME_BONUS);

} // namespace Tarvo
