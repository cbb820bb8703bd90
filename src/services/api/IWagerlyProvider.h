#pragma once

#include "core/events/IEventDispatcher.h"

namespace Tarvo {

struct WagerlyEvent {
    static constexpr std::string_view EVT_IS_BET_PENDING_CHANGED = "EVT_IS_BET_PENDING_CHANGED";
};

/// Partner mode: one game played for a bet that the partner app sent. It announces a new partner score with
/// ScoreEvent::EVT_DID_CHANGE_LAST_SCORE, without data.
class IWagerlyProvider : public virtual IEventDispatcher {
public:
    virtual bool IsBetPending() const = 0;
    virtual bool IsInBetMode() const = 0;
    virtual int CurrentSeed() const = 0;
    virtual void WriteLog(std::string_view text, bool addDate) = 0;
    virtual bool IsWaitingForAssociationTokens() const = 0;
    virtual void StartBet() = 0;
    /// Sends the result. Bet mode stays on until FinishBet.
    virtual void StopBet() = 0;
    virtual void OpenWagerly() = 0;
    virtual void SetWagScore(int score, bool log) = 0;
    virtual int WagScore() const = 0;
};

class IWagerlyManager : public virtual IWagerlyProvider {
public:
    virtual void FinishBet() = 0;
};

} // namespace Tarvo
