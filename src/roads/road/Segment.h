#pragma once

#include "core/elements/GameElement.h"
#include "roads/api/RoadEvent.h"
#include "roads/road/ISegment.h"

#include <memory>

namespace Tarvo {

class BSplineCurve;
class Intersection;
class JsonSegmentData;
class SceneObject;
class SegmentSection;

/// A road segment: sections along one curve, which lives on a scene object of its own ("Curve <id> - <type>") under
/// the scene object "[CURVES]" or the parent given at init. Abstract: the runner framework's segment tracks the
/// runners. Taken from SegmentPool, which resets it on return; it keeps its unique id across uses. Main thread, but
/// for the section factory, which registers sections while nothing else touches the segment.
class Segment : public GameElement, public ISegment {
public:
    // The read view.
    Tarvo::SegmentType SegmentType() const override { return segmentType; }
    Handle<SceneObject> SegmentTransform() const override { return segmentTransform; }
    Handle<ISegment> PreviousSegment() const override { return previousSegmentMutable; }
    bool HasPreviousSegment() const override;
    int IndexOnRoad() const override { return indexOnRoad; }
    const std::string& SegmentDbId() const override { return segmentDbId; }
    bool IsSegmentAfterGap() const override { return isSegmentAfterGap; }
    bool CanHoldContent() const override;
    bool IsShowingMesh() const override { return isShowingMesh; }
    bool IsSegmentAfterBitten() const override { return isSegmentAfterBitten; }
    const std::string& NextSegmentDbId() const override { return nextSegmentDbId; }
    int NextSegmentDbProba() const override { return nextSegmentDbProba; }
    std::optional<std::vector<std::int64_t>> SectionIds() const override { return allSectionIds; }
    int SegmentSectionCount() const override;
    Handle<ISegmentSection> GetRoadSegmentSection(int index) const override;
    Handle<IIntersection> Intersection() const override;
    bool IsIntersection() const override;
    bool IsPartOfIntersection() const override { return isPartOfIntersection; }
    bool IsSegmentBeforeIntersection() const override { return isSegmentBeforeIntersection; }
    int IndexWithinIntersection() const override { return indexWithinIntersection; }
    Handle<ISplineCurve> Curve() const override;
    bool HasUpdatedCurve() const override { return hasUpdatedCurve; }
    const std::vector<Vec3>& WorldReferencePath() const override { return worldReferencePath; }
    Vec3 FirstPoint() const override { return firstPoint; }
    Vec3 LastPoint() const override { return lastPoint; }
    Vec3 LastTangent() const override { return lastTangent; }
    Vec3 FirstTangent() const override { return firstTangent; }
    Vec3 FirstNormal() const override { return firstNormal; }
    float GetSectionLength(int index) const override;
    float Length() const override { return length; }

    using GameElement::InitGameElement;
    /// `indexWithinIntersection` is -1 off the branches. An intersection segment takes an intersection from its pool
    /// and is always of type ROAD. Without "[CURVES]" and without a parent it goes back to the pool, uninitialised.
    virtual void InitGameElement(const Handle<IEventDispatcher>& commandDispatcher, int indexWithinIntersection,
                                 Tarvo::SegmentType type, bool isIntersection,
                                 const Handle<SceneObject>& parent = nullptr);

    void SetSegmentTransform(const Handle<SceneObject>& value) { segmentTransform = value; }
    void SetIndexOnRoad(int value) { indexOnRoad = value; }
    void SetSegmentDbId(std::string value) { segmentDbId = std::move(value); }
    void SetIsSegmentAfterGap(bool value) { isSegmentAfterGap = value; }
    void SetIsShowingMesh(bool value) { isShowingMesh = value; }
    void SetIsSegmentAfterBitten(bool value) { isSegmentAfterBitten = value; }
    void SetIsSegmentBeforeIntersection(bool value) { isSegmentBeforeIntersection = value; }
    void SetFirstTangent(const Vec3& value) { firstTangent = value; }
    void SetFirstNormal(const Vec3& value) { firstNormal = value; }
    Vec3 LastNormal() const { return lastNormal; }

