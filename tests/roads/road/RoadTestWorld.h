#pragma once

#include "core/events/EventDispatcher.h"
#include "core/threading/PooledTaskPool.h"
#include "roads/api/CurrentRoadSettings.h"
#include "roads/curve/BSplineCurve.h"
#include "roads/curve/CurveComponents.h"
#include "roads/generation/SectionFactory.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentPool.h"
#include "runner/segments/RunnableSegmentPool.h"
#include "support/TestCoreGame.h"

#include <thread>

namespace Tarvo {

/// A section of a segment as the road actor asks the factory for it.
struct SectionRequest {
    SectionType type = SectionType::STRAIGHT;
    SectionTopology topology = SectionTopology::FLAT;
    float length = 12;
    float curver = 0;
    float hiller = 0;
    SectionGeometry geometry = SectionGeometry::PLAIN;
};

/// A real engine with what the road needs: "[CURVES]", the segment pool, a command dispatcher, the section factory,
/// and real worker threads.
class RoadTestWorld : public TestEngine {
public:
    /// The road actor's default first segment: 5 m flat, then 5 m down a curved hill of 10.
    static std::vector<SectionRequest> DefaultSegment() {
        return {{SectionType::STRAIGHT, SectionTopology::FLAT, 5, 0, 0},
                {SectionType::STRAIGHT, SectionTopology::HILL_DOWN_CURVED, 5, 0, 10}};
    }

    RoadTestWorld() {
        RegisterCoreComponents(The<Registry>());
        RegisterCurveComponents(The<Registry>());
        InstallRunnableSegmentPool();
        curves = SceneObject::Create("[CURVES]");
        // As the road refresh command does, bound before anything else hears the request.
        commands.AddEventListener(RoadEvent::EVT_CTR_UNREGISTER_SEGMENT, curves, [this](IEventData* data) {
            const auto* event = dynamic_cast<RoadEvent*>(data);
            released.push_back(event->SegmentUID);
            SegmentPool::ReleasePooledObject(event->SegmentMutable);
        });
        factory = Create<NaturalRoadsFactory>("Factory");
        factory->InitGameActor();
    }

    /// Runs frames, letting the workers work, until the condition holds. Fails after 30 s.
    template <class Condition>
    bool RunUntil(Condition isMet) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isMet() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::yield();
        }
        return isMet();
    }

    /// Until no background task is out.
    bool RunUntilIdle() {
        return RunUntil([] { return The<PooledTaskPool>().GetUsedCount() == 0; });
    }

    Handle<Segment> NewSegment(SegmentType type = SegmentType::ROAD, int indexWithinIntersection = -1,
                               bool isIntersection = false) {
        const Handle<Segment> segment = SegmentPool::GetPooledObject();
        segment->InitGameElement(&commands, indexWithinIntersection, type, isIntersection);
        return segment;
    }

    /// Asks the factory for the sections, without waiting.
    void MakeSections(const Handle<Segment>& segment, const std::vector<SectionRequest>& sections,
                      const Vec3& start = Vec3(0), RoadRotationMode rotation = RoadRotationMode::NONE) {
        std::vector<SectionType> types;
        std::vector<SectionGeometry> geometries;
        std::vector<SectionTopology> topologies;
        std::vector<float> lengths, curvers, hillers;
        for (const SectionRequest& each : sections) {
            types.push_back(each.type);
            geometries.push_back(each.geometry);
            topologies.push_back(each.topology);
            lengths.push_back(each.length);
            curvers.push_back(each.curver);
            hillers.push_back(each.hiller);
        }
        factory->MakeRoadSegmentSections(segment, types, geometries, topologies, lengths, start, curvers, hillers,
                                         rotation);
    }

    /// As the generation chain does: the sections, then the curve, until the segment has its curve's results.
    Handle<Segment> BuildSegment(const std::vector<SectionRequest>& sections, const Vec3& start = Vec3(0),
                                 SegmentType type = SegmentType::ROAD) {
        const Handle<Segment> segment = NewSegment(type);
        bool sectionsDone = false;
        factory->AddEventListener(BasicEventTypes::COMPLETE, segment, [&] { sectionsDone = true; });
        MakeSections(segment, sections, start);
        EXPECT_TRUE(RunUntil([&] { return sectionsDone; }));
        factory->RemoveAllListeners(BasicEventTypes::COMPLETE);
        segment->CurveObject()->SetActive(true);
        segment->CurveMutable()->ComputeCurve(type == SegmentType::ROAD &&
                                              CurrentRoadSettings::Get().roadStructure.UseTiling());
        EXPECT_TRUE(RunUntil([&] { return segment->HasUpdatedCurve(); }));
        return segment;
    }

    Handle<SceneObject> curves;
    /// Stands in for the core command dispatcher.
    EventDispatcher commands;
    Handle<NaturalRoadsFactory> factory;
    /// The ids of the segments whose release was requested, in order.
    std::vector<std::int64_t> released;
};

} // namespace Tarvo
