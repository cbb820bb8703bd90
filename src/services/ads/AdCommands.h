#pragma once

#include "core/commands/CoreGameCommand.h"
#include "services/api/IAdsProvider.h"

namespace Tarvo {

/// Applies the reward of an ad that was watched to its end.
class CmdCollectReward final : public CoreGameCommand {
public:
    explicit CmdCollectReward(Handle<IAdsManager> ads) : ads(ads) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IAdsManager> ads;
};

/// Shows an ad on request, and logs those that did not run to their end.
class CmdManagerAdFlow final : public CoreGameCommand {
public:
    explicit CmdManagerAdFlow(Handle<IAdsManager> ads) : ads(ads) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IAdsManager> ads;
};

} // namespace Tarvo
