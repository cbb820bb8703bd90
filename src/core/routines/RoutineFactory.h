/*
 * Declares the service that queues routines by channel and lends each a host. A host is known to
 * several containers at once: the list of all hosts for its whole life, and the id map and one
 * channel list while it has a routine.
 */
#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "core/routines/IRoutiner.h"

#include <deque>

namespace Tarvo {

class RoutinerScript;

/// The routine service: it runs each routine on a pooled host, within its channel's limit.
class RoutineFactory final : public BasicComponentGameActor, public virtual IRoutiner {
public:
    void InitGameActor() override;
    int OnGameInitHandlingRank() const override { return 50; }
    void Dispose() override;

    std::string StackRoutine(Routine routine, RoutineChannel channel = RoutineChannel::DEFAULT) override;
    std::string StackLoopingRoutine(LoopingRoutine loop) override;
    bool UnstackRoutine(std::string_view id) override;

private:
    /// The hosts of one channel.
    struct ChannelRoutineFactory {
        std::vector<Handle<RoutinerScript>> running;
        // Used as a stack: startNext takes from the back.
        std::vector<Handle<RoutinerScript>> waiting;
    };

    std::string stack(Routine routine, LoopingRoutine loop, RoutineChannel channel);
    std::string nextId(RoutineChannel channel);
    Handle<RoutinerScript> takeHost();
    void startNext(RoutineChannel channel);
    void onHostWillDispose(IEventDispatcher& target);
    void onHostDisposed(IEventDispatcher& target);

    // Idle hosts, reused from the front before a new one is made.
    std::deque<Handle<RoutinerScript>> pooledScripts;
    // Idle and busy hosts alike, so that Dispose can reach them all.
    std::vector<Handle<RoutinerScript>> allScripts;
    // The transparent comparison lets UnstackRoutine search by string_view without building a
    // string.
    std::map<std::string, Handle<RoutinerScript>, std::less<>> allScriptsById;
    std::map<RoutineChannel, ChannelRoutineFactory> factoriesByChannel;
    // The last number given out; 0 before the first.
    int uidHelper = 0;
};

} // namespace Tarvo
