#pragma once

#include "content/fragments/FragmentSubdivision.h"
#include "roads/api/RoadTypes.h"

namespace Tarvo {

class JsonSegmentContentFragment;
class SegmentContentData;

/// The positions of one lane at a fragment.
struct ContentPositionData {
    Vec3 Center{0, 0, 0};
    /// The borders at nine tenths of their offset from the fragment's centre.
    Vec3 Left{0, 0, 0};
    Vec3 Right{0, 0, 0};
    Vec3 LeftExtreme{0, 0, 0};
    Vec3 RightExtreme{0, 0, 0};
    /// The negated curve tangent.
    Vec3 Forward{0, 0, 0};
};

/// One slice of a segment across the road, at a ratio along one of its sections: its lanes' positions, their
/// subdivisions, a trap per lane and its decor. Pooled; its content owns it, and it owns what it carries. Main thread.
class SegmentContentFragment final : public GameElement, public ISegmentContentFragment {
public:
    using GameElement::InitGameElement;
    /// The generator's.
    void InitGameElement(const Handle<SegmentContentData>& parentContent, int fragmentIndex, int sectionIndex,
                         float sectionRatio, float fragmentWidth, float fragmentLength, std::string name);
    /// A designer's, LEFT and RIGHT swapped when mirrored.
    void InitGameElement(const Handle<SegmentContentData>& parentContent, const JsonSegmentContentFragment* json,
                         float fragmentWidth, bool mirror);

    /// True when it moved and its positions were computed again.
    bool SetFragmentPosition(int sectionIndex, float sectionRatio);
    void SetName(std::string value) { name = std::move(value); }
    void SetFragmentLength(float length) { fragmentLength = length; }
    void SetIndex(int index) { fragmentIndex = index < 1 ? 0 : index; }
    /// A negative value changes nothing.
    void OverrideFragmentDifficulty(float value) {
        if (value >= 0)
            fragmentDifficulty = value;
    }
    void RealignSubdivisions(float roadWidth);

    // Subdivisions
    /// Replaces the subdivision of the same lane and path.
    void SetSubdivision(const Handle<FragmentSubdivision>& subdivision);
    Handle<FragmentSubdivision> GetSubdivisionMutable(SubdivisionCorridor corridor, SubdivisionPath path) const;
    Handle<FragmentSubdivision> GetPathSubdivisionMutable(SubdivisionPath path) const;
    bool HasSubdisivion(SubdivisionPath path, SubdivisionCorridor corridor) const;
    void ReleaseSubdivision(const Handle<FragmentSubdivision>& subdivision);
    void MakeTemproraryTrapSubdivisions();

    // Traps
    Handle<SegmentTrapData> GetTrapMutable(SubdivisionCorridor corridor) const;
    void AddTrapData(SubdivisionCorridor corridor, const Handle<SegmentTrapData>& trapData, bool dispatch);
    void SetTrapData(const Handle<SegmentTrapData>& trapData,
                     std::optional<std::vector<SubdivisionCorridor>> corridors);
    void ReleaseTrapData(SubdivisionCorridor corridor, bool smartReplace);
    bool IsTrapMergeAllowed() const { return allowTrapMerge; }
    /// Changes nothing: merging is the fragment's own business.
    void SetTrapMergeAllowed(bool allowed);
    void DEV_SetAllowTrapMerge() { allowTrapMerge = true; }

    // Decor
    void AddDecorData(const Handle<SegmentDecorData>& decor);
    Handle<SegmentDecorData> GetDecorDataMutable(int index) const;
    bool RenameDecorData(const std::string& newName, int index);
    void ReleaseAllDecorData();
    void ReleaseDecorData(int index);
    void ReleaseDecorData(const Handle<SegmentDecorData>& decor);

