/*
 * Owns the road and its generator, and turns requests for segments into section lists that the
 * generator builds from. InitGameActor comes first, to adopt the settings and create the road;
 * InitRoad then builds the opening segments one call at a time, and requests for more are refused
 * until the road is initialised. A request checks the limits, takes the last segment and hands
 * over six parallel lists before it calls Generate. Announcements from the generator and the road
 * come back through listeners. Reset empties the road for another start, while Dispose gives
 * everything up.
 */
#include "roads/actor/NaturalRoadsManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "roads/api/CurrentRoadSettings.h"
#include "roads/api/RoadEvent.h"
#include "roads/curve/ISplineCurve.h"
#include "roads/generation/RoadGenerator.h"
#include "roads/generation/SectionFactory.h"
#include "roads/road/Intersection.h"
#include "roads/road/Road.h"
#include "roads/road/RoadConfig.h"
#include "roads/road/RoadRecords.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentPool.h"

#include <algorithm>

namespace Tarvo {
namespace {

constexpr std::string_view NOT_INIT_WARNING = "RoadLogicManager warning : trying to access the last segment while the "
                                              "road is null or not init. Returning null.";
constexpr std::string_view NO_SECTIONS = "RoadFactory Error : trying to get segment sections from corrupt data";
/// The road's notices that the actor passes on once its first segments are there.
constexpr std::array ROAD_CHANGES{RoadEvent::EVT_ROAD_DID_REMOVE_SEGMENT, RoadEvent::EVT_ROAD_DID_ENQUEUE_SEGMENT,
                                  RoadEvent::EVT_ROAD_DID_ADD_INTERSECTION};

/// Metres: the procedural segment's one section, and each of the default first segment's two sections.
constexpr float PROCEDURAL_SECTION_LENGTH = 45;
constexpr float INIT_SECTION_LENGTH = 5;
constexpr float INIT_HILLER = 10;

template <class Settings>
void Adopt(const Handle<Settings>& configured, Settings& current) {
    // Assigns in both cases, so settings left from an earlier use are replaced by defaults when
    // none are configured.
    current = configured ? *configured : Settings();
}

} // namespace

NaturalRoadsManager::NaturalRoadsManager() : roadInitSegmentCount(RoadConfig::NB_SEGMENTS_MIN_AT_INIT) {}

// Defined here because Road and RoadGenerator are complete types in this file, which deleting them
// through unique_ptr requires.
NaturalRoadsManager::~NaturalRoadsManager() = default;

void NaturalRoadsManager::InitGameActor(Handle<INaturalRoadsFactory> factory) {
    if (isInit)
        return;
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    defaultRoadStructure = config->DefaultRoadStructure();
    defaultTextureSettings = config->DefaultTextureSettings();
    defaultCurveSettings = config->DefaultCurveSettings();
    defaultRoadMeshSettings = config->DefaultRoadMesgSettings();
    CurrentRoadSettings& current = CurrentRoadSettings::Get();
    // The road's widths are read from these current settings below, so they have to be adopted
    // first.
    Adopt(defaultRoadStructure, current.roadStructure);
    Adopt(defaultTextureSettings, current.textureSettings);
    Adopt(defaultCurveSettings, current.curveSettings);
    Adopt(defaultRoadMeshSettings, current.roadMeshSettings);

    roadFactory = factory;
    road = std::make_unique<Tarvo::Road>();
    road->SetLargeWidth(current.roadStructure.RoadWidthLarge());
    road->SetSmallWidth(current.roadStructure.RoadWidthSmall());
    // These three listeners stay until Dispose; those for ROAD_CHANGES come and go with
    // listenToRoadChanges.
    road->AddEventListener(RoadEvent::EVT_ROAD_IS_DIRTY, this, &NaturalRoadsManager::onRoadIsDirty);
    road->AddEventListener(RoadEvent::EVT_ROAD_IS_CLEAN, this, &NaturalRoadsManager::onRoadIsClean);
    road->AddEventListener(RoadEvent::EVT_SEGMENT_IS_CLEAN, this, &NaturalRoadsManager::redispatchEvent);

    clearSectionLists();
    if (!intersecLeftSegs)
        intersecLeftSegs.emplace();
    if (!intersecRightSegs)
        intersecRightSegs.emplace();
    setReadyForGameInit();
    BasicComponentGameActor::InitGameActor();
}

const RoadStructureSettings& NaturalRoadsManager::CurrentRoadStructure() {
    return CurrentRoadSettings::Get().roadStructure;
}

const RoadTexturingSettings& NaturalRoadsManager::CurrentTextureSettings() {
    return CurrentRoadSettings::Get().textureSettings;
}

const BSplineCurveSettings& NaturalRoadsManager::CurrentCurveSettings() {
    return CurrentRoadSettings::Get().curveSettings;
}

const RoadMeshSettings& NaturalRoadsManager::CurrentRoadMeshSettings() {
    return CurrentRoadSettings::Get().roadMeshSettings;
}

// The read side.

Handle<IRoad> NaturalRoadsManager::Road() const {
    return road.get();
}

Handle<Tarvo::Road> NaturalRoadsManager::RoadMutable() const {
    return road.get();
}

float NaturalRoadsManager::RoadWidthLarge() const {
    return road ? road->LargeWidth() : 0;
}

float NaturalRoadsManager::RoadWidthSmall() const {
    return road ? road->SmallWidth() : 0;
}

Handle<IIntersection> NaturalRoadsManager::NextIntersection() const {
    return nextIntersection;
}

Handle<ISegment> NaturalRoadsManager::LastSegment() const {
    return LastSegmentMutable();
}

Handle<Segment> NaturalRoadsManager::LastSegmentMutable() const {
    // Until didInitRoad is set no last segment is given out, which is why InitRoad chains its
    // segments through firstSegments instead.
    if (!road || !didInitRoad) {
        Log::Warning("{}", NOT_INIT_WARNING);
        return nullptr;
    }
    return road->GetSegmentMutable(road->SegmentsCount() - 1);
}

Handle<Segment> NaturalRoadsManager::FirstSegmentMutable() const {
    if (!road || !didInitRoad) {
        Log::Warning("{}", NOT_INIT_WARNING);
        return nullptr;
    }
    return road->GetSegmentMutable(0);
}

float NaturalRoadsManager::GetDistanceOnRoad(int segmentIndex, int sectionIndex, float ratio) const {
    if (!road)
        return 0;
    const int count = road->SegmentsCount();
    segmentIndex = count == 0 ? 0 : std::clamp(segmentIndex, 0, count - 1);
    float distance = 0;
    for (int before = 0; before < segmentIndex; ++before)
        distance += road->GetSegment(before)->Length();
    const Handle<ISegment> segment = road->GetSegment(segmentIndex);
    const Handle<ISplineCurve> curve = segment ? segment->Curve() : nullptr;
    if (!curve)
        return distance;
    sectionIndex = std::clamp(sectionIndex, 0, std::max(0, curve->SplinesCount() - 1));
    for (int piece = 0; piece < sectionIndex; ++piece)
        distance += curve->GetLengthForSpline(piece);
    return distance + std::clamp(ratio, 0.f, 1.f) * curve->GetLengthForSpline(sectionIndex);
}

// Goes the other way from GetDistanceOnRoad: it finds the segment, section and ratio for a
// distance. Distances outside the road are clamped to its ends, and a missing road or one without
// length gives the start position.
RoadPosition NaturalRoadsManager::GetPositionFromDistance(float distance) const {
    RoadPosition start;
    if (!road)
        return start;
    if (const Handle<ISegment> first = road->SegmentsCount() > 0 ? road->GetSegment(0) : nullptr)
        start.SetSegmentIndex(first->IndexOnRoad());
    distance = std::clamp(distance, 0.f, road->RoadLength());
    if (distance <= 0)
        return start;
    for (int index = 0; index < road->SegmentsCount(); ++index) {
        const Handle<ISegment> segment = road->GetSegment(index);
        // Whole segments are taken off until nothing is left over; the remainder, now zero or
        // negative, tells how far the point lies before this segment's end. A distance right on a
        // border stays with the earlier segment, at ratio 1 of its last section.
        distance -= segment->Length();
        if (distance > 0)
            continue;
        // Walks back from the segment's end until the sum reaches zero. With segments of 45 and
        // 10, the second made of two sections of 5, a distance of 52 leaves 7, then -3; section 1
        // brings it to 2, so the ratio is 2 / 5 = 0.4.
        for (int section = segment->SegmentSectionCount() - 1; section >= 0; --section) {
            const float length = segment->GetSectionLength(section);
            distance += length;
            if (distance >= 0) {
                RoadPosition found;
                found.SetSegmentIndex(index);
                found.SetSectionIndex(section);
                found.SetRatio(distance / length);
                return found;
            }
        }
        return start;
    }
    return start;
}

// Requests.

RoadGenerator& NaturalRoadsManager::generatorOrNew() {
    // Built on first use with the factory held at that moment, so InitGameActor must have run. The
    // onDidGenerateSegmentData listener is added only here, once per generator.
    if (!generator) {
        generator = std::make_unique<RoadGenerator>(*this, roadFactory, coreGameCommandDispatcher);
        generator->AddEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                    &NaturalRoadsManager::onDidGenerateSegmentData);
    }
    return *generator;
}

