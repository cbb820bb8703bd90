/*
 * Turns requests for road segments and gaps into segments queued on the road. A request takes a
 * segment from the pool, lists it in inFlight and hands it to the factory; the factory's
 * completion event starts the curve computation, and the segment's own update event leads to
 * enqueueAndRefresh or finishGap. These queue the segment and announce it here and on the command
 * dispatcher. inFlight decides which events are heeded, and isWorking tells whether a request is
 * still open. Reset gives unfinished segments back to the pool.
 */
#include "roads/generation/RoadGenerator.h"

#include "core/events/IEventData.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/api/CurrentRoadSettings.h"
#include "roads/curve/BSplineCurve.h"
#include "roads/generation/SectionFactory.h"
#include "roads/road/Road.h"
#include "roads/road/RoadRecords.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentPool.h"

#include <algorithm>

namespace Tarvo {
namespace {

constexpr std::string_view CURVES_ROOT = "[CURVES]";
constexpr std::string_view NO_ROAD =
    "RoadGenerationHelper error : road was not set to an instance of an object. Aborting";
/// Metres: the straight segment that follows a gap.
constexpr float SEGMENT_AFTER_GAP_LENGTH = 6;

} // namespace

RoadGenerator::RoadGenerator(NaturalRoadsManager& roadLogic, const Handle<INaturalRoadsFactory>& roadFactory,
                             const Handle<IEventDispatcher>& commandDispatcher)
    : roadFactory(roadFactory), roadLogic(&roadLogic), commandDispatcher(commandDispatcher) {
    parentGo = The<Scenes>().FindObject(CURVES_ROOT);
    if (!parentGo)
        parentGo = SceneObject::Create("CURVES TEMP - Unable to find origin object");
    // One listener serves every segment, so the handler must pick out those that belong to this
    // generator.
    if (roadFactory)
        roadFactory->AddEventListener(BasicEventTypes::COMPLETE, this, &RoadGenerator::onFactoryDidWork);
}

// Kept until the next call: each Generate passes the same values to the factory. Gaps and the
// automatic segment after a gap do not use them.
void RoadGenerator::SetData(std::optional<std::vector<SectionType>> types,
                            std::optional<std::vector<SectionGeometry>> geometries,
                            std::optional<std::vector<SectionTopology>> topologies,
                            std::optional<std::vector<float>> lengths, std::optional<std::vector<float>> curverList,
                            std::optional<std::vector<float>> hillerList, RoadRotationMode rotationMode) {
    if (IsDisposed())
        return;
    sectionTypes = std::move(types);
    sectionGeometries = std::move(geometries);
    sectionTopologies = std::move(topologies);
    sectionLengths = std::move(lengths);
    curvers = std::move(curverList);
    hillers = std::move(hillerList);
    rotation = rotationMode;
}

Handle<Segment> RoadGenerator::takeSegment(SegmentType type, int indexWithinIntersection, bool isIntersection) {
    const Handle<Segment> segment = SegmentPool::GetPooledObject();
    if (segment)
        segment->InitGameElement(commandDispatcher, indexWithinIntersection, type, isIntersection, parentGo);
    return segment;
}

// Must run before the factory is asked: onFactoryDidWork ignores a segment that is not in
// inFlight, so a factory that finished at once would go unheard. The same `onBuilt` must later go
// to landed, which removes it.
void RoadGenerator::startSegment(const Handle<Segment>& segment, void (RoadGenerator::*onBuilt)(IEventData*)) {
    segment->AddEventListener(RoadEvent::EVT_SEGMENT_DID_UPDATE_INTERNALS, this, onBuilt);
    inFlight.push_back(segment);
    isWorking = true;
}

// Without json the segment is a plain ROAD with empty ids and a probability of 0. An intersection
// gets index 0 whatever index was passed. Null when disposed or when the pool gives no segment.
Handle<Segment> RoadGenerator::Generate(const Handle<Segment>& previousSegment, bool isIntersection,
                                        int indexWithinIntersection, const Handle<JsonSegmentData>& json) {
    if (IsDisposed())
        return nullptr;
    const SegmentType type = json ? json->segmentType : SegmentType::ROAD;
    const Handle<Segment> segment = takeSegment(type, isIntersection ? 0 : indexWithinIntersection, isIntersection);
    if (!segment)
        return nullptr;
    segment->SetPreviousSegmentMutable(previousSegment);
    if (previousSegment)
        segment->SetIsSegmentAfterGap(previousSegment->SegmentType() == SegmentType::GAP);
    segment->SetSegmentDbId(json ? json->dbId : std::string());
    segment->SetNextSegmentDbId(json ? json->nextSegmentDbId : std::string());
    segment->SetNextSegmentDbProba(json ? json->nextSegmentIdProba : 0);
    if (segment->HasPreviousSegment()) {
        // The new piece starts in the direction where the previous segment ended. The curve copies
        // its alignment when its computation starts, so these calls come before the factory is
        // asked.
        segment->SetFirstTangent(previousSegment->LastTangent());
        segment->SetFirstNormal(previousSegment->LastNormal());
        segment->CurveMutable()->SetAlignementNormal(previousSegment->LastNormal());
        segment->CurveMutable()->SetAlignementTangent(previousSegment->LastTangent());
    }
    startSegment(segment, &RoadGenerator::enqueueAndRefresh);
    roadFactory->MakeRoadSegmentSections(segment, sectionTypes, sectionGeometries, sectionTopologies, sectionLengths,
                                         previousSegment ? previousSegment->LastPoint() : Vec3(0), curvers, hillers,
                                         rotation);
    return segment;
}

Handle<Segment> RoadGenerator::GenerateGap(const Handle<Segment>& previousSegment, bool makeSegment) {
    if (IsDisposed())
        return nullptr;
    // Read only when the gap has been built, in finishGap; a later GenerateGap call overwrites it.
    makeSegmentAfterGap = makeSegment;
    const Handle<Segment> gap = takeSegment(SegmentType::GAP, -1, false);
    if (!gap)
        return nullptr;
    gap->SetSegmentDbId({});
    gap->SetPreviousSegmentMutable(previousSegment);
    gap->SetDisableContent(true);
    startSegment(gap, &RoadGenerator::finishGap);
    roadFactory->MakeGap(gap, previousSegment ? previousSegment->LastPoint() : Vec3(0));
    return gap;
}

bool RoadGenerator::isInFlight(const Segment* segment) const {
    return std::ranges::find(inFlight, segment, [](const Handle<Segment>& each) { return each.Get(); }) !=
           inFlight.end();
}

void RoadGenerator::onFactoryDidWork(IEventData* data) {
    const auto* event = As<RoadEvent>(data);
    if (IsDisposed() || !event || !event->SegmentMutable || !isInFlight(event->SegmentMutable.Get()))
        return;
    const Handle<Segment> segment = event->SegmentMutable;
    if (const Handle<SceneObject> curveObject = segment->CurveObject())
        curveObject->SetActive(true);
    // A gap is computed without tiling, whatever the settings say.
    const bool useTiling =
        segment->SegmentType() != SegmentType::GAP && CurrentRoadSettings::Get().roadStructure.UseTiling();
    segment->CurveMutable()->ComputeCurve(useTiling);
}

// Takes the segment out of flight and stops listening to it. Null if it was not in flight, so a
// repeated report is not queued twice.
Handle<Segment> RoadGenerator::landed(IEventData* data, void (RoadGenerator::*onBuilt)(IEventData*)) {
    const auto* event = As<RoadEvent>(data);
    if (!event || !event->SegmentMutable)
        return nullptr;
    const Handle<Segment> segment = event->SegmentMutable;
    segment->RemoveEventListener(RoadEvent::EVT_SEGMENT_DID_UPDATE_INTERNALS, this, onBuilt);
    const auto found = std::ranges::find(inFlight, segment);
    if (found == inFlight.end())
        return nullptr;
    inFlight.erase(found);
    return segment;
}

// The road is looked up before landed, so without a road the segment stays in flight until Reset
// releases it.
void RoadGenerator::enqueueAndRefresh(IEventData* data) {
    if (IsDisposed())
        return;
    const Handle<Road> road = roadLogic ? roadLogic->RoadMutable() : nullptr;
    if (!road) {
        Log::Error("{}", NO_ROAD);
        return;
    }
    const Handle<Segment> segment = landed(data, &RoadGenerator::enqueueAndRefresh);
    if (!segment)
        return;
    // True for an intersection and for index 0 or below; a segment with index 2 outside an
    // intersection passes false.
    road->EnqueueSegment(segment, segment->IntersectionMutable() || segment->IndexWithinIntersection() < 1);
    road->RefreshRoadMesh();
    dispatchSegmentGenerated(segment);
}

void RoadGenerator::finishGap(IEventData* data) {
    if (IsDisposed())
        return;
    Log::Info("CREATING AUTOMATIC SEGMENT AFTER GAP");
    const Handle<Road> road = roadLogic ? roadLogic->RoadMutable() : nullptr;
    if (!road) {
        Log::Error("{}", NO_ROAD);
        return;
    }
    const Handle<Segment> gap = landed(data, &RoadGenerator::finishGap);
    if (!gap)
        return;
    road->EnqueueSegment(gap, true);
    dispatchSegmentGenerated(gap);
    // A listener of the announcement may have asked for the segment after the gap already: one is enough.
    if (makeSegmentAfterGap && !isWorking && !IsDisposed())
        makeSegmentAfter(gap);
}

// Builds a single straight, flat section of 6 metres from the gap's last point, with its content
// disabled. It ends in enqueueAndRefresh like any other road segment, so no further segment
// follows by itself.
void RoadGenerator::makeSegmentAfter(const Handle<Segment>& gap) {
    const Handle<Segment> segment = takeSegment(SegmentType::ROAD, -1, false);
    if (!segment)
        return;
    segment->SetSegmentDbId({});
    segment->SetIsSegmentAfterGap(true);
    segment->SetPreviousSegmentMutable(gap);
    segment->SetDisableContent(true);
    startSegment(segment, &RoadGenerator::enqueueAndRefresh);
    roadFactory->MakeRoadSegmentSections(segment, std::vector{SectionType::STRAIGHT},
                                         std::vector{SectionGeometry::PLAIN}, std::vector{SectionTopology::FLAT},
                                         std::vector{SEGMENT_AFTER_GAP_LENGTH}, gap->LastPoint(), std::vector{0.f},
                                         std::vector{0.f}, RoadRotationMode::NONE);
}

void RoadGenerator::dispatchSegmentGenerated(const Handle<Segment>& segment) {
    if (!segment || IsDisposed())
        return;
    // Cleared before the announcement so that a listener can ask for the next segment from inside
    // its handler, which sets it again.
    isWorking = false;
    lastGeneratedSegment = segment;
    roadEvt.SegmentMutable = segment;
    DispatchEvent(EVT_ROAD_GENERATOR_DID_WORK, &roadEvt);
    // Checked only now because a listener of the first announcement may have disposed the
    // generator, which clears this handle.
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(EVT_ROAD_GENERATOR_DID_WORK, &roadEvt);
}

void RoadGenerator::Reset() {
    rotation = RoadRotationMode::NONE;
    isWorking = false;
    lastGeneratedSegment = nullptr;
    // Released, a segment counts a new use, so the factory and the curve drop what their workers still hand back.
    for (const Handle<Segment>& segment : std::exchange(inFlight, {})) {
        if (!segment)
            continue;
        // Both handlers are removed because inFlight does not record which one the segment was
        // started with.
        segment->RemoveEventListener(RoadEvent::EVT_SEGMENT_DID_UPDATE_INTERNALS, this,
                                     &RoadGenerator::enqueueAndRefresh);
        segment->RemoveEventListener(RoadEvent::EVT_SEGMENT_DID_UPDATE_INTERNALS, this, &RoadGenerator::finishGap);
        SegmentPool::ReleasePooledObject(segment.Get());
    }
}

void RoadGenerator::Dispose() {
    if (IsDisposed())
        return;
    // Comes first so that unfinished segments are released before the factory and the dispatcher
    // are let go.
    Reset();
    roadLogic = nullptr;
    if (roadFactory)
        roadFactory->RemoveEventListener(BasicEventTypes::COMPLETE, this, &RoadGenerator::onFactoryDidWork);
    roadFactory = nullptr;
    commandDispatcher = nullptr;
    curvers.reset();
    hillers.reset();
    sectionTypes.reset();
    sectionGeometries.reset();
    sectionTopologies.reset();
    sectionLengths.reset();
    EventDispatcher::Dispose();
}

} // namespace Tarvo
