/*
 * Runs routines on reusable hosts, with a separate queue for each channel. A stacked routine is
 * loaded into a host, put in its channel's waiting list and started by startNext if there is room.
 * When it ends, the host's first event frees the place and starts another, and its second puts the
 * host back in the pool. Both events arrive inside the host's Cancel, so the lists can change
 * during any call that starts or cancels a host.
 */
#include "core/routines/RoutineFactory.h"

#include "core/routines/RoutinerScript.h"

#include <fmt/format.h>

namespace Tarvo {

namespace {

constexpr int LAST_ID_NUMBER = 999999;

size_t LimitOf(RoutineChannel channel) {
    switch (channel) {
    case RoutineChannel::SERVER_CALLS:
    case RoutineChannel::LOCAL_FILES_LOADING:
    case RoutineChannel::LOCAL_FILES_SAVING:
        // These channels run their routines one after another, but each counts alone, so a load
        // and a save can overlap.
        return 1;
    case RoutineChannel::PROTO_SER:
        return 10;
    case RoutineChannel::TILE_REQUEST:
        return 5;
    default:
        return std::numeric_limits<size_t>::max();
    }
}

} // namespace

void RoutineFactory::InitGameActor() {
    if (isInit)
        return;
    BasicComponentGameActor::InitGameActor();
    setReadyForGameInit();
}

void RoutineFactory::Dispose() {
    // Cleared first, so that stack refuses whatever is requested while the hosts are cancelled.
    isInit = false;
    // Emptied before the cancelling, or each freed place would start a waiting routine.
    factoriesByChannel.clear();
    for (const Handle<RoutinerScript>& host : std::exchange(allScripts, {})) {
        if (host) {
            host->Dispose();
            host->Cancel();
        }
    }
    // Has to follow the loop, during which cancelled hosts may have pooled themselves.
    pooledScripts.clear();
    allScriptsById.clear();
    uidHelper = 0;
    BasicComponentGameActor::Dispose();
}

std::string RoutineFactory::StackRoutine(Routine routine, RoutineChannel channel) {
    return stack(std::move(routine), nullptr, channel);
}

std::string RoutineFactory::StackLoopingRoutine(LoopingRoutine loop) {
    return stack({}, std::move(loop), RoutineChannel::LOOPS);
}

bool RoutineFactory::UnstackRoutine(std::string_view id) {
    const auto found = allScriptsById.find(id);
    if (found == allScriptsById.end())
        return false;
    // This erases the entry by way of onHostWillDispose, so the iterator must not be used
    // afterwards.
    found->second->Cancel();
    return true;
}

std::string RoutineFactory::stack(Routine routine, LoopingRoutine loop, RoutineChannel channel) {
    if (!isInit || (!routine && !loop))
        return {};
    std::string id = nextId(channel);
    const Handle<RoutinerScript> host = takeHost();
    host->Load(id, std::move(routine), std::move(loop));
    allScriptsById.emplace(id, host);
    factoriesByChannel[channel].waiting.push_back(host);
    // The host must be loaded and listed by now: its first step runs in here and may already end
    // it. The local id is returned because the host's own would then be cleared.
    startNext(channel);
    return id;
}

std::string RoutineFactory::nextId(RoutineChannel channel) {
    std::string id;
    do {
        // Counts from 1 to 999999 and then starts at 1 again, which is why ids still in use have
        // to be skipped.
        uidHelper = uidHelper % LAST_ID_NUMBER + 1;
        id = fmt::format("Routine.{}_{}", NameOf(channel), uidHelper);
    } while (allScriptsById.contains(id));
    return id;
}

Handle<RoutinerScript> RoutineFactory::takeHost() {
    if (!pooledScripts.empty()) {
        const Handle<RoutinerScript> host = pooledScripts.front();
        pooledScripts.pop_front();
        return host;
    }
    const Handle<SceneObject> object = SceneObject::Create("Routine");
    object->SetParent(&Owner());
    const Handle<RoutinerScript> host = object->Add<RoutinerScript>();
    // Subscribed once, at creation, because a pooled host keeps its listeners from one use to the
    // next.
    host->AddEventListener(RoutinerScript::EVT_ON_DISPOSED, this, &RoutineFactory::onHostDisposed);
    host->AddEventListener(RoutinerScript::EVT_WILL_DISPOSE, this, &RoutineFactory::onHostWillDispose);
    allScripts.push_back(host);
    return host;
}

void RoutineFactory::startNext(RoutineChannel channel) {
    auto& [running, waiting] = factoriesByChannel[channel];
    if (waiting.empty() || running.size() >= LimitOf(channel))
        return;
    // Moved to the running list before it starts, so that onHostWillDispose finds it there if it
    // ends at once.
    running.push_back(waiting.back());
    waiting.pop_back();
    running.back()->StartNow();
}

void RoutineFactory::onHostWillDispose(IEventDispatcher& target) {
    RoutinerScript* host = As<RoutinerScript>(target);
    allScriptsById.erase(host->RoutineId());
    for (auto& [channel, hosts] : factoriesByChannel) {
        std::erase(hosts.waiting, host);
        // Only a running host frees a place: with five tile requests running and two waiting, one
        // ending leaves four, and startNext makes it five again. A cancelled waiting host just
        // leaves its list.
        if (std::erase(hosts.running, host) > 0) {
            startNext(channel);
            return;
        }
    }
}

void RoutineFactory::onHostDisposed(IEventDispatcher& target) {
    // Pooled only now, since at the first event the host had yet to clear itself and a routine
    // started then could have taken it.
    pooledScripts.emplace_back(As<RoutinerScript>(target));
}

} // namespace Tarvo
