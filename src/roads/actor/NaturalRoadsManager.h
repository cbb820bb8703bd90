#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "roads/api/INaturalRoadsManager.h"
#include "roads/api/RoadSettings.h"

#include <memory>

namespace Tarvo {

class INaturalRoadsFactory;
class Intersection;
class RoadGenerator;

/// The service that owns the endless road: it builds the road's first segments, takes the requests for the next ones
/// (procedural, from a record or custom, and intersections), and passes the road's notices on as its own. It publishes
/// the configuration's road settings to the rest of the road's code at its init. Main thread.
class NaturalRoadsManager final : public BasicComponentGameActor, public INaturalRoadsManager {
public:
    NaturalRoadsManager();
    ~NaturalRoadsManager() override;

    // The read side.
    Handle<IRoad> Road() const override;
    int TotalSectionsCount() const override { return totalSectionsCount; }
    float RoadWidthLarge() const override;
    float RoadWidthSmall() const override;
    bool DidInitRoad() const override { return didInitRoad; }
    Handle<ISegment> LastSegment() const override;
    Tarvo::IntersectionType NextIntersectionType() const override { return nextIntersectionType; }
    Handle<IIntersection> NextIntersection() const override;
    float GetDistanceOnRoad(int segmentIndex, int sectionIndex, float ratio) const override;
    RoadPosition GetPositionFromDistance(float distance) const override;
    float RoadInitLength() const override { return roadInitLength; }
    bool CanGenerateSegment(bool force) override;

    // The control side.
    Handle<Tarvo::Road> RoadMutable() const override;
    void InitRoad() override;
    void SetDidInitRoad(bool value) override;
    bool GenerateSegment(SegmentType type, bool makeSegmentAfterGap, bool force) override;
    bool GenerateJsonSegment(const Handle<JsonSegmentData>& json, bool force) override;
    bool GenerateCustomSegment(const std::optional<std::vector<SectionType>>& secTypes,
                               const std::optional<std::vector<SectionGeometry>>& secGeometries,
                               const std::optional<std::vector<SectionTopology>>& secTopologies,
                               const std::optional<std::vector<float>>& secCurvers,
                               const std::optional<std::vector<float>>& secHillers,
                               const std::optional<std::vector<float>>& secLengths, bool disableContent,
                               bool force) override;
    bool GenerateIntersectionSegment(Tarvo::IntersectionType type, bool force) override;
    void SetRoadWidth(float widthSmall, float widthLarge) override;
    void ChooseIntersectionDirection(RoadRotationMode chosenDirection) override;
    Handle<Segment> LastSegmentMutable() const override;
    void SetInitSegmentCount(int count) override;
    void SetRoadOptimalSegmentCount(int count) override;

    /// Takes the configuration's road settings and makes the road; the road is built by the first InitRoad.
    using BasicComponentGameActor::InitGameActor;
    void InitGameActor(Handle<INaturalRoadsFactory> roadFactory);
    int OnGameInitHandlingRank() const override { return 200; }
    /// With a road-start record, while the road is not initialised: its last first segment is built from the record.
    void InitRoadWithJson(const Handle<JsonSegmentData>& json);
    /// Empty, with a warning, before the road is initialised.
    Handle<Segment> FirstSegmentMutable() const;
    /// Gives back the road, the segments in flight and a pending two-sided intersection; the settings stay.
    void Reset() override;
    void Dispose() override;

    /// The road settings of the running game, as the last init took them from the configuration.
    static const RoadStructureSettings& CurrentRoadStructure();
    static const RoadTexturingSettings& CurrentTextureSettings();
    static const BSplineCurveSettings& CurrentCurveSettings();
    static const RoadMeshSettings& CurrentRoadMeshSettings();

    /// Whether a segment is being built.
    bool IsGeneratorWorking() const;

private:
    using SectionTypes = std::vector<SectionType>;
    using SectionGeometries = std::vector<SectionGeometry>;
    using SectionTopologies = std::vector<SectionTopology>;
    using Floats = std::vector<float>;

    RoadGenerator& generatorOrNew();
    /// Creates the generator if need be; refuses, with an error line, while it builds a segment.
    bool checkGeneratorState();
    void onDidGenerateSegmentData();
    void onRoadIsDirty();
    void onRoadIsClean();
    /// InitRoad as a listener: it takes itself off the generator as it runs.
    void onInitSegmentDone() { InitRoad(); }
    void clearSectionLists();
    void addSection(SectionType type, SectionGeometry geometry, SectionTopology topology, float length, float curver,
                    float hiller);
    /// Fills the section lists from a record; false when it has none.
    bool fillFromRecord(const JsonSegmentData& json);
    void fillDefaultInitSegment();
    /// The generator takes a copy of the section lists.
    void giveSectionsToGenerator(RoadRotationMode rotation);
    void listenToRoadChanges(bool listen);

    // Intersections.
    void startIntersectionGeneration(IEventData* data);
    void makeLeftIntersectionSegment();
    void makeRightIntersectionSegment();
    void finishIntersection();
    void stopIntersectionSteps();
    /// A branch segment of two random sections.
    void setRandomBranchSections(RoadRotationMode rotation, float hillerFirst, float hillerSecond);
    void releasePendingIntersection();

    std::unique_ptr<Tarvo::Road> road;
    bool didInitRoad = false;
    int totalSectionsCount = 0;
    std::unique_ptr<RoadGenerator> generator;
    Handle<Intersection> nextIntersection;
    int roadInitSegmentCount;
    float roadInitLength = 0;
    int optimalSegmentCount = 1;
    Handle<RoadStructureSettings> defaultRoadStructure;
    Handle<RoadTexturingSettings> defaultTextureSettings;
    Handle<BSplineCurveSettings> defaultCurveSettings;
    Handle<RoadMeshSettings> defaultRoadMeshSettings;
    Tarvo::IntersectionType nextIntersectionType = Tarvo::IntersectionType::NONE;
    bool isGeneratingIntersection = false;
    Handle<JsonSegmentData> jsonForInit;
    std::optional<SectionTypes> sectionTypes;
    std::optional<SectionGeometries> sectionGeometries;
    std::optional<SectionTopologies> sectionTopologies;
    std::optional<Floats> sectionLengths;
    std::optional<Floats> sectionCurvers;
    std::optional<Floats> sectionHillers;
    /// Only while the road's first segments are being built.
    std::optional<std::vector<Handle<Segment>>> firstSegments;
    std::optional<std::vector<Handle<Segment>>> intersecLeftSegs;
    std::optional<std::vector<Handle<Segment>>> intersecRightSegs;
    Handle<INaturalRoadsFactory> roadFactory;
    bool isDisposed = false;
};

} // namespace Tarvo
