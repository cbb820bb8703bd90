#pragma once

#include "content/api/ISegmentContentDbProvider.h"
#include "content/api/ISegmentContentProvider.h"
#include "content/api/SegmentContentEvent.h"
#include "content/generation/SpeedAndCoins.h"
#include "core/commands/CoreGameCommand.h"
#include "core/threading/ConcurrentDictionary.h"
#include "services/Service.h"
#include "services/api/IDifficultyProvider.h"
#include "services/api/IGameModeProvider.h"

#include <map>

namespace Tarvo {

class INaturalRoadsProvider;
class ISegmentTrapManager;
class ProceduralSpeedAndCoinsSettings;
class SegmentContentData;

/// Gives each new segment that can hold content its content: from its database record, mirrored at random, or
/// procedurally. The plain work runs on a worker; the pooled records are made on the main thread, where a result for a
/// segment that was released or given another content meanwhile is dropped.
class SegmentContentManager final : public ComponentService, public ISegmentContentManager {
public:
    /// When the settings give none.
    static constexpr float DEFAULT_SUBDIVISION_LENGTH = 4.5f;

    void InitGameActor(Handle<INaturalRoadsProvider> roadLogic, Handle<ISegmentTrapManager> trapFactory,
                       Handle<IDifficultyProvider> difficultyProvider);
    int OnGameInitHandlingRank() const override { return 800; }
    void Reset() override;
    void Dispose() override;

    void GenerateProcedural(const Handle<ISegment>& segment, bool override) override;
    void GenerateFromJson(const Handle<ISegment>& segment, std::shared_ptr<JsonSegmentContentData> json,
                          bool mirror) override;
    void Subdivide(const Handle<ISegment>& segment, float subdivisionLength) override;
    void ReleaseSubdivisions(std::int64_t segmentUID) override;
    int ContentGeneration(std::int64_t segmentUID) const override;
    Handle<SegmentContentData> GetContentDataMutable(std::int64_t segmentUID) const override;
    Handle<SegmentContentData> RegisterNewEmptyContent(const Handle<ISegment>& segment) override;
    void CopyFragmentsToSegment(const Handle<ISegment>& segment,
                                const std::shared_ptr<JsonSegmentContentData>& json) override;

    Handle<ISegmentContentData> GetContentData(std::int64_t segmentUID) const override;
    int GetGeneratedSegmentCount(SegmentContentType type) const override;
    int GetGeneratedSegmentCount(std::span<const SegmentContentType> types) const override;
    float GetGeneratedSegmentLength(SegmentContentType type) const override;
    float GetGeneratedSegmentLength(std::span<const SegmentContentType> types) const override;

    void IncrementGeneratedCount(SegmentContentType type) { ++generatedSegmentContentCount[type]; }
    void IncrementGeneratedLength(SegmentContentType type, float length) {
        generatedSegmentContentLength[type] += length;
    }
    void ResetGeneratedCount(SegmentContentType type);
    void ResetGeneratedLength(SegmentContentType type);
    void ResetAllGeneratedCount();
    void ResetAllGeneratedLength();
    void SetBlockContentPlacement(bool block) override { blockContentPlacement = block; }
    const ConcurrentDictionary<std::int64_t, Handle<SegmentContentData>>& ContentData() const { return contentData; }

    /// The settings that the procedural content uses; the configuration's.
    static Handle<ProceduralSpeedAndCoinsSettings> CurrentProceduralSpeedAndCoins();

private:
    /// What a background build was started for: a later start or a release for the segment makes it stale.
    struct Stamp {
        Handle<ISegment> segment;
        std::int64_t segmentUID = 0;
        int generation = 0;
    };
    /// Where the fragments of a procedural split lie, computed on the worker.
    struct PlannedSplit {
        int fragmentIndex = 0;
        int sectionIndex = 0;
        float sectionRatio = 0;
    };
    struct SplitInputs {
        std::vector<float> splineLengths;
        /// The ratio half a fragment into each spline.
        std::vector<float> startRatios;
        float subdivisionLength = DEFAULT_SUBDIVISION_LENGTH;
    };

    static Routine fromRecordTask(Handle<SegmentContentManager> self, Stamp stamp,
                                  std::shared_ptr<JsonSegmentContentData> json, bool mirror);
    static Routine proceduralTask(Handle<SegmentContentManager> self, Stamp stamp, SplitInputs split,
                                  SpeedAndCoinsInputs fill, std::int64_t seed, std::int64_t trapSeed);
    static Routine subdivideTask(Handle<SegmentContentManager> self, Stamp stamp, SplitInputs split);
    static std::vector<PlannedSplit> planSplit(const SplitInputs& inputs);

    Stamp stamp(const Handle<ISegment>& segment);
    bool isCurrent(const Stamp& stamp) const;
    SplitInputs splitInputs(const ISegment& segment, float subdivisionLength) const;
    Handle<SegmentContentData> buildFromRecord(const Handle<ISegment>& segment, const JsonSegmentContentData& json,
                                               bool mirror) const;
    Handle<SegmentContentData> buildSplit(const Handle<ISegment>& segment, const std::vector<PlannedSplit>& split,
                                          float subdivisionLength) const;
    static void fill(SegmentContentData& content, const SpeedAndCoinsPlan& plan);
    void releaseContent(std::int64_t segmentUID);
    void enter(const Handle<SegmentContentData>& content);
    void requestPlacement(const Handle<SegmentContentData>& content);
    void dispatchContentEvent(std::string_view type, std::int64_t segmentUID, const Handle<SegmentContentData>& content,
                              bool toController);
    float roadWidthLarge() const;

    SegmentContentEvent contentEvt;
    bool blockContentPlacement = false;
    Handle<ProceduralSpeedAndCoinsSettings> defaultProceduralSpeedAndCoins;
    ConcurrentDictionary<std::int64_t, Handle<SegmentContentData>> contentData;
    std::map<SegmentContentType, int> generatedSegmentContentCount;
    std::map<SegmentContentType, float> generatedSegmentContentLength;
    /// Bumped by each start and each release for a segment.
    std::map<std::int64_t, int> generations;
    Handle<INaturalRoadsProvider> roadLogic;
    Handle<ISegmentTrapManager> trapFactory;
    Handle<IDifficultyProvider> difficultyProvider;
};

/// Builds the content of each new segment that the road offers.
class CmdGenerateSegmentContent final : public CoreGameCommand {
public:
    CmdGenerateSegmentContent(Handle<ISegmentContentManager> segmentContentManager,
                              Handle<INaturalRoadsProvider> roadLogicProvider,
                              Handle<ISegmentContentDbManager> contentDbManager,
                              Handle<IGameModeManager> gameModeManager);

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<ISegmentContentManager> segmentContentManager;
    Handle<INaturalRoadsProvider> roadLogicProvider;
    Handle<ISegmentContentDbManager> contentDbManager;
    Handle<IGameModeManager> gameModeManager;
};

} // namespace Tarvo
