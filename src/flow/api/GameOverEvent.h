#pragma once

#include "core/events/IEventData.h"
#include "engine/base/Enum.h"

#include <string>

namespace Tarvo {

TARVO_ENUM(GameOverReason, NONE, FALL_IN_GAP, COLLIDE_OBSTACLE, INTERSECTION, ASSAILANTS_REACH, CHALLENGE_ARRIVAL,
           QUIT);

/// The run ended against something: a trap, the crowd, or the wall of a turn that was missed.
constexpr bool IsHit(GameOverReason reason) {
    return reason == GameOverReason::COLLIDE_OBSTACLE || reason == GameOverReason::ASSAILANTS_REACH ||
           reason == GameOverReason::INTERSECTION;
}

/// The requests that end a game.
struct GameOverEvent : IEventData {
    static constexpr std::string_view EVT_CTR_START_GAME_OVER = "EVT_CTR_START_GAME_OVER";
    static constexpr std::string_view EVT_CTR_END_GAME = "EVT_CTR_END_GAME";
    static constexpr std::string_view EVT_CTR_CLEAN_WORLD = "EVT_CTR_CLEAN_WORLD";
    static constexpr std::string_view EVT_CTR_START_END_CHALLENGE = "EVT_CTR_START_END_CHALLENGE";

    GameOverEvent() = default;
    explicit GameOverEvent(GameOverReason reason) : Reason(reason) {}

    GameOverReason Reason = GameOverReason::NONE;
    /// The trap that ended a run, if one did.
    std::string TrapId;
    /// The game outlasted its day: its score is shown, but neither stored nor posted.
    bool IsScoreWithheld = false;
};

} // namespace Tarvo
