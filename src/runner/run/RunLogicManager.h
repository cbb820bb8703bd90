#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "roads/api/RoadEvent.h"
#include "runner/api/IRunLogicManager.h"
#include "runner/api/RunEvent.h"
#include "runner/api/RunnerSettings.h"

namespace Tarvo {

class INaturalRoadsManager;

/// The running game's copy of the run generation settings, which the run logic takes from the configuration at its
/// init; until then it holds the record's defaults.
struct CurrentRunSettings {
    RunGenerationSettings runGeneration;

    static CurrentRunSettings& Get() { return The<CurrentRunSettings>(); }
};

/// Knows where every runner of the run stands on the road, moves runners over the ends of their sections and
/// segments, and keeps the road growing ahead of the main runner: a request each interval, and one at each of the main
/// runner's section changes, forced when too little road lies ahead. Main thread only.
class RunLogicManager final : public BasicComponentGameActor, public IRunLogicManager {
public:
    // The read side.
    Handle<IRoad> Road() const override;
    Handle<ISegment> GetCurrentSegment(std::int64_t runnerUID) const override;
    Handle<ISegmentSection> GetCurrentSection(std::int64_t runnerUID) const override;
    Handle<ISegment> GetNextSegment(std::int64_t runnerUID) const override;
    Vec3 GetPositionOnCurrentSection(float distance, std::int64_t runnerUID) override;
    Vec3 GetTangentOnCurrentSection(float distance, std::int64_t runnerUID) const override;
    Vec3 GetNormalOnCurrentSection(float distance, std::int64_t runnerUID) const override;
    float GetDistanceOnCurrentSegmentSection(std::int64_t runnerUID) const override;
    int GetPastSegmentsCount(std::int64_t runnerUID) const override;
    int GetCurrentSegmentIndex(std::int64_t runnerUID) const override;
    float GetRatioOnCurrentSegmentSection(std::int64_t runnerUID) const override;
    bool IsOnSegment(std::int64_t runnerUID) const override;
    SectionGeometry GetCurrentSectionGeometry(std::int64_t runnerUID) const override;
    SectionTopology GetCurrentSectionTopology(std::int64_t runnerUID) const override;
    float GetRoadPortionWidth(std::int64_t runnerUID) const override;
    float GetCurrentSegmentSectionLength(std::int64_t runnerUID) const override;
    void SaveChosenDirection(RoadRotationMode direction) override { chosenDirection = direction; }
    bool DidInitRoad() const override;
    float RoadWidthLarge() const override;
    float RoadWidthSmall() const override;
    bool IsRegisteredForRun(std::int64_t runnerUID) const override;
    bool HasRunZone(std::int64_t runnerUID) const override;
    Handle<RunZoneData> GetRunZone(std::int64_t runnerUID) const override;
    std::int64_t MainRunnerUID() const override { return mainRunnerUID; }
    bool MainRunnerDidFailOnIntersection() const override { return mainRunnerDidFailOnIntersection; }
    bool IsRunningForward(std::int64_t runnerUID) const override;
    float GetDistanceOnRoad(std::int64_t runnerUID) const override;

    // The control side.
    void SetRatioOnCurrentSegmentSection(float ratio, std::int64_t runnerUID) override;
    void SetCurrentSegmentIndex(int index, std::int64_t runnerUID) override;
    void SetCurrentSectionIndex(int index, std::int64_t runnerUID) override;
    void GoToNextSection(std::int64_t runnerUID) override;
    void DispatchIntersectionFailure() override;
    void RefreshSegments(std::int64_t runnerUID) override;
    void SetMainRunner(std::int64_t runnerUID) override;
    void RegisterForRun(std::int64_t runnerUID, RunDirection direction) override;
    void UnregisterFromRun(std::int64_t runnerUID) override;
    Handle<Segment> GetCurrentSegmentMutable(std::int64_t runnerUID) const override;
    void GoToNextSegment(std::int64_t runnerUID) override;
    void SetRunDirection(std::int64_t runnerUID, RunDirection direction) override;
    std::optional<std::vector<std::int64_t>> GetRegisteredRunnerUIDs() const override;
    void SetRunZone(std::int64_t runnerUID, const Handle<RunZoneData>& zone) override;
    void BlockSegmentGeneration(bool block) override { blockSegmentGeneration = block; }

    /// FORWARD for the main runner; NONE, with a warning, for a runner that is not registered.
    RunDirection GetRunDirection(std::int64_t runnerUID) const;
    void UnregisterAllFromRun();
    /// The turn saved last.
    RoadRotationMode ChosenDirection() const { return chosenDirection; }
    /// Metres of road ahead of the main runner: what remains of its own segment, and every segment after it.
    float RoadLengthAhead() const;

    using BasicComponentGameActor::InitGameActor;
    void InitGameActor(Handle<INaturalRoadsManager> roadLogic);
    int OnGameInitHandlingRank() const override { return 300; }
    void Reset() override;
    void Dispose() override;
    void onFrame() override;

    static const RunGenerationSettings& DefaultRunGenerationSettings() {
        return CurrentRunSettings::Get().runGeneration;
    }

private:
    /// What the run knows of one registered runner.
    struct RunnerPlace {
        std::int64_t uid = -1;
        RunDirection direction = RunDirection::NONE;
        /// Empty until the runner is placed.
        Handle<Segment> currentSegment;
        Handle<Segment> nextSegment;
        /// Along the current section, 0 to 1.
        float ratio = 0;
        int segmentIndex = 0;
        /// Segments left behind; forward runners only, never below 0.
        std::optional<int> pastSegments;
        /// Not owned.
        Handle<RunZoneData> runZone;
    };

    RunnerPlace* find(std::int64_t runnerUID);
    const RunnerPlace* find(std::int64_t runnerUID) const;
    /// False when the runner stays where it is: held at the road's end, or after a failed turn.
    bool goToNextSegment(std::int64_t runnerUID);
    bool hasReachedSectionEnd(std::int64_t runnerUID, float ratio) const;
    void setPastSegments(std::int64_t runnerUID, int count);
    void recomputeHasBackwardRunners();
    /// Whether a segment follows the runner's in its direction.
    bool hasSegmentAhead(const RunnerPlace& place) const;
    void computeNewSegments();
    void onRoadDidInit();
    void onRoadDidRemoveSegment(IEventData* data);

    RunEvent runEvt;
    RoadEvent roadEvt;
    RunnerEvent runnerEvt;
    /// The registered runners, in registration order; absent before the init.
    std::optional<std::vector<RunnerPlace>> places;
    Handle<INaturalRoadsManager> roadLogicManager;
    bool mainRunnerDidFailOnIntersection = false;
    RoadRotationMode chosenDirection = RoadRotationMode::NONE;
    /// Scaled seconds.
    float lastComputeDispatchTime = 0;
    std::int64_t mainRunnerUID = -1;
    bool hasBackwardRunners = false;
    bool blockSegmentGeneration = false;
};

} // namespace Tarvo
