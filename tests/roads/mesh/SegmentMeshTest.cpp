/*
 * Follows a segment's mesh from its curve to the ground's combined mesh, and checks the geometry
 * builder on its own. The fixture wires a SegmentMeshManager to a CombinedMeshManager through the
 * command dispatcher: a refresh computes a mesh over some frames, an event announces it, and later
 * passes of the ground merge it. Tests therefore wait for the refresh event before reading a
 * segment's mesh, and for passes before reading the ground. The builder tests call
 * BuildSegmentMesh directly on a made-up straight curve, with no frames or scene.
 */
#include "core/config/CoreGameConfig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "roads/combined/CombinedComponents.h"
#include "roads/combined/CombinedMeshManager.h"
#include "roads/combined/CombinedPropsMesh.h"
#include "roads/mesh/KeshRunnerSegmentMesh.h"
#include "roads/mesh/SegmentMeshComponent.h"
#include "roads/mesh/SegmentMeshManager.h"
#include "roads/mesh/SegmentMeshPool.h"
#include "roads/road/RoadTestWorld.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

/// The road's segments, their registry and the ground combined mesh under "[ROAD]", on real workers.
struct SegmentMeshes : testing::Test {
    SegmentMeshes() {
        RegisterRenderComponents(The<Registry>());
        RegisterCombinedComponents(The<Registry>());
        SceneObject::Create("CoreGameConfig")->Add<CoreGameConfig>();
        // The name matters: the segment meshes are hung under the object found by it, and at the
        // root when there is none.
        road = SceneObject::Create("[ROAD]");
        meshes = world.Create<SegmentMeshManager>("Segment meshes");
        refreshes = std::make_unique<EventLog>(*meshes);
        ground = combined.RegisterCombinedMesh(CombinedMeshId::GROUND_0, road, nullptr, false);
        // The manager gets its dispatcher before it is initialised. The listeners below pass its
        // add and remove requests on to the combined meshes; without them the ground would stay
        // empty.
        meshes->SetCoreGameCommandDispatcher(&world.commands);
        meshes->InitGameActor();
        combined.InitGameActor();
        // As the combined mesh command does.
        world.commands.AddEventListener(GraphicsEvent::EVT_CTR_ADD_TO_COMBINED_MESH, road, [this](IEventData* data) {
            combined.AddPropsMesh(dynamic_cast<GraphicsEvent*>(data)->PropsMeshCmpt);
        });
        world.commands.AddEventListener(
            GraphicsEvent::EVT_CTR_REMOVE_FROM_COMBINED_MESH, road,
            [this](IEventData* data) { combined.RemovePropsMesh(dynamic_cast<GraphicsEvent*>(data)->PropsMeshCmpt); });
        ground->StartFever(CombinedMeshId::GROUND_0);
    }

    // Runs before any member is destroyed, so the combined meshes are disposed of while the world,
    // the road and the ground still exist.
    ~SegmentMeshes() override { combined.Dispose(); }

    /// Refreshes the segment's mesh and runs frames until it is in place.
    Handle<SegmentMeshComponent> meshed(Segment* segment, float widthLarge = 12, float widthSmall = 6) {
        // Counting from the present value lets a test refresh the same segment repeatedly without
        // mistaking an earlier event for its own.
        const int before = refreshes->Count(RoadEvent::EVT_DID_REFRESH_ROAD_MESH);
        meshes->RefreshMesh(segment, widthLarge, widthSmall, true, false);
        EXPECT_TRUE(world.RunUntil([&] { return refreshes->Count(RoadEvent::EVT_DID_REFRESH_ROAD_MESH) > before; }));
        return meshes->GetSegmentMeshMutable(segment)->MeshComponent();
    }

    void runPass() {
        // A pass may be under way and may have read its meshes before the latest change. Of three
        // further completions, at least the last two belong to passes begun after this call.
        const int target = ground->CompletedPasses() + 3;
        EXPECT_TRUE(world.RunUntil([&] { return ground->CompletedPasses() >= target; }));
    }

    // Refers to the mesh's live data, so fetch it again after a refresh or a pass instead of
    // keeping it.
    static const MeshData& dataOf(const Component& holder) {
        return holder.Owner().Get<MeshRenderer>()->GetMesh()->GetData();
    }

    /// The V of each ring, in the atlas's rows.
    static std::vector<float> ringV(const MeshData& data, size_t ringSize = 6) {
        std::vector<float> rows;
        for (size_t i = 0; i < data.uvs.size(); i += ringSize)
            rows.push_back(1 - data.uvs[i].y);
        return rows;
    }

    // Declared first and so destroyed last, because the members below use its commands and scene.
    RoadTestWorld world;
    Handle<SceneObject> road;
    Handle<SegmentMeshManager> meshes;
    CombinedMeshManager combined;
    Handle<CombinedPropsMesh> ground;
    std::unique_ptr<EventLog> refreshes;
};

