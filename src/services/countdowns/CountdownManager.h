#pragma once

#include "core/commands/CoreGameCommand.h"
#include "services/Service.h"
#include "services/SharedPool.h"
#include "services/api/ICountdownProvider.h"

namespace Tarvo {

using CountdownPool = SharedPool<Countdown>;

/// Advances every countdown once a frame, and keeps each alive until the end of the frame in which it is disposed.
class CountdownManager final : public ComponentService, public ICountdownManager {
public:
    void InitGameActor() override;
    int OnGameInitHandlingRank() const override { return 1; }
    void Dispose() override;

    Handle<Countdown> GetCountdown(DateTime start, DateTime end, CountdownType type, bool fromPool = false) override;
    Handle<Countdown> GetCountdown(DateTime start, std::int64_t seconds, CountdownType type,
                                   bool fromPool = false) override;
    Handle<Countdown> GetCountdown(DateTime start, CountdownType type, bool fromPool = false) override;
    void PauseTicks(CountdownType type) override { pauseState[type] = true; }
    void ResumeTicks(CountdownType type) override;
    void ClearAllCountdowns() override;
    /// Of types that have a list, not of countdowns.
    int CountdownCount() const { return static_cast<int>(countdowns.size()); }

    void onFrame() override;

private:
    struct Entry {
        Handle<Countdown> countdown;
        std::shared_ptr<Countdown> owned; ///< Null when the pool owns it.
    };

    void onCountdownDisposed(IEventDispatcher& target);

    std::map<CountdownType, std::vector<Entry>> countdowns;
    std::map<CountdownType, bool> pauseState;
    /// The copy that a frame walks, since countdowns come and go in their own events. Kept for its capacity.
    std::vector<Handle<Countdown>> advancing;
};

/// Pauses and resumes countdowns on request.
class CmdManageCountdownTicks final : public CoreGameCommand {
public:
    explicit CmdManageCountdownTicks(Handle<ICountdownManager> countdowns) : countdowns(countdowns) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<ICountdownManager> countdowns;
};

} // namespace Tarvo
