/*
 * Works a segment's section list out into four anchor points per section and registers the
 * finished sections with the segment. A request is checked and copied on the main thread, computed
 * by ComputeSections on a worker, then brought back to the main thread, where the sections are
 * made and COMPLETE is dispatched. The heading lives in two quarter-turn counters that
 * IncrementRotation advances. A request carries its own copy of them, so a turn counted later
 * affects only later requests.
 */
#include "roads/generation/SectionFactory.h"

#include "core/helpers/MathTools.h"
#include "core/threading/Task.h"
#include "engine/base/Log.h"
#include "roads/api/CurrentRoadSettings.h"
#include "roads/road/RoadConfig.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentSection.h"

namespace Tarvo {

namespace {

constexpr int QUARTER_TURNS = 4;
constexpr float QUARTER_TURN_DEGREES = 90;

// Everything besides NONE and FLAT counts as a hill, so a topology added to the enum gets a
// clamped height here but no anchor shift until GetSectionAnchors handles it.
bool isHill(SectionTopology topology) {
    return topology != SectionTopology::NONE && topology != SectionTopology::FLAT;
}

bool isDownHill(SectionTopology topology) {
    return topology == SectionTopology::HILL_DOWN_CURVED || topology == SectionTopology::HILL_DOWN_SHARP;
}

} // namespace

void NaturalRoadsFactory::InitGameActor() {
    if (isInit)
        return;
    roadEvt = RoadEvent();
    setReadyForGameInit();
    isInit = true;
}

void NaturalRoadsFactory::Reset() {
    // The angle is derived from the two counts, so all three go back to zero together.
    globalRotation = 0;
    rotationsLeftCount = 0;
    rotationsRightCount = 0;
    BasicComponentGameActor::Reset();
}

void NaturalRoadsFactory::Dispose() {
    Reset();
    // The event still refers to the last completed segment; a fresh one lets go of it.
    roadEvt = RoadEvent();
    BasicComponentGameActor::Dispose();
}

float NaturalRoadsFactory::MinSegmentLength() const {
    return RoadConfig::MIN_SEGMENT_LENGTH;
}

float NaturalRoadsFactory::MinSectionLength() const {
    return RoadConfig::MIN_SECTION_LENGTH;
}

float NaturalRoadsFactory::MaxSectionLength() const {
    return RoadConfig::MAX_SECTION_LENGTH;
}

void NaturalRoadsFactory::IncrementRotation(RoadRotationMode rotationMode) {
    if (rotationMode == RoadRotationMode::RIGHT)
        ++rotationsRightCount;
    else if (rotationMode == RoadRotationMode::LEFT)
        ++rotationsLeftCount;
    // Each side wraps on its own, so the angle stays within -270 to 270. Three rights and one left
    // give (3 - 1) x 90 = 180; a fourth right wraps to 0 and gives -90, the same heading as 270.
    rotationsRightCount %= QUARTER_TURNS;
    rotationsLeftCount %= QUARTER_TURNS;
    globalRotation = static_cast<float>(rotationsRightCount - rotationsLeftCount) * QUARTER_TURN_DEGREES;
}

// The gap takes the same path as any list, with one entry. Its length escapes tiling because the
// segment's type is GAP, not because of this method, and NONE leaves it on the current heading.
void NaturalRoadsFactory::MakeGap(const Handle<Segment>& gapSegment, const Vec3& startPoint) {
    MakeRoadSegmentSections(gapSegment, std::vector{SectionType::STRAIGHT}, std::vector{SectionGeometry::PLAIN},
                            std::vector{SectionTopology::FLAT},
                            std::vector{CurrentRoadSettings::Get().roadStructure.GapLength()}, startPoint,
                            std::vector{0.0f}, std::vector{0.0f}, RoadRotationMode::NONE);
}

void NaturalRoadsFactory::MakeRoadSegmentSections(const Handle<Segment>& segment,
                                                  const std::optional<std::vector<SectionType>>& types,
                                                  const std::optional<std::vector<SectionGeometry>>& geometries,
                                                  const std::optional<std::vector<SectionTopology>>& topologies,
                                                  const std::optional<std::vector<float>>& lengthsMeters,
                                                  const Vec3& startPoint,
                                                  const std::optional<std::vector<float>>& curvers,
                                                  const std::optional<std::vector<float>>& hillers,
                                                  RoadRotationMode rotationMode) {
    if (!types || !geometries || !topologies || !lengthsMeters || !curvers || !hillers) {
        // A refused request dispatches no COMPLETE, here or below, so a caller must not count on
        // the event.
        Log::Error("RoadFactory Error : trying to get segment sections from corrupt data");
        return;
    }
    // ComputeSections indexes every list with one counter and no checks, which relies on equal
    // sizes. Empty lists pass and end in a COMPLETE without sections.
    const size_t count = types->size();
    if (geometries->size() != count || topologies->size() != count || lengthsMeters->size() != count ||
        curvers->size() != count || hillers->size() != count) {
        Log::Error("RoadFactory Error : trying to get segment sections with non consistent data");
        return;
    }
    if (!segment)
        return;
    SectionGenInfo info;
    info.GenTypes = *types;
    info.GenGeometries = *geometries;
    info.GenTopologies = *topologies;
    info.GenLengthsMeters = *lengthsMeters;
    info.GenStartPoint = startPoint;
    info.GenRotationMode = rotationMode;
    info.GenCurvers = *curvers;
    info.GenHillers = *hillers;
    info.GenDataCount = static_cast<int>(count);
    info.forceNormalLength = segment->SegmentType() == SegmentType::GAP;
    info.laterStartPoint = segment->LastPoint();
    info.rotationsLeftCount = rotationsLeftCount;
    info.rotationsRightCount = rotationsRightCount;
    info.globalRotation = globalRotation;
    info.roadStructure = CurrentRoadSettings::Get().roadStructure;
    info.curveSettings = CurrentRoadSettings::Get().curveSettings;
    // The id and use count are read now, at the time of the request, as the mark the routine
    // compares with after its hop.
    StartRoutineAsync(*this,
                      multiProcessSectionsGen(segment, std::move(info), segment->UniqueId(), segment->UseCount()));
}

// The segment and the info are taken by value because the routine outlives the call that starts
// it; references to the caller's objects would dangle.
Routine NaturalRoadsFactory::multiProcessSectionsGen(Handle<Segment> segment, SectionGenInfo info,
                                                     std::int64_t segmentId, std::uint64_t segmentUse) {
    // On the worker: the arithmetic alone, on the copy.
    const std::vector<BuiltSection> built = ComputeSections(info);
    info.SetAsComputed();
    // The pool, the segment and the listeners are touched only after this hop. No co_await
    // follows, so no other main-thread task can slip in between the check below and the event.
    co_await ThreadHop::JumpToMain;
    // A segment that went back to its pool, or came out of it again, is no longer the one this was built for.
    if (!segment || segment->UniqueId() != segmentId || segment->UseCount() != segmentUse || !segment->IsInit())
        co_return;
    for (size_t i = 0; i < built.size(); ++i) {
        const BuiltSection& each = built[i];
        if (each.logsPrecision)
            Log::Info("ret : {}", each.precision);
        const Handle<AnchorWrapper> anchors = AnchorWrapperPool::GetPooledObject();
        anchors->SetData(each.anchors[0], each.anchors[1], each.anchors[2], each.anchors[3], each.length);
        // The local handle ends with each round; the section lives on through its registration
        // with the segment.
        const auto section = std::make_shared<SegmentSection>();
        section->InitGameElement(segment, anchors, each.precision, each.geometry, each.topology, each.type, each.hiller,
                                 each.curver, static_cast<int>(i));
    }
    // One event object serves every dispatch, so a listener should take the segment out during the
    // call rather than keep the event.
    roadEvt.SegmentMutable = segment;
    DispatchEvent(BasicEventTypes::COMPLETE, roadEvt);
}

// Reads the request alone, never the factory's counters, which the main thread may change
// meanwhile.
std::vector<NaturalRoadsFactory::BuiltSection> NaturalRoadsFactory::ComputeSections(const SectionGenInfo& info) {
    std::vector<BuiltSection> built;
    const RoadStructureSettings& structure = info.roadStructure;
    for (int i = 0; i < info.GenDataCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        BuiltSection section;
        section.type = info.GenTypes[at];
        section.geometry = info.GenGeometries[at];
        float length = info.GenLengthsMeters[at];
        const Vec3 start = i == 0 ? info.GenStartPoint : info.laterStartPoint;
        // Rounding comes first because the clamps, the anchors and the precision below all have to
        // use the final length.
        if (structure.UseTiling() && !info.forceNormalLength)
            length = MathTools::GetNearestWholeMultiple(length, structure.TileLengthLarge());
        const bool curved = section.type == SectionType::CURVED_RIGHT || section.type == SectionType::CURVED_LEFT;
        // The sign is dropped, as the type decides the side. With a length of 12, a curver of -15
        // becomes 12; a straight section gets 0.
        section.curver = curved ? Clamp(std::abs(info.GenCurvers[at]), 0.0f, length) : 0;
        const SectionTopology topology = info.GenTopologies[at];
        if (isHill(topology)) {
            // The topology decides the sign, whatever the list holds: 3 or -3 on HILL_DOWN_SHARP
            // both end as -3.
            section.hiller = Clamp(std::abs(info.GenHillers[at]), 0.0f, length);
            if (isDownHill(topology))
                section.hiller = -section.hiller;
        }
        // A hill without height is recorded as FLAT. This has to follow the clamp, which can
        // itself bring the height to 0.
        section.topology = topology == SectionTopology::NONE || section.hiller == 0 ? SectionTopology::FLAT : topology;
        section.anchors =
            GetSectionAnchors(section.type, section.topology, length, start, info.GenRotationMode, section.curver,
                              section.hiller, info.rotationsLeftCount, info.rotationsRightCount, info.globalRotation);
        section.length = length;
        section.precision = GetPrecision(length, info.forceNormalLength, structure, info.curveSettings);
        section.logsPrecision = !structure.UseTiling() && !info.forceNormalLength;
        built.push_back(section);
    }
    return built;
}

std::array<Vec3, 4> NaturalRoadsFactory::GetSectionAnchors(SectionType type, SectionTopology topology, float length,
                                                           const Vec3& start, RoadRotationMode rotationMode,
                                                           float curver, float hiller, int rotationsLeftCount,
                                                           int rotationsRightCount, float globalRotation) {
    // A turning section is laid out as if its turn were already counted, but the counters stay
    // untouched. With three rights and no left, RIGHT gives (3 + 1) % 4 - 0 = 0 degrees, just what
    // IncrementRotation would arrive at.
    float angle = globalRotation;
    if (rotationMode == RoadRotationMode::RIGHT)
        angle =
            static_cast<float>((rotationsRightCount + 1) % QUARTER_TURNS - rotationsLeftCount) * QUARTER_TURN_DEGREES;
    else if (rotationMode == RoadRotationMode::LEFT)
        angle =
            static_cast<float>(rotationsRightCount - (rotationsLeftCount + 1) % QUARTER_TURNS) * QUARTER_TURN_DEGREES;

    // Laid out along +z first: a start at z 0 and a length of 10 give z -10, 0, 10 and 20. The
    // second anchor stays on the start through all the steps below.
    std::array<Vec3, 4> anchors{
        Vec3(start.x, start.y, start.z - length),
        start,
        Vec3(start.x, start.y, start.z + length),
        Vec3(start.x, start.y, start.z + 2 * length),
    };
    // A hiller of 4 gives a curved hill the y offsets -2, 0, 2, 0, and a sharp one 0, 0, 0, 6.
    // Downhill needs no branch of its own, since its hiller is negative.
    if (topology == SectionTopology::HILL_UP_CURVED || topology == SectionTopology::HILL_DOWN_CURVED) {
        anchors[0].y -= hiller * 0.5f;
        anchors[2].y += hiller * 0.5f;
    } else if (topology == SectionTopology::HILL_UP_SHARP || topology == SectionTopology::HILL_DOWN_SHARP) {
        anchors[3].y += hiller * 1.5f;
    }
    // The side is applied before the rotation, so left and right are relative to the heading. A
    // curver of 3 to the left gives the x offsets 3, 0, -3, 0.
    if (type == SectionType::CURVED_LEFT) {
        anchors[0].x += curver;
        anchors[2].x -= curver;
    } else if (type == SectionType::CURVED_RIGHT) {
        anchors[0].x -= curver;
        anchors[2].x += curver;
    }
    if (angle != 0) {
        const Quat rotation = FromEuler(Vec3(0, angle, 0));
        // Turning the offset from the start, not the position itself, keeps the section attached
        // to its start point.
        for (Vec3& anchor : anchors)
            anchor = start + rotation * (anchor - start);
    }
    return anchors;
}

int NaturalRoadsFactory::GetPrecision(float length, bool forceNormalLength, const RoadStructureSettings& roadStructure,
                                      const BSplineCurveSettings& curveSettings) {
    int count = 0;
    if (roadStructure.UseTiling() || forceNormalLength) {
        // Counts whole tiles and cuts off the rest: a length of 12 with tiles of 4 gives 3, and 11
        // gives 2. Gaps come here even without tiling.
        count = static_cast<int>(length / roadStructure.TileLengthLarge());
    } else {
        // Lengths beyond the maximum get the maximum count. With a range of 4 to 20, half the
        // maximum length gives 12.
        const float t = Clamp01(length / RoadConfig::MAX_SECTION_LENGTH);
        count = static_cast<int>(Lerp(static_cast<float>(curveSettings.MinCurvyPrecision()),
                                      static_cast<float>(curveSettings.MaxCurvyPrecision()), t));
    }
    // A section shorter than one tile would otherwise come out as 0.
    return count < 1 ? 1 : count;
}

} // namespace Tarvo
