// The road actor's intersections: a short segment, the intersection's own segment, then the branches, each started
// from the announcement of the segment before it.

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/api/RoadEvent.h"
#include "roads/generation/RoadGenerator.h"
#include "roads/road/Intersection.h"
#include "roads/road/Road.h"
#include "roads/road/RoadConfig.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentPool.h"

#include <algorithm>

namespace Tarvo {
namespace {

/// Metres: the straight segment that leads into an intersection.
constexpr float LEAD_IN_LENGTH = 2;
/// The left branch's segments; a one-sided right branch has as many, a two-sided one fewer.
constexpr int BRANCH_SEGMENTS = RoadConfig::NB_SEGMENTS_AFTER_INTERSECTION;
// For a right branch that shares its base with a left one: a climbing straight, then a climbing
// right curve with the staircase values, and no random segments.
constexpr int SHORT_RIGHT_BRANCH_SEGMENTS = 2;
constexpr float RIGHT_FIRST_HILLER = 1;
constexpr float STAIRCASE_CURVER = 5;
constexpr float STAIRCASE_HILLER = 20;
constexpr float MIN_CURVER = 1;
constexpr float MAX_CURVER = 5;
// Left branch only: the random segments of the right one take fixed hillers of 0 and 1.
constexpr float MIN_LEFT_HILLER = 1;
constexpr float MAX_LEFT_HILLER = 3;

/// Metres: one branch segment, and its two sections.
struct BranchLengths {
    float segment;
    float first;
    float second;
};

// The first branch segment takes INTERSECTION_SAS_LENGTH and the others share the rest of
// INTERSECTION_SEGS_LENGTH equally, which is why the divisor is one less than the segment count.
// Each std::clamp needs its minimum to be no greater than INTERSECTION_SEGS_LENGTH, or its
// behaviour is undefined.
BranchLengths GetBranchLengths() {
    const float segment = std::clamp((RoadConfig::INTERSECTION_SEGS_LENGTH - RoadConfig::INTERSECTION_SAS_LENGTH) /
                                         static_cast<float>(RoadConfig::NB_SEGMENTS_AFTER_INTERSECTION - 1),
                                     RoadConfig::MIN_SEGMENT_LENGTH, RoadConfig::INTERSECTION_SEGS_LENGTH);
    // If the minimum section were 10, a segment of 30 would split into 15 and 15, while one of 16
    // would give 10 and then 6 raised to 10, 20 in all.
    const float first = std::clamp(segment / 2, RoadConfig::MIN_SECTION_LENGTH, RoadConfig::INTERSECTION_SEGS_LENGTH);
    const float second =
        std::clamp(segment - first, RoadConfig::MIN_SECTION_LENGTH, RoadConfig::INTERSECTION_SEGS_LENGTH);
    return {segment, first, second};
}

// Road::AddSegments takes the branch twice, as read-only views and as mutable segments; the views
// keep the order, so the two lists match by index.
std::vector<Handle<ISegment>> ReadViews(const std::vector<Handle<Segment>>& segments) {
    return {segments.begin(), segments.end()};
}

} // namespace

// Returns true when an intersection has been started, not when it is complete. A request for NONE
// makes an ordinary road segment and still returns false. force lifts only the limit on the
// segment count: a running intersection, or a two-sided one awaiting its choice, refuses even a
// forced request.
bool NaturalRoadsManager::GenerateIntersectionSegment(Tarvo::IntersectionType type, bool force) {
    if (isGeneratingIntersection || !road || nextIntersectionType == IntersectionType::BOTH)
        return false;
    if (type == IntersectionType::NONE) {
        GenerateSegment(SegmentType::ROAD, false, force);
        return false;
    }
    const Handle<Segment> last = LastSegmentMutable();
    // checkGeneratorState also creates the generator if there is none, so generator can be used
    // directly below.
    if (!last || !checkGeneratorState() || (road->SegmentsCount() > optimalSegmentCount && !force))
        return false;
    // Set before any work starts, because startIntersectionGeneration gives up unless the flag is
    // set and picks the first branch by the type.
    nextIntersectionType = type;
    isGeneratingIntersection = true;

    clearSectionLists();
    addSection(SectionType::STRAIGHT, SectionGeometry::PLAIN, SectionTopology::FLAT, LEAD_IN_LENGTH, 0, 0);
    giveSectionsToGenerator(RoadRotationMode::NONE);
    // Each step registers the handler for the next announcement before it calls Generate, and each
    // handler removes itself first, so one announcement advances the chain by one step.
    generator->AddEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                &NaturalRoadsManager::startIntersectionGeneration);
    if (const Handle<Segment> leadIn = generator->Generate(last, false, -1))
        leadIn->SetIsSegmentBeforeIntersection(true);
    return true;
}