bool NaturalRoadsManager::IsGeneratorWorking() const {
    return generator && generator->IsWorking();
}

// A request that meets a busy generator is logged as an error and dropped, not queued. The
// generator is created here when needed, so callers that pass this test use it without a null
// check.
bool NaturalRoadsManager::checkGeneratorState() {
    if (!generatorOrNew().IsWorking())
        return true;
    Log::Error("IS WORKING : {}", static_cast<float>(Time().now));
    return false;
}

// The count is tested before the new segment is added: with an optimum of 10, a road of 10 may
// still grow to 11, and only then is a request without force refused. force does not override a
// busy generator or an open choice at a two-sided intersection.
bool NaturalRoadsManager::CanGenerateSegment(bool force) {
    return road && checkGeneratorState() && (road->SegmentsCount() <= optimalSegmentCount || force) &&
           nextIntersectionType != IntersectionType::BOTH;
}

void NaturalRoadsManager::clearSectionLists() {
    for (auto* list : {&sectionLengths, &sectionCurvers, &sectionHillers})
        list->emplace();
    sectionTypes.emplace();
    sectionGeometries.emplace();
    sectionTopologies.emplace();
}

// Pushes to all six lists, so that one index describes the same section in each. The lists must
// exist, so clearSectionLists comes first.
void NaturalRoadsManager::addSection(SectionType type, SectionGeometry geometry, SectionTopology topology, float length,
                                     float curver, float hiller) {
    sectionTypes->push_back(type);
    sectionGeometries->push_back(geometry);
    sectionTopologies->push_back(topology);
    sectionLengths->push_back(length);
    sectionCurvers->push_back(curver);
    sectionHillers->push_back(hiller);
}

