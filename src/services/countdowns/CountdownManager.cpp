/*
 * Creates countdowns, keeps them in one list per type and advances them every frame unless their
 * type is paused. A countdown leaves its list when it announces its disposal, or at the next frame
 * if that went unheard. The command at the end turns pause and resume events into calls on the
 * manager.
 */
#include "services/countdowns/CountdownManager.h"

#include "services/date/DateUtils.h"

namespace Tarvo {

void CountdownManager::InitGameActor() {
    if (isInit)
        return;
    for (const auto& type : ENUM_ENTRIES<CountdownType>) {
        countdowns.try_emplace(type.value);
        pauseState[type.value] = false;
    }
    finishInit();
}

void CountdownManager::Dispose() {
    ClearAllCountdowns();
    BasicComponentGameActor::Dispose(); // NOLINT(bugprone-parent-virtual-call): it has nothing else to reset
}

Handle<Countdown> CountdownManager::GetCountdown(DateTime start, DateTime end, CountdownType type, bool fromPool) {
    // Only a countdown made here has an owner in its entry; for a pooled one `owned` stays empty.
    const auto owned = fromPool ? nullptr : std::make_shared<Countdown>();
    const Handle<Countdown> countdown = fromPool ? CountdownPool::GetPooledObject().Get() : owned.get();
    countdown->InitGameElement(type, start, end);
    countdowns[type].push_back({countdown, owned});
    // Added after InitGameElement, which reopens the dispatcher of a reused countdown.
    countdown->AddEventListener(CountdownEvent::DISPOSED, this, &CountdownManager::onCountdownDisposed);
    return countdown;
}

Handle<Countdown> CountdownManager::GetCountdown(DateTime start, std::int64_t seconds, CountdownType type,
                                                 bool fromPool) {
    return GetCountdown(start, start + std::chrono::seconds(seconds), type, fromPool);
}

Handle<Countdown> CountdownManager::GetCountdown(DateTime start, CountdownType type, bool fromPool) {
    return GetCountdown(start, DateUtils::MaxDate, type, fromPool);
}

void CountdownManager::onCountdownDisposed(IEventDispatcher& target) {
    const Countdown* countdown = As<Countdown>(target);
    std::erase_if(countdowns[countdown->Type()], [&](const Entry& entry) {
        if (entry.countdown != countdown)
            return false;
        // The countdown is still inside its own Dispose() at this point, so destroying it at once
        // would pull it away from the steps that follow.
        Engine::Current().DeleteLater(entry.owned);
        return true;
    });
}

void CountdownManager::ResumeTicks(CountdownType type) {
    // While the time scale is 0, resuming everything restarts the GLOBAL countdowns but leaves the
    // GAMEPLAY ones as they were.
    if (type != CountdownType::GAMEPLAY || Time().scale != 0)
        pauseState[type] = false;
}

void CountdownManager::ClearAllCountdowns() {
    // The map is emptied first, so whatever the disposals set off cannot change the lists being
    // walked.
    for (const auto& [type, entries] : std::exchange(countdowns, {})) {
        for (const Entry& entry : entries) {
            Engine::Current().DeleteLater(entry.owned);
            if (entry.countdown) {
                entry.countdown->RemoveEventListener(CountdownEvent::DISPOSED, this,
                                                     &CountdownManager::onCountdownDisposed);
                entry.countdown->Dispose();
            }
        }
    }
}

void CountdownManager::onFrame() {
    for (const auto& type : ENUM_ENTRIES<CountdownType>) {
        // Looked up with find because ClearAllCountdowns leaves the map without any types.
        const auto list = countdowns.find(type.value);
        if (list == countdowns.end() || pauseState[type.value])
            continue;
        // Owners that remove all of a countdown's listeners before disposing it also remove ours.
        std::erase_if(list->second,
                      [](const Entry& entry) { return !entry.countdown || entry.countdown->IsDisposed(); });
        // The loop runs over a copy, since a listener may create or dispose countdowns and so
        // change the list. One created meanwhile has its first update in the next frame.
        advancing.clear();
        for (const Entry& entry : list->second)
            advancing.push_back(entry.countdown);
        for (const Handle<Countdown>& countdown : advancing)
            countdown->UpdateCountdown(Time().realDelta * 1000);
    }
}

void CmdManageCountdownTicks::HandleEvent(std::string_view type, IEventData*) {
    if (type == CountdownEvent::EVT_CTR_RESUME_ALL_TICKS) {
        countdowns->ResumeTicks(CountdownType::GLOBAL);
        countdowns->ResumeTicks(CountdownType::GAMEPLAY);
    } else if (type == CountdownEvent::EVT_CTR_PAUSE_ALL_TICKS) {
        countdowns->PauseTicks(CountdownType::GLOBAL);
        countdowns->PauseTicks(CountdownType::GAMEPLAY);
    } else if (type == CountdownEvent::EVT_CTR_PAUSE_GAMEPLAY_TICKS) {
        countdowns->PauseTicks(CountdownType::GAMEPLAY);
    } else if (type == CountdownEvent::EVT_CTR_RESUME_GAMEPLAY_TICKS) {
        countdowns->ResumeTicks(CountdownType::GAMEPLAY);
    }
}

} // namespace Tarvo