    // Reading
    std::int64_t SegmentUID() const override { return segmentUID; }
    int FragmentIndex() const override { return fragmentIndex; }
    const std::string& Name() const override { return name; }
    Handle<IFragmentSubdivision> GetPathSubdivision(SubdivisionPath path) const override;
    Handle<IFragmentSubdivision> GetSubdivision(SubdivisionCorridor corridor, SubdivisionPath path) const override;
    bool HasSubdisivions(SubdivisionPath path) const override;
    int SectionIndex() const override { return sectionIndex; }
    float SectionRatio() const override { return sectionRatio; }
    Vec3 CentralPosition() const override { return centralPosition; }
    Vec3 CentralTangent() const override { return centralTangent; }
    Vec3 CentralNormal() const override { return centralNormal; }
    float FragmentWidth() const override { return fragmentWidth; }
    float FragmentDifficulty() const override { return fragmentDifficulty; }
    bool IsEmpty() const override { return hasEmptyContent && decorDataCollection.empty(); }
    float FragmentLength() const override { return fragmentLength; }
    Handle<ISegmentTrapData> GetTrap(SubdivisionCorridor corridor) const override;
    std::optional<std::vector<Handle<ISegmentTrapData>>> GetTraps() const override;
    std::optional<std::vector<Handle<ISegmentDecorData>>> GetAllDecor() const override;
    int DecorCount() const override { return static_cast<int>(decorDataCollection.size()); }
    Tarvo::SegmentType SegmentType() const override;
    bool IsSafeZone() const { return fragmentIndex == 0; }
    Vec3 GetCenterPosition(SubdivisionCorridor corridor) const { return positionOf(corridor).Center; }
    Vec3 GetLeftPosition(SubdivisionCorridor corridor) const { return positionOf(corridor).LeftExtreme; }
    Vec3 GetRightPosition(SubdivisionCorridor corridor) const { return positionOf(corridor).RightExtreme; }
    Vec3 GetForward(SubdivisionCorridor corridor) const { return positionOf(corridor).Forward; }
    const ContentPositionData& positionOf(SubdivisionCorridor corridor) const;

    /// A new record for the caller; none when it is empty or not initialised.
    std::shared_ptr<JsonSegmentContentFragment> GetJsonObjectMutable();
    JsonObject* GetJsonObject() override;
    void Reset() override;
    void Dispose() override;

private:
    void initCommon(const Handle<SegmentContentData>& parent, float width);
    void refreshPositionData();
    void refreshDecorPosition();
    void removeSubdivision(const Handle<FragmentSubdivision>& subdivision);
    void checkEmpty();
    void mergeTraps(SubdivisionCorridor existing, SubdivisionCorridor added);
    void mapTrap(SubdivisionCorridor corridor, const Handle<SegmentTrapData>& trap);
    void refreshTrapPosition(SubdivisionCorridor corridor, bool dispatch);
    void cleanTrapCollections();
    bool qualifies(SubdivisionCorridor corridor, const SegmentTrapData& trap, int maxSize) const;

    SmallMap<SubdivisionCorridor, ContentPositionData> contentPositionData;
    SmallMap<SubdivisionPath, SubdivisionCorridor> pathsByCorridor;
    SmallMap<SubdivisionCorridor, SmallMap<SubdivisionPath, Handle<FragmentSubdivision>>> subdivisionsByCorridor;
    /// A wide trap is the value of each of its lanes.
    SmallMap<SubdivisionCorridor, Handle<SegmentTrapData>> trapsByCorridor;
    std::vector<Handle<SegmentDecorData>> decorDataCollection;
    int noPathSubdivisionsCount = 0;
    std::string name;
    std::int64_t segmentUID = 0;
    int fragmentIndex = 0;
    int sectionIndex = 0;
    float sectionRatio = 0;
    Vec3 centralPosition{0, 0, 0};
    Vec3 centralTangent = Axis::FORWARD;
    Vec3 centralNormal = Axis::LEFT;
    /// The road's larger width, and a lane's.
    float fragmentWidth = 0;
    float fragmentThird = 0;
    bool hasEmptyContent = true;
    float fragmentDifficulty = 0;
    /// Metres of road that it stands for.
    float fragmentLength = 0;
    bool allowTrapMerge = false;
    bool hasSetPositionOnce = false;
    Handle<SegmentContentData> parentContent;
    std::shared_ptr<JsonSegmentContentFragment> json;
};

using SegmentContentFragmentPool = RecordPool<SegmentContentFragment>;

} // namespace Tarvo
