/*
 * Keeps the drawn mesh of one road segment in step with its curve and settings. SetSegmentData
 * samples the curve into `input` and must come before Refresh, which adds the settings and section
 * data, builds the geometry here or on a worker, and ends in finishRefresh with the upload and the
 * event. isComputing lets one build run at a time and pendingRefresh holds the request that came
 * meanwhile. Members are touched on the main thread, while a background build works on its own
 * copies and is matched to the component by `generation`.
 */
#include "roads/mesh/SegmentMeshComponent.h"

#include "core/threading/Task.h"
#include "engine/render/MeshRenderer.h"
#include "roads/api/CurrentRoadSettings.h"
#include "roads/combined/PropsMeshData.h"
#include "roads/curve/ISplineCurve.h"
#include "roads/mesh/SegmentMesh.h"
#include "roads/road/ISegment.h"
#include "roads/road/ISegmentSection.h"

namespace Tarvo {

namespace {

/// The crunched edges and start caps need not differ from one run to the next, and the same seed plays the same game.
constexpr std::int64_t MESH_SEED = 0x5E6;

// No segment, no sections and a null last section all give NONE, which the builder treats as
// PLAIN.
SectionGeometry lastGeometryOf(const Handle<ISegment>& segment) {
    if (!segment)
        return SectionGeometry::NONE;
    const int count = segment->SegmentSectionCount();
    const Handle<ISegmentSection> last = count > 0 ? segment->GetRoadSegmentSection(count - 1) : nullptr;
    return last ? last->Geometry() : SectionGeometry::NONE;
}

} // namespace

void SegmentMeshComponent::onWake() {
    protectMaterial = true;
    PropsMeshComponent::onWake();
    SetIsAnimated(false);
    roadEvt = RoadEvent();
    // The vertices are the segment's world path taken as it is, so the object has to sit unrotated
    // at the origin or the road would be shifted.
    transform().SetPosition(Vec3(0));
    transform().SetRotation(Quat(1, 0, 0, 0));
    sysRand = Random(MESH_SEED);
    meshId = CombinedMeshId::GROUND_0;
    isCombinable = CurrentRoadSettings::Get().roadStructure.RoadStructureType() != RoadStructureType::NO_MESH;
    input = {};
    built = {};
    if (meshRenderer)
        meshRenderer->SetMesh(Tarvo::MeshData{});
}

void SegmentMeshComponent::onDestroy() {
    isComputing = false;
    pendingRefresh.reset();
    StopAllRoutines();
    input = {};
    built = {};
    if (meshRenderer)
        meshRenderer->SetMesh(Tarvo::MeshData{});
    segment = nullptr;
    segmentMeshLogic = nullptr;
    segmentUID = 0;
    PropsMeshComponent::onDestroy();
}

// Makes the component ready for another segment. A build started at generation 3 finds 4 when it
// returns and is dropped, so it never reaches finishRefresh. That is why isComputing is cleared
// here: left set, it would make later calls to Refresh queue without end.
void SegmentMeshComponent::Reset() {
    PropsMeshComponent::Reset();
    StopAllRoutines();
    ++generation;
    input = {};
    built = {};
    if (meshRenderer)
        meshRenderer->SetMesh(Tarvo::MeshData{});
    segment = nullptr;
    segmentUID = 0;
    transform().SetActive(false);
    isComputing = false;
    pendingRefresh.reset();
}

// May be called during a background build, which has its own copy of `input`; the new data then
// waits for the next Refresh. A null segment leaves the earlier data in place.
void SegmentMeshComponent::SetSegmentData(const ISegment* value, float widthLarge, float widthSmall) {
    if (!value)
        return;
    const CurrentRoadSettings& current = CurrentRoadSettings::Get();
    structureType = current.roadStructure.RoadStructureType();
    isCombinable = structureType != RoadStructureType::NO_MESH;
    const auto* element = dynamic_cast<const IGameElement*>(value);
    segmentUID = element ? element->UniqueId() : 0;
    segment = const_cast<ISegment*>(value);
    input.widthLarge = widthLarge;
    input.widthSmall = widthSmall;
    input.curveVertices.clear();
    input.curveTangents.clear();
    input.curveNormals.clear();

    const Handle<ISplineCurve> curve = value->Curve();
    const std::vector<Vec3>& path = value->WorldReferencePath();
    const std::vector<Vec3> tangents = curve ? curve->Tangents() : std::vector<Vec3>();
    const std::vector<Vec3> normals = curve ? curve->Normals() : std::vector<Vec3>();
    // Without a curve there are no tangents or normals, so no entries are made and the built mesh
    // is empty.
    const size_t steps = std::min({path.size(), tangents.size(), normals.size()});
    // The first point is entered twice; it continues the segment before without a kink.
    for (size_t i = 0; i < steps; ++i) {
        // A path of 5 points becomes 6 entries. When the road runs on from a previous segment, the
        // segment's own first tangent and normal replace the curve's; after a gap the curve's are
        // kept.
        if (i == 0) {
            const bool continues = value->HasPreviousSegment() && !value->IsSegmentAfterGap();
            const Vec3 tangent = continues ? value->FirstTangent() : tangents[0];
            const Vec3 normal = continues ? value->FirstNormal() : normals[0];
            input.curveVertices.insert(input.curveVertices.end(), 2, path[0]);
            input.curveTangents.insert(input.curveTangents.end(), 2, tangent);
            input.curveNormals.insert(input.curveNormals.end(), 2, normal);
        } else {
            input.curveVertices.push_back(path[i]);
            input.curveTangents.push_back(tangents[i]);
            input.curveNormals.push_back(normals[i]);
        }
    }

    // An intersection's branches reach into its square.
    const RoadMeshSettings& mesh = current.roadMeshSettings;
    // Half the narrow width plus the mean crunch offset: a width of 8 with crunch limits 0.2 and
    // 0.6 gives 4.4. Branch 0 is lengthened at its end and branch 1 at its start.
    const float reach = (widthSmall + mesh.CrunchEdgeMin() + mesh.CrunchEdgeMax()) / 2;
    const int intersectionIndex = value->IndexWithinIntersection();
    if (intersectionIndex == 0 && !input.curveVertices.empty())
        input.curveVertices.back() += input.curveTangents.back() * reach;
    // Both copies of the first point move together, since the builder counts them as one point.
    if (intersectionIndex == 1)
        for (size_t i = 0; i < std::min<size_t>(2, input.curveVertices.size()); ++i)
            input.curveVertices[i] -= input.curveTangents[i] * reach;
}

void SegmentMeshComponent::Refresh(bool async, bool /*markDirty*/) {
    // One refresh at a time: the one asked for meanwhile follows, with the data given last.
    if (isComputing) {
        // Requests merge into one, and a single synchronous one makes it synchronous: async, sync,
        // async leaves false.
        pendingRefresh = pendingRefresh.value_or(true) && async;
        return;
    }
    isComputing = true;
    transform().SetActive(true);
    if (meshRenderer)
        meshRenderer->SetMesh(Tarvo::MeshData{});
    InitMeshData();
    startRefresh(async);
}

// Section data and settings are read now, not in SetSegmentData, so a queued refresh sees the
// segment as it is when its turn comes. The structure type is the exception: it stays the one that
// isCombinable was set from.
void SegmentMeshComponent::startRefresh(bool async) {
    const CurrentRoadSettings& current = CurrentRoadSettings::Get();
    input.structureType = structureType;
    input.meshSettings = current.roadMeshSettings;
    input.textureSettings = current.textureSettings;
    input.structureWidthLarge = current.roadStructure.RoadWidthLarge();
    input.splineIndices.clear();
    input.splineCounts.clear();
    input.sectionGeometries.clear();
    input.isAfterGap = false;
    input.isBeforeIntersection = false;
    input.indexWithinIntersection = -1;
    input.previousGeometry = SectionGeometry::NONE;
    if (segment) {
        const Handle<ISplineCurve> curve = segment->Curve();
        const int sections = segment->SegmentSectionCount();
        for (size_t i = 0; i < input.curveVertices.size(); ++i)
            input.splineIndices.push_back(
                sections <= 1 || !curve ? 0
                                        : curve->GetSplineIndexForVertexIndex(std::max(static_cast<int>(i) - 1, 0)));
        for (int piece = 0; curve && piece < curve->SplinesCount(); ++piece)
            input.splineCounts.push_back(curve->GetCountForSpline(piece));
        for (int index = 0; index < sections; ++index) {
            const Handle<ISegmentSection> section = segment->GetRoadSegmentSection(index);
            input.sectionGeometries.push_back(section ? section->Geometry() : SectionGeometry::NONE);
        }
        input.previousGeometry = lastGeometryOf(segment->PreviousSegment());
        input.isAfterGap = segment->IsSegmentAfterGap();
        input.isBeforeIntersection = segment->IsSegmentBeforeIntersection();
        input.indexWithinIntersection = segment->IndexWithinIntersection();
    }

    if (async) {
        // The generator goes along as a copy. isComputing keeps other builds from drawing on
        // sysRand until the result is back.
        StartRoutineAsync(*this, refreshInBackground(input, sysRand, this, generation));
        return;
    }
    finishRefresh(BuildSegmentMesh(input, sysRand));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a routine keeps its arguments.
Routine SegmentMeshComponent::refreshInBackground(SegmentMeshInput input, Random random,
                                                  Handle<SegmentMeshComponent> self, std::uint64_t generation) {
    // Up to the hop only the routine's own arguments are used; `self` may be read only on the main
    // thread.
    SegmentMeshGeometry geometry = BuildSegmentMesh(input, random);
    co_await ThreadHop::JumpToMain;
    // Dropped when the component was reset, or destroyed, meanwhile.
    if (!self || self->generation != generation)
        co_return;
    // Takes over the advanced generator, so the next build goes on with the sequence and does not
    // repeat the same edges.
    self->sysRand = random;
    self->finishRefresh(std::move(geometry));
}

// The mesh is uploaded before the event, so listeners find it in place. isComputing is still set
// during the dispatch, so a listener that asks for a refresh is queued and not run inside this
// one.
void SegmentMeshComponent::finishRefresh(SegmentMeshGeometry geometry) {
    built = std::move(geometry);
    upload();
    updateMeshData();
    if (meshData)
        meshData->SetMesh(Mesh(), true);
    roadEvt.PropsMeshCmpt = this;
    // The mesh is new: the combined mesh that holds it takes it again.
    roadEvt.IsDirty = true;
    DispatchEvent(RoadEvent::EVT_DID_REFRESH_ROAD_MESH, roadEvt);
    isComputing = false;
    // The request is emptied before Refresh runs; otherwise it would be found again at the end of
    // that refresh and repeat for ever.
    if (const std::optional<bool> pending = std::exchange(pendingRefresh, std::nullopt))
        Refresh(*pending, false);
}

void SegmentMeshComponent::upload() {
    if (!meshRenderer)
        return;
    // Copied, not moved, because UV() goes on reading `built` after the upload.
    Tarvo::MeshData data;
    data.positions = built.vertices;
    data.uvs = built.uv;
    data.indices = built.indices;
    meshRenderer->SetMesh(std::move(data));
}

void SegmentMeshComponent::SetSegmentMesLogic(SegmentMesh* value) {
    segmentMeshLogic = value;
}

void SegmentMeshComponent::Reparent(SceneObject* parent) {
    transform().SetParent(parent);
}

} // namespace Tarvo
