#pragma once

#include "core/events/IEventDispatcher.h"

namespace Tarvo {

/// The offer to go on after the last life, which gets dearer each time within one game.
class IContinueProvider : public virtual IEventDispatcher {
public:
    virtual int CurrentContinuePrice() const = 0;
    virtual bool CanPayContinue() const = 0;
    virtual bool CanUseContinueInCycle() const = 0;
    virtual int RemainingContinuesInCycle() const = 0;
    virtual int TotalContinuesInCycle() const = 0;
    virtual bool DidUseContinueOnce() const = 0;
};

class IContinueManager : public virtual IContinueProvider {
public:
    /// Pays and announces ScoreEvent::EVT_DID_APPLY_CONTINUE; does nothing when the player cannot pay.
    virtual void UseContinue() = 0;
    virtual void ResetContinueCycle() = 0;
};

} // namespace Tarvo