// Returns false when the record yields no section; the lists are then empty, and the caller has to
// fill them or give up. Null entries are skipped.
bool NaturalRoadsManager::fillFromRecord(const JsonSegmentData& json) {
    clearSectionLists();
    if (!json.sections || json.sections->empty())
        return false;
    for (const Handle<JsonSegmentSectionData>& section : *json.sections)
        if (section)
            addSection(section->type, section->geometry, section->topology, section->length, section->curver,
                       section->hiller);
    return !sectionTypes->empty();
}

void NaturalRoadsManager::fillDefaultInitSegment() {
    clearSectionLists();
    addSection(SectionType::STRAIGHT, SectionGeometry::PLAIN, SectionTopology::FLAT, INIT_SECTION_LENGTH, 0, 0);
    addSection(SectionType::STRAIGHT, SectionGeometry::PLAIN, SectionTopology::HILL_DOWN_CURVED, INIT_SECTION_LENGTH, 0,
               INIT_HILLER);
}

void NaturalRoadsManager::giveSectionsToGenerator(RoadRotationMode rotation) {
    generatorOrNew().SetData(sectionTypes, sectionGeometries, sectionTopologies, sectionLengths, sectionCurvers,
                             sectionHillers, rotation);
}

// Does one step per call. With roadInitSegmentCount at 3, the first three calls each generate a
// segment and register onInitSegmentDone for its announcement; the fourth finds the list full and
// completes the start. If Generate returns nothing, the road stays uninitialised.
void NaturalRoadsManager::InitRoad() {
    if (!road || didInitRoad)
        return;
    RoadGenerator& roadGenerator = generatorOrNew();
    // Taken off first, so that the registration below does not double the handler.
    roadGenerator.RemoveEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                      &NaturalRoadsManager::onInitSegmentDone);
    if (!road->IsInit()) {
        roadInitLength = 0;
        road->InitGameElement(coreGameCommandDispatcher);
    }
    if (!firstSegments)
        firstSegments.emplace();

    if (std::ssize(*firstSegments) < roadInitSegmentCount) {
        const Handle<Segment> previous = firstSegments->empty() ? nullptr : firstSegments->back();
        // The record shapes only the last opening segment; the ones before it take the default
        // sections and have their content disabled.
        const bool isLast = std::ssize(*firstSegments) == roadInitSegmentCount - 1;
        Handle<JsonSegmentData> record = isLast ? jsonForInit : nullptr;
        // A record without sections would give a segment without a curve, which never reports.
        if (record && !fillFromRecord(*record)) {
            Log::Error("{}", NO_SECTIONS);
            record = nullptr;
        }
        if (!record)
            fillDefaultInitSegment();
        giveSectionsToGenerator(RoadRotationMode::NONE);
        roadGenerator.AddEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                       &NaturalRoadsManager::onInitSegmentDone);
        const Handle<Segment> segment = roadGenerator.Generate(previous, false, -1, record);
        if (!segment)
            return;
        if (!record)
            segment->SetDisableContent(true);
        firstSegments->push_back(segment);
        return;
    }

    // Listening starts only now, so changes made while the opening segments are built are not
    // passed on.
    listenToRoadChanges(true);
    firstSegments.reset();
    SetDidInitRoad(true);
    jsonForInit = nullptr;
}

