/*
 * Builds the content of road segments from a stored record, procedurally or as a bare subdivision,
 * and keeps one content per segment UID in contentData. A build first reads the segment into plain
 * inputs or takes a shared record, then runs as a coroutine that hops to the main thread before it
 * touches pools, the map or events. Its stamp holds the segment's generation; a later stamp or
 * release raises that number, and the older build gives up at its next check. The command at the
 * end chooses between record and procedural build by the segment's db id.
 */
#include "content/generation/SegmentContentManager.h"

#include "content/api/ProceduralSpeedAndCoinsSettings.h"
#include "content/db/JsonSegmentContentData.h"
#include "content/fragments/SegmentContentData.h"
#include "content/generation/SegmentTrapManager.h"
#include "core/config/CoreGameConfig.h"
#include "core/threading/Task.h"
#include "engine/base/Log.h"
#include "roads/api/INaturalRoadsManager.h"
#include "roads/api/RoadEvent.h"
#include "roads/curve/ISplineCurve.h"
#include "roads/road/IRoad.h"
#include "roads/road/ISegment.h"
#include "roads/road/RoadRecords.h"
#include "roads/road/Segment.h"

namespace Tarvo {

namespace {

constexpr std::string_view SUBDIVIDER_FAILED = "Error : Subdivider state FAILED";
constexpr int CONTENT_PRELOAD = 10;
constexpr int FRAGMENT_PRELOAD = 50;
constexpr int SUBDIVISION_PRELOAD = 100;
constexpr int TRAP_PRELOAD = 30;

std::int64_t uniqueIdOf(const ISegment& segment) {
    // The cast is to a reference, so a segment that is not an IGameElement throws std::bad_cast
    // here instead of yielding an invalid id.
    return dynamic_cast<const IGameElement&>(segment).UniqueId();
}

} // namespace

// Start and end

void SegmentContentManager::InitGameActor(Handle<INaturalRoadsProvider> road, Handle<ISegmentTrapManager> traps,
                                          Handle<IDifficultyProvider> difficulty) {
    if (isInit)
        return;
    roadLogic = std::move(road);
    trapFactory = std::move(traps);
    difficultyProvider = std::move(difficulty);
    defaultProceduralSpeedAndCoins = CurrentProceduralSpeedAndCoins();
    // So that the first segments allocate no records.
    SegmentContentDataPool::Preload(CONTENT_PRELOAD);
    SegmentContentFragmentPool::Preload(FRAGMENT_PRELOAD);
    FragmentSubdivisionPool::Preload(SUBDIVISION_PRELOAD);
    TrapDataPool::Preload(TRAP_PRELOAD);
    RunnerOnSegmentDataPool::Preload(0);
    finishInit();
}

Handle<ProceduralSpeedAndCoinsSettings> SegmentContentManager::CurrentProceduralSpeedAndCoins() {
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    // Null when there is no config; GenerateProcedural then falls back to
    // DEFAULT_SUBDIVISION_LENGTH, default inputs and a trap seed of 0.
    return config ? config->DefaultProceduralSpeedAndCoins() : nullptr;
}

void SegmentContentManager::Reset() {
    StopAllRoutines();
    blockContentPlacement = false;
    ResetAllGeneratedCount();
    ResetAllGeneratedLength();
    // The generations are raised, not cleared: if they started again from 0, a stamp taken before
    // the reset could match a new one for the same segment. Contents go back to their pool before
    // the map drops its handles to them.
    for (const auto& [segmentUID, content] : contentData.ToArray()) {
        ++generations[segmentUID];
        SegmentContentDataPool::ReleasePooledObject(content.Get());
    }
    contentData.Clear();
    ComponentService::Reset();
}

void SegmentContentManager::Dispose() {
    ComponentService::Dispose();
    roadLogic = nullptr;
    difficultyProvider = nullptr;
}

// Stamps

SegmentContentManager::Stamp SegmentContentManager::stamp(const Handle<ISegment>& segment) {
    const std::int64_t id = uniqueIdOf(*segment);
    // Raising the number while taking it makes each earlier stamp of the segment stale, so of
    // several builds started for one segment only the last can pass isCurrent. For a segment not
    // seen before, GenerateFromJson releases first, which gives 1, and the stamp then holds 2.
    return {segment, id, ++generations[id]};
}

bool SegmentContentManager::isCurrent(const Stamp& stamp) const {
    const auto found = generations.find(stamp.segmentUID);
    // The segment is tested for null before it is dereferenced, and IsInit turns away one that was
    // reset while the build was on another thread. The generation must match exactly, as any
    // release or newer stamp in between has raised it.
    return stamp.segment && dynamic_cast<const IGameElement&>(*stamp.segment).IsInit() && found != generations.end() &&
           found->second == stamp.generation;
}

float SegmentContentManager::roadWidthLarge() const {
    return roadLogic ? roadLogic->RoadWidthLarge() : 0;
}

// From a record

void SegmentContentManager::GenerateFromJson(const Handle<ISegment>& segment,
                                             std::shared_ptr<JsonSegmentContentData> json, bool mirror) {
    if (!segment) {
        Log::Error("Trying to generated with a null segment. Aborting");
        return;
    }
    if (!json) {
        Log::Error("Trying to generated with a null json. Aborting");
        return;
    }
    // The fragments of a record are placed by section index, so the record's section count must
    // equal the segment's. This is checked before releaseContent, which means that a rejected
    // record leaves the current content in place.
    if (!json->segment || !json->segment->sections ||
        static_cast<int>(json->segment->sections->size()) != segment->SegmentSectionCount()) {
        Log::Error("Trying to generated with a corrupted json segment. Aborting");
        return;
    }
    // Releasing comes before the stamp: releaseContent raises the generation too, and in the other
    // order it would make the new build stale before it began.
    releaseContent(uniqueIdOf(*segment));
    StartRoutineAsync(*this, fromRecordTask(this, stamp(segment), std::move(json), mirror));
}

Routine SegmentContentManager::fromRecordTask(Handle<SegmentContentManager> self, Stamp stamp,
                                              std::shared_ptr<JsonSegmentContentData> json, bool mirror) {
    // The record is read as it is: the database never changes one that it handed out, but replaces it.
    const LoaderState state = json && json->fragments ? LoaderState::COMPLETE : LoaderState::FAILED;
    co_await ThreadHop::JumpToMain;

    // The manager and the segment may both have changed during the hop, so nothing of theirs is
    // used before this check. A stale build ends silently, since a newer request or a release has
    // taken over.
    if (!self || !self->isCurrent(stamp))
        co_return;
    if (state == LoaderState::FAILED || !stamp.segment->HasUpdatedCurve()) {
        Log::Error("{}", SUBDIVIDER_FAILED);
        co_return;
    }
    const Handle<SegmentContentData> content = self->buildFromRecord(stamp.segment, *json, mirror);
    self->enter(content);
    // enter may have given the content back to its pool because the map already held one;
    // requestPlacement tests IsInit so that such a content is not announced.
    self->requestPlacement(content);
}

Handle<SegmentContentData> SegmentContentManager::buildFromRecord(const Handle<ISegment>& segment,
                                                                  const JsonSegmentContentData& json,
                                                                  bool mirror) const {
    const Handle<SegmentContentData> content = SegmentContentDataPool::GetPooledObject();
    content->InitGameElement(segment);
    content->SetCanMirror(json.canMirror);
    // Must be set before the loop below, which reads IsMirrored back from the content for each
    // fragment.
    content->SetIsMirrored(mirror);
    content->SetContentType(json.ContentType());
    const Handle<IRoad> road = roadLogic ? roadLogic->Road() : nullptr;
    const float width = road ? road->LargeWidth() : roadWidthLarge();
    for (const auto& record : json.fragments.value_or(std::vector<std::shared_ptr<JsonSegmentContentFragment>>{})) {
        const Handle<SegmentContentFragment> fragment = SegmentContentFragmentPool::GetPooledObject();
        // A fragment can come out uninitialised from its record. It then goes back to the pool
        // instead of into the content, so the content may hold fewer fragments than the record
        // lists.
        fragment->InitGameElement(content, record.get(), width, content->IsMirrored());
        if (fragment->IsInit())
            content->AddFragment(fragment);
        else
            SegmentContentFragmentPool::ReleasePooledObject(fragment.Get());
    }
    content->OverrideSegmentDifficulty(json.difficulty);
    for (const auto& runner : json.runners.value_or(std::vector<std::shared_ptr<JsonRunnerOnSegment>>{}))
        if (runner)
            content->RegisterRunner(runner->runnerType, runner->startSectionIndex, runner->endSectionIndex,
                                    runner->startRatio, runner->endRatio, runner->corridor, runner->trigger);
    return content;
}

// Procedural

SegmentContentManager::SplitInputs SegmentContentManager::splitInputs(const ISegment& segment,
                                                                      float subdivisionLength) const {
    SplitInputs inputs;
    // A length of 0 or less, as an undefined difficulty factor gives, would divide by zero.
    inputs.subdivisionLength = subdivisionLength > 0 ? subdivisionLength : DEFAULT_SUBDIVISION_LENGTH;
    // The curve is read here, before the routine starts, so that planSplit works on numbers alone.
    // Without a curve both vectors stay empty and the split has no fragments.
    if (const Handle<ISplineCurve> curve = segment.Curve())
        for (int spline = 0; spline < curve->SplinesCount(); ++spline) {
            inputs.splineLengths.push_back(curve->GetLengthForSpline(spline));
            // The ratio lies half a subdivision along the spline, which puts the first fragment in
            // the middle of its slice and not on the section's edge.
            inputs.startRatios.push_back(curve->GetRatioForLength(spline, inputs.subdivisionLength * 0.5f));
        }
    return inputs;
}

std::vector<SegmentContentManager::PlannedSplit> SegmentContentManager::planSplit(const SplitInputs& inputs) {
    std::vector<PlannedSplit> split;
    int runningIndex = 0;
    for (int spline = 0; spline < static_cast<int>(inputs.splineLengths.size()); ++spline) {
        // The cast drops the remainder. A spline of 25 with a subdivision length of 10 gives 2
        // fragments; if its start ratio is 0.2, they sit at 0.2 and 0.7, and the next spline's
        // indices go on from 2. A spline shorter than one subdivision gives 0, so the loop is
        // skipped and the division by count is never reached.
        const int count = static_cast<int>(inputs.splineLengths[spline] / inputs.subdivisionLength);
        for (int i = 0; i < count; ++i)
            split.push_back({runningIndex + i, spline,
                             inputs.startRatios[spline] + static_cast<float>(i) / static_cast<float>(count)});
        runningIndex += count;
    }
    return split;
}

Handle<SegmentContentData> SegmentContentManager::buildSplit(const Handle<ISegment>& segment,
                                                             const std::vector<PlannedSplit>& split,
                                                             float subdivisionLength) const {
    const Handle<SegmentContentData> content = SegmentContentDataPool::GetPooledObject();
    content->InitGameElement(segment);
    const float width = roadWidthLarge();
    for (const PlannedSplit& planned : split) {
        const Handle<SegmentContentFragment> fragment = SegmentContentFragmentPool::GetPooledObject();
        fragment->InitGameElement(content, planned.fragmentIndex, planned.sectionIndex, planned.sectionRatio, width,
                                  subdivisionLength, {});
        content->AddFragment(fragment);
    }
    return content;
}

void SegmentContentManager::GenerateProcedural(const Handle<ISegment>& segment, bool override) {
    if (!segment) {
        Log::Error("Trying to subdivide null segment. Aborting");
        return;
    }
    const std::int64_t id = uniqueIdOf(*segment);
    // Only content already in the map counts as subdivided. A build still under way is not seen
    // here, even without override; the stamp taken below makes it stale instead.
    if (contentData.ContainsKey(id)) {
        if (!override) {
            Log::Error("Trying to subdivide an already subdivided segment with no override. {}", id);
            return;
        }
        releaseContent(id);
    }
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    const ProceduralGameplayAlgorithm algorithm = config && config->IsKeshRunnerProcedural()
                                                      ? config->DefaultProceduralGameplayAlgo()
                                                      : ProceduralGameplayAlgorithm::SPEED_AND_COINS;
    // Any other algorithm only earns a warning: the code goes on with speed and coins, so the
    // segment still gets content.
    if (algorithm != ProceduralGameplayAlgorithm::SPEED_AND_COINS)
        Log::Warning(
            "Gameplay procedural algorithm type {} is not handled in SegmentContentManager. Will start default "
            "procedural generation with speed and coins.",
            NameOf(algorithm));

    const Handle<ProceduralSpeedAndCoinsSettings> settings = CurrentProceduralSpeedAndCoins();
    float length = settings ? settings->SubdivisionLength() : DEFAULT_SUBDIVISION_LENGTH;
    // The difficulty factor replaces the configured length only when the settings ask for it and a
    // provider exists. A result of 0 or less is caught in splitInputs.
    if (settings && settings->OverrideSubdivisionLength() && difficultyProvider)
        length = difficultyProvider->GetFactorEvolutionValue(DifficultyFactorType::SEGMENT_SUBDIVISION_LENGTH);

    SpeedAndCoinsInputs fill;
    std::int64_t trapSeed = 0;
    if (settings) {
        // The settings are read and their random generator is advanced here, before the routine
        // starts, so the planning that runs off the main thread needs only the copied inputs and
        // the two seeds.
        fill.mode = settings->GetNextSpeedDistributionMode();
        fill.minWeight = settings->MinWeight();
        fill.maxWeight = settings->MaxWeight();
        fill.tables = settings->Tables();
        trapSeed = settings->Rand().NextBits();
    }
    StartRoutineAsync(*this, proceduralTask(this, stamp(segment), splitInputs(*segment, length), std::move(fill),
                                            Engine::Current().DeviceTime(), trapSeed));
}

Routine SegmentContentManager::proceduralTask(Handle<SegmentContentManager> self, Stamp stamp, SplitInputs split,
                                              SpeedAndCoinsInputs fill, std::int64_t seed, std::int64_t trapSeed) {
    const std::vector<PlannedSplit> fragments = planSplit(split);
    co_await ThreadHop::JumpToMain;

    if (!self || !self->isCurrent(stamp))
        co_return;
    const Handle<SegmentContentData> content = self->buildSplit(stamp.segment, fragments, split.subdivisionLength);
    // The content enters the map with its fragments but without subdivisions or traps, which are
    // added after the next two hops. Until then GetContentData can return it in that state, and no
    // placement has been asked for.
    self->enter(content);
    co_await ThreadHop::JumpBack;

    // Taken from the split itself, so that the plan is made for as many fragments as the content
    // was built with.
    fill.fragmentCount = static_cast<int>(fragments.size());
    Random rand(seed);
    Random trapRand(trapSeed);
    const SpeedAndCoinsPlan plan = MakeSpeedAndCoinsPaths(fill, rand, trapRand);
    co_await ThreadHop::JumpToMain;

    // Checked a second time because the segment may have been released or requested again while
    // the paths were planned. IsInit also covers the content that enter gave back in favour of one
    // already held.
    if (!self || !self->isCurrent(stamp) || !content->IsInit())
        co_return;
    // The call is qualified because the parameter fill hides the member function of the same name.
    SegmentContentManager::fill(*content, plan);
    self->requestPlacement(content);
}

void SegmentContentManager::fill(SegmentContentData& content, const SpeedAndCoinsPlan& plan) {
    content.SetPathsAreIndependant(true);
    const auto& fragments = content.FragmentsMutable();
    // Stops at the shorter of the two lists, so a plan and a content of different sizes leave the
    // surplus untouched.
    for (int i = 0; i < static_cast<int>(fragments.size()) && i < static_cast<int>(plan.fragments.size()); ++i) {
        const Handle<SegmentContentFragment>& fragment = fragments[i];
        const PlannedFragment& planned = plan.fragments[i];
        // Both paths may run in the same lane. Their subdivisions then live side by side, as the
        // fragment keeps them by lane and path.
        for (const auto& [path, lane] : {std::pair{SubdivisionPath::PRIMARY, &planned.primary},
                                         std::pair{SubdivisionPath::SECONDARY, &planned.secondary}}) {
            const Handle<FragmentSubdivision> subdivision = FragmentSubdivisionPool::GetPooledObject();
            subdivision->InitGameElement(fragment, lane->corridor, lane->difficulty, path);
            subdivision->SetCoinType(lane->coin);
            subdivision->SetSpeedType(lane->speeder);
            fragment->SetSubdivision(subdivision);
            // A trap is placed only in a lane that one of the two paths uses. When both share a
            // lane, the second pass finds the trap already there and adds no duplicate.
            if (const PlannedTrap* trap = planned.traps.Find(lane->corridor);
                trap && !fragment->GetTrapMutable(lane->corridor)) {
                const Handle<SegmentTrapData> record = TrapDataPool::GetPooledObject();
                record->InitGameElement(trap->type, trap->collision, trap->level, 0, {});
                fragment->AddTrapData(lane->corridor, record, false);
            }
        }
    }
    content.SetCoinValue(plan.coinValue);
    if (plan.speedTension)
        content.SetSpeedTension(*plan.speedTension);
}

// Subdivision only

void SegmentContentManager::Subdivide(const Handle<ISegment>& segment, float subdivisionLength) {
    if (!segment) {
        Log::Error("Trying to subdivide null segment. Aborting");
        return;
    }
    // The length is kept between 1 and half the segment: for a segment of 30, a request of 20
    // becomes 15 and one of 0.2 becomes 1. The inner max keeps the upper bound from falling below
    // 1, since std::clamp is undefined when its bounds are reversed.
    const float length = std::clamp(subdivisionLength, 1.f, std::max(segment->Length() * 0.5f, 1.f));
    releaseContent(uniqueIdOf(*segment));
    StartRoutineAsync(*this, subdivideTask(this, stamp(segment), splitInputs(*segment, length)));
}

Routine SegmentContentManager::subdivideTask(Handle<SegmentContentManager> self, Stamp stamp, SplitInputs split) {
    const std::vector<PlannedSplit> fragments = planSplit(split);
    co_await ThreadHop::JumpToMain;

    if (!self || !self->isCurrent(stamp))
        co_return;
    const Handle<SegmentContentData> content = self->buildSplit(stamp.segment, fragments, split.subdivisionLength);
    // RegisterNewEmptyContent can fill the map without raising the generation, so this build may
    // still be current while a content is held. The held one is removed first, because enter would
    // otherwise keep it and drop the new one.
    if (const auto held = self->contentData.TryGetValue(stamp.segmentUID)) {
        SegmentContentDataPool::ReleasePooledObject(held->Get());
        self->contentData.Remove(stamp.segmentUID);
    }
    self->enter(content);
    // Listeners are told of the subdivision through DispatchEvent, and the controller is not asked
    // to place anything, so blockContentPlacement plays no part here.
    self->dispatchContentEvent(SegmentContentEvent::EVT_DID_SUBDIVIDE_SEGMENT, stamp.segmentUID, content, false);
}

// The map

void SegmentContentManager::enter(const Handle<SegmentContentData>& content) {
    if (contentData.ContainsKey(content->SegmentUID())) {
        // Another build for the segment came first: keep it, as the map takes one content a segment.
        SegmentContentDataPool::ReleasePooledObject(content.Get());
        return;
    }
    contentData.Add(content->SegmentUID(), content);
}

void SegmentContentManager::requestPlacement(const Handle<SegmentContentData>& content) {
    if (!blockContentPlacement && content->IsInit())
        dispatchContentEvent(SegmentContentEvent::EVT_CTR_PLACE_CONTENT_ON_SEGMENT, content->SegmentUID(), content,
                             true);
}

void SegmentContentManager::dispatchContentEvent(std::string_view type, std::int64_t segmentUID,
                                                 const Handle<SegmentContentData>& content, bool toController) {
    // One event object serves each dispatch, so the fields are cleared first to keep values of the
    // previous event from leaking into this one. A listener that needs them later must copy them.
    // FragmentUID stays at -1, as these events concern a whole segment.
    contentEvt.CoinComponent = nullptr;
    contentEvt.SpeederComponent = nullptr;
    contentEvt.ContentData = nullptr;
    contentEvt.SegmentUID = -1;
    contentEvt.FragmentUID = -1;
    contentEvt.SegmentUID = segmentUID;
    contentEvt.ContentData = content;
    if (toController)
        DispatchEventToController(type, &contentEvt);
    else
        DispatchEvent(type, &contentEvt);
}

void SegmentContentManager::releaseContent(std::int64_t segmentUID) {
    // Raised even when the map holds nothing, because a build may be under way whose content has
    // not entered yet.
    ++generations[segmentUID];
    if (const auto held = contentData.TryGetValue(segmentUID)) {
        SegmentContentDataPool::ReleasePooledObject(held->Get());
        contentData.Remove(segmentUID);
    }
}

void SegmentContentManager::ReleaseSubdivisions(std::int64_t segmentUID) {
    // Read before the release, which removes the entry; the event goes out only if there was
    // content to give back.
    const bool hasContent = contentData.ContainsKey(segmentUID);
    // A build still under way for the segment lands stale.
    releaseContent(segmentUID);
    if (!hasContent)
        return;
    // Pools belong to the main thread, so the content went back at once rather than from a worker.
    dispatchContentEvent(SegmentContentEvent::EVT_DID_RELEASE_SUBDIVISIONS, segmentUID, nullptr, false);
}

int SegmentContentManager::ContentGeneration(std::int64_t segmentUID) const {
    const auto found = generations.find(segmentUID);
    // A segment that was never stamped or released reads as 0. Comparing two readings tells
    // whether a build was started or content released in between, but not whether
    // RegisterNewEmptyContent added one.
    return found == generations.end() ? 0 : found->second;
}

Handle<SegmentContentData> SegmentContentManager::GetContentDataMutable(std::int64_t segmentUID) const {
    return contentData.TryGetValue(segmentUID).value_or(nullptr);
}

Handle<ISegmentContentData> SegmentContentManager::GetContentData(std::int64_t segmentUID) const {
    return GetContentDataMutable(segmentUID);
}

Handle<SegmentContentData> SegmentContentManager::RegisterNewEmptyContent(const Handle<ISegment>& segment) {
    if (!segment) {
        Log::Error("Cannot create content data for a null segment. returning null.");
        return nullptr;
    }
    const std::int64_t id = uniqueIdOf(*segment);
    if (const Handle<SegmentContentData> held = GetContentDataMutable(id)) {
        Log::Warning(
            "Content data already exists for segment {}. Will not create new empty content and will return the "
            "existing one",
            id);
        // The existing content is returned as it is, so despite the method's name the caller may
        // get one that already has fragments.
        return held;
    }
    const Handle<SegmentContentData> content = SegmentContentDataPool::GetPooledObject();
    content->InitGameElement(segment);
    // No stamp is taken, so a build under way stays current. When it lands, enter keeps this
    // content and drops the built one, whereas subdivideTask replaces this one.
    contentData.Add(id, content);
    return content;
}

void SegmentContentManager::CopyFragmentsToSegment(const Handle<ISegment>& segment,
                                                   const std::shared_ptr<JsonSegmentContentData>& json) {
    if (!segment || !segment->Curve()) {
        Log::Error("Cannot copy fragments to null segment.");
        return;
    }
    if (!json || !json->fragments) {
        Log::Error("Cannot copy fragments to segment {}. JSON data is corrupted", uniqueIdOf(*segment));
        return;
    }
    // If the segment already has content, the copied fragments are appended to it.
    const Handle<SegmentContentData> content = RegisterNewEmptyContent(segment);
    for (const auto& record : *json->fragments) {
        const Handle<SegmentContentFragment> fragment = SegmentContentFragmentPool::GetPooledObject();
        fragment->InitGameElement(content, record.get(), roadWidthLarge(), false);
        content->AddFragment(fragment);
        // The index follows the fragment's place in this content, not the one in its record: the
        // first fragment added after four existing ones gets 4, from a count of 5. It is set after
        // AddFragment so that the count includes the fragment itself.
        fragment->SetIndex(std::max(content->FragmentsCount() - 1, 0));
    }
}

// Counts

int SegmentContentManager::GetGeneratedSegmentCount(SegmentContentType type) const {
    const auto found = generatedSegmentContentCount.find(type);
    // Looks the type up without adding it, so asking for a type that was never generated gives 0
    // and leaves the map unchanged.
    return found == generatedSegmentContentCount.end() ? 0 : found->second;
}

int SegmentContentManager::GetGeneratedSegmentCount(std::span<const SegmentContentType> types) const {
    int sum = 0;
    // A type listed twice in the span is summed twice.
    for (const SegmentContentType type : types)
        sum += GetGeneratedSegmentCount(type);
    return sum;
}

float SegmentContentManager::GetGeneratedSegmentLength(SegmentContentType type) const {
    const auto found = generatedSegmentContentLength.find(type);
    return found == generatedSegmentContentLength.end() ? 0 : found->second;
}

float SegmentContentManager::GetGeneratedSegmentLength(std::span<const SegmentContentType> types) const {
    float sum = 0;
    for (const SegmentContentType type : types)
        sum += GetGeneratedSegmentLength(type);
    return sum;
}

void SegmentContentManager::ResetGeneratedCount(SegmentContentType type) {
    // Only a type that already has an entry is set to 0; an unknown one is not added, and reads as
    // 0 anyway.
    if (const auto found = generatedSegmentContentCount.find(type); found != generatedSegmentContentCount.end())
        found->second = 0;
}

void SegmentContentManager::ResetGeneratedLength(SegmentContentType type) {
    if (const auto found = generatedSegmentContentLength.find(type); found != generatedSegmentContentLength.end())
        found->second = 0;
}

void SegmentContentManager::ResetAllGeneratedCount() {
    for (auto& [type, count] : generatedSegmentContentCount)
        count = 0;
}

void SegmentContentManager::ResetAllGeneratedLength() {
    for (auto& [type, length] : generatedSegmentContentLength)
        length = 0;
}

// The command

CmdGenerateSegmentContent::CmdGenerateSegmentContent(Handle<ISegmentContentManager> manager,
                                                     Handle<INaturalRoadsProvider> road,
                                                     Handle<ISegmentContentDbManager> db,
                                                     Handle<IGameModeManager> modes)
    : segmentContentManager(std::move(manager)), roadLogicProvider(std::move(road)), contentDbManager(std::move(db)),
      gameModeManager(std::move(modes)) {}

void CmdGenerateSegmentContent::HandleEvent(std::string_view, IEventData* data) {
    const auto* request = As<RoadEvent>(data);
    // The road must be initialised and the event must be a RoadEvent that carries a segment;
    // otherwise the command does nothing and logs nothing.
    if (!segmentContentManager || !roadLogicProvider || !roadLogicProvider->DidInitRoad() || !request ||
        !request->SegmentMutable)
        return;
    const Handle<ISegment> segment = request->SegmentMutable.Get();
    const std::string& id = segment->SegmentDbId();
    if (id.empty()) {
        // A segment without a db id has no record to look up. Override is true, so content that
        // the segment already has is replaced instead of refused.
        segmentContentManager->GenerateProcedural(segment, true);
        return;
    }
    const TarvoGameMode mode = gameModeManager ? gameModeManager->CurrentGameMode() : TarvoGameMode::NONE;
    const auto record = contentDbManager ? contentDbManager->GetJsonSegmentContent(mode, 1, id) : nullptr;
    if (!record) {
        Log::Error("Could not retreive json data while generation has already started. Id was : {} and level 1", id);
        return;
    }
    const bool mirror = SharedRandom().Range(0, 2) == 0;
    // The counters are reached through the concrete manager, so another implementation of the
    // interface simply goes uncounted. They are raised when the record is requested, before its
    // checks and build, and so count requests, not placed contents.
    if (auto* counts = dynamic_cast<SegmentContentManager*>(segmentContentManager.Get())) {
        counts->IncrementGeneratedLength(record->ContentType(), segment->Length());
        counts->IncrementGeneratedCount(record->ContentType());
    }
    segmentContentManager->GenerateFromJson(segment, record, mirror);
}

void CmdGenerateSegmentContent::Dispose() {
    CoreGameCommand::Dispose();
    // With the manager null, HandleEvent returns at its first test, so an event that arrives after
    // disposal has no effect.
    segmentContentManager = nullptr;
    roadLogicProvider = nullptr;
    contentDbManager = nullptr;
    gameModeManager = nullptr;
}

} // namespace Tarvo
