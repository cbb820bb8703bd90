/*
 * Merges the meshes of separate props into one combined mesh and checks the merged vertices,
 * indices and renderer states. Tests hand props to CombinedMeshManager, directly or through the
 * commands, and it files them under the combined mesh of their id. Passes started by StartFever()
 * then do the merging on workers while the test runs frames. An add or a removal therefore shows
 * only after a later pass, and the tests wait with runPass() before they look.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scenes.h"
#include "roads/api/CurrentRoadSettings.h"
#include "roads/combined/CombinedComponents.h"
#include "roads/combined/CombinedMeshManager.h"
#include "roads/combined/CombinedPropsMesh.h"
#include "roads/combined/PropsMeshData.h"
#include "roads/mesh/SegmentMeshManager.h"
#include "support/TestCoreGame.h"

#include <thread>

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Four corners one unit from the centre, clockwise seen from -Z.
MeshData square(float size = 1, bool withUv = true) {
    // Without texture coordinates the list stays empty, which a merge has to fill in. The quad
    // becomes the triangles 0, 1, 2 and 0, 2, 3, so each square takes 6 indices.
    MeshData data;
    data.positions = {{-size, -size, 0}, {-size, size, 0}, {size, size, 0}, {size, -size, 0}};
    if (withUv)
        data.uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    data.AddQuad(0, 1, 2, 3);
    return data;
}

/// The service, its two commands and the segment registry, on a real engine with real workers.
struct CombinedMeshes : testing::Test {
    explicit CombinedMeshes(bool roads = false, bool runner = false) {
        // The component types are registered before any object is made, because the tests create
        // objects from JSON that names the components.
        RegisterRenderComponents(The<Registry>());
        RegisterCombinedComponents(The<Registry>());
        test.wiring.registerBasicActors = [](CoreGame& game) {
            game.RegisterActor<CombinedMeshManager>();
            game.RegisterActor<SegmentMeshManager>();
        };
        test.wiring.bindBasicCommands = [](CommandTable& table) {
            table.Bind<CmdUpdateCombinedMesh, ICombinedMeshManager>(
                {GraphicsEvent::EVT_CTR_ADD_TO_COMBINED_MESH, GraphicsEvent::EVT_CTR_REMOVE_FROM_COMBINED_MESH});
        };
        test.wiring.bindGameplayCommands = [](CommandTable& table) {
            table.Bind<CmdInitCombinedMeshes, ICombinedMeshManager, SegmentMeshManager>(
                {GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES});
        };
        // 18 indices: room for three squares.
        test.config->combinedPropsSettings = {{CombinedMeshId::PROPS_0, false, 2000, 18, ShadingMode::OPAQUE}};
        test.Boot();
        // Set after start-up, which wires no road services.
        test.config->isNaturalRoadsEnabled = roads;
        test.config->isKeshRunnerEnabled = runner;
        manager = test.Get<CombinedMeshManager>();
    }

    /// A props mesh of that id on a square, whose material it keeps until a combined mesh draws it.
    Handle<PropsMeshComponent> prop(const Vec3& position, MeshData data = square(),
                                    CombinedMeshId id = CombinedMeshId::PROPS_0) {
        // Doubled braces are fmt's way to write a single one. The object is created with an empty
        // renderer, so the square is set afterwards and SetDirty() follows, to have the props
        // component take up the new mesh.
        const Handle<SceneObject> object = test.Instantiate(fmt::format(
            R"({{"name": "Prop", "position": [{}, {}, {}], "components": {{"MeshRenderer": {{}},
                "PropsMeshComponent": {{"meshId": "{}", "protectMaterial": true}}}}}})",
            position.x, position.y, position.z, NameOf(id)));
        object->Get<MeshRenderer>()->SetMesh(std::move(data));
        const Handle<PropsMeshComponent> props = object->Get<PropsMeshComponent>();
        props->SetDirty();
        return props;
    }

    // Registers a combined mesh and starts its passes without the init command, so a test has only
    // the mesh it asks for.
    Handle<CombinedPropsMesh> started(CombinedMeshId id = CombinedMeshId::PROPS_0) {
        const Handle<CombinedPropsMesh> mesh = manager->RegisterCombinedMesh(id, nullptr, nullptr, true);
        mesh->StartFever(id);
        return mesh;
    }

    /// Runs frames until a pass has begun and ended after this call, and after the end of the frame that follows it,
    /// where animated props take their placement: the pass under way may miss it, and so may the one that starts
    /// within the same frame.
    void runPass(const CombinedPropsMesh& mesh) {
        // With 4 passes completed at the call, the wait is for 7: the fifth may be under way
        // already, the sixth may start within the same frame, and the seventh has seen everything.
        const int target = mesh.CompletedPasses() + 3;
        runUntil([&] { return mesh.CompletedPasses() >= target; });
    }

    template <class Condition>
    void runUntil(Condition isMet) {
        // The limit is clock time and not a number of frames, since the workers do not keep pace
        // with the frames. Yielding gives them a turn between two frames. The condition is asked
        // several times, and once more after the loop, so it must have no side effects.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isMet() && std::chrono::steady_clock::now() < deadline) {
            test.RunFrames();
            std::this_thread::yield();
        }
        ASSERT_TRUE(isMet());
    }

    static const MeshData& drawn(const CombinedPropsMesh& mesh) {
        // Refers to the data now drawn and copies nothing, so ask again after another pass, as the
        // tests do.
        return mesh.Owner().Get<MeshRenderer>()->GetMesh()->GetData();
    }

    TestCoreGame test;
    Handle<CombinedMeshManager> manager;
};

// The flags reach the base through a constructor without arguments, which is what TEST_F calls.
struct CombinedMeshesWithRoads : CombinedMeshes {
    CombinedMeshesWithRoads() : CombinedMeshes(true) {}
};

struct CombinedMeshesWithTheRunner : CombinedMeshes {
    CombinedMeshesWithTheRunner() : CombinedMeshes(true, true) {}
};

} // namespace

TEST_F(CombinedMeshes, APassMergesItsPropsInTheWorldsFrameThenHidesThemAndTheNextPassIsIdle) {
    const Handle<CombinedPropsMesh> mesh = started();
    const Handle<PropsMeshComponent> near = prop({10, 0, 0});
    const Handle<PropsMeshComponent> far = prop({0, 5, 0}, square(2, false));
    // The order of adding is the order in the merged buffers: `near` takes vertices 0 to 3 and
    // `far` 4 to 7. `far` is added twice and must still count once.
    manager->AddPropsMesh(near);
    manager->AddPropsMesh(far);
    manager->AddPropsMesh(far);
    runPass(*mesh);

    EXPECT_EQ(mesh->RegisteredCount(), 2);
    // Vertices are stored in world space. The corner at x = -1 of the prop at x = 10 lands on 9,
    // and the square of size 2 at y = 5 reaches from 3 to 7.
    const MeshData& merged = drawn(*mesh);
    EXPECT_THAT(merged.positions, ElementsAre(Vec3(9, -1, 0), Vec3(9, 1, 0), Vec3(11, 1, 0), Vec3(11, -1, 0),
                                              Vec3(-2, 3, 0), Vec3(-2, 7, 0), Vec3(2, 7, 0), Vec3(2, 3, 0)));
    // The square without texture coordinates is given zeros, and the triangle list is padded to the configured count.
    EXPECT_EQ(merged.uvs.size(), 8u);
    EXPECT_EQ(merged.uvs[5], Vec2(0));
    // The second square's indices are shifted by the 4 vertices before it. Two squares give 12
    // indices, and six zeros fill the list up to 18; triangles of one repeated vertex draw
    // nothing.
    EXPECT_THAT(merged.indices, ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(near->PropsRenderer()->IsEnabled());
    EXPECT_FALSE(far->PropsRenderer()->IsEnabled());

    // An unchanged revision shows that an idle pass leaves the drawn mesh alone instead of writing
    // the same data again.
    const std::uint64_t revision = mesh->Owner().Get<MeshRenderer>()->GetMesh()->Revision();
    runPass(*mesh);
    EXPECT_EQ(mesh->LastState(), CombinedPropsMesh::CombinerState::SKIP);
    EXPECT_EQ(mesh->Owner().Get<MeshRenderer>()->GetMesh()->Revision(), revision);

    // A hidden, animated props mesh is followed at the end of each frame in which it moves.
    near->SetIsAnimated(true);
    // Neither an add nor SetDirty() is needed for an animated prop: the move alone brings its left
    // corner to 20 - 1 = 19.
    near->transform().SetPosition({20, 0, 0});
    runPass(*mesh);
    EXPECT_EQ(drawn(*mesh).positions[0], Vec3(19, -1, 0));
}

TEST_F(CombinedMeshes, OfARemovalAndAnAddBeforeAPassTheLastWins) {
    const Handle<CombinedPropsMesh> mesh = started();
    const Handle<PropsMeshComponent> kept = prop({0, 0, 0});
    const Handle<PropsMeshComponent> gone = prop({4, 0, 0});
    manager->AddPropsMesh(kept);
    runPass(*mesh);

    // As a released segment mesh that is handed out again at once.
    manager->RemovePropsMesh(kept);
    manager->AddPropsMesh(kept);
    manager->AddPropsMesh(gone);
    // Both requests for `gone` fall before the pass, so it never enters the mesh, while `kept`
    // leaves and returns and stays. One square of 4 vertices is left.
    manager->RemovePropsMesh(gone);
    runPass(*mesh);
    EXPECT_EQ(mesh->RegisteredCount(), 1);
    EXPECT_EQ(drawn(*mesh).positions.size(), 4u);

    // The last one leaving empties the mesh.
    manager->RemovePropsMesh(kept);
    runPass(*mesh);
    EXPECT_EQ(mesh->RegisteredCount(), 0);
    EXPECT_TRUE(drawn(*mesh).positions.empty());
}

TEST_F(CombinedMeshes, APropsWhoseMeshIsRebuiltTakesItsNewShapeIntoTheCombinedMesh) {
    const Handle<CombinedPropsMesh> mesh = started();
    const Handle<PropsMeshComponent> road = prop({0, 0, 0});
    const Handle<PropsMeshComponent> after = prop({10, 0, 0});
    manager->AddPropsMesh(road);
    manager->AddPropsMesh(after);
    runPass(*mesh);

    // Wider, and with more vertices: the buffers are laid out again.
    MeshData wider = square(3);
    // The fifth vertex belongs to no triangle and is there to change the vertex count. It moves
    // the second square's first vertex from 4 to 5, which is why index 6 must now be 5 and the
    // total 5 + 4 = 9.
    wider.positions.push_back({0, 0, 0});
    wider.uvs.push_back({0.5f, 0.5f});
    road->PropsRenderer().As<MeshRenderer>()->SetMesh(wider);
    // Marked dirty first, then added again: for a prop that is already registered, the add is the
    // request to take its shape anew.
    road->SetDirty();
    manager->AddPropsMesh(road);
    runPass(*mesh);
    const MeshData& merged = drawn(*mesh);
    ASSERT_EQ(merged.positions.size(), 9u);
    EXPECT_EQ(merged.positions[2], Vec3(3, 3, 0));
    EXPECT_EQ(merged.positions[5], Vec3(9, -1, 0));
    EXPECT_EQ(merged.indices[6], 5u);
}

TEST_F(CombinedMeshes, APropsWithoutAnIdIsIgnoredWithOneWarningAndAnUnknownIdIsRegisteredAndStarted) {
    const Handle<PropsMeshComponent> none = prop({0, 0, 0}, square(), CombinedMeshId::NONE);
    manager->AddPropsMesh(none);
    // The second add must stay silent, so the log holds one warning for both.
    manager->AddPropsMesh(none);
    EXPECT_THAT(test.log.TakeWarnings(), ElementsAre(HasSubstr("has no combined mesh id")));
    EXPECT_TRUE(manager->RegisteredIds().empty());

    const Handle<PropsMeshComponent> wind = prop({0, 0, 0}, square(), CombinedMeshId::WIND_PROPS);
    // An id nobody registered is an error, yet the prop is not lost: the manager registers a mesh
    // with default settings, starts its passes and merges the prop.
    manager->AddPropsMesh(wind);
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre(HasSubstr("unregistered combined mesh with id WIND_PROPS")));
    EXPECT_THAT(test.log.TakeWarnings(), ElementsAre(HasSubstr("Will register now with default settings"),
                                                     HasSubstr("Starting the fever automatically")));
    const Handle<CombinedPropsMesh> mesh = manager->FindCombinedMesh(CombinedMeshId::WIND_PROPS);
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->HasTheFever());
    runPass(*mesh);
    EXPECT_EQ(mesh->RegisteredCount(), 1);
}

TEST_F(CombinedMeshes, WithoutRoadsTheInitRegistersNothingAndStillAnnounces) {
    // Listens before the request, as the announcement is expected even when there is nothing to
    // set up.
    const EventLog events(*manager);
    test.Request(GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES);
    EXPECT_TRUE(manager->RegisteredIds().empty());
    EXPECT_EQ(events.Count(GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES), 1);
}

TEST_F(CombinedMeshesWithRoads, TheInitPutsTheGroundOnTheRoadOnceOrNothingWithoutARoadMesh) {
    const Handle<SceneObject> road = SceneObject::Create("[ROAD]");
    const EventLog events(*manager);
    test.Request(GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES);
    // The second init keeps the one ground mesh but announces itself again, hence two events for
    // one registered id.
    test.Request(GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES);
    EXPECT_THAT(manager->RegisteredIds(), ElementsAre(CombinedMeshId::GROUND_0));
    const Handle<CombinedPropsMesh> ground = manager->FindCombinedMesh(CombinedMeshId::GROUND_0);
    EXPECT_EQ(&ground->Owner(), road.Get());
    EXPECT_TRUE(ground->HasTheFever());
    EXPECT_EQ(events.Count(GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES), 2);

    // Taken away first, so that the empty list below shows that an init without a road mesh
    // registers nothing, and not merely that it keeps what was there.
    manager->UnregisterCombinedMesh(CombinedMeshId::GROUND_0);
    CurrentRoadSettings::Get().roadStructure.roadStructureType = RoadStructureType::NO_MESH;
    test.Request(GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES);
    EXPECT_TRUE(manager->RegisteredIds().empty());
    EXPECT_EQ(events.Count(GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES), 3);
}

TEST_F(CombinedMeshesWithTheRunner, WithoutARoadObjectTheInitSaysSoAndHangsTheMeshesAtTheRoot) {
    const EventLog events(*manager);
    test.Request(GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES);
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre(HasSubstr("[ROAD]")));
    // The matcher checks the order as well as the set, so an id added to the init must take its
    // place in this list too.
    EXPECT_THAT(manager->RegisteredIds(),
                ElementsAre(CombinedMeshId::GROUND_0, CombinedMeshId::PROPS_0, CombinedMeshId::PROPS_1,
                            CombinedMeshId::PROPS_2, CombinedMeshId::BLOBS, CombinedMeshId::DECOR_0,
                            CombinedMeshId::PROPS_3, CombinedMeshId::DECOR_2, CombinedMeshId::DECOR_3));
    for (const CombinedMeshId id : manager->RegisteredIds()) {
        // No parent means that the object hangs at the root, which is where the meshes go when
        // there is no road object to hold them.
        EXPECT_FALSE(manager->FindCombinedMesh(id)->Owner().Parent());
        EXPECT_TRUE(manager->FindCombinedMesh(id)->HasTheFever());
    }
    EXPECT_EQ(events.Count(GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES), 1);
}

TEST_F(CombinedMeshes, TheAddAndRemoveRequestsTakeOnlyCombinablePropsAndClearTheirEvent) {
    const Handle<CombinedPropsMesh> mesh = started();
    const Handle<PropsMeshComponent> props = prop({0, 0, 0});
    GraphicsEvent event;
    event.PropsMeshCmpt = props;
    test.Request(GraphicsEvent::EVT_CTR_ADD_TO_COMBINED_MESH, &event);
    // The command empties the event's handle, so a reused event must be given its prop again
    // before each request, as is done below.
    EXPECT_FALSE(event.PropsMeshCmpt);
    runPass(*mesh);
    EXPECT_EQ(mesh->RegisteredCount(), 1);

    // Once the prop is not combinable, the remove request is ignored too: the event is cleared all
    // the same, but the prop stays in the mesh and the count stays at 1.
    props->SetCombinable(false);
    event.PropsMeshCmpt = props;
    test.Request(GraphicsEvent::EVT_CTR_REMOVE_FROM_COMBINED_MESH, &event);
    EXPECT_FALSE(event.PropsMeshCmpt);
    runPass(*mesh);
    EXPECT_EQ(mesh->RegisteredCount(), 1);
}

TEST_F(CombinedMeshes, AResetStopsTheLoopAndEmptiesTheMeshAndARestartMergesWhatStillWaits) {
    const Handle<CombinedPropsMesh> mesh = started();
    const Handle<PropsMeshComponent> props = prop({0, 0, 0});
    manager->AddPropsMesh(props);
    runPass(*mesh);
    // The reset takes effect at once. The checks after it run no frame, so the passes have stopped
    // and the mesh is empty without waiting for another one.
    manager->Reset();
    EXPECT_FALSE(mesh->HasTheFever());
    EXPECT_EQ(mesh->RegisteredCount(), 0);
    EXPECT_TRUE(drawn(*mesh).positions.empty());

    // Requests for a stopped loop wait for the next.
    mesh->RegisterPropsMesh(props);
    mesh->StartFever(CombinedMeshId::PROPS_0);
    runPass(*mesh);
    EXPECT_EQ(mesh->RegisteredCount(), 1);
}

TEST_F(CombinedMeshes, APropsDrawnOnlyThroughItsCombinedMeshWakesHiddenAndManagesNoMaterial) {
    // Unlike prop(), this JSON leaves out protectMaterial, so the renderer is off from the start
    // and the render queue reads -1, though the quad's 4 vertices are there to be merged.
    const Handle<SceneObject> object = test.Instantiate(
        R"({"components": {"MeshRenderer": {"mesh": "quad"}, "PropsMeshComponent": {"meshId": "PROPS_0"}}})");
    const Handle<PropsMeshComponent> props = object->Get<PropsMeshComponent>();
    EXPECT_FALSE(props->PropsRenderer()->IsEnabled());
    EXPECT_EQ(props->RenderQ(), -1);
    ASSERT_TRUE(props->MeshData());
    EXPECT_EQ(props->MeshData()->VertexCount(), 4);

    // A protected one keeps its material, and a missing texture changes nothing.
    const Handle<PropsMeshComponent> kept = prop({0, 0, 0});
    kept->SetRenderQ(2500);
    EXPECT_EQ(kept->RenderQ(), 2500);
    kept->SetBasicTexture(nullptr);
    EXPECT_THAT(test.log.TakeWarnings(), ElementsAre("Setting a null texture ! "));
    EXPECT_EQ(kept->TextureMode(), TextureMode::NONE);

    const Handle<QuadPrimitivePoolable> quad = QuadPrimitivePool::GetPooledQuad();
    // The corners lie one unit from the position along x and y, so (2, 3, 4) gives x of 1 and 3
    // and y of 2 and 4, with z unchanged.
    quad->SetPosition({2, 3, 4}, Axis::UP);
    EXPECT_THAT(quad->GetVertices(), ElementsAre(Vec3(3, 4, 4), Vec3(3, 2, 4), Vec3(1, 4, 4), Vec3(1, 2, 4)));
}

/// Passes run on workers while the main thread moves, removes and adds props between frames.
TEST_F(CombinedMeshes, ThreadingAPassRunsBesideTheMainThreadThatMovesAndSwapsItsProps) {
    // Nothing is checked inside the loop, since which frame a pass catches depends on the workers.
    // Only the state after the loop is certain.
    const Handle<CombinedPropsMesh> mesh = started();
    const Handle<PropsMeshComponent> moving = prop({0, 0, 0});
    const Handle<PropsMeshComponent> swapped = prop({5, 0, 0});
    moving->SetIsAnimated(true);
    manager->AddPropsMesh(moving);
    for (int frame = 0; frame < 300; ++frame) {
        moving->transform().SetPosition({0, 0, static_cast<float>(frame)});
        // Of every three frames the first adds the prop, the second removes it and the third
        // leaves it alone, so requests often pile up before a pass takes them.
        if (frame % 3 == 0)
            manager->AddPropsMesh(swapped);
        else if (frame % 3 == 1)
            manager->RemovePropsMesh(swapped);
        // Also marks the prop while it is out of the mesh: frame 0 has just added it, frame 50
        // comes after a removal.
        if (frame % 50 == 0)
            swapped->SetDirty();
        test.RunFrames();
    }
    // The last frame, 299, leaves a remainder of 2, so the prop was last removed, in frame 298,
    // and has to be added again for the count of 2.
    manager->AddPropsMesh(swapped);
    runPass(*mesh);
    runPass(*mesh);
    EXPECT_EQ(mesh->RegisteredCount(), 2);
    EXPECT_EQ(drawn(*mesh).positions.size(), 8u);
    // The moving prop was added first and never removed, so it keeps vertex 0, now at the z of the
    // last frame.
    EXPECT_EQ(drawn(*mesh).positions[0], Vec3(-1, -1, 299));
}

} // namespace Tarvo
