#pragma once

#include "core/events/IEventDispatcher.h"
#include "engine/base/Enum.h"

namespace Tarvo {

/// GROUPS cuts the difficulty to whole numbers.
TARVO_ENUM(DifficultyMode, GROUPS, SMOOTH);
TARVO_ENUM(DifficultyEvolutionMode, DISTANCE, TIME_ELAPSED);
TARVO_ENUM(DifficultyFactorType, OVERALL_SPEED_INCREASE, SEGMENT_SUBDIVISION_LENGTH, TENSION_INCREASE_SPEED,
           ENNEMY_SPAWN_COUNT, SPAWN_FREQUENCY, SPECIAL_SPAWN_COUNT, INITIAL_TIMER_PERCENTAGE);

/// Turns a game's progress, the evolution value, into a difficulty and its factors, once a frame.
class IDifficultyProvider : public virtual IEventDispatcher {
public:
    virtual float CurrentDifficulty() const = 0;
    virtual float GetFactorEvolutionValue(DifficultyFactorType type) const = 0;
    virtual void SetDifficultyEvolutionValue(DifficultyEvolutionMode mode, float value) = 0;
    virtual void OverrideEvolutionValue(bool isOverridden, float min, float max) = 0;
    virtual float MaxEvolutionValue() const = 0;
    /// Limits the difficulty, but not the factors.
    virtual void ClampDifficultyToPercentage(float ratio) = 0;
};

class IDifficultyManager : public virtual IDifficultyProvider {};

} // namespace Tarvo