void NaturalRoadsManager::startIntersectionGeneration(IEventData* data) {
    generator->RemoveEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                   &NaturalRoadsManager::startIntersectionGeneration);
    const auto* event = As<RoadEvent>(data);
    if (!isGeneratingIntersection || !event || !event->SegmentMutable)
        return;
    const Handle<Segment> leadIn = event->SegmentMutable;
    // Fresh, empty lists: the branch steps take their progress from the list sizes, so leftovers
    // would make them skip segments.
    intersecLeftSegs.emplace();
    intersecRightSegs.emplace();
    // A two-sided intersection builds its left branch first, and makeLeftIntersectionSegment
    // passes on to the right one.
    if (nextIntersectionType == IntersectionType::LEFT || nextIntersectionType == IntersectionType::BOTH)
        generator->AddEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                    &NaturalRoadsManager::makeLeftIntersectionSegment);
    else if (nextIntersectionType == IntersectionType::RIGHT)
        generator->AddEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                    &NaturalRoadsManager::makeRightIntersectionSegment);

    clearSectionLists();
    addSection(SectionType::STRAIGHT, SectionGeometry::PLAIN, SectionTopology::FLAT,
               RoadConfig::INTERSECTION_SAS_LENGTH, 0, 0);
    giveSectionsToGenerator(RoadRotationMode::NONE);
    // The base has index 0 and the branch segments count up from 1, while ordinary road segments
    // pass -1. nextIntersection is known only after Generate returns, and the branch steps depend
    // on it: they stop when the handle is empty.
    const Handle<Segment> base = generator->Generate(leadIn, true, 0);
    nextIntersection = base ? base->IntersectionMutable() : nullptr;
    if (nextIntersection)
        nextIntersection->SetIntersectionType(nextIntersectionType);
}

void NaturalRoadsManager::setRandomBranchSections(RoadRotationMode rotation, float hillerFirst, float hillerSecond) {
    const BranchLengths lengths = GetBranchLengths();
    const SectionType firstType = RoadTypeRandomizer::GetRandomSectionType();
    const SectionType secondType = RoadTypeRandomizer::GetRandomSectionType();
    // Separate statements fix the order of the random draws; as function arguments they could be
    // drawn in any order.
    const float firstCurver = SharedRandom().Range(MIN_CURVER, MAX_CURVER);
    const float secondCurver = SharedRandom().Range(MIN_CURVER, MAX_CURVER);
    clearSectionLists();
    addSection(firstType, SectionGeometry::PLAIN, SectionTopology::FLAT, lengths.first, firstCurver, hillerFirst);
    addSection(secondType, SectionGeometry::PLAIN, SectionTopology::HILL_UP_SHARP, lengths.second, secondCurver,
               hillerSecond);
    giveSectionsToGenerator(rotation);
}

