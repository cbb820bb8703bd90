#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "runner/api/IRunnerChallengeProvider.h"

#include <deque>

namespace Tarvo {

/// One candidate segment of a challenge's slot.
struct SegmentIdData {
    /// A segment database id.
    std::string id;
    /// Metres.
    float length = 0;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("length", length);
    }
};

/// One slot of a challenge: the segments that may stand at that place of the road.
struct SegmentChallengeData {
    std::vector<SegmentIdData> data;
    /// Metres: the shortest candidate.
    float minLength = 0;
    /// The segment drawn for this slot asks at once for the next one.
    bool forceLoadNextId = false;

    void AddSegmentId();
    void DeleteSegmentIdAtIndex(int index);
    void SetIdAtIndex(int index, std::string id);
    /// Also makes `minLength` the shortest candidate's length.
    void SetLengthAtIndex(int index, float length);
    /// Empty without candidates.
    std::string GetRandomId() const;
    int IdsCount() const { return static_cast<int>(data.size()); }
    /// The index is clamped to the candidates; empty, or 0, without any.
    std::string GetId(int index) const;
    float GetLength(int index) const;

    void Describe(Fields& fields) {
        fields("data", data);
        fields("minLength", minLength);
        fields("forceLoadNextId", forceLoadNextId);
    }
};

/// A designer's challenge: a road of fixed slots that ends at an arrival. The run draws one segment per slot.
class ChallengeData final : public SettingsAsset, public IChallengeData {
public:
    int Level() const override { return level; }
    const std::string& ChallengeNameId() const override { return challengeNameId; }
    float MaxSpeedIncrease() const override { return maxSpeedIncrease; }
    float MaxSpeedIncreaseDistanceRatio() const override { return challengeMaxSpeedPercentage; }
    float MaxSpeedLengthReach() const override { return maxSpeedLengthReach; }
    float CurrentQueueTotalLength() const override { return idQueueLength; }
    float LengthBeforeArrival() const override { return idQueueLength - arrivalLength; }
    std::string DequeueId() override;
    int QueueRemainingCount() const override { return idQueue ? static_cast<int>(idQueue->size()) : 0; }
    int TotalSegmentCount() const override { return static_cast<int>(segments.size()); }
    bool NeedForceDequeueNextId(std::string_view id) const override;

    /// Draws one candidate per slot, in slot order, with the engine's random numbers.
    void RefreshIdQueue();
    /// Forgets the drawn ids; the designers' fields stay.
    void Reset();

    // For the designers' tools.
    void CreateSegmentData() { segments.emplace_back(); }
    int SegmentDataCount() const { return static_cast<int>(segments.size()); }
    /// Clamped to the slots; null without any.
    SegmentChallengeData* GetSegmentData(int index);
    void DeleteSegmentDataAtIndex(int index);
    void RefreshChallengeMinLength();
    void Save() {}

    void Describe(Fields& fields) override {
        fields("level", level);
        fields("challengeNameId", challengeNameId);
        fields("segments", segments);
        fields("challengeMinLength", challengeMinLength);
        fields("maxSpeedIncrease", maxSpeedIncrease);
        fields("challengeMaxSpeedPercentage", challengeMaxSpeedPercentage);
    }

    int level = 1;
    std::string challengeNameId;
    std::vector<SegmentChallengeData> segments;
    /// Metres.
    float challengeMinLength = 0;
    float maxSpeedIncrease = 0;
    float challengeMaxSpeedPercentage = 0;

private:
    std::optional<std::deque<std::string>> idQueue;
    std::optional<std::vector<std::string>> forceLoadNextIds;
    /// Metres.
    float idQueueLength = 0;
    /// Metres: the last slot's drawn segment.
    float arrivalLength = 0;
    float maxSpeedLengthReach = 0;
};

} // namespace Tarvo