void NaturalRoadsManager::InitRoadWithJson(const Handle<JsonSegmentData>& json) {
    if (!road || didInitRoad)
        return;
    // Kept in a member because the segment it shapes may be made several steps later; an empty
    // handle gives a default last segment.
    jsonForInit = json;
    InitRoad();
}

// Raising the flag announces EVT_ROAD_DID_INIT once, as setting the same value again does nothing.
// The length is stored before the event, so listeners can rely on it.
void NaturalRoadsManager::SetDidInitRoad(bool value) {
    if (value == didInitRoad)
        return;
    didInitRoad = value;
    if (!value)
        return;
    roadInitLength = road ? road->RoadLength() : 0;
    DispatchEventToControllerAndFromHere(RoadEvent::EVT_ROAD_DID_INIT);
}

// Registered for each generator announcement, but acts only if the road is neither initialised nor
// being started by InitRoad, during which firstSegments exists.
void NaturalRoadsManager::onDidGenerateSegmentData() {
    if (didInitRoad || firstSegments || !road)
        return;
    SetDidInitRoad(true);
    Log::Info("road.count {}", road->SegmentsCount());
}

// True means that the request reached the generator; the segment that Generate returns is not
// looked at.
bool NaturalRoadsManager::GenerateSegment(SegmentType type, bool makeSegmentAfterGap, bool force) {
    if (!CanGenerateSegment(force))
        return false;
    const Handle<Segment> previous = LastSegmentMutable();
    if (!previous)
        return false;
    if (type == SegmentType::GAP) {
        generator->GenerateGap(previous, makeSegmentAfterGap);
        return true;
    }
    if (type != SegmentType::ROAD)
        return false;
    constexpr float hiller = 0;
    clearSectionLists();
    // hiller is 0, so the condition holds and the topology is HILL_UP_SHARP.
    addSection(SectionType::STRAIGHT, SectionGeometry::PLAIN,
               hiller >= 0 ? SectionTopology::HILL_UP_SHARP : SectionTopology::HILL_DOWN_SHARP,
               PROCEDURAL_SECTION_LENGTH, 0, hiller);
    giveSectionsToGenerator(RoadRotationMode::NONE);
    generator->Generate(previous, false, -1);
    return true;
}

bool NaturalRoadsManager::GenerateJsonSegment(const Handle<JsonSegmentData>& json, bool force) {
    if (!CanGenerateSegment(force) || !json || !json->sections || json->sections->empty())
        return false;
    const Handle<Segment> previous = LastSegmentMutable();
    // A record whose sections are all null passes the test above and is refused only by
    // fillFromRecord.
    if (!previous || !fillFromRecord(*json))
        return false;
    giveSectionsToGenerator(RoadRotationMode::NONE);
    generator->Generate(previous, false, -1, json);
    return true;
}

// The caller's lists go straight to the generator and leave the member lists alone. They need one
// entry per section in each, like the lists that addSection fills.
bool NaturalRoadsManager::GenerateCustomSegment(
    const std::optional<SectionTypes>& secTypes, const std::optional<SectionGeometries>& secGeometries,
    const std::optional<SectionTopologies>& secTopologies, const std::optional<Floats>& secCurvers,
    const std::optional<Floats>& secHillers, const std::optional<Floats>& secLengths, bool disableContent, bool force) {
    if (!secTypes || !secGeometries || !secTopologies || !secCurvers || !secHillers || !secLengths ||
        !CanGenerateSegment(force))
        return false;
    const Handle<Segment> previous = LastSegmentMutable();
    if (!previous)
        return false;
    generator->SetData(secTypes, secGeometries, secTopologies, secLengths, secCurvers, secHillers,
                       RoadRotationMode::NONE);
    if (const Handle<Segment> segment = generator->Generate(previous, false, -1))
        segment->SetDisableContent(disableContent);
    return true;
}

