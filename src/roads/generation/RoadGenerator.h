#pragma once

#include "core/events/EventDispatcher.h"
#include "roads/api/RoadEvent.h"
#include "roads/api/RoadTypes.h"

#include <optional>
#include <vector>

namespace Tarvo {

class INaturalRoadsFactory;
class JsonSegmentData;
class NaturalRoadsManager;
class SceneObject;

/// Builds one road segment at a time from a section list: takes it from the segment pool, links it to the previous
/// one, has the section factory build its sections and its curve compute them, enqueues it on the road, asks for the
/// road's meshes and announces EVT_ROAD_GENERATOR_DID_WORK. Also builds gaps, each followed by a short segment.
///
/// Main thread; the sections and the curve are computed on workers in between. A segment in flight belongs to the
/// generator until it is announced: a Reset gives it back to the pool, and what its workers hand back then is dropped.
class RoadGenerator final : public EventDispatcher {
public:
    /// Its text differs from its name.
    static constexpr std::string_view EVT_ROAD_GENERATOR_DID_WORK = "EVT_ROAD_GENERATION_HELPER_DID_WORK";

    /// Parents the segments' curves under "[CURVES]", or under a stand-in when no scene has one.
    RoadGenerator(NaturalRoadsManager& roadLogic, const Handle<INaturalRoadsFactory>& roadFactory,
                  const Handle<IEventDispatcher>& commandDispatcher);

    bool IsWorking() const { return isWorking; }
    void SetIsWorking(bool value) { isWorking = value; }
    /// The segment of the last announcement.
    Handle<Segment> LastGeneratedSegment() const { return lastGeneratedSegment; }
    void SetLastGeneratedSegment(const Handle<Segment>& value) { lastGeneratedSegment = value; }

    /// The section list of the next Generate. Ignored after disposal.
    void SetData(std::optional<std::vector<SectionType>> sectionTypes,
                 std::optional<std::vector<SectionGeometry>> sectionGeometries,
                 std::optional<std::vector<SectionTopology>> sectionTopologies,
                 std::optional<std::vector<float>> sectionLengths, std::optional<std::vector<float>> curvers,
                 std::optional<std::vector<float>> hillers, RoadRotationMode rotation);
    /// Starts a segment after `previousSegment` (none for the road's first) and hands it back unfinished; none after
    /// disposal. A record gives it its type and ids.
    Handle<Segment> Generate(const Handle<Segment>& previousSegment, bool isIntersection, int indexWithinIntersection,
                             const Handle<JsonSegmentData>& json = nullptr);
    /// Starts a gap, followed by a 6 m segment if `makeSegmentAfterGap` and no announcement of the gap starts one.
    Handle<Segment> GenerateGap(const Handle<Segment>& previousSegment, bool makeSegmentAfterGap);
    /// Abandons the segments in flight; the section list and the listeners stay.
    void Reset();
    void Dispose() override;

private:
    Handle<Segment> takeSegment(SegmentType type, int indexWithinIntersection, bool isIntersection);
    void startSegment(const Handle<Segment>& segment, void (RoadGenerator::*onBuilt)(IEventData*));
    void onFactoryDidWork(IEventData* data);
    void enqueueAndRefresh(IEventData* data);
    void finishGap(IEventData* data);
    void dispatchSegmentGenerated(const Handle<Segment>& segment);
    /// The segment of the event, if the generator is building it; it stops being in flight.
    Handle<Segment> landed(IEventData* data, void (RoadGenerator::*onBuilt)(IEventData*));
    bool isInFlight(const Segment* segment) const;
    void makeSegmentAfter(const Handle<Segment>& gap);

    Handle<INaturalRoadsFactory> roadFactory;
    RoadEvent roadEvt;
    Handle<NaturalRoadsManager> roadLogic;
    Handle<SceneObject> parentGo;
    std::optional<std::vector<SectionType>> sectionTypes;
    std::optional<std::vector<SectionGeometry>> sectionGeometries;
    std::optional<std::vector<SectionTopology>> sectionTopologies;
    std::optional<std::vector<float>> sectionLengths;
    RoadRotationMode rotation = RoadRotationMode::NONE;
    std::optional<std::vector<float>> curvers;
    std::optional<std::vector<float>> hillers;
    bool makeSegmentAfterGap = true;
    bool isWorking = false;
    Handle<IEventDispatcher> commandDispatcher;
    Handle<Segment> lastGeneratedSegment;
    /// Taken from the pool and not yet announced, oldest first.
    std::vector<Handle<Segment>> inFlight;
};

} // namespace Tarvo
