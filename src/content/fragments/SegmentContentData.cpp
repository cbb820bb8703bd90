/*
 * Builds and keeps what stands on one road segment: its fragments in order, the lists of
 * subdivisions by path, and the runners with their zones. InitGameElement binds the content to its
 * segment and comes first, since runners are built on that segment and no record is written before
 * it. Fragments are then added, and they keep the path lists up to date through AddToPath,
 * InsertInPath and RemoveFromPath. Adding or removing a fragment sets indexes and shares the
 * segment's difficulty out again. Fragments, runners and run zones come from pools and go back to
 * them on removal and on Reset.
 */
#include "content/fragments/SegmentContentData.h"

#include "content/db/JsonSegmentContentData.h"
#include "engine/base/Log.h"
#include "roads/road/ISegment.h"
#include "runner/segments/RunZoneData.h"

namespace Tarvo {

// Runners

void RunnerOnSegmentData::InitGameElement(const Handle<ISegment>& segment, Tarvo::RunnerType type, int startSection,
                                          int endSection, float startRatio, float endRatio,
                                          SubdivisionCorridor corridor, RunnerOnSegmentTrigger onTrigger) {
    // A second init without a Reset in between is ignored without a log line, so the first zone
    // stays.
    if (isInit)
        return;
    if (!segment || !segment->HasUpdatedCurve()) {
        Log::Error("Could not create RunnerOnSegmentData with given segment. Aborting...");
        return;
    }
    runnerType = type;
    trigger = onTrigger;
    if (runZone)
        RunZoneDataPool::ReleasePooledObject(runZone.Get());
    runZone = RunZoneDataPool::GetPooledObject();
    // The cast to a reference throws std::bad_cast if the segment is not also an IGameElement,
    // which is why no null check follows.
    runZone->SetData(dynamic_cast<const IGameElement&>(*segment).UniqueId(), startSection, endSection, startRatio,
                     endRatio, corridor, segment->SegmentSectionCount());
    isPlaced = false;
    // Success hangs on the zone: if it refuses its data, isInit stays false, and RegisterRunner
    // reads that to send the runner back to its pool.
    if (runZone->IsInit()) {
        isInit = true;
    } else {
        RunZoneDataPool::ReleasePooledObject(runZone.Get());
        runZone = nullptr;
        Log::Info("Could not init run zone. Aborting runner data init");
    }
}

std::shared_ptr<JsonRunnerOnSegment> RunnerOnSegmentData::GetJsonObjectMutable() {
    if (!isInit) {
        Log::Error("Object is not init. Aborting");
        return nullptr;
    }
    // A runner without a type gives no record, and the content's writer leaves null records out.
    if (runnerType == Tarvo::RunnerType::NONE)
        return nullptr;
    json = std::make_shared<JsonRunnerOnSegment>();
    json->runnerType = runnerType;
    json->trigger = trigger;
    json->corridor = runZone->RunCorridor;
    json->startSectionIndex = runZone->StartSectionIndex;
    json->startRatio = runZone->StartRatio;
    json->endSectionIndex = runZone->EndSectionIndex;
    json->endRatio = runZone->EndRatio;
    return json;
}

// The json member owns the record behind this raw pointer, so the pointer holds until the next
// write or Reset.
JsonObject* RunnerOnSegmentData::GetJsonObject() {
    return GetJsonObjectMutable().get();
}

void RunnerOnSegmentData::Reset() {
    runnerType = Tarvo::RunnerType::NONE;
    trigger = RunnerOnSegmentTrigger::NONE;
    isPlaced = false;
    if (runZone)
        RunZoneDataPool::ReleasePooledObject(runZone.Get());
    runZone = nullptr;
    json.reset();
    GameElement::Reset();
}

void RunnerOnSegmentData::Dispose() {
    RunnerOnSegmentDataPool::ReleasePooledObject(this);
    GameElement::Dispose();
}

// Content

void SegmentContentData::InitGameElement(const Handle<ISegment>& onSegment) {
    if (isInit || !onSegment)
        return;
    segment = onSegment;
    segmentUID = dynamic_cast<const IGameElement&>(*onSegment).UniqueId();
    dbId = onSegment->SegmentDbId();
    nextSegmentDbId = onSegment->NextSegmentDbId();
    // Goes through the setter for its clamp: a probability of 130 is kept as 100, and -5 as 0.
    SetNextSegmentDbProba(onSegment->NextSegmentDbProba());
    isInit = true;
}

Tarvo::SegmentType SegmentContentData::SegmentType() const {
    return segment ? segment->SegmentType() : Tarvo::SegmentType::ROAD;
}

// The vector is a new one, so changing it leaves the content alone. With no fragments the result
// is an empty vector, not an empty optional.
std::optional<std::vector<Handle<ISegmentContentFragment>>> SegmentContentData::Fragments() const {
    return std::vector<Handle<ISegmentContentFragment>>(fragmentsMutable.begin(), fragmentsMutable.end());
}

// The index counts entries of the path's list. If fragments 0 and 2 have a subdivision on the path
// and fragment 1 has none, index 1 gives the one of fragment 2.
Handle<IFragmentSubdivision> SegmentContentData::GetSubdivisionInPath(SubdivisionPath path, int fragmentIndex) const {
    const auto* list = paths.Find(path);
    if (!list || fragmentIndex < 0 || fragmentIndex >= static_cast<int>(list->size()))
        return nullptr;
    return (*list)[fragmentIndex];
}

std::optional<std::vector<Handle<IRunnerOnSegmentData>>> SegmentContentData::Runners() const {
    return std::vector<Handle<IRunnerOnSegmentData>>(runnersMutable.begin(), runnersMutable.end());
}

std::optional<std::vector<Handle<RunnerOnSegmentData>>> SegmentContentData::RunnersMutable() const {
    return runnersMutable;
}

// Replaces the difficulty each fragment had with an equal part of the total: 6 over 4 fragments
// gives 1.5 each. It has to run again whenever the total or the number of fragments changes.
void SegmentContentData::shareDifficulty() {
    if (fragmentsMutable.empty())
        return;
    const float share = segmentDifficulty / static_cast<float>(fragmentsMutable.size());
    for (const Handle<SegmentContentFragment>& fragment : fragmentsMutable)
        fragment->OverrideFragmentDifficulty(share);
}

void SegmentContentData::OverrideSegmentDifficulty(float difficulty) {
    // The total is kept even while there are no fragments; the first AddFragment then hands it
    // out.
    segmentDifficulty = std::max(difficulty, 0.f);
    shareDifficulty();
}

void SegmentContentData::AddFragment(const Handle<SegmentContentFragment>& fragment) {
    if (!fragment)
        return;
    fragmentsMutable.push_back(fragment);
    // Set after the push, so the count less one is the fragment's own place: the third one gets 2,
    // whatever index it was built with.
    fragment->SetIndex(FragmentsCount() - 1);
    shareDifficulty();
}

Handle<SegmentContentFragment> SegmentContentData::GetFragmentMutable(int index) const {
    if (index < 0 || index >= FragmentsCount()) {
        Log::Error("Error : trying to get fragment out of bounds.");
        return nullptr;
    }
    return fragmentsMutable[index];
}

void SegmentContentData::ReleaseAndRemoveFragment(int index) {
    // GetFragmentMutable checks the range and logs. The copied handle still refers to the fragment
    // once its slot in the vector is erased.
    const Handle<SegmentContentFragment> fragment = GetFragmentMutable(index);
    if (!fragment)
        return;
    fragmentsMutable.erase(fragmentsMutable.begin() + index);
    // Its reset takes its subdivisions out of the paths before they are recycled.
    SegmentContentFragmentPool::ReleasePooledObject(fragment.Get());
    // Closes the gap in the numbering: after fragment 1 of 0 to 3 is taken out, the old 2 and 3
    // become 1 and 2.
    for (int i = 0; i < FragmentsCount(); ++i)
        fragmentsMutable[i]->SetIndex(i);
    shareDifficulty();
}

void SegmentContentData::RealignSubdivisions(float roadWidth) {
    for (const Handle<SegmentContentFragment>& fragment : fragmentsMutable)
        fragment->RealignSubdivisions(roadWidth);
}

std::optional<std::vector<Handle<FragmentSubdivision>>> SegmentContentData::GetPath(SubdivisionPath path) const {
    const auto* list = paths.Find(path);
    // An absent path gives an empty optional. Otherwise the caller gets a copy of the list;
    // GetPathMutable gives the live one.
    if (!list)
        return std::nullopt;
    return *list;
}

void SegmentContentData::AddToPath(const Handle<FragmentSubdivision>& subdivision, SubdivisionPath path) {
    if (subdivision)
        paths[path].push_back(subdivision);
}

void SegmentContentData::InsertInPath(const Handle<FragmentSubdivision>& subdivision, SubdivisionPath path, int index) {
    if (!subdivision)
        return;
    // A path without entries starts as a list of one, whatever the index. Otherwise the index is
    // clamped to the list: with 4 entries, 9 replaces entry 3 and -1 replaces entry 0.
    auto* list = paths.Find(path);
    if (!list || list->empty()) {
        paths[path] = {subdivision};
        return;
    }
    (*list)[std::clamp(index, 0, static_cast<int>(list->size()) - 1)] = subdivision;
}

void SegmentContentData::RemoveFromPath(const FragmentSubdivision* subdivision, SubdivisionPath path) {
    auto* list = subdivision ? paths.Find(path) : nullptr;
    if (!list)
        return;
    // Compares raw pointers and takes out the first match only. Null entries never match, which
    // SetSubdivision of the fragment relies on when it swaps a subdivision.
    if (const auto found = std::ranges::find(*list, subdivision, &Handle<FragmentSubdivision>::Get);
        found != list->end())
        list->erase(found);
    // An emptied list goes together with its key, so that HasPaths turns false once the last path
    // is gone.
    if (list->empty())
        paths.Erase(path);
}

void SegmentContentData::RegisterRunner(Tarvo::RunnerType type, int startSection, int endSection, float startRatio,
                                        float endRatio, SubdivisionCorridor corridor, RunnerOnSegmentTrigger trigger) {
    if (type == Tarvo::RunnerType::NONE) {
        Log::Error("Error : cannot register runner of no type in a segment content data. Aborting");
        return;
    }
    const Handle<RunnerOnSegmentData> runner = RunnerOnSegmentDataPool::GetPooledObject();
    runner->InitGameElement(segment, type, startSection, endSection, startRatio, endRatio, corridor, trigger);
    if (runner->IsInit())
        runnersMutable.push_back(runner);
    else
        RunnerOnSegmentDataPool::ReleasePooledObject(runner.Get());
}

void SegmentContentData::RegisterRunnerByFragments(Tarvo::RunnerType type, int startFragment, int endFragment,
                                                   SubdivisionCorridor corridor, RunnerOnSegmentTrigger trigger) {
    if (fragmentsMutable.empty()) {
        Log::Error("Error : trying to register a runner data while the fragments do not exist yet. Aborting");
        return;
    }
    if (type == Tarvo::RunnerType::NONE)
        return;
    // Indexes out of range widen the run instead of failing: with 5 fragments, -1 for both means
    // from fragment 0 to fragment 4.
    if (endFragment < 0 || endFragment >= FragmentsCount())
        endFragment = FragmentsCount() - 1;
    if (startFragment < 0 || startFragment >= FragmentsCount())
        startFragment = 0;
    const Handle<SegmentContentFragment> start = fragmentsMutable[startFragment];
    const Handle<SegmentContentFragment> end = fragmentsMutable[endFragment];
    if (!start || !end) {
        Log::Error("Error : fragments are out of bounds. Aborting");
        return;
    }
    // The positions are passed by value, so moving a fragment later does not move a runner
    // registered here.
    RegisterRunner(type, start->SectionIndex(), end->SectionIndex(), start->SectionRatio(), end->SectionRatio(),
                   corridor, trigger);
}

void SegmentContentData::UnregisterRunner(std::int64_t entryId) {
    const auto found =
        std::ranges::find_if(runnersMutable, [&](const auto& runner) { return runner->UniqueId() == entryId; });
    if (found == runnersMutable.end()) {
        Log::Error("Could not unregister runner with id {}.", entryId);
        return;
    }
    // Copied before the erase, which destroys the element that the iterator points to.
    const Handle<RunnerOnSegmentData> runner = *found;
    runnersMutable.erase(found);
    RunnerOnSegmentDataPool::ReleasePooledObject(runner.Get());
}

std::shared_ptr<JsonSegmentContentData> SegmentContentData::GetJsonObjectMutable() {
    if (!isInit) {
        Log::Error("Object is not init. Aborting");
        return nullptr;
    }
    json = std::make_shared<JsonSegmentContentData>();
    // The list is made with its first record, so a content whose fragments are all empty leaves
    // the field unset rather than writing an empty list.
    for (const Handle<SegmentContentFragment>& fragment : fragmentsMutable)
        if (auto record = fragment->GetJsonObjectMutable()) {
            if (!json->fragments)
                json->fragments.emplace();
            json->fragments->push_back(std::move(record));
        }
    for (const Handle<RunnerOnSegmentData>& runner : runnersMutable)
        if (auto record = runner->GetJsonObjectMutable()) {
            if (!json->runners)
                json->runners.emplace();
            json->runners->push_back(std::move(record));
        }
    json->dbId = dbId;
    json->difficulty = segmentDifficulty;
    json->nextSegmentDbId = nextSegmentDbId;
    json->nextSegmentIdProba = nextSegmentDbProba;
    json->contentType = static_cast<int>(contentType);
    json->canMirror = canMirror;
    // Hands the record over and leaves the member null, so the caller holds the only share.
    // GetJsonObject stores it back to keep its raw pointer valid.
    return std::exchange(json, nullptr);
}

JsonObject* SegmentContentData::GetJsonObject() {
    json = GetJsonObjectMutable();
    return json.get();
}

void SegmentContentData::Reset() {
    // The member is emptied before the handles are released, so code that runs during a release
    // does not see a half-released list.
    for (const Handle<SegmentContentFragment>& fragment : std::exchange(fragmentsMutable, {}))
        SegmentContentFragmentPool::ReleasePooledObject(fragment.Get());
    for (const Handle<RunnerOnSegmentData>& runner : std::exchange(runnersMutable, {}))
        RunnerOnSegmentDataPool::ReleasePooledObject(runner.Get());
    json.reset();
    pathsAreIndependant = false;
    speedTension = coinValue = 0;
    segmentDifficulty = 0;
    isMirrored = false;
    contentType = SegmentContentType::NORMAL;
    nextSegmentDbId.clear();
    nextSegmentDbProba = 0;
    canMirror = true;
    segmentUID = 0;
    segment = nullptr;
    dbId.clear();
    // Cleared after the fragments went back, because a fragment's own Reset looks for its
    // subdivisions in these paths.
    paths.Clear();
    GameElement::Reset();
}

void SegmentContentData::Dispose() {
    SegmentContentDataPool::ReleasePooledObject(this);
    json.reset();
    GameElement::Dispose();
}

} // namespace Tarvo
