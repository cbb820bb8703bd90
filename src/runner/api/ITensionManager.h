#pragma once

#include "core/events/IEventDispatcher.h"
#include "engine/base/Enum.h"

namespace Tarvo {

class IRunnerGameplayProvider;

TARVO_ENUM(TensionPhase, NONE, DANGER, GAME_OVER_IMMINENT);

/// The chase's danger, read-only. Main thread only.
class ITensionProvider : public virtual IEventDispatcher {
public:
    virtual TensionPhase CurrentTensionPhase() const = 0;
    /// Seconds.
    virtual float CurrentPhaseRemainingTime() const = 0;
    virtual float CurrentPhaseTotalTime() const = 0;
    /// 0 when the phase has no time.
    virtual float CurrentPhaseTimeRatio() const = 0;
    /// Run-distance units between the follower and the main runner.
    virtual float DistanceToRunner() const = 0;
    /// 0 to 1.
    virtual float TensionBarRatio() const = 0;
    virtual void SetDistance(float currentDistance) = 0;
    virtual void SetAssailantsLogicActive(bool active) = 0;
    virtual float DangerDistance() const = 0;
    virtual float MaxDistance() const = 0;
};

/// Its control side. It is reset at the world's clean-up.
class ITensionManager : public virtual ITensionProvider {
public:
    /// The runners of the run that is starting; the follower may be empty.
    virtual void SetGameplayBehaviours(const Handle<IRunnerGameplayProvider>& mainRunner,
                                       const Handle<IRunnerGameplayProvider>& assailants) = 0;
    /// Only when a follower type is configured.
    virtual void MoveToNextPhase() = 0;
    virtual void CancelDanger() = 0;
};

} // namespace Tarvo
