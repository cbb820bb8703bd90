#pragma once

#include "content/fragments/SegmentContentFragment.h"

#include <map>

namespace Tarvo {

class ISegment;
class JsonRunnerOnSegment;
class JsonSegmentContentData;
class RunZoneData;

/// A runner to start on a segment, with the zone it runs in. Pooled; its content owns it.
class RunnerOnSegmentData final : public GameElement, public IRunnerOnSegmentData {
public:
    using GameElement::InitGameElement;
    /// Refused, with an error line, for a segment whose curve is not in yet or a zone without a direction.
    void InitGameElement(const Handle<ISegment>& segment, Tarvo::RunnerType type, int startSection, int endSection,
                         float startRatio, float endRatio, SubdivisionCorridor corridor,
                         RunnerOnSegmentTrigger trigger);
    Tarvo::RunnerType RunnerType() const override { return runnerType; }
    Handle<RunZoneData> RunZone() const override { return runZone; }
    RunnerOnSegmentTrigger Trigger() const override { return trigger; }
    void SetIsPlaced(bool placed) override { isPlaced = placed; }
    bool IsPlaced() const override { return isPlaced; }
    std::shared_ptr<JsonRunnerOnSegment> GetJsonObjectMutable();
    JsonObject* GetJsonObject() override;
    void Reset() override;
    void Dispose() override;

private:
    Tarvo::RunnerType runnerType = Tarvo::RunnerType::NONE;
    RunnerOnSegmentTrigger trigger = RunnerOnSegmentTrigger::NONE;
    Handle<RunZoneData> runZone;
    std::shared_ptr<JsonRunnerOnSegment> json;
    bool isPlaced = false;
};

/// The runtime content of one segment: its fragments in road order, the paths that chain lane subdivisions across
/// them, the runners to start on it and its values. Pooled; built for one segment and returned when the segment's
/// content is released. Main thread.
class SegmentContentData final : public GameElement, public ISegmentContentData {
public:
    using GameElement::InitGameElement;
    void InitGameElement(const Handle<ISegment>& segment);

    SegmentContentType ContentType() const override { return contentType; }
    std::int64_t SegmentUID() const override { return segmentUID; }
    const std::string& DbId() const override { return dbId; }
    Handle<ISegment> Segment() const override { return segment; }
    std::optional<std::vector<Handle<ISegmentContentFragment>>> Fragments() const override;
    Handle<IFragmentSubdivision> GetSubdivisionInPath(SubdivisionPath path, int fragmentIndex) const override;
    bool PathsAreIndependant() const override { return pathsAreIndependant; }
    int SpeedTension() const override { return speedTension; }
    int CoinValue() const override { return coinValue; }
    std::optional<std::vector<Handle<IRunnerOnSegmentData>>> Runners() const override;
    bool HasPaths() const override { return !paths.Empty(); }
    float SegmentDifficulty() const override { return segmentDifficulty; }
    bool IsRoadInitSegment() const override { return contentType == SegmentContentType::ROAD_INIT; }
    const std::string& NextSegmentDbId() const override { return nextSegmentDbId; }
    int NextSegmentDbProba() const override { return nextSegmentDbProba; }
    bool CanMirror() const override { return canMirror; }
    bool IsMirrored() const override { return canMirror && isMirrored; }
    int FragmentsCount() const override { return static_cast<int>(fragmentsMutable.size()); }

    Tarvo::SegmentType SegmentType() const;
    void SetNextSegmentDbId(std::string id) { nextSegmentDbId = std::move(id); }
    void SetNextSegmentDbProba(int proba) { nextSegmentDbProba = std::clamp(proba, 0, 100); }
    void SetIsMirrored(bool mirrored) { isMirrored = mirrored; }
    void SetCanMirror(bool value) { canMirror = value; }
    void SetContentType(SegmentContentType type) { contentType = type; }
    void SetPathsAreIndependant(bool value) { pathsAreIndependant = value; }
    void SetSpeedTension(int tension) { speedTension = tension < 1 ? 0 : tension; }
    void SetCoinValue(int value) { coinValue = value < 1 ? 0 : value; }
    /// At least 0, shared evenly among the fragments.
    void OverrideSegmentDifficulty(float difficulty);

    void AddFragment(const Handle<SegmentContentFragment>& fragment);
    Handle<SegmentContentFragment> GetFragmentMutable(int index) const;
    void ReleaseAndRemoveFragment(int index);
    const std::vector<Handle<SegmentContentFragment>>& FragmentsMutable() const { return fragmentsMutable; }
    void RealignSubdivisions(float roadWidth);

    std::optional<std::vector<Handle<FragmentSubdivision>>> GetPath(SubdivisionPath path) const;
    std::vector<Handle<FragmentSubdivision>>* GetPathMutable(SubdivisionPath path) { return paths.Find(path); }
    void AddToPath(const Handle<FragmentSubdivision>& subdivision, SubdivisionPath path);
    /// Puts it in place of the element at the index; the path's length does not change.
    void InsertInPath(const Handle<FragmentSubdivision>& subdivision, SubdivisionPath path, int index);
    void RemoveFromPath(const FragmentSubdivision* subdivision, SubdivisionPath path);

    void RegisterRunner(Tarvo::RunnerType type, int startSection, int endSection, float startRatio, float endRatio,
                        SubdivisionCorridor corridor, RunnerOnSegmentTrigger trigger);
    void RegisterRunnerByFragments(Tarvo::RunnerType type, int startFragment, int endFragment,
                                   SubdivisionCorridor corridor, RunnerOnSegmentTrigger trigger);
    void UnregisterRunner(std::int64_t entryId);
    std::optional<std::vector<Handle<RunnerOnSegmentData>>> RunnersMutable() const;

    /// A new record for the caller; none before init.
    std::shared_ptr<JsonSegmentContentData> GetJsonObjectMutable();
    JsonObject* GetJsonObject() override;
    void Reset() override;
    void Dispose() override;

private:
    void shareDifficulty();

    std::int64_t segmentUID = 0;
    Handle<ISegment> segment;
    std::string dbId;
    std::string nextSegmentDbId;
    int nextSegmentDbProba = 0;
    std::vector<Handle<SegmentContentFragment>> fragmentsMutable;
    SmallMap<SubdivisionPath, std::vector<Handle<FragmentSubdivision>>> paths;
    bool pathsAreIndependant = false;
    int speedTension = 0;
    int coinValue = 0;
    /// In registration order.
    std::vector<Handle<RunnerOnSegmentData>> runnersMutable;
    std::shared_ptr<JsonSegmentContentData> json;
    float segmentDifficulty = 0;
    bool isMirrored = false;
    SegmentContentType contentType = SegmentContentType::NORMAL;
    bool canMirror = true;
};

using SegmentContentDataPool = RecordPool<SegmentContentData>;
using RunnerOnSegmentDataPool = RecordPool<RunnerOnSegmentData>;

} // namespace Tarvo