    JsonObject* GetJsonObject() override;
    /// Its own record, rewritten from what it is; none, with an error line, before its curve results are in.
    Handle<JsonSegmentData> GetJsonObjectMutable();
    void SetNextSegmentDbId(std::string id) { nextSegmentDbId = std::move(id); }
    /// Clamped to 0..100.
    void SetNextSegmentDbProba(int percent);
    bool DisableContent() const { return disableContent; }
    void SetDisableContent(bool value) { disableContent = value; }
    /// Called by a section as it initialises: appends its piece to the curve and makes the segment dirty.
    void RegisterSection(const std::shared_ptr<SegmentSection>& section);
    bool IsDirty() const { return isDirty; }
    /// Announces EVT_SEGMENT_IS_DIRTY or EVT_SEGMENT_IS_CLEAN on the segment when the value changes.
    void SetIsDirty(bool value);
    Handle<Segment> PreviousSegmentMutable() const { return previousSegmentMutable; }
    void SetPreviousSegmentMutable(const Handle<Segment>& value) { previousSegmentMutable = value; }
    Handle<BSplineCurve> CurveMutable() const { return curve; }
    Handle<Tarvo::Intersection> IntersectionMutable() const { return intersection; }
    /// Called by its mesh when the mesh is rebuilt; requests EVT_DID_REFRESH_ROAD_MESH.
    void OnDidRefreshSegmentMesh(const Handle<ISegmentMesh>& segmentMesh);

    // What each runner does on it; the runner framework's segment supplies them.
    virtual void GoToNextSection(std::int64_t runnerId) = 0;
    virtual void GoToPreviousSection(std::int64_t runnerId) = 0;
    /// True when accepted.
    virtual bool SetHasExpired(std::int64_t runnerId) = 0;
    virtual void SetCurrentSectionIndex(int index, std::int64_t runnerId) = 0;
    virtual void AddRunner(std::int64_t runnerId, bool runningForward) = 0;
    virtual void RemoveRunner(std::int64_t runnerId) = 0;

    /// Requests the release of its content, then clears it for its next use.
    void Reset() override;
    void Dispose() override;

    /// The scene object that its curve lives on.
    Handle<SceneObject> CurveObject() const { return curveGo; }
    /// Its reusable event record.
    RoadEvent& RoadEvt() { return roadEvent; }
    /// Grows at each reset: with the unique id it tells one use of the segment from the next, so that a worker's
    /// result for an earlier use is dropped.
    std::uint64_t UseCount() const { return useCount; }

protected:
    /// Disposes the sections and empties its lists.
    virtual void resetCollections();

private:
    bool prepareSceneObjects(const Handle<SceneObject>& parent);
    void onCurveDidUpdate();

    Handle<IEventDispatcher> commandDispatcher;
    bool isDirty = false;
    bool isSegmentAfterGap = false;
    bool hasUpdatedCurve = false;
    bool disableContent = false;
    Vec3 firstPoint{0};
    std::string segmentDbId;
    bool isShowingMesh = false;
    Handle<SceneObject> segmentTransform;
    Handle<Segment> previousSegmentMutable;
    bool isSegmentAfterBitten = false;
    RoadEvent roadEvent;
    /// Taken from its pool the first time it writes itself; kept across resets.
    Handle<JsonSegmentData> json;
    std::string nextSegmentDbId;
    int nextSegmentDbProba = 0;
    std::vector<Vec3> worldReferencePath;
    std::optional<std::vector<std::shared_ptr<SegmentSection>>> sections;
    std::optional<std::vector<std::int64_t>> allSectionIds;
    Handle<SceneObject> parentGo;
    Handle<SceneObject> curveGo;
    Handle<BSplineCurve> curve;
    Tarvo::SegmentType segmentType = Tarvo::SegmentType::ROAD;
    Vec3 lastPoint{0};
    Vec3 lastTangent{0};
    Vec3 lastNormal{0};
    bool isPartOfIntersection = false;
    int indexWithinIntersection = -1;
    bool isSegmentBeforeIntersection = false;
    float length = 0;
    int indexOnRoad = 0;
    Handle<Tarvo::Intersection> intersection;
    Vec3 firstTangent{0};
    Vec3 firstNormal{0};
    std::uint64_t useCount = 0;
};

} // namespace Tarvo
