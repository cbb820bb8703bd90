/*
 * Holds one slice across a road segment, split into a left, centre and right lane, with the
 * subdivisions, traps and decor placed there. SetFragmentPosition samples the segment's curve,
 * derives the points of the lanes and passes them to traps and decor, so the parent content and
 * its segment must be known first. Subdivisions are keyed by lane and path, and those on a path
 * are also entered in the parent's path lists. Traps are keyed by lane, and a wide trap is one
 * record that several lanes map to. Held objects are pooled and go back when replaced, released or
 * reset.
 */
#include "content/fragments/SegmentContentFragment.h"

#include "content/api/SegmentContentEvent.h"
#include "content/db/JsonSegmentContentData.h"
#include "content/fragments/SegmentContentData.h"
#include "engine/base/Log.h"
#include "roads/curve/ISplineCurve.h"
#include "roads/road/ISegment.h"

namespace Tarvo {

namespace {

// From left to right. ReleaseTrapData picks the lanes that keep a trap from this list.
constexpr SubdivisionCorridor LANES[] = {SubdivisionCorridor::LEFT, SubdivisionCorridor::CENTER,
                                         SubdivisionCorridor::RIGHT};

// Static, so the reference that positionOf returns for a lane without data stays valid after the
// call.
const ContentPositionData& defaultData() {
    static constexpr ContentPositionData none{};
    return none;
}

// Level and model are left out, so traps that differ only in those can merge; the record already
// in place keeps its own values.
bool sameTrap(const SegmentTrapData& a, const SegmentTrapData& b) {
    return a.Type() == b.Type() && a.Collision() == b.Collision();
}

} // namespace

// Building

void SegmentContentFragment::initCommon(const Handle<SegmentContentData>& parent, float width) {
    // The parent is used without a check here, so both init methods refuse a null one before they
    // call this.
    parentContent = parent;
    segmentUID = parent->SegmentUID();
    fragmentWidth = width;
    // The road is cut into three equal lanes: a width of 9 gives lanes of 3.
    fragmentThird = width / 3;
    allowTrapMerge = false;
}

void SegmentContentFragment::InitGameElement(const Handle<SegmentContentData>& parent, int index, int section,
                                             float ratio, float width, float length, std::string fragmentName) {
    if (!parent) {
        Log::Error("Error : could not init fragment with null parent content. Aborting.");
        return;
    }
    if (isInit)
        return;
    // Has to come before SetFragmentPosition, which finds the segment through the parent and
    // offsets the lanes by the third.
    initCommon(parent, width);
    fragmentIndex = index;
    fragmentLength = length;
    SetFragmentPosition(section, ratio);
    name = std::move(fragmentName);
    isInit = true;
}

void SegmentContentFragment::InitGameElement(const Handle<SegmentContentData>& parent,
                                             const JsonSegmentContentFragment* record, float width, bool mirror) {
    if (!parent) {
        Log::Error("Error : could not init fragment with null parent content. Aborting.");
        return;
    }
    if (!record) {
        Log::Error("Error : could not init fragment with null json. Aborting.");
        return;
    }
    if (isInit)
        return;
    initCommon(parent, width);
    fragmentIndex = record->fragmentIndex;
    fragmentLength = record->fragmentLength;
    fragmentDifficulty = record->difficulty;

    int section = record->sectionIndex;
    const Handle<ISegment> segment = parent->Segment();
    // With no segment the last section counts as 0. In a segment of 5 sections, a record that asks
    // for section 7 ends up in section 4; negative values are left to the clamp in
    // SetFragmentPosition.
    const int lastSection = segment ? segment->SegmentSectionCount() - 1 : 0;
    if (section > lastSection) {
        Log::Warning("Fragment section index in Db is out of bounds. Will stack fragment in the last segment section");
        section = lastSection;
    }
    // Placed before the traps and decor are read, because adding them hands them the lane points
    // worked out here.
    SetFragmentPosition(section, record->sectionRatio);
    name = record->name;

    // A record without a list is treated like one with an empty list; the same goes for traps and
    // decor below.
    for (const auto& subdivisionRecord :
         record->subdivisions.value_or(std::vector<std::shared_ptr<JsonFragmentSubdivision>>{})) {
        const Handle<FragmentSubdivision> subdivision = FragmentSubdivisionPool::GetPooledObject();
        subdivision->InitGameElement(this, subdivisionRecord.get(), mirror);
        if (subdivision->IsInit())
            SetSubdivision(subdivision);
        else
            FragmentSubdivisionPool::ReleasePooledObject(subdivision.Get());
    }
    for (const auto& trapRecord : record->traps.value_or(std::vector<std::shared_ptr<JsonTrapData>>{})) {
        if (!trapRecord)
            continue;
        const Handle<SegmentTrapData> trap = TrapDataPool::GetPooledObject();
        // This trap has no lanes and serves as a pattern: SetTrapData makes a copy of it for each
        // lane and then returns it to the pool.
        trap->InitGameElement(trapRecord->type, trapRecord->collision, trapRecord->level, trapRecord->modelId, {});
        if (!trap->IsInit()) {
            TrapDataPool::ReleasePooledObject(trap.Get());
            continue;
        }
        // A copy, so mirroring the lanes leaves the record as it was read and it can be built
        // again either way.
        std::optional<std::vector<SubdivisionCorridor>> lanes = trapRecord->corridors;
        if (lanes && mirror)
            for (SubdivisionCorridor& lane : *lanes)
                lane = Mirrored(lane);
        SetTrapData(trap, std::move(lanes));
    }
    for (const auto& decorRecord : record->decor.value_or(std::vector<std::shared_ptr<JsonDecorData>>{})) {
        if (!decorRecord)
            continue;
        const Handle<SegmentDecorData> decor = DecorDataPool::GetPooledObject();
        decor->InitGameElement(decorRecord->level, decorRecord->modelId, decorRecord->name, decorRecord->xFromAnchor,
                               decorRecord->yFromAnchor, decorRecord->xRotFromForward, decorRecord->yRotFromForward,
                               decorRecord->zRotFromForward);
        if (decor->IsInit())
            AddDecorData(decor);
        else
            DecorDataPool::ReleasePooledObject(decor.Get());
    }
    // Set last: until then traps and decor get their anchors with a false dispatch flag, so
    // building the fragment does not ask them to dispatch.
    isInit = true;
}

// Positions

bool SegmentContentFragment::SetFragmentPosition(int section, float ratio) {
    const Handle<ISegment> segment = parentContent ? parentContent->Segment() : nullptr;
    if (!segment) {
        Log::Error("Trying to set rragment position data while this fragment is not bound to an segment content. "
                   "Aborting.");
        return false;
    }
    // The inner max covers a segment without sections: std::clamp is undefined when the upper
    // bound is below the lower, as 0 and -1 would be.
    section = std::clamp(section, 0, std::max(segment->SegmentSectionCount() - 1, 0));
    ratio = std::clamp(ratio, 0.f, 1.f);
    // A fresh fragment already reads section 0 and ratio 0. Without the flag, a first call with
    // just these values would return here and the lane points would never be worked out.
    if (hasSetPositionOnce && section == sectionIndex && ratio == sectionRatio)
        return false;
    sectionIndex = section;
    sectionRatio = ratio;
    refreshPositionData();
    hasSetPositionOnce = true;
    return true;
}

// Only the width changes, and SetFragmentPosition returns early for an unchanged section and
// ratio, so the points are refreshed directly.
void SegmentContentFragment::RealignSubdivisions(float roadWidth) {
    fragmentWidth = roadWidth;
    fragmentThird = roadWidth / 3;
    refreshPositionData();
}

void SegmentContentFragment::refreshPositionData() {
    const Handle<ISegment> segment = parentContent ? parentContent->Segment() : nullptr;
    const Handle<ISplineCurve> curve = segment ? segment->Curve() : nullptr;
    // Without a curve the earlier points stay. SetFragmentPosition has stored the new section and
    // ratio by then, so a later refresh picks them up.
    if (!curve)
        return;
    // The curve is sampled once for the whole slice; the three lanes are derived from this
    // position and normal with the lane width.
    centralPosition = curve->GetPosition(sectionRatio, sectionIndex);
    centralTangent = curve->GetTangent(sectionRatio, sectionIndex, 0.2f);
    centralNormal = curve->GetNormal(sectionRatio, sectionIndex, 1.0f);
    // The centre goes first because a trap of two or three lanes is placed from the centre's
    // points, whichever lane refreshes it.
    for (const SubdivisionCorridor lane :
         {SubdivisionCorridor::CENTER, SubdivisionCorridor::LEFT, SubdivisionCorridor::RIGHT}) {
        ContentPositionData& data = contentPositionData[lane];
        using Math = SegmentContentMath;
        data.Center = Math::GetSubdivisionPosition(lane, centralPosition, centralNormal, fragmentThird);
        data.LeftExtreme = Math::GetSubdivisionLeftBorder(lane, centralPosition, centralNormal, fragmentThird, true);
        data.RightExtreme = Math::GetSubdivisionRightBorder(lane, centralPosition, centralNormal, fragmentThird, true);
        data.Left = Math::GetSubdivisionLeftBorder(lane, centralPosition, centralNormal, fragmentThird, false);
        data.Right = Math::GetSubdivisionRightBorder(lane, centralPosition, centralNormal, fragmentThird, false);
        // Runs against the curve's tangent. Traps take their direction from it, while decor gets
        // the tangent itself.
        data.Forward = -centralTangent;
        // Fires once per lane, so three times in a refresh. At the first one only the centre's
        // points are new.
        DispatchEvent(SegmentContentEvent::EVT_DID_UPDATE_POSITIONS_IN_FRAGMENT);
        refreshTrapPosition(lane, true);
    }
    // Decor hangs on the centre point alone, so one pass after the loop is enough.
    refreshDecorPosition();
}

const ContentPositionData& SegmentContentFragment::positionOf(SubdivisionCorridor corridor) const {
    const ContentPositionData* data = contentPositionData.Find(corridor);
    return data ? *data : defaultData();
}

void SegmentContentFragment::refreshDecorPosition() {
    for (const Handle<SegmentDecorData>& decor : decorDataCollection)
        decor->SetAlignementAnchors(positionOf(SubdivisionCorridor::CENTER).Center, centralNormal, centralTangent,
                                    isInit);
}

// Subdivisions

void SegmentContentFragment::SetSubdivision(const Handle<FragmentSubdivision>& subdivision) {
    if (!subdivision)
        return;
    // Lane and path together form the key: a subdivision already held under the same pair is
    // replaced and goes back to its pool.
    const SubdivisionCorridor lane = subdivision->Corridor();
    const SubdivisionPath path = subdivision->Path();
    std::optional<int> replacedAt;
    if (const Handle<FragmentSubdivision> old = GetSubdivisionMutable(lane, path)) {
        // The new one takes the old one's place in the path, where the neighbours stay as they were.
        if (std::vector<Handle<FragmentSubdivision>>* list =
                parentContent ? parentContent->GetPathMutable(path) : nullptr)
            if (const auto found = std::ranges::find(*list, old); found != list->end())
                replacedAt = static_cast<int>(found - list->begin());
        // The null holds the place while the old one is removed. In a path of A, B, C, replacing B
        // gives A, null, C; removeSubdivision then finds no B to erase, so the length stays 3, and
        // InsertInPath puts the new one at index 1. A path with a single entry likewise is not
        // dropped in between.
        if (replacedAt)
            (*parentContent->GetPathMutable(path))[*replacedAt] = nullptr;
        removeSubdivision(old);
    }
    subdivisionsByCorridor[lane][path] = subdivision;
    // A path maps to one lane in this fragment, which lets GetPathSubdivisionMutable search by
    // path alone. NONE may stand in several lanes at once, so it is only counted.
    if (path != SubdivisionPath::NONE)
        pathsByCorridor[path] = lane;
    else
        ++noPathSubdivisionsCount;
    // A subdivision that replaces nothing goes to the end of the path, so fragments have to be
    // filled in road order for the path to follow the road.
    if (parentContent && path != SubdivisionPath::NONE) {
        if (replacedAt)
            parentContent->InsertInPath(subdivision, path, *replacedAt);
        else
            parentContent->AddToPath(subdivision, path);
    }
    // removeSubdivision takes off the same amount. In a fragment of difficulty 10, replacing a
    // subdivision of 3 with one of 5 goes through 7 to 12.
    fragmentDifficulty += static_cast<float>(subdivision->SubdivisionDifficulty());
    checkEmpty();
}

void SegmentContentFragment::removeSubdivision(const Handle<FragmentSubdivision>& subdivision) {
    // Lane and path are read before the release, as they are the keys to every entry below. The
    // handle is also used after the maps drop theirs, so a caller must pass its own copy and not a
    // reference into subdivisionsByCorridor.
    const SubdivisionCorridor lane = subdivision->Corridor();
    const SubdivisionPath path = subdivision->Path();
    if (parentContent && path != SubdivisionPath::NONE)
        parentContent->RemoveFromPath(subdivision.Get(), path);
    if (path != SubdivisionPath::NONE)
        pathsByCorridor.Erase(path);
    else
        --noPathSubdivisionsCount;
    if (auto* byPath = subdivisionsByCorridor.Find(lane)) {
        byPath->Erase(path);
        // A lane without subdivisions must not stay as an empty map, or checkEmpty would still see
        // content.
        if (byPath->Empty())
            subdivisionsByCorridor.Erase(lane);
    }
    checkEmpty();
    fragmentDifficulty -= static_cast<float>(subdivision->SubdivisionDifficulty());
    FragmentSubdivisionPool::ReleasePooledObject(subdivision.Get());
    checkEmpty();
}

Handle<FragmentSubdivision> SegmentContentFragment::GetSubdivisionMutable(SubdivisionCorridor corridor,
                                                                          SubdivisionPath path) const {
    const auto* byPath = subdivisionsByCorridor.Find(corridor);
    const Handle<FragmentSubdivision>* found = byPath ? byPath->Find(path) : nullptr;
    return found ? *found : nullptr;
}

Handle<FragmentSubdivision> SegmentContentFragment::GetPathSubdivisionMutable(SubdivisionPath path) const {
    if (path == SubdivisionPath::NONE) {
        Log::Warning(
            "You are trying to get a subdivision by path with the path value NONE. Please consider getting the "
            "subdivision by corridor for those who are not attached to a path.");
        return nullptr;
    }
    // Goes from path to lane and from lane to subdivision; a path that this fragment lacks gives
    // null without a log line.
    const SubdivisionCorridor* lane = pathsByCorridor.Find(path);
    return lane ? GetSubdivisionMutable(*lane, path) : nullptr;
}

Handle<IFragmentSubdivision> SegmentContentFragment::GetPathSubdivision(SubdivisionPath path) const {
    return GetPathSubdivisionMutable(path);
}

Handle<IFragmentSubdivision> SegmentContentFragment::GetSubdivision(SubdivisionCorridor corridor,
                                                                    SubdivisionPath path) const {
    return GetSubdivisionMutable(corridor, path);
}

bool SegmentContentFragment::HasSubdisivions(SubdivisionPath path) const {
    // NONE is never entered in pathsByCorridor, so its presence is read from the counter.
    return path == SubdivisionPath::NONE ? noPathSubdivisionsCount > 0 : pathsByCorridor.Contains(path);
}

bool SegmentContentFragment::HasSubdisivion(SubdivisionPath path, SubdivisionCorridor corridor) const {
    return GetSubdivisionMutable(corridor, path) != nullptr;
}

void SegmentContentFragment::ReleaseSubdivision(const Handle<FragmentSubdivision>& subdivision) {
    if (!subdivision)
        return;
    // The lane's trap goes too. With smart replacement off, a trap that spans several lanes
    // disappears from all of them and no smaller one takes its place.
    ReleaseTrapData(subdivision->Corridor(), false);
    removeSubdivision(subdivision);
}

void SegmentContentFragment::MakeTemproraryTrapSubdivisions() {
    for (const SubdivisionCorridor lane : LANES) {
        // A subdivision on a named path does not count here: the lane still gets one under NONE. A
        // second call adds nothing, since the first has filled that slot.
        if (!GetTrapMutable(lane) || GetSubdivisionMutable(lane, SubdivisionPath::NONE))
            continue;
        const Handle<FragmentSubdivision> subdivision = FragmentSubdivisionPool::GetPooledObject();
        subdivision->InitGameElement(this, lane, 0, SubdivisionPath::NONE);
        if (subdivision->IsInit())
            SetSubdivision(subdivision);
        else
            FragmentSubdivisionPool::ReleasePooledObject(subdivision.Get());
    }
}

void SegmentContentFragment::checkEmpty() {
    // Decor does not count as content here. The value is stored, so methods that change either map
    // have to call this afterwards.
    hasEmptyContent = subdivisionsByCorridor.Empty() && trapsByCorridor.Empty();
}

// Traps

Handle<SegmentTrapData> SegmentContentFragment::GetTrapMutable(SubdivisionCorridor corridor) const {
    const Handle<SegmentTrapData>* found = trapsByCorridor.Find(corridor);
    return found ? *found : nullptr;
}

Handle<ISegmentTrapData> SegmentContentFragment::GetTrap(SubdivisionCorridor corridor) const {
    return GetTrapMutable(corridor);
}

// A trap comes up once for each lane it covers: one across two lanes plus a single one give three
// entries. Compare ids to count traps.
std::optional<std::vector<Handle<ISegmentTrapData>>> SegmentContentFragment::GetTraps() const {
    std::vector<Handle<ISegmentTrapData>> traps;
    for (const auto& [lane, trap] : trapsByCorridor)
        traps.emplace_back(trap);
    return traps;
}

// Asks whether the lane's trap can grow by a lane: same type and collision, and not yet above the
// given size. With a limit of 2, a trap of three lanes is refused.
bool SegmentContentFragment::qualifies(SubdivisionCorridor corridor, const SegmentTrapData& trap, int maxSize) const {
    const Handle<SegmentTrapData> held = GetTrapMutable(corridor);
    return held && sameTrap(*held, trap) && held->Size() <= maxSize;
}

void SegmentContentFragment::mapTrap(SubdivisionCorridor corridor, const Handle<SegmentTrapData>& trap) {
    trapsByCorridor[corridor] = trap;
}

void SegmentContentFragment::AddTrapData(SubdivisionCorridor corridor, const Handle<SegmentTrapData>& trapData,
                                         bool dispatch) {
    if (corridor == SubdivisionCorridor::NONE || !trapData || !trapData->IsInit())
        return;
    if (trapData->Size() != 1) {
        Log::Info("Trying to add a size  {} trap. Please use the appropriate function for this.", trapData->Size());
        return;
    }
    // A taken lane keeps its trap, and the new one goes back to the pool. To replace a trap,
    // release the lane first, as SetTrapData does.
    if (GetTrapMutable(corridor)) {
        TrapDataPool::ReleasePooledObject(trapData.Get());
        return;
    }
    bool merged = false;
    // A side lane can only join through the centre, so equal traps at left and right alone stay
    // apart. With separate equal traps at left and centre, adding right extends the centre's
    // record to right and then to left, and the left record is released. If left and centre
    // already share one, it is three wide after the first merge and the second test fails.
    if (allowTrapMerge && corridor != SubdivisionCorridor::CENTER) {
        if (qualifies(SubdivisionCorridor::CENTER, *trapData, 2)) {
            mergeTraps(SubdivisionCorridor::CENTER, corridor);
            const SubdivisionCorridor opposite = Mirrored(corridor);
            if (qualifies(opposite, *trapData, 2))
                mergeTraps(SubdivisionCorridor::CENTER, opposite);
            merged = true;
        }
    } else if (allowTrapMerge) {
        // The centre can join both sides. With equal single traps A at left and B at right, A
        // first takes the centre and then the right lane, and B is released. If left does not
        // match, the centre joins B instead.
        bool leftMerged = false;
        if (qualifies(SubdivisionCorridor::LEFT, *trapData, 2)) {
            mergeTraps(SubdivisionCorridor::LEFT, SubdivisionCorridor::CENTER);
            leftMerged = true;
        }
        if (GetTrapMutable(SubdivisionCorridor::RIGHT) && qualifies(SubdivisionCorridor::RIGHT, *trapData, 2)) {
            if (leftMerged)
                mergeTraps(SubdivisionCorridor::CENTER, SubdivisionCorridor::RIGHT);
            else
                mergeTraps(SubdivisionCorridor::RIGHT, SubdivisionCorridor::CENTER);
            merged = true;
        } else {
            merged = leftMerged;
        }
    }
    // After a merge the new trap has only served for the comparison. The surviving record carries
    // the lanes, and the new one's level and model are dropped.
    if (merged) {
        TrapDataPool::ReleasePooledObject(trapData.Get());
    } else {
        const SubdivisionCorridor lane[] = {corridor};
        trapData->AddCorridors(lane);
        mapTrap(corridor, trapData);
    }
    // Comes after the lanes are settled, because the position depends on how many lanes the trap
    // covers.
    refreshTrapPosition(corridor, dispatch);
    checkEmpty();
}

void SegmentContentFragment::mergeTraps(SubdivisionCorridor existing, SubdivisionCorridor added) {
    const Handle<SegmentTrapData> record = GetTrapMutable(existing);
    if (!record)
        return;
    record->SetFree();
    const SubdivisionCorridor lane[] = {added};
    record->AddCorridors(lane);
    // The lane may already map to the surviving record; releasing it then would recycle the very
    // trap that is being extended.
    if (const Handle<SegmentTrapData> held = GetTrapMutable(added); held && held != record)
        TrapDataPool::ReleasePooledObject(held.Get());
    mapTrap(added, record);
}

void SegmentContentFragment::SetTrapData(const Handle<SegmentTrapData>& trapData,
                                         std::optional<std::vector<SubdivisionCorridor>> corridors) {
    if (!trapData) {
        Log::Warning("Warning : trying to set a null trap data. Aborting.");
        return;
    }
    if (!trapData->IsInit()) {
        Log::Warning("Warning : trying to set a non init trap data. Aborting.");
        return;
    }
    if (!corridors) {
        Log::Warning("Warning : trying to set a trap data with a null corridor collection. Aborting.");
        return;
    }
    // The size is checked before duplicates are dropped, so a list of four is refused even if it
    // names only two lanes.
    if (corridors->empty() || corridors->size() > 3) {
        Log::Warning("Warning : trying to set a trap data with a corrupted corridor collection. Aborting.");
        return;
    }
    // NONE and repeated lanes are left out: left, left, NONE becomes left alone, which also keeps
    // merging off below.
    std::vector<SubdivisionCorridor> lanes;
    for (const SubdivisionCorridor lane : *corridors)
        if (lane != SubdivisionCorridor::NONE && std::ranges::find(lanes, lane) == lanes.end())
            lanes.push_back(lane);
    // Merging is on only during a call that names more than one lane, and the earlier setting
    // comes back at the end. Two calls with one lane each therefore leave two single traps side by
    // side.
    const bool wasAllowed = allowTrapMerge;
    if (!allowTrapMerge)
        allowTrapMerge = lanes.size() > 1;
    // For left, centre, right, the first copy is mapped, the second merges into it and the third
    // joins through the centre, which leaves one record across three lanes. An equal trap on a
    // neighbouring lane outside the list can be drawn in as well.
    for (const SubdivisionCorridor lane : lanes) {
        ReleaseTrapData(lane, false);
        const Handle<SegmentTrapData> copy = TrapDataPool::GetPooledObject();
        copy->InitGameElement(trapData->Type(), trapData->Collision(), trapData->Level(), trapData->ModelId(), {});
        AddTrapData(lane, copy, true);
    }
    allowTrapMerge = wasAllowed;
    // The caller's trap is given up here, after the last copy has read it, and must not be used
    // after the call.
    TrapDataPool::ReleasePooledObject(trapData.Get());
}

void SegmentContentFragment::ReleaseTrapData(SubdivisionCorridor corridor, bool smartReplace) {
    const Handle<SegmentTrapData> record = corridor == SubdivisionCorridor::NONE ? nullptr : GetTrapMutable(corridor);
    if (!record)
        return;
    // Read before the record is released, since the replacements are built from these values.
    const int size = record->Size();
    const SegmentTrapType type = record->Type();
    const SegmentTrapCollisionType collision = record->Collision();
    const int level = record->Level();
    // Lanes that keep a trap of their own under smart replacement. Releasing left from a trap of
    // three keeps centre and right; from a trap of two it keeps the centre, because a merged pair
    // includes the centre.
    std::vector<SubdivisionCorridor> keep;
    if (smartReplace && size == 3) {
        for (const SubdivisionCorridor lane : LANES)
            if (lane != corridor)
                keep.push_back(lane);
    } else if (smartReplace && size == 2) {
        if (corridor != SubdivisionCorridor::CENTER)
            keep.push_back(SubdivisionCorridor::CENTER);
        else
            keep.push_back(record->HasCorridor(SubdivisionCorridor::RIGHT) ? SubdivisionCorridor::RIGHT
                                                                           : SubdivisionCorridor::LEFT);
    }
    // Taken while the record is still out of the pool, so none of them can be that same object,
    // which other lanes may still map to.
    std::vector<Handle<SegmentTrapData>> replacements;
    for (size_t i = 0; i < keep.size(); ++i)
        replacements.push_back(TrapDataPool::GetPooledObject());

    // The release has to come before the clean-up: the other lanes of a wide trap still map to
    // this record, and cleanTrapCollections drops them because it is no longer init.
    TrapDataPool::ReleasePooledObject(record.Get());
    trapsByCorridor.Erase(corridor);
    cleanTrapCollections();

    for (const SubdivisionCorridor lane :
         {SubdivisionCorridor::LEFT, SubdivisionCorridor::RIGHT, SubdivisionCorridor::CENTER}) {
        const auto found = std::ranges::find(keep, lane);
        if (found == keep.end())
            continue;
        const Handle<SegmentTrapData>& replacement = replacements[found - keep.begin()];
        const SubdivisionCorridor only[] = {lane};
        // Type, collision and level carry over, but the model id is given as 0 rather than the old
        // one.
        replacement->InitGameElement(type, collision, level, 0, only);
        AddTrapData(lane, replacement, true);
    }
    checkEmpty();
}

void SegmentContentFragment::cleanTrapCollections() {
    // Lanes are collected first and erased afterwards, so the map does not change while it is
    // being walked.
    std::vector<SubdivisionCorridor> stale;
    for (const auto& [lane, trap] : trapsByCorridor)
        if (!trap || !trap->IsInit())
            stale.push_back(lane);
    for (const SubdivisionCorridor lane : stale) {
        Log::Info("removing trap at {}", NameOf(lane));
        trapsByCorridor.Erase(lane);
    }
}

void SegmentContentFragment::refreshTrapPosition(SubdivisionCorridor corridor, bool dispatch) {
    const Handle<SegmentTrapData> trap = GetTrapMutable(corridor);
    if (!trap)
        return;
    const ContentPositionData& center = positionOf(SubdivisionCorridor::CENTER);
    const ContentPositionData& left = positionOf(SubdivisionCorridor::LEFT);
    const ContentPositionData& right = positionOf(SubdivisionCorridor::RIGHT);
    // A single trap stands in the middle of its lane and a full one in the middle of the road. A
    // pair belongs at the border between its lanes: with lanes of 3, left and centre reach from
    // -4.5 to 1.5, and the middle is -1.5.
    if (trap->Size() == 1)
        trap->SetTrapPosition(positionOf(corridor).Center, positionOf(corridor).Forward);
    else if (trap->Size() == 2 && trap->HasCorridor(SubdivisionCorridor::LEFT))
        trap->SetTrapPosition(center.LeftExtreme, center.Forward);
    else if (trap->Size() == 2 && trap->HasCorridor(SubdivisionCorridor::RIGHT))
        trap->SetTrapPosition(center.RightExtreme, center.Forward);
    else if (trap->Size() != 2)
        trap->SetTrapPosition(center.Center, center.Forward);
    // The trap gets the anchors of all lanes whatever its size. It is asked to dispatch only once
    // the fragment is init.
    trap->SetAlignmentAnchors(left.Left, left.RightExtreme, right.LeftExtreme, right.Right, center.Center, left.Center,
                              right.Center, dispatch && isInit);
}

void SegmentContentFragment::SetTrapMergeAllowed(bool allowed) {
    // The flag stays as it is, whatever is asked; SetTrapData switches it for the length of its
    // own run.
    if (allowed != allowTrapMerge)
        Log::Warning("Trap merging of a fragment is set by its traps; the request to set it to {} is ignored.",
                     allowed);
}

// Decor

void SegmentContentFragment::AddDecorData(const Handle<SegmentDecorData>& decor) {
    if (!decor) {
        Log::Warning("Warning : trying to set a null decor data. Aborting.");
        return;
    }
    if (!decor->IsInit()) {
        Log::Warning("Warning : trying to set a non init decor data. Aborting.");
        return;
    }
    decorDataCollection.push_back(decor);
    // Anchored at once, as the next refresh may be far off. Before a position is set, the centre
    // point is the default one.
    decor->SetAlignementAnchors(positionOf(SubdivisionCorridor::CENTER).Center, centralNormal, centralTangent, isInit);
}

Handle<SegmentDecorData> SegmentContentFragment::GetDecorDataMutable(int index) const {
    if (index < 0 || index >= DecorCount())
        return nullptr;
    return decorDataCollection[index];
}

bool SegmentContentFragment::RenameDecorData(const std::string& newName, int index) {
    const Handle<SegmentDecorData> decor = GetDecorDataMutable(index);
    // The search includes the decor itself, so renaming it to the name it already has returns
    // false too.
    if (newName.empty() || !decor ||
        std::ranges::any_of(decorDataCollection, [&](const auto& other) { return other->Name() == newName; }))
        return false;
    decor->SetName(newName);
    return true;
}

void SegmentContentFragment::ReleaseAllDecorData() {
    // The collection is emptied before the releases, so it holds no handle to a decor that is
    // already recycled.
    for (const Handle<SegmentDecorData>& decor : std::exchange(decorDataCollection, {}))
        DecorDataPool::ReleasePooledObject(decor.Get());
}

void SegmentContentFragment::ReleaseDecorData(int index) {
    if (index < 0 || index >= DecorCount()) {
        Log::Warning("Warning : trying to reach a decor data out of range, for index {}. Decor data count for this "
                     "frgament is {}. Aborting.",
                     index, DecorCount());
        return;
    }
    ReleaseDecorData(decorDataCollection[index]);
}

void SegmentContentFragment::ReleaseDecorData(const Handle<SegmentDecorData>& decor) {
    if (!decor) {
        Log::Warning("Warning : trying to release a null decor data. Aborting.");
        return;
    }
    std::erase(decorDataCollection, decor);
    DecorDataPool::ReleasePooledObject(decor.Get());
}

std::optional<std::vector<Handle<ISegmentDecorData>>> SegmentContentFragment::GetAllDecor() const {
    return std::vector<Handle<ISegmentDecorData>>(decorDataCollection.begin(), decorDataCollection.end());
}

Tarvo::SegmentType SegmentContentFragment::SegmentType() const {
    return parentContent ? parentContent->SegmentType() : Tarvo::SegmentType::ROAD;
}

// Writing

std::shared_ptr<JsonSegmentContentFragment> SegmentContentFragment::GetJsonObjectMutable() {
    if (!isInit) {
        Log::Error("Object is not init. Aborting");
        return nullptr;
    }
    // An empty fragment gives null, and the content's writer then leaves it out of its list.
    if (IsEmpty())
        return nullptr;
    json = std::make_shared<JsonSegmentContentFragment>();
    for (const auto& [lane, byPath] : subdivisionsByCorridor)
        for (const auto& [path, subdivision] : byPath)
            if (!subdivision->IsEmpty()) {
                if (!json->subdivisions)
                    json->subdivisions.emplace();
                json->subdivisions->push_back(subdivision->GetJsonObjectMutable());
            }
    json->fragmentIndex = fragmentIndex;
    json->sectionIndex = sectionIndex;
    json->sectionRatio = sectionRatio;
    json->fragmentLength = fragmentLength;
    json->name = name;
    json->difficulty = fragmentDifficulty;
    // Reading a record does not need this: SetTrapData decides on merging from the number of lanes
    // each trap record names.
    json->allowTrapMerge = false;
    if (!trapsByCorridor.Empty()) {
        json->traps.emplace();
        // Ids already written. A trap across left and centre is met twice in the map but must give
        // one record, which is split over its lanes again on reading.
        std::vector<std::int64_t> written;
        for (const auto& [lane, trap] : trapsByCorridor) {
            if (std::ranges::find(written, trap->UniqueId()) != written.end())
                continue;
            written.push_back(trap->UniqueId());
            if (auto record = trap->GetJsonObjectMutable())
                json->traps->push_back(std::move(record));
        }
    }
    if (!decorDataCollection.empty()) {
        json->decor.emplace();
        for (const Handle<SegmentDecorData>& decor : decorDataCollection)
            if (auto record = decor->GetJsonObjectMutable())
                json->decor->push_back(std::move(record));
    }
    // The member keeps a share as well, so the raw pointer from GetJsonObject holds until the next
    // write or Reset.
    return json;
}

JsonObject* SegmentContentFragment::GetJsonObject() {
    return GetJsonObjectMutable().get();
}

void SegmentContentFragment::Reset() {
    for (const auto& [lane, byPath] : subdivisionsByCorridor)
        for (const auto& [path, subdivision] : byPath) {
            // A recycled subdivision must not stay in its content's path.
            if (parentContent && path != SubdivisionPath::NONE)
                parentContent->RemoveFromPath(subdivision.Get(), path);
            FragmentSubdivisionPool::ReleasePooledObject(subdivision.Get());
        }
    subdivisionsByCorridor.Clear();
    pathsByCorridor.Clear();
    noPathSubdivisionsCount = 0;
    for (const auto& [lane, trap] : trapsByCorridor)
        TrapDataPool::ReleasePooledObject(trap.Get());
    trapsByCorridor.Clear();
    ReleaseAllDecorData();
    contentPositionData.Clear();
    json.reset();
    sectionIndex = 0;
    sectionRatio = 0;
    centralPosition = {0, 0, 0};
    centralTangent = Axis::FORWARD;
    centralNormal = Axis::LEFT;
    // Dropped only after the loop above, which needs the parent to take the subdivisions out of
    // its paths.
    parentContent = nullptr;
    fragmentDifficulty = fragmentLength = fragmentWidth = fragmentThird = 0;
    name.clear();
    segmentUID = 0;
    fragmentIndex = 0;
    allowTrapMerge = false;
    hasEmptyContent = true;
    // Has to be cleared with the position, or the next use of this pooled fragment at section 0
    // and ratio 0 would skip its first refresh.
    hasSetPositionOnce = false;
    GameElement::Reset();
}

void SegmentContentFragment::Dispose() {
    SegmentContentFragmentPool::ReleasePooledObject(this);
    json.reset();
    GameElement::Dispose();
}

} // namespace Tarvo