void NaturalRoadsManager::makeLeftIntersectionSegment() {
    generator->RemoveEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                   &NaturalRoadsManager::makeLeftIntersectionSegment);
    if (!nextIntersection)
        return;
    // The segments already in the list, without the one made in this call. At BRANCH_SEGMENTS - 1
    // this call makes the last one, so the next announcement goes to the right branch or to
    // finishIntersection.
    const int built = static_cast<int>(intersecLeftSegs->size());
    if (built == BRANCH_SEGMENTS - 1) {
        if (nextIntersectionType == IntersectionType::BOTH)
            generator->AddEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                        &NaturalRoadsManager::makeRightIntersectionSegment);
        else
            generator->AddEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                        &NaturalRoadsManager::finishIntersection);
    } else if (built < BRANCH_SEGMENTS - 1) {
        generator->AddEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                    &NaturalRoadsManager::makeLeftIntersectionSegment);
    }

    Handle<Segment> previous;
    // Only the first segment starts from the base, as one flat straight; the later ones join the
    // end of the branch with random sections.
    if (built == 0) {
        clearSectionLists();
        addSection(SectionType::STRAIGHT, SectionGeometry::PLAIN, SectionTopology::FLAT,
                   RoadConfig::INTERSECTION_SAS_LENGTH, 0, 0);
        giveSectionsToGenerator(RoadRotationMode::LEFT);
        previous = nextIntersection->BaseSegment();
    } else {
        const float firstHiller = SharedRandom().Range(MIN_LEFT_HILLER, MAX_LEFT_HILLER);
        const float secondHiller = SharedRandom().Range(MIN_LEFT_HILLER, MAX_LEFT_HILLER);
        setRandomBranchSections(RoadRotationMode::LEFT, firstHiller, secondHiller);
        const BranchLengths lengths = GetBranchLengths();
        Log::Info("{} {} {}", lengths.segment / 2, lengths.first, lengths.second);
        previous = intersecLeftSegs->back();
    }
    // The size of the list drives the next step, so a segment is entered only when Generate
    // returned one.
    if (const Handle<Segment> segment = generator->Generate(previous, false, built + 1))
        intersecLeftSegs->push_back(segment);
}

void NaturalRoadsManager::makeRightIntersectionSegment() {
    generator->RemoveEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                   &NaturalRoadsManager::makeRightIntersectionSegment);
    if (!nextIntersection)
        return;
    const bool isBoth = nextIntersectionType == IntersectionType::BOTH;
    // With two sides the count is 2: the call with built at 0 listens for this method again, and
    // the call with built at 1 listens for finishIntersection.
    const int branchSegments = isBoth ? SHORT_RIGHT_BRANCH_SEGMENTS : BRANCH_SEGMENTS;
    const int built = static_cast<int>(intersecRightSegs->size());
    if (built + 1 == branchSegments)
        generator->AddEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                    &NaturalRoadsManager::finishIntersection);
    else if (built < branchSegments - 1)
        generator->AddEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                    &NaturalRoadsManager::makeRightIntersectionSegment);

    // Both branches leave the same base segment, so the right one does not continue from the left.
    Handle<Segment> previous = built == 0 ? nextIntersection->BaseSegment() : intersecRightSegs->back();
    if (built == 0) {
        clearSectionLists();
        // Beside a left branch, whose first segment is flat, the right one climbs from the start.
        addSection(SectionType::STRAIGHT, SectionGeometry::PLAIN,
                   isBoth ? SectionTopology::HILL_UP_SHARP : SectionTopology::FLAT, RoadConfig::INTERSECTION_SAS_LENGTH,
                   0, RIGHT_FIRST_HILLER);
        giveSectionsToGenerator(RoadRotationMode::RIGHT);
    } else if (built == 1 && isBoth) {
        clearSectionLists();
        addSection(SectionType::CURVED_RIGHT, SectionGeometry::PLAIN, SectionTopology::HILL_UP_SHARP,
                   RoadConfig::INTERSECTION_STAIRCASE_LENGTH, STAIRCASE_CURVER, STAIRCASE_HILLER);
        giveSectionsToGenerator(RoadRotationMode::RIGHT);
    } else {
        setRandomBranchSections(RoadRotationMode::RIGHT, 0, 1);
    }
    if (const Handle<Segment> segment = generator->Generate(previous, false, built + 1))
        intersecRightSegs->push_back(segment);
}

