#pragma once

#include "core/events/IEventData.h"
#include "engine/base/Handle.h"
#include "roads/api/RoadTypes.h"
#include "runner/api/RunnerTypes.h"

#include <cstdint>
#include <string_view>

namespace Tarvo {

class IRunnerGameplayProvider;
class IRunnerOnSegmentData;
class Segment;

/// The run's requests and notices: segments, sections, intersections, registration. Each sender keeps one record and
/// sets only the fields of its event, so the others keep what an earlier event left there.
struct RunEvent : IEventData {
    static constexpr std::string_view EVT_CTR_START_RUN = "EVT_CTR_START_RUN";
    static constexpr std::string_view EVT_CTR_GO_TO_NEXT_SECTION = "EVT_CTR_GO_TO_NEXT_SECTION";
    static constexpr std::string_view EVT_CTR_CHOOSE_INTERSECTION_DIRECTION = "EVT_CTR_CHOOSE_INTERSECTION_DIRECTION";
    static constexpr std::string_view EVT_CTR_CHECK_INTERSECTION = "EVT_CTR_CHECK_INTERSECTION";
    static constexpr std::string_view EVT_CTR_ADD_ALL_RUNNERS_TO_SEGMENT = "EVT_CTR_ADD_ALL_RUNNERS_TO_SEGMENT";
    /// Travels under another name than its constant's.
    static constexpr std::string_view EVT_CTR_ADD_RUNNER_TO_ALL_SEGMENTS = "EVT_CTR_ADD_RUNNER_TO_SEGMENT";
    static constexpr std::string_view EVT_CTR_REMOVE_RUNNER_FROM_ALL_SEGMENTS =
        "EVT_CTR_REMOVE_RUNNER_FROM_ALL_SEGMENTS";
    static constexpr std::string_view EVT_CTR_REGISTER_RUNNER_FOR_RUN = "EVT_CTR_REGISTER_RUNNER_FOR_RUN";
    static constexpr std::string_view EVT_CTR_UNREGISTER_RUNNER_FROM_RUN = "EVT_CTR_UNREGISTER_RUNNER_FROM_RUN";
    static constexpr std::string_view EVT_CTR_ON_DID_CHANGE_SEGMENT = "EVT_CTR_ON_DID_CHANGE_SEGMENT";
    static constexpr std::string_view EVT_RUN_DID_START = "EVT_RUN_DID_START";
    static constexpr std::string_view EVT_ROAD_DID_CHANGE_SECTION = "EVT_ROAD_DID_CHANGE_SECTION";
    static constexpr std::string_view EVT_RUN_NEED_CAMERA_LATERAL_ROTATION = "EVT_RUN_NEED_CAMERA_LATERAL_ROTATION";
    static constexpr std::string_view EVT_INTERSECTION_DID_CHOOSE_DIRECTION = "EVT_INTERSECTION_DID_CHOOSE_DIRECTION";
    static constexpr std::string_view EVT_INTERSECTION_DID_NOT_MANAGE_TO_CHOOSE =
        "EVT_INTERSECTION_DID_NOT_MANAGE_TO_CHOOSE";
    static constexpr std::string_view EVT_RUN_WILL_GO_TO_NEXT_SEGMENT = "EVT_RUN_WILL_GO_TO_NEXT_SEGMENT";

    Handle<Segment> SegmentMutable;
    /// A fresh record holds 0 here, not -1.
    std::int64_t MainRunnerUID = 0;
    RoadRotationMode RoadRotation = RoadRotationMode::NONE;
    Tarvo::RunDirection RunDirection = Tarvo::RunDirection::NONE;
    bool Force = false;
    std::int64_t RunnerUID = 0;
};

/// The runners' requests and notices: loading, placing, starting, stopping, run zones.
struct RunnerEvent : IEventData {
    static constexpr std::string_view EVT_CTR_PLACE_RUNNER_ON_ROAD = "EVT_CTR_PLACE_RUNNER_ON_ROAD";
    static constexpr std::string_view EVT_CTR_UPDATE_RUN_DISTANCE = "EVT_CTR_UPDATE_RUN_DISTANCE";
    static constexpr std::string_view EVT_CTR_UNREGISTER_RUNNER = "EVT_CTR_UNREGISTER_RUNNER";
    static constexpr std::string_view EVT_CTR_START_NON_PERSISTENT_RUN = "EVT_CTR_START_NON_PERSISTENT_RUN";
    static constexpr std::string_view EVT_CTR_LOAD_RUNNER = "EVT_CTR_LOAD_RUNNER";
    static constexpr std::string_view EVT_CTR_UNLOAD_RUNNER = "EVT_CTR_UNLOAD_RUNNER";
    static constexpr std::string_view EVT_RUNNER_STOPPED_RUNNING = "EVT_RUNNER_STOPPED_RUNNING";
    static constexpr std::string_view EVT_RUNNER_STARTED_RUNNING = "EVT_RUNNER_STARTED_RUNNING";
    static constexpr std::string_view EVT_RUNNER_DANGER_MODE_CHANGED = "EVT_RUNNER_DANGER_MODE_CHANGED";
    static constexpr std::string_view EVT_DID_REGISTER_RUNNER = "EVT_DID_REGISTER_RUNNER";
    static constexpr std::string_view EVT_DID_UNREGISTER_RUNNER = "EVT_DID_UNREGISTER_RUNNER";
    static constexpr std::string_view EVT_DID_PLACE_RUNNER = "EVT_DID_PLACE_RUNNER";
    static constexpr std::string_view EVT_RUNNER_DID_LEAVE_RUN_ZONE = "EVT_RUNNER_DID_LEAVE_RUN_ZONE";
    static constexpr std::string_view EVT_MAIN_RUNNER_DID_START_RUN = "EVT_MAIN_RUNNER_DID_START_RUN";

    Handle<IRunnerGameplayProvider> RunnerGameplay;
    Tarvo::RunnerType RunnerType = Tarvo::RunnerType::NONE;
    RunnerPersistency Persistency = RunnerPersistency::NONE;
    int SegmentIndex = 0;
    /// The start section of a run zone.
    int SectionIndex = 0;
    int EndSectionIndex = 0;
    /// Along the section, 0 to 1; the start of a run zone.
    float Ratio = 0;
    float EndRatio = 0;
    /// Seconds before an unregistered runner is released.
    float Delay = 0;
    std::int64_t SegmentUID = 0;
    std::int64_t RunnerUID = 0;
    /// The segment content's runner entry that the runner came from; -1 for none.
    std::int64_t DataRunnerUID = -1;
    RunnerOnSegmentTrigger TriggerType = RunnerOnSegmentTrigger::NONE;
    Handle<IRunnerOnSegmentData> RunnerOnSegment;
};

} // namespace Tarvo
