#pragma once

#include "content/api/ContentTypes.h"
#include "core/actors/IGameActor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

/// One challenge as the run reads it: the segment database ids drawn for this run, in road order.
class IChallengeData : public virtual Object {
public:
    virtual int Level() const = 0;
    virtual const std::string& ChallengeNameId() const = 0;
    virtual float MaxSpeedIncrease() const = 0;
    virtual float MaxSpeedIncreaseDistanceRatio() const = 0;
    /// Metres.
    virtual float MaxSpeedLengthReach() const = 0;
    /// Metres: the drawn segments' lengths together.
    virtual float CurrentQueueTotalLength() const = 0;
    /// Metres: the drawn segments' lengths but the last slot's, the arrival that the road ends at.
    virtual float LengthBeforeArrival() const = 0;
    /// The next drawn id; empty when the queue is missing or empty, and for a slot without candidates.
    virtual std::string DequeueId() = 0;
    virtual int QueueRemainingCount() const = 0;
    virtual int TotalSegmentCount() const = 0;
    /// Whether the segment drawn with this id asks at once for the next one; false for an empty id.
    virtual bool NeedForceDequeueNextId(std::string_view id) const = 0;
};

/// The challenge of the run in CHALLENGE: its length, and the descriptions loaded at init. Main thread only.
class IRunnerChallengeProvider : public virtual IGameActor {
public:
    virtual int ChallengeSegmentTotalCount() const = 0;
    /// Metres, never lowered during a run.
    virtual float CurrentChallengeLength() const = 0;
    /// Empty for the built-in challenge, and outside CHALLENGE.
    virtual Handle<IChallengeData> CurrentChallengeData() const = 0;
};

/// Its control side. It is reset at the world's clean-up, so each run draws its challenge afresh.
class IRunnerChallengeManager : public virtual IRunnerChallengeProvider {
public:
    /// Picks the challenge of the next run (in CHALLENGE only) and draws its ids, or builds the built-in one.
    virtual void InitCurrentChallengeQueue(int level, int index) = 0;
    /// The built-in challenge's next content type; NORMAL, with a warning, when there is none to give.
    virtual SegmentContentType GetNextContentType() = 0;
    /// Metres; a negative length counts as 0.
    virtual void IncrementCurrentChallengeLength(float length) = 0;
    /// None for a level that is not loaded.
    virtual std::optional<std::vector<Handle<IChallengeData>>> GetChallenges(int level) const = 0;
    virtual void RefreshChallengeDb() = 0;
    virtual std::optional<std::vector<int>> GetAvailableChallengeLevelsArray() const = 0;
    virtual std::optional<std::vector<int>> GetAvailableChallengeLevels() const = 0;
    virtual void ReleaseCurrentChallenge() = 0;
};

} // namespace Tarvo
