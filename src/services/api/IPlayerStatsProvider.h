#pragma once

#include "core/events/IEventDispatcher.h"
#include "services/api/UserBackupTags.h"

namespace Tarvo {

struct PlayStatsEvent : IEventData {
    static constexpr std::string_view EVT_CTR_UPDATE_LIVE_VERSION = "EVT_CTR_UPDATE_LIVE_VERSION";

    std::string LiveVersion;
};

/// The player's lasting counters and one-time flags. A key that is not one of the counters in UserBackupTags reads 0
/// and cannot be changed.
class IPlayerStatsProvider : public virtual IEventDispatcher {
public:
    virtual bool HasSeenIntro() const = 0;
    virtual int GetIncrementalStatValue(std::string_view key) const = 0;
    virtual int IncrementStatValue(std::string_view key) = 0;
    virtual void SetIncrementalStatValue(std::string_view key, int value) = 0;
    virtual bool DidAcceptPrivacy() const = 0;
    /// False once the backend has named a version newer than this one.
    virtual bool IsPlayingLiveVersion() const = 0;
};

class IPlayerStatsManager : public virtual IPlayerStatsProvider {
public:
    virtual void SetHasSeenIntro(bool seen) = 0;
    virtual void SetDidAcceptPrivacy(bool accepted) = 0;
    virtual void SetLiveVersionNumber(std::string_view version) = 0;
};

} // namespace Tarvo
