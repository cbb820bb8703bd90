#pragma once

#include "core/actors/BasicGameActor.h"
#include "runner/api/IRunLogicManager.h"
#include "runner/api/RunEvent.h"

#include <map>
#include <vector>

namespace Tarvo {

class IRunnerGameplayManager;

/// A run logic on a straight road along +z: segments of equal sections, one after another, and runners placed on them
/// by index. A runner past its section's end moves on at once, carrying what it ran over, as the section advance does;
/// each move announces the section change, and a new segment the segment change. Without segments it is a road that
/// is not initialised. Plain segments may stand for the road's own.
class TestRunLogic final : public BasicGameActor, public IRunLogicManager {
public:
    struct Place {
        int segment = 0;
        int section = 0;
        float ratio = 0;
        RunDirection direction = RunDirection::FORWARD;
    };

    // What the tests read and set.
    float width = 12;
    /// Metres.
    float sectionLength = 10;
    int sectionsPerSegment = 2;
    std::vector<Handle<Segment>> segments;
    std::vector<RoadRotationMode> chosenDirections;
    std::map<std::int64_t, Place> places;
    /// Where a move on writes the distance carried over.
    std::map<std::int64_t, Handle<IRunnerGameplayManager>> gameplays;

    /// As the placement command does: the place, then the section change and the placement, announced here.
    void PlaceOnRoad(std::int64_t runnerUID, int segmentIndex, int sectionIndex, float ratio);

    Handle<IRoad> Road() const override { return nullptr; }
    Handle<ISegment> GetCurrentSegment(std::int64_t runnerUID) const override;
    Handle<ISegmentSection> GetCurrentSection(std::int64_t runnerUID) const override;
    Handle<ISegment> GetNextSegment(std::int64_t runnerUID) const override;
    Vec3 GetPositionOnCurrentSection(float distance, std::int64_t runnerUID) override;
    Vec3 GetTangentOnCurrentSection(float, std::int64_t) const override { return Axis::FORWARD; }
    Vec3 GetNormalOnCurrentSection(float, std::int64_t) const override { return Axis::RIGHT; }
    float GetDistanceOnCurrentSegmentSection(std::int64_t runnerUID) const override;
    int GetPastSegmentsCount(std::int64_t) const override { return 0; }
    int GetCurrentSegmentIndex(std::int64_t runnerUID) const override;
    float GetRatioOnCurrentSegmentSection(std::int64_t runnerUID) const override;
    bool IsOnSegment(std::int64_t runnerUID) const override { return places.contains(runnerUID); }
    SectionGeometry GetCurrentSectionGeometry(std::int64_t) const override { return SectionGeometry::PLAIN; }
    SectionTopology GetCurrentSectionTopology(std::int64_t) const override { return SectionTopology::FLAT; }
    float GetRoadPortionWidth(std::int64_t) const override { return width; }
    float GetCurrentSegmentSectionLength(std::int64_t) const override { return sectionLength; }
    void SaveChosenDirection(RoadRotationMode direction) override { chosenDirections.push_back(direction); }
    bool DidInitRoad() const override { return !segments.empty(); }
    float RoadWidthLarge() const override { return width; }
    float RoadWidthSmall() const override { return width; }
    bool IsRegisteredForRun(std::int64_t runnerUID) const override { return places.contains(runnerUID); }
    bool HasRunZone(std::int64_t) const override { return false; }
    Handle<RunZoneData> GetRunZone(std::int64_t) const override { return nullptr; }
    std::int64_t MainRunnerUID() const override { return mainRunnerUID; }
    bool MainRunnerDidFailOnIntersection() const override { return false; }
    bool IsRunningForward(std::int64_t runnerUID) const override;
    float GetDistanceOnRoad(std::int64_t runnerUID) const override;

    void SetRatioOnCurrentSegmentSection(float ratio, std::int64_t runnerUID) override {
        places[runnerUID].ratio = ratio;
    }
    void SetCurrentSegmentIndex(int index, std::int64_t runnerUID) override { places[runnerUID].segment = index; }
    void SetCurrentSectionIndex(int index, std::int64_t runnerUID) override { places[runnerUID].section = index; }
    void GoToNextSection(std::int64_t runnerUID) override;
    void DispatchIntersectionFailure() override;
    void RefreshSegments(std::int64_t) override {}
    void SetMainRunner(std::int64_t runnerUID) override { mainRunnerUID = runnerUID; }
    void RegisterForRun(std::int64_t runnerUID, RunDirection direction) override;
    void UnregisterFromRun(std::int64_t runnerUID) override { places.erase(runnerUID); }
    Handle<Segment> GetCurrentSegmentMutable(std::int64_t runnerUID) const override;
    void GoToNextSegment(std::int64_t runnerUID) override;
    void SetRunDirection(std::int64_t runnerUID, RunDirection direction) override;
    std::optional<std::vector<std::int64_t>> GetRegisteredRunnerUIDs() const override;
    void SetRunZone(std::int64_t, const Handle<RunZoneData>&) override {}
    void BlockSegmentGeneration(bool) override {}

private:
    void announceSection(std::int64_t runnerUID, bool isNewSegment);

    std::int64_t mainRunnerUID = -1;
    RunEvent runEvt;
};

} // namespace Tarvo