/// A copied curve of K straight points along +Z, each piece of `perPiece` vertices.
SegmentMeshInput straightInput(int points, RoadStructureType type = RoadStructureType::SOLID) {
    SegmentMeshInput input;
    input.structureType = type;
    input.widthLarge = 12;
    input.widthSmall = 6;
    for (int i = 0; i <= points; ++i) {
        // Gives one vertex more than the points asked for, with the first two in the same place: 3
        // points lie at z = 0, 0, 12 and 24. The builder makes one ring per vertex, so the first
        // two rings coincide.
        input.curveVertices.emplace_back(0, 0, 12.0f * std::max(i - 1, 0));
        input.curveTangents.push_back(Axis::FORWARD);
        input.curveNormals.push_back(Axis::RIGHT);
        input.splineIndices.push_back(0);
    }
    // The single piece counts its steps, one fewer than its vertices.
    input.splineCounts = {points};
    input.sectionGeometries = {SectionGeometry::PLAIN};
    return input;
}

} // namespace

TEST_F(SegmentMeshes, TheDefaultSegmentIsMeshedAndTheGroundHoldsItInTheWorldAfterOnePassThenIdles) {
    const Handle<Segment> segment = world.BuildSegment(RoadTestWorld::DefaultSegment());
    ASSERT_EQ(segment->WorldReferencePath().size(), 3u);
    const Handle<SegmentMeshComponent> mesh = meshed(segment);

    const MeshData& data = dataOf(*mesh);
    // Four rings of six vertices. Each of the three gaps between rings has five strips of two
    // triangles, hence 30 triangles.
    EXPECT_EQ(data.positions.size(), 24u);
    EXPECT_EQ(data.indices.size(), 30u * 3);
    EXPECT_THAT(ringV(data), ElementsAre(FloatNear(0.122f, 1e-6f), FloatNear(0.286f, 1e-6f), FloatNear(0.452f, 1e-6f),
                                         FloatNear(0.286f, 1e-6f)));
    // The top of the road is as wide as asked, its sides sink by the border's depth, then by the road's.
    EXPECT_FLOAT_EQ(Distance(data.positions[2], data.positions[3]), 12);
    EXPECT_FLOAT_EQ(data.positions[2].y - data.positions[1].y, 0.5f);
    EXPECT_FLOAT_EQ(data.positions[1].y - data.positions[0].y, 25);
    EXPECT_EQ(segment->SegmentTransform(), &mesh->Owner());
    EXPECT_THAT(world.commands.CountListeners(), testing::Gt(0));

    runPass();
    const MeshData& merged = dataOf(*ground);
    // With one mesh registered the merge must equal that mesh exactly, so any moved vertex or
    // changed coordinate shows up here.
    EXPECT_EQ(merged.positions, data.positions);
    EXPECT_EQ(merged.uvs, data.uvs);
    // Once the ground draws the segment, its own renderer is off; otherwise the road would be
    // drawn twice.
    EXPECT_FALSE(mesh->PropsRenderer()->IsEnabled());
    // Nothing has changed since the last pass, so further ones must find nothing to merge.
    runPass();
    EXPECT_EQ(ground->LastState(), CombinedPropsMesh::CombinerState::SKIP);
}

