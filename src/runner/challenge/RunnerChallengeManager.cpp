/*
 * Supplies a challenge run from one of two sources: a designers' challenge, whose drawn ids the
 * road takes from the data object, or a built-in list handed out by content type. Whether
 * currentChallengeData is set decides which source is in force. The database is filled at
 * initialisation, InitCurrentChallengeQueue then picks the source and sets the starting length,
 * and further lengths may be added after that. Releasing the challenge clears both sources but
 * leaves the count and length readable until the next preparation.
 */
#include "runner/challenge/RunnerChallengeManager.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "roads/api/CurrentRoadSettings.h"
#include "runner/challenge/ChallengeData.h"
#include "services/api/IGameModeProvider.h"

#include <algorithm>

namespace Tarvo {
namespace {

/// The built-in challenge, in road order.
constexpr std::array BUILT_IN_CHALLENGE{
    SegmentContentType::GAP_3D, SegmentContentType::NORMAL,       SegmentContentType::NORMAL,
    SegmentContentType::NORMAL, SegmentContentType::NORMAL,       SegmentContentType::NORMAL,
    SegmentContentType::NORMAL, SegmentContentType::COIN_REWARD,  SegmentContentType::GAP_3D,
    SegmentContentType::NORMAL, SegmentContentType::GAP_3D,       SegmentContentType::NORMAL,
    SegmentContentType::GAP_3D, SegmentContentType::SPEED_REWARD, SegmentContentType::NORMAL,
    SegmentContentType::NORMAL, SegmentContentType::NORMAL,       SegmentContentType::CHALLENGE_ARRIVAL,
};

/// The only level whose challenges are loaded.
constexpr int LOADED_LEVEL = 1;

bool IsInChallenge(const Handle<IGameModeProvider>& gameModes) {
    return gameModes && gameModes->CurrentGameMode() == TarvoGameMode::CHALLENGE;
}

} // namespace

int RunnerChallengeManager::ChallengeSegmentTotalCount() const {
    return currentChallengeData ? currentChallengeData->TotalSegmentCount() : currentChallengeSegmentCount;
}

Handle<IChallengeData> RunnerChallengeManager::CurrentChallengeData() const {
    return currentChallengeData;
}

// Starts the count and length again from 0, so any length added before this call is lost. Outside
// CHALLENGE mode it stops after that clearing.
void RunnerChallengeManager::InitCurrentChallengeQueue(int level, int index) {
    currentChallengeSegmentCount = 0;
    currentChallengeLength = 0;
    challengeTypeQueue.reset();
    if (!IsInChallenge(gameModeProvider))
        return;
    // A challenge still held wins over the level and index passed in; ReleaseCurrentChallenge has
    // to run before another can be picked.
    if (!currentChallengeData && challengeDataDb) {
        // Uses find because operator[] would add an empty entry for an unknown level, which
        // GetAvailableChallengeLevels would then list.
        const auto found = challengeDataDb->find(level);
        if (found != challengeDataDb->end() && index >= 0 && index < static_cast<int>(found->second.size()))
            currentChallengeData = found->second[index];
    }
    if (!currentChallengeData) {
        Log::Warning("Couldn't find any challenge data for level {} and index {}.Will create challenge dummy data",
                     level, index);
        createChallengeDummyData();
        return;
    }
    // The draw has to come first, because it is what computes the total length read next.
    currentChallengeData->RefreshIdQueue();
    IncrementCurrentChallengeLength(currentChallengeData->CurrentQueueTotalLength());
}

// Of the 18 built-in segments, 13 count 96 metres, 4 are gaps and the arrival counts nothing: with
// a gap length of 10 the challenge is 1248 + 40 = 1288 metres long. The arrival is still part of
// the segment count.
void RunnerChallengeManager::createChallengeDummyData() {
    challengeTypeQueue.emplace(BUILT_IN_CHALLENGE.begin(), BUILT_IN_CHALLENGE.end());
    // A negative gap length counts as 0, so gaps cannot shorten the challenge.
    const float gapLength = std::max(CurrentRoadSettings::Get().roadStructure.GapLength(), 0.f);
    for (const SegmentContentType type : BUILT_IN_CHALLENGE) {
        if (type == SegmentContentType::GAP_3D)
            currentChallengeLength += gapLength;
        else if (type != SegmentContentType::CHALLENGE_ARRIVAL)
            currentChallengeLength += BUILT_IN_SEGMENT_LENGTH;
    }
    currentChallengeSegmentCount = static_cast<int>(BUILT_IN_CHALLENGE.size());
}

// Hands out the built-in list from the front, one type per call. A call in the wrong context, or
// after the last type, gets NORMAL and a warning, so the caller has a usable type in each case.
SegmentContentType RunnerChallengeManager::GetNextContentType() {
    if (currentChallengeData) {
        Log::Warning("Challenge warning : current challenge data is not null. This API should not be called in the "
                     "current context");
        return SegmentContentType::NORMAL;
    }
    if (!IsInChallenge(gameModeProvider)) {
        Log::Warning("This function should not be called outside challenge mode. returning NORMAL");
        return SegmentContentType::NORMAL;
    }
    if (!challengeTypeQueue || challengeTypeQueue->empty()) {
        Log::Warning("Trying to dequeue while queue is empty. returning NORMAL");
        return SegmentContentType::NORMAL;
    }
    const SegmentContentType next = challengeTypeQueue->front();
    challengeTypeQueue->pop_front();
    return next;
}

// A negative length adds nothing, so the total cannot fall between two preparations.
void RunnerChallengeManager::IncrementCurrentChallengeLength(float length) {
    currentChallengeLength += std::max(length, 0.f);
}

std::optional<std::vector<Handle<IChallengeData>>> RunnerChallengeManager::GetChallenges(int level) const {
    if (!challengeDataDb)
        return std::nullopt;
    const auto found = challengeDataDb->find(level);
    if (found == challengeDataDb->end())
        return std::nullopt;
    // Builds a new vector because each handle converts to the interface type but a vector of them
    // does not.
    return std::vector<Handle<IChallengeData>>(found->second.begin(), found->second.end());
}

void RunnerChallengeManager::RefreshChallengeDb() {
    if (!challengeDataDb)
        challengeDataDb.emplace();
    // The database exists from here on even if the folder yields nothing, which callers see as an
    // empty list of levels rather than no list.
    challengeDataDb->clear();
    std::vector<Handle<ChallengeData>> loaded =
        The<Assets>().LoadFolder<ChallengeData>(std::string(CHALLENGE_DATA_PATH) + std::to_string(LOADED_LEVEL));
    // A level gets an entry only with at least one challenge. The order of this vector is what the
    // index of InitCurrentChallengeQueue refers to.
    if (!loaded.empty())
        (*challengeDataDb)[LOADED_LEVEL] = std::move(loaded);
}

std::optional<std::vector<int>> RunnerChallengeManager::GetAvailableChallengeLevelsArray() const {
    return GetAvailableChallengeLevels();
}

std::optional<std::vector<int>> RunnerChallengeManager::GetAvailableChallengeLevels() const {
    if (!challengeDataDb)
        return std::nullopt;
    std::vector<int> levels;
    // The map is sorted by key, so the levels come out in ascending order.
    for (const auto& [level, challenges] : *challengeDataDb)
        levels.push_back(level);
    return levels;
}

void RunnerChallengeManager::ReleaseCurrentChallenge() {
    if (currentChallengeData) {
        // The database holds the same object, so its drawn ids are cleared here rather than left
        // for the next run that picks it.
        currentChallengeData->Reset();
        currentChallengeData = nullptr;
    }
    challengeTypeQueue.reset();
}

void RunnerChallengeManager::InitGameActor(Handle<IGameModeProvider> gameModes) {
    if (isInit)
        return;
    gameModeProvider = gameModes;
    // Loaded before the actor reports itself ready, so the levels can be queried from then on.
    RefreshChallengeDb();
    setReadyForGameInit();
    isInit = true;
}

void RunnerChallengeManager::Reset() {
    ReleaseCurrentChallenge();
    BasicGameActor::Reset();
}

void RunnerChallengeManager::Dispose() {
    Reset();
    gameModeProvider = nullptr;
    BasicGameActor::Dispose();
}

} // namespace Tarvo
