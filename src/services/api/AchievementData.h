/*
 * Keeps an achievement's settings together with a progress count that is held between 0 and the
 * target. InitGameElement gives the starting value once, and SetCompletion takes the later ones
 * and dispatches up to two events when the count rises. Describe covers the settings but not
 * completionValue, so progress has to be handed in from outside.
 */
#pragma once

#include "core/elements/GameElement.h"
#include "engine/assets/Fields.h"
#include "services/api/IAchievementsProvider.h"

#include <algorithm>

namespace Tarvo {

/// An achievement as the designers set it, which also holds this run's progress and announces when that rises.
class AchievementData : public AssetGameElement, public IAchievementData {
public:
    const std::string& AchievementId() const override { return achievementId; }
    const std::string& GameServicesId() const override { return googlePlayId; }
    float CompletionRatio() const override {
        // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. A
        // target of 0 gives 0 instead of dividing by zero.
        return completionTarget == 0 ? 0 : static_cast<float>(completionValue) / static_cast<float>(completionTarget);
    }
    int CompletionTarget() const override { return completionTarget; }
    int CompletionValue() const override { return completionValue; }
    int RemainingForCompletion() const override { return completionTarget - completionValue; }
    // Equality is enough because SetCompletion never stores more than the target. With a target of
    // 0 this holds from the start, and SetCompletion then does nothing.
    bool IsCompleted() const override { return completionValue == completionTarget; }
    bool PostOnCompletion() const override { return postOnCompletion; }
    bool UseSteps() const override { return useSteps; }
    TarvoGameMode GameMode1() const override { return gameMode1; }
    TarvoGameMode GameMode2() const override { return gameMode2; }

    using AssetGameElement::InitGameElement;
    void InitGameElement(int value) {
        if (isInit)
            return;
        // The first value passes through the same clamp and events as later ones, so anything
        // above 0 counts as a rise from 0.
        SetCompletion(value);
        isInit = true;
    }

    /// Progress may fall back, as a running score does, until the achievement is completed.
    void SetCompletion(int value) {
        if (IsCompleted())
            return;
        // With a target of 10 and a count of 7, a value of 12 is stored as 10 and announced, 4 is
        // stored without an event, and -3 becomes 0.
        const int previous = std::exchange(completionValue, std::min(std::max(value, 0), completionTarget));
        if (completionValue <= previous)
            return;
        AchievementsEvent event;
        event.AchievementData = this;
        if (useSteps)
            DispatchEvent(AchievementsEvent::EVT_ACHIEVEMENT_PROGRESS_CHANGED, event);
        // Tested again because the count has just changed. On the final step progress is announced
        // first, then completion.
        if (IsCompleted())
            DispatchEvent(AchievementsEvent::EVT_ACHIEVEMENT_COMPLETED, event);
    }

    void Describe(Fields& fields) override {
        AssetGameElement::Describe(fields);
        fields("achievementId", achievementId);
        fields("googlePlayId", googlePlayId);
        fields("completionTarget", completionTarget);
        fields("useSteps", useSteps);
        fields("postOnCompletion", postOnCompletion);
        fields("gameMode1", gameMode1);
        fields("gameMode2", gameMode2);
    }

private:
    std::string achievementId;
    std::string googlePlayId; ///< Empty: never reported.
    int completionTarget = 0;
    // Gates only the progress event; completion is announced either way.
    bool useSteps = false;
    bool postOnCompletion = false;
    /// Unless both are NONE, progress counts only in these modes.
    TarvoGameMode gameMode1 = TarvoGameMode::NONE;
    TarvoGameMode gameMode2 = TarvoGameMode::NONE;
    int completionValue = 0;
};

} // namespace Tarvo