TEST_F(SegmentMeshes, AGapHasNoMeshAndTheSegmentAfterItStartsWithTwoCapRings) {
    const Handle<Segment> gap =
        world.BuildSegment({{SectionType::STRAIGHT, SectionTopology::FLAT, 8}}, Vec3(0), SegmentType::GAP);
    const Handle<Segment> after =
        world.BuildSegment({{SectionType::STRAIGHT, SectionTopology::FLAT, 24}}, Vec3(0, 0, 8));
    after->SetPreviousSegmentMutable(gap);
    // The cap depends on the segment knowing that it follows a gap, so this is set before its mesh
    // is asked for.
    after->SetIsSegmentAfterGap(true);
    EXPECT_FALSE(meshes->GetSegmentMesh(gap));
    EXPECT_THAT(world.log.TakeWarnings(), ElementsAre(HasSubstr("unregistered road mesh")));

    const MeshData& data = dataOf(*meshed(after));
    // Two cap rings and the usual four give 6 * 6 vertices, and five gaps of ten triangles give
    // 50. The last four rows are those of a segment without a cap.
    EXPECT_EQ(data.positions.size(), 36u);
    EXPECT_EQ(data.indices.size(), 50u * 3);
    EXPECT_THAT(ringV(data), ElementsAre(0, FloatNear(0.066f, 1e-6f), FloatNear(0.122f, 1e-6f),
                                         FloatNear(0.286f, 1e-6f), FloatNear(0.452f, 1e-6f), FloatNear(0.286f, 1e-6f)));
    // The first cap ring closes the bottom; the second stands back from the road's start.
    for (size_t k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(data.positions[k].y, data.positions[12].y);
    EXPECT_LT(data.positions[6].z, data.positions[12].z);
}

TEST_F(SegmentMeshes, ARebuiltSegmentMeshReachesTheGroundWithItsNewWidth) {
    const Handle<Segment> segment = world.BuildSegment(RoadTestWorld::DefaultSegment());
    meshed(segment);
    runPass();
    EXPECT_FLOAT_EQ(Distance(dataOf(*ground).positions[2], dataOf(*ground).positions[3]), 12);

    // As the road's width change asks for every segment.
    meshed(segment, 8, 4);
    runPass();
    // The second refresh replaces the segment's entry in the ground. A second entry would leave
    // the old, wider mesh in the merge.
    EXPECT_EQ(ground->RegisteredCount(), 1);
    EXPECT_FLOAT_EQ(Distance(dataOf(*ground).positions[2], dataOf(*ground).positions[3]), 8);
}

TEST_F(SegmentMeshes, ARefreshAskedForDuringAnotherFollowsItAndAResetDropsOneUnderWay) {
    const Handle<Segment> segment = world.BuildSegment(RoadTestWorld::DefaultSegment());
    meshes->RefreshMesh(segment, 12, 6, true, false);
    // Asked for before any frame has run, so the first refresh is still under way. The request is
    // kept rather than merged or lost: two events arrive, and the widths of the later one remain.
    meshes->RefreshMesh(segment, 8, 4, true, false);
    EXPECT_TRUE(world.RunUntil([&] { return refreshes->Count(RoadEvent::EVT_DID_REFRESH_ROAD_MESH) == 2; }));
    const Handle<SegmentMeshComponent> mesh = meshes->GetSegmentMeshMutable(segment)->MeshComponent();
    EXPECT_FALSE(mesh->IsComputing());
    EXPECT_FLOAT_EQ(Distance(dataOf(*mesh).positions[2], dataOf(*mesh).positions[3]), 8);

    meshes->RefreshMesh(segment, 12, 6, true, false);
    meshes->UnregisterMesh(segment->UniqueId());
    // Waits for an event that must not come, so there is no condition to stop on. The frames would
    // deliver a late result, and the short sleeps give the workers time to produce one.
    for (int frame = 0; frame < 20; ++frame) {
        world.RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(refreshes->Count(RoadEvent::EVT_DID_REFRESH_ROAD_MESH), 2);
    // The handle was taken before the mesh was given back, so this looks at the pooled object
    // itself: emptied and switched off, even though a computation was running for it.
    EXPECT_TRUE(dataOf(*mesh).positions.empty());
    EXPECT_FALSE(mesh->Owner().IsActiveSelf());
}

TEST_F(SegmentMeshes, TheRegistryKeepsOneMeshPerSegmentAndGivesItBackToItsPool) {
    const Handle<Segment> segment = world.BuildSegment(RoadTestWorld::DefaultSegment());
    meshed(segment);
    meshed(segment);
    EXPECT_EQ(meshes->RegisteredMeshes().size(), 1u);
    // With roads on, the meshes are the runner's.
    const Handle<SegmentMesh> mesh = meshes->GetSegmentMeshMutable(segment);
    EXPECT_TRUE(mesh.As<KeshRunnerSegmentMesh>());
    EXPECT_EQ(mesh->SegmentUID(), segment->UniqueId());
    EXPECT_EQ(mesh->MeshGo()->Parent(), road);

    meshes->EnableMesh(mesh, false);
    EXPECT_FALSE(mesh->PropsMesh()->PropsRenderer()->IsEnabled());
    // Hiding the mesh through the registry also reaches the segment, so both sides agree on what
    // is shown.
    EXPECT_FALSE(segment->IsShowingMesh());

    // Covers both calls below. The unknown id only warns, so the single event counted later
    // belongs to the real segment.
    const EventLog unregistered(*meshes);
    meshes->UnregisterMesh(12345);
    EXPECT_THAT(world.log.TakeWarnings(), ElementsAre(HasSubstr("non registered mesh for id : 12345")));
    // The pool is shared, so the test compares counts before and after instead of expecting a
    // fixed number.
    const int used = SegmentMeshPool::GetUsedCount();
    meshes->UnregisterMesh(segment->UniqueId());
    EXPECT_EQ(unregistered.Count(RoadEvent::EVT_DID_UNREGISTER_ROAD_MESH), 1);
    EXPECT_EQ(SegmentMeshPool::GetUsedCount(), used - 1);
    EXPECT_TRUE(meshes->RegisteredMeshes().empty());
    runPass();
    EXPECT_EQ(ground->RegisteredCount(), 0);
}

TEST_F(SegmentMeshes, WithoutARoadObjectTheMeshesHangAtTheRootAndTheLookUpSaysSo) {
    road->SetName("Elsewhere");
    // The rename comes first, so that the manager finds no road when it next looks for one.
    meshes->Reset();
    const Handle<Segment> segment = world.BuildSegment(RoadTestWorld::DefaultSegment());
    meshed(segment);
    EXPECT_FALSE(meshes->GetSegmentMeshMutable(segment)->MeshGo()->Parent());
    EXPECT_FALSE(meshes->RoadSceneObject());
    // Several steps above need the parent, yet the failed look-up is reported once.
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre(HasSubstr("[ROAD]")));
}

TEST(SegmentMeshBuilding, TheStructureSetsTheRingsTheTrianglesAndTheTextureCoordinates) {
    Random random;
    // Three points give four rings and three gaps. A solid ring has six vertices and so five
    // strips, or ten triangles per gap; a flat one has four vertices, three strips and six
    // triangles. Without texturing the coordinates are left out and the geometry stays the same.
    const struct {
        RoadStructureType type;
        bool textured;
        size_t vertices, triangles, uvs;
    } cases[] = {
        {RoadStructureType::SOLID, true, 4 * 6, 3 * 10, 4 * 6},
        {RoadStructureType::FLAT, true, 4 * 4, 3 * 6, 4 * 4},
        {RoadStructureType::SOLID, false, 4 * 6, 3 * 10, 0},
        {RoadStructureType::NO_MESH, true, 0, 0, 0},
    };
    for (const auto& each : cases) {
        SegmentMeshInput input = straightInput(3, each.type);
        input.textureSettings.texturingIsEnabled = each.textured;
        const SegmentMeshGeometry built = BuildSegmentMesh(input, random);
        EXPECT_EQ(built.vertices.size(), each.vertices);
        EXPECT_EQ(built.indices.size(), each.triangles * 3);
        EXPECT_EQ(built.uv.size(), each.uvs);
    }
    // Rings 0 and 1 coincide: the quads between them have no area.
    const SegmentMeshGeometry built = BuildSegmentMesh(straightInput(3), random);
    EXPECT_EQ(built.vertices[0], built.vertices[6]);
    // The first quad joins edge 0-1 of ring 0 to edge 6-7 of ring 1, as triangles 1, 6, 0 and 6,
    // 1, 7. The matcher looks for these indices in any order.
    EXPECT_THAT(built.indices, testing::IsSupersetOf({1u, 6u, 0u, 6u, 1u, 7u}));
}

TEST(SegmentMeshBuilding, BittenSectionsNarrowTheTopAndABittenEndBeforeAnotherGeometryCapsTheNext) {
    Random random;
    SegmentMeshInput input = straightInput(3);
    input.sectionGeometries = {SectionGeometry::BITTEN_LEFT_RIGHT};
    SegmentMeshGeometry built = BuildSegmentMesh(input, random);
    // Bitten on both sides, the top loses 8 of its 12 m.
    EXPECT_FLOAT_EQ(Distance(built.vertices[2], built.vertices[3]), 4);

    input.sectionGeometries = {SectionGeometry::PLAIN};
    input.previousGeometry = SectionGeometry::BITTEN_LEFT;
    // The cap's two rings appear because the geometry changes after a bitten end: six rings
    // instead of four. With the same bitten geometry on both sides, as below, the road runs on and
    // no cap is needed.
    EXPECT_EQ(BuildSegmentMesh(input, random).vertices.size(), 6u * 6);
    input.sectionGeometries = {SectionGeometry::BITTEN_LEFT};
    EXPECT_EQ(BuildSegmentMesh(input, random).vertices.size(), 4u * 6);
}

TEST(SegmentMeshBuilding, CrunchedEdgesDrawOnlyBetweenTheEndsAndKeepTheMeanAtThem) {
    SegmentMeshInput input = straightInput(2);
    input.meshSettings.edgeMode = MeshEdgeMode::CRUNCHED;
    Random random(7);
    // The builder advances the generator it is given, so a copy of its state is kept to show
    // afterwards whether anything was drawn.
    const Random before = random;
    const SegmentMeshGeometry built = BuildSegmentMesh(input, random);
    // Three rings leave no point between the ends, so nothing is drawn.
    Random untouched = before;
    EXPECT_EQ(random.NextBits(), untouched.NextBits());
    // The mean outward offset of the top edges, (-0.2 + 0.5) / 2.
    EXPECT_FLOAT_EQ(built.vertices[2].x, 6.15f);
}

} // namespace Tarvo
