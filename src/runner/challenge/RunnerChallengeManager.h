#pragma once

#include "content/api/ContentTypes.h"
#include "core/actors/BasicGameActor.h"
#include "runner/api/IRunnerChallengeProvider.h"

#include <deque>
#include <map>

namespace Tarvo {

class ChallengeData;
class IGameModeProvider;

/// Prepares each CHALLENGE run: picks the designers' challenge and draws its segments, or builds the built-in
/// challenge as a queue of content types, and adds up the length that the run is scored against. Main thread only.
class RunnerChallengeManager final : public BasicGameActor, public IRunnerChallengeManager {
public:
    static constexpr std::string_view CHALLENGE_DATA_PATH = "DATA/CHALLENGE/";
    /// Metres that each NORMAL, COIN_REWARD and SPEED_REWARD segment of the built-in challenge counts.
    static constexpr float BUILT_IN_SEGMENT_LENGTH = 96;

    int ChallengeSegmentTotalCount() const override;
    float CurrentChallengeLength() const override { return currentChallengeLength; }
    Handle<IChallengeData> CurrentChallengeData() const override;

    void InitCurrentChallengeQueue(int level, int index) override;
    SegmentContentType GetNextContentType() override;
    void IncrementCurrentChallengeLength(float length) override;
    std::optional<std::vector<Handle<IChallengeData>>> GetChallenges(int level) const override;
    void RefreshChallengeDb() override;
    std::optional<std::vector<int>> GetAvailableChallengeLevelsArray() const override;
    std::optional<std::vector<int>> GetAvailableChallengeLevels() const override;
    void ReleaseCurrentChallenge() override;

    using BasicGameActor::InitGameActor;
    void InitGameActor(Handle<IGameModeProvider> gameModes);
    int OnGameInitHandlingRank() const override { return 900; }
    void Reset() override;
    void Dispose() override;

private:
    void createChallengeDummyData();

    Handle<IGameModeProvider> gameModeProvider;
    /// By level; absent before loading.
    std::optional<std::map<int, std::vector<Handle<ChallengeData>>>> challengeDataDb;
    /// The built-in challenge's content types still to come; absent when it does not run.
    std::optional<std::deque<SegmentContentType>> challengeTypeQueue;
    int currentChallengeSegmentCount = 0;
    /// Metres.
    float currentChallengeLength = 0;
    Handle<ChallengeData> currentChallengeData;
};

} // namespace Tarvo
