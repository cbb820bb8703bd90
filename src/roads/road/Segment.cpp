/*
 * Runs one use of a road segment, from init through curve results to reset. Init prepares the
 * lists, the curve and its listener; sections then register themselves, each adding a spline to
 * the curve and marking the segment dirty. When the curve reports an update, its results are
 * copied into the segment and announced. hasUpdatedCurve ties these steps together: until it is
 * set, the segment holds no content and writes no record. Reset undoes the use but keeps the curve
 * object, which Dispose destroys.
 */
#include "roads/road/Segment.h"

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "roads/api/ISegmentMesh.h"
#include "roads/curve/BSplineCurve.h"
#include "roads/road/Intersection.h"
#include "roads/road/RoadRecords.h"
#include "roads/road/SegmentPool.h"
#include "roads/road/SegmentSection.h"

namespace Tarvo {

namespace {

constexpr std::string_view CURVES_PARENT = "[CURVES]";
constexpr int MAX_PROBA = 100;
/// The content's request to release what was placed on a segment.
constexpr std::string_view EVT_CTR_RELEASE_SUBDIVISIONS = "EVT_CTR_RELEASE_SUBDIVISIONS";

} // namespace

// False also when the previous segment is an intersection, although PreviousSegment still returns
// it.
bool Segment::HasPreviousSegment() const {
    return previousSegmentMutable && !previousSegmentMutable->IsIntersection();
}

// Content is refused on an intersection, on its branches and on the segment leading to it, and
// anywhere before the curve results are in.
bool Segment::CanHoldContent() const {
    return hasUpdatedCurve && !disableContent && !isPartOfIntersection && !intersection && !isSegmentBeforeIntersection;
}

int Segment::SegmentSectionCount() const {
    if (!sections) {
        Log::Warning("no sections !");
        return 0;
    }
    return static_cast<int>(sections->size());
}

// With three sections, 0 to 2 are valid; -1 and 3 log an error and give an empty handle.
Handle<ISegmentSection> Segment::GetRoadSegmentSection(int index) const {
    if (!sections || index < 0 || index >= static_cast<int>(sections->size())) {
        Log::Error("Road error : trying to get a segment section out of bounds");
        return nullptr;
    }
    return (*sections)[static_cast<size_t>(index)].get();
}

Handle<IIntersection> Segment::Intersection() const {
    return intersection;
}

bool Segment::IsIntersection() const {
    return intersection != nullptr;
}

Handle<ISplineCurve> Segment::Curve() const {
    return curve;
}

float Segment::GetSectionLength(int index) const {
    return curve ? curve->GetLengthForSpline(index) : 0;
}

void Segment::InitGameElement(const Handle<IEventDispatcher>& dispatcher, int index, Tarvo::SegmentType type,
                              bool isIntersection, const Handle<SceneObject>& parent) {
    commandDispatcher = dispatcher;
    // An index of -1 means off the branches; 0 already counts as part of an intersection.
    isPartOfIntersection = index >= 0;
    segmentType = type;
    indexWithinIntersection = index;
    if (isIntersection) {
        // A repeated init hands back the intersection it still holds before taking another.
        IntersectionPool::ReleasePooledObject(intersection);
        intersection = IntersectionPool::GetPooledObject();
        intersection->Init(dispatcher, this);
        segmentType = Tarvo::SegmentType::ROAD;
    }
    // Reset only empties these lists, so they are created on the first init and again after
    // Dispose.
    if (!sections)
        sections.emplace();
    if (!allSectionIds)
        allSectionIds.emplace();
    if (!prepareSceneObjects(parent)) {
        SegmentPool::ReleasePooledObject(this);
        return;
    }
    GameElement::InitGameElement();
}

bool Segment::prepareSceneObjects(const Handle<SceneObject>& parent) {
    parentGo = parent ? parent : The<Scenes>().FindObject(CURVES_PARENT);
    if (!parentGo) {
        Log::Error("Road error : the curve base scene object \"{}\" is missing, so the segment init is aborted. Add "
                   "it to the level's scene or give the segment a parent.",
                   CURVES_PARENT);
        return false;
    }
    // The curve object is made once and reused by later inits, which only move it when the parent
    // has changed.
    if (!curveGo) {
        curveGo = SceneObject::Create(fmt::format("Curve {} - {}", UniqueId(), TypeName(typeid(*this))));
        curveGo->SetParent(parentGo);
        curve = curveGo->Get<BSplineCurve>();
        if (!curve)
            curve = curveGo->Add<BSplineCurve>();
    } else if (curveGo->Parent() != parentGo) {
        curveGo->SetParent(parentGo);
    }
    curve->Reset();
    // Reset removes this listener, so each init has to add it again; without it the curve results
    // never reach the segment.
    curve->AddEventListener(CurveEvent::EVT_CURVE_DID_UPDATE, this, &Segment::onCurveDidUpdate);
    return true;
}

JsonObject* Segment::GetJsonObject() {
    return GetJsonObjectMutable().Get();
}

// Rewrites and returns the same record on each call, so a handle from an earlier call shows the
// new contents. Each section supplies a fresh record of its own.
Handle<JsonSegmentData> Segment::GetJsonObjectMutable() {
    if (!hasUpdatedCurve) {
        Log::Error("Curve has not been update yet. Could not get Json. Aborting");
        return nullptr;
    }
    if (!json)
        json = JsonSegmentDataPool::GetPooledObject();
    // The section records stay with their sections.
    if (json->sections)
        json->sections->clear();
    json->nextSegmentDbId.clear();
    json->nextSegmentIdProba = 0;
    json->dbId.clear();
    std::vector<Handle<JsonSegmentSectionData>> records;
    if (sections)
        for (const std::shared_ptr<SegmentSection>& section : *sections)
            records.push_back(section->GetJsonObjectMutable());
    json->sections = std::move(records);
    json->nextSegmentDbId = nextSegmentDbId;
    json->nextSegmentIdProba = nextSegmentDbProba;
    json->dbId = segmentDbId;
    json->segmentType = segmentType;
    return json;
}

void Segment::SetNextSegmentDbProba(int percent) {
    // For example, 150 becomes 100 and -20 becomes 0.
    nextSegmentDbProba = Clamp(percent, 0, MAX_PROBA);
}

// The section's anchors and precision must be set beforehand, since they are read here. Sections
// and splines are appended in step, which lets a section's index also select its spline in the
// curve.
void Segment::RegisterSection(const std::shared_ptr<SegmentSection>& section) {
    if (!section || !sections)
        return;
    // Lets onCurveDidUpdate accept the next update; left true, the results of the longer curve
    // would be ignored.
    hasUpdatedCurve = false;
    sections->push_back(section);
    if (curve)
        curve->AddSpline(section->Anchors(), section->Precision());
    allSectionIds->push_back(section->UniqueId());
    SetIsDirty(true);
}

void Segment::SetIsDirty(bool value) {
    // Registering three sections in a row on a clean segment therefore announces dirty once.
    if (value == isDirty)
        return;
    isDirty = value;
    roadEvent.Reset();
    roadEvent.SegmentMutable = this;
    roadEvent.SegmentUID = UniqueId();
    DispatchEvent(isDirty ? RoadEvent::EVT_SEGMENT_IS_DIRTY : RoadEvent::EVT_SEGMENT_IS_CLEAN, roadEvent);
}

// Takes the first update after a section is registered and ignores further ones until the flag is
// cleared again. It leaves isDirty as it is; clean is announced through SetIsDirty.
void Segment::onCurveDidUpdate() {
    if (hasUpdatedCurve || !curve)
        return;
    length = curve->TotalLength();
    firstPoint = curve->FirstPoint();
    lastPoint = curve->LastPoint();
    lastTangent = curve->LastTangent();
    lastNormal = curve->LastNormal();
    worldReferencePath = curve->Vertices();
    // Set before the event goes out, so that listeners can already ask for the record or whether
    // content fits.
    hasUpdatedCurve = true;
    curveGo->SetActive(false);
    roadEvent.Reset();
    roadEvent.SegmentMutable = this;
    DispatchEvent(RoadEvent::EVT_SEGMENT_DID_UPDATE_INTERNALS, roadEvent);
}

void Segment::OnDidRefreshSegmentMesh(const Handle<ISegmentMesh>& segmentMesh) {
    // Without a mesh the earlier transform is kept, and the event is still sent.
    if (segmentMesh)
        segmentTransform = segmentMesh->MeshTransform();
    roadEvent.Reset();
    roadEvent.SegmentUID = UniqueId();
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(RoadEvent::EVT_DID_REFRESH_ROAD_MESH, roadEvent);
}

void Segment::resetCollections() {
    if (sections) {
        for (const std::shared_ptr<SegmentSection>& section : *sections) {
            section->RemoveAllListeners();
            section->Dispose();
            // Handles to it may still be on the stack of whoever reset the segment.
            Engine::Current().DeleteLater(section);
        }
        sections->clear();
    }
    worldReferencePath.clear();
    if (allSectionIds)
        allSectionIds->clear();
}

void Segment::Reset() {
    // A segment that is not initialised is left untouched, and its use count does not grow.
    if (!IsInit())
        return;
    ++useCount;
    RemoveAllListeners();
    roadEvent.Reset();
    roadEvent.SegmentMutable = this;
    roadEvent.SegmentUID = UniqueId();
    // Sent before anything below is cleared, so handlers can still read the segment's sections,
    // ids and intersection. It goes through the command dispatcher, as the segment's own listeners
    // are already gone.
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(EVT_CTR_RELEASE_SUBDIVISIONS, roadEvent);
    // Assigned directly, so a reset announces no clean event.
    isDirty = false;
    isSegmentAfterGap = false;
    hasUpdatedCurve = false;
    disableContent = false;
    isShowingMesh = false;
    isSegmentAfterBitten = false;
    firstPoint = Vec3(0);
    segmentDbId.clear();
    nextSegmentDbId.clear();
    segmentTransform = nullptr;
    previousSegmentMutable = nullptr;
    nextSegmentDbProba = 0;
    resetCollections();
    if (curve) {
        curve->RemoveEventListener(CurveEvent::EVT_CURVE_DID_UPDATE, this, &Segment::onCurveDidUpdate);
        curve->Reset();
    }
    if (curveGo)
        curveGo->SetActive(false);
    segmentType = Tarvo::SegmentType::ROAD;
    IntersectionPool::ReleasePooledObject(intersection);
    intersection = nullptr;
    lastPoint = Vec3(0);
    lastTangent = Axis::FORWARD;
    lastNormal = Axis::LEFT;
    indexWithinIntersection = -1;
    length = 0;
    indexOnRoad = 0;
    isPartOfIntersection = false;
    isSegmentBeforeIntersection = false;
    GameElement::Reset();
}

void Segment::Dispose() {
    // Must come first: Reset still needs the dispatcher to request the content's release and the
    // curve to take its listener off.
    Reset();
    GameElement::Dispose();
    commandDispatcher = nullptr;
    if (curveGo)
        curveGo->Destroy();
    curveGo = nullptr;
    curve = nullptr;
    worldReferencePath.clear();
    sections.reset();
    allSectionIds.reset();
    parentGo = nullptr;
}

} // namespace Tarvo