// Ignored before the road is initialised. Unchanged widths send no event, which spares a needless
// refresh.
void NaturalRoadsManager::SetRoadWidth(float widthSmall, float widthLarge) {
    if (!road || !didInitRoad || (widthSmall == road->SmallWidth() && widthLarge == road->LargeWidth()))
        return;
    road->SetSmallWidth(widthSmall);
    road->SetLargeWidth(widthLarge);
    DispatchEventToController(RoadEvent::EVT_CTR_REFRESH_ROAD_WIDTH);
}

// Reset puts the count back to its minimum, so another value has to be set again before each new
// start.
void NaturalRoadsManager::SetInitSegmentCount(int count) {
    roadInitSegmentCount = std::clamp(count, RoadConfig::NB_SEGMENTS_MIN_AT_INIT, RoadConfig::NB_SEGMENTS_MAX_AT_INIT);
}

void NaturalRoadsManager::SetRoadOptimalSegmentCount(int count) {
    constexpr int MOST_SEGMENTS = 100;
    // A count of 0 becomes 1, and 250 becomes 100.
    optimalSegmentCount = std::clamp(count, 1, MOST_SEGMENTS);
}

// The road's notices.

void NaturalRoadsManager::onRoadIsDirty() {
    if (road && road->IsDirty())
        DispatchEventToController(RoadEvent::EVT_CTR_REFRESH_ROAD);
}

void NaturalRoadsManager::onRoadIsClean() {
    // Counted anew from the segments, so removed ones drop out without separate bookkeeping.
    totalSectionsCount = 0;
    if (road)
        for (const Handle<ISegment>& segment : road->GetSegments())
            totalSectionsCount += segment->SegmentSectionCount();
    DispatchEvent(RoadEvent::EVT_ROAD_IS_CLEAN);
}

void NaturalRoadsManager::listenToRoadChanges(bool listen) {
    for (const std::string_view type : ROAD_CHANGES)
        if (listen)
            road->AddEventListener(type, this, &NaturalRoadsManager::redispatchEvent);
        else
            road->RemoveEventListener(type, this, &NaturalRoadsManager::redispatchEvent);
}

// Life cycle.

void NaturalRoadsManager::Reset() {
    // The generator and its step handlers are stopped first, so that no pending step carries on
    // while the road is emptied.
    if (generator) {
        generator->Reset();
        stopIntersectionSteps();
        generator->RemoveEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                       &NaturalRoadsManager::onInitSegmentDone);
    }
    // Tested before the type is cleared below. A finished two-sided intersection still holds
    // branches that are not on the road.
    if (nextIntersectionType == IntersectionType::BOTH)
        releasePendingIntersection();
    if (road) {
        // Comes before the road's own reset, so that removals announced by it are not passed on.
        listenToRoadChanges(false);
        road->Reset();
    }
    firstSegments.reset();
    clearSectionLists();
    totalSectionsCount = 0;
    didInitRoad = false;
    nextIntersectionType = IntersectionType::NONE;
    isGeneratingIntersection = false;
    roadInitSegmentCount = RoadConfig::NB_SEGMENTS_MIN_AT_INIT;
    jsonForInit = nullptr;
    BasicComponentGameActor::Reset();
}

void NaturalRoadsManager::Dispose() {
    // The flag is set as it is read, so a second call returns at once and the base class is
    // disposed only once.
    if (std::exchange(isDisposed, true))
        return;
    // Runs while the road and the generator still exist, since it detaches handlers from both.
    Reset();
    sectionTypes.reset();
    sectionGeometries.reset();
    sectionTopologies.reset();
    sectionLengths.reset();
    sectionCurvers.reset();
    sectionHillers.reset();
    firstSegments.reset();
    if (road) {
        // The handlers come off before the road is disposed, so nothing it announces then reaches
        // this half-dismantled object.
        road->RemoveEventListener(RoadEvent::EVT_ROAD_IS_DIRTY, this, &NaturalRoadsManager::onRoadIsDirty);
        road->RemoveEventListener(RoadEvent::EVT_ROAD_IS_CLEAN, this, &NaturalRoadsManager::onRoadIsClean);
        road->RemoveEventListener(RoadEvent::EVT_SEGMENT_IS_CLEAN, this, &NaturalRoadsManager::redispatchEvent);
        road->Dispose();
    }
    if (generator)
        generator->Dispose();
    road.reset();
    generator.reset();
    roadFactory = nullptr;
    coreGameCommandDispatcher = nullptr;
    BasicComponentGameActor::Dispose();
}

} // namespace Tarvo