void NaturalRoadsManager::finishIntersection() {
    // The step handlers go first, so that later ordinary segments do not set off the intersection
    // again.
    stopIntersectionSteps();
    if (!nextIntersection)
        return;
    isGeneratingIntersection = false;
    // From here on the intersection holds the branches, and the working lists are emptied so that
    // releasePendingIntersection does not hand the same segments back twice.
    nextIntersection->SetIntersectionSegments(intersecLeftSegs, intersecRightSegs);
    intersecLeftSegs->clear();
    intersecRightSegs->clear();
    // With one side there is nothing to choose, so the branch joins the road at once. It is read
    // back from the intersection because the working lists are already empty. A two-sided
    // intersection keeps its branches off the road until ChooseIntersectionDirection.
    if (nextIntersectionType == IntersectionType::RIGHT || nextIntersectionType == IntersectionType::LEFT) {
        const bool right = nextIntersectionType == IntersectionType::RIGHT;
        const std::vector<Handle<Segment>> branch =
            right ? nextIntersection->RightSegmentsMutable() : nextIntersection->LeftSegmentsMutable();
        road->AddSegments(ReadViews(branch), branch);
        nextIntersection->ChooseIntersectionDirection(right ? RoadRotationMode::RIGHT : RoadRotationMode::LEFT);
    }
    DispatchEvent(RoadEvent::EVT_ROAD_DID_ADD_INTERSECTION);
    DispatchEventToController(RoadEvent::EVT_ROAD_DID_ADD_INTERSECTION);
}

// Ends the wait at a two-sided intersection: the chosen branch joins the road, and resetting the
// type lets CanGenerateSegment accept requests again. For a one-sided one, already decided in
// finishIntersection, it only forgets the intersection.
void NaturalRoadsManager::ChooseIntersectionDirection(RoadRotationMode chosenDirection) {
    if (!nextIntersection) {
        Log::Warning("Road warning : trying to choose intersection direction while intersection is null !");
        return;
    }
    if (nextIntersectionType == IntersectionType::BOTH) {
        // NONE adds no branch, but the intersection is still told and the events still go out.
        if (chosenDirection != RoadRotationMode::NONE) {
            const std::vector<Handle<Segment>> branch = chosenDirection == RoadRotationMode::RIGHT
                                                            ? nextIntersection->RightSegmentsMutable()
                                                            : nextIntersection->LeftSegmentsMutable();
            road->AddSegments(ReadViews(branch), branch);
        }
        nextIntersection->ChooseIntersectionDirection(chosenDirection);
        DispatchEvent(RoadEvent::EVT_ROAD_DID_CHOOSE_NEW_DIRECTION);
        DispatchEventToController(RoadEvent::EVT_ROAD_DID_CHOOSE_NEW_DIRECTION);
    }
    // Cleared after the dispatches, so a listener that runs during them can still read
    // NextIntersection.
    nextIntersectionType = IntersectionType::NONE;
    nextIntersection = nullptr;
}

// Removes all the step handlers without knowing which one is waiting, so the chain can be cut at
// any point, as Reset does.
void NaturalRoadsManager::stopIntersectionSteps() {
    if (!generator)
        return;
    generator->RemoveEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                   &NaturalRoadsManager::startIntersectionGeneration);
    generator->RemoveEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                   &NaturalRoadsManager::finishIntersection);
    generator->RemoveEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                   &NaturalRoadsManager::makeLeftIntersectionSegment);
    generator->RemoveEventListener(RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK, this,
                                   &NaturalRoadsManager::makeRightIntersectionSegment);
}

void NaturalRoadsManager::releasePendingIntersection() {
    // A finished intersection keeps its branches itself: they go back with it.
    if (nextIntersection) {
        // Both branches are collected before the intersection goes back to its pool, since a
        // released object may no longer hold them.
        std::vector<Handle<Segment>> branches = nextIntersection->LeftSegmentsMutable();
        std::ranges::copy(nextIntersection->RightSegmentsMutable(), std::back_inserter(branches));
        IntersectionPool::ReleasePooledObject(nextIntersection.Get());
        for (const Handle<Segment>& segment : branches)
            if (segment)
                SegmentPool::ReleasePooledObject(segment.Get());
        nextIntersection = nullptr;
    }
    // These hold segments only while an intersection is unfinished: built, but not yet handed over
    // by finishIntersection.
    for (auto* side : {&intersecLeftSegs, &intersecRightSegs}) {
        if (!*side)
            continue;
        for (const Handle<Segment>& segment : **side)
            if (segment)
                SegmentPool::ReleasePooledObject(segment.Get());
        (*side)->clear();
    }
}

} // namespace Tarvo
