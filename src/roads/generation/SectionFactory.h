#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "roads/api/RoadEvent.h"
#include "roads/api/RoadSettings.h"
#include "roads/curve/AnchorWrapper.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tarvo {

class Segment;

/// Turns one segment's section list into its sections, and keeps the road's heading in quarter turns.
class INaturalRoadsFactory : public virtual IGameActor {
public:
    /// Checks the lists and starts building in the background; "EVT_COMPLETE" follows on the factory with the segment.
    /// A missing list or lists of different lengths are refused with an error line.
    virtual void MakeRoadSegmentSections(const Handle<Segment>& segment,
                                         const std::optional<std::vector<SectionType>>& types,
                                         const std::optional<std::vector<SectionGeometry>>& geometries,
                                         const std::optional<std::vector<SectionTopology>>& topologies,
                                         const std::optional<std::vector<float>>& lengthsMeters, const Vec3& startPoint,
                                         const std::optional<std::vector<float>>& curvers,
                                         const std::optional<std::vector<float>>& hillers,
                                         RoadRotationMode rotationMode) = 0;
    /// The gap's one straight section, of the road structure's gap length.
    virtual void MakeGap(const Handle<Segment>& gapSegment, const Vec3& startPoint) = 0;
    /// One quarter turn to that side.
    virtual void IncrementRotation(RoadRotationMode rotationMode) = 0;
    virtual float MinSegmentLength() const = 0;
    virtual float MinSectionLength() const = 0;
    virtual float MaxSectionLength() const = 0;
};

/// The section factory. The anchors and vertex counts are computed on a worker from copies; the anchor sets and the
/// sections are made, and registered with the segment, on the main thread before "EVT_COMPLETE". A request whose
/// segment was released or re-used meanwhile is dropped.
class NaturalRoadsFactory : public BasicComponentGameActor, public INaturalRoadsFactory {
public:
    void MakeRoadSegmentSections(const Handle<Segment>& segment, const std::optional<std::vector<SectionType>>& types,
                                 const std::optional<std::vector<SectionGeometry>>& geometries,
                                 const std::optional<std::vector<SectionTopology>>& topologies,
                                 const std::optional<std::vector<float>>& lengthsMeters, const Vec3& startPoint,
                                 const std::optional<std::vector<float>>& curvers,
                                 const std::optional<std::vector<float>>& hillers,
                                 RoadRotationMode rotationMode) override;
    void MakeGap(const Handle<Segment>& gapSegment, const Vec3& startPoint) override;
    void IncrementRotation(RoadRotationMode rotationMode) override;
    float MinSegmentLength() const override;
    float MinSectionLength() const override;
    float MaxSectionLength() const override;

    using BasicComponentGameActor::InitGameActor;
    void InitGameActor() override;
    void OnGameInit() override {}
    /// Heading back to 0.
    void Reset() override;
    void Dispose() override;

    /// Degrees: (right count - left count) x 90.
    float GlobalRotation() const { return globalRotation; }
    int RotationsLeftCount() const { return rotationsLeftCount; }
    int RotationsRightCount() const { return rotationsRightCount; }

    /// One request, as the worker reads it.
    struct SectionGenInfo {
        std::vector<SectionType> GenTypes;
        std::vector<SectionGeometry> GenGeometries;
        std::vector<SectionTopology> GenTopologies;
        std::vector<float> GenLengthsMeters;
        Vec3 GenStartPoint{0};
        RoadRotationMode GenRotationMode = RoadRotationMode::NONE;
        std::vector<float> GenCurvers;
        std::vector<float> GenHillers;
        int GenDataCount = 0;
        bool IsComputed = false;
        void SetAsComputed() { IsComputed = true; }

        /// What the worker reads besides: the heading and the road structure, copied when the request is made.
        bool forceNormalLength = false;
        /// Where the later sections start: the segment's last point, the origin for a segment being built.
        Vec3 laterStartPoint{0};
        int rotationsLeftCount = 0;
        int rotationsRightCount = 0;
        float globalRotation = 0;
        RoadStructureSettings roadStructure;
        BSplineCurveSettings curveSettings;
    };
    /// One section as the worker leaves it: what the main thread makes it from.
    struct BuiltSection {
        std::array<Vec3, 4> anchors{};
        float length = 0;
        int precision = 1;
        SectionGeometry geometry = SectionGeometry::NONE;
        SectionTopology topology = SectionTopology::FLAT;
        SectionType type = SectionType::NONE;
        float hiller = 0;
        float curver = 0;
        /// The "ret : " line of the interpolated count.
        bool logsPrecision = false;
    };
    /// Every section of a request. Safe on any thread.
    static std::vector<BuiltSection> ComputeSections(const SectionGenInfo& info);
    /// The anchors of one section starting at `start`.
    static std::array<Vec3, 4> GetSectionAnchors(SectionType type, SectionTopology topology, float length,
                                                 const Vec3& start, RoadRotationMode rotationMode, float curver,
                                                 float hiller, int rotationsLeftCount, int rotationsRightCount,
                                                 float globalRotation);
    static int GetPrecision(float length, bool forceNormalLength, const RoadStructureSettings& roadStructure,
                            const BSplineCurveSettings& curveSettings);

private:
    Routine multiProcessSectionsGen(Handle<Segment> segment, SectionGenInfo info, std::int64_t segmentId,
                                    std::uint64_t segmentUse);

    RoadEvent roadEvt;
    float globalRotation = 0;
    int rotationsLeftCount = 0;
    int rotationsRightCount = 0;
};

} // namespace Tarvo
