/*
 * Boots a game whose trap, coin, speeder and decor managers take objects from small pools written
 * as JSON, then checks what those managers place on a road segment and hand back. The Placement
 * fixture writes the pools, binds commands to events, boots and loads the object families;
 * gauntlet() must then build the road before a test asks the managers for a segment's objects.
 * Requests and CombinedMeshes record what the commands do, so tests can compare order and frames.
 * The tests outside the fixture need no road: they exercise collision guards, trap models, prop
 * animations and coin helpers on their own small engines.
 */
#include "content/ContentComponents.h"
#include "content/ContentRoadGame.h"
#include "content/api/SegmentContentEvent.h"
#include "content/api/SegmentContentSettings.h"
#include "content/fragments/SegmentContentData.h"
#include "content/fragments/SegmentContentFragment.h"
#include "content/generation/SegmentContentManager.h"
#include "content/generation/SegmentTrapManager.h"
#include "content/objects/CatchableObjects.h"
#include "content/objects/CoinComponents.h"
#include "content/objects/PropAnimations.h"
#include "content/objects/RoadObjectCommands.h"
#include "content/objects/SegmentContentProps.h"
#include "content/objects/SegmentDecor.h"
#include "content/objects/SegmentTrapComponent.h"
#include "content/placement/PlacementCommands.h"
#include "content/placement/SegmentContentPlacementProcessor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "roads/RoadsComponents.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/actor/RoadCommands.h"
#include "roads/api/ICombinedMeshManager.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/combined/PropsMeshAbstractComponent.h"
#include "roads/generation/RoadGenerator.h"
#include "roads/generation/SectionFactory.h"
#include "roads/road/Segment.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnersManager.h"
#include "runner/segments/RunnableSegmentPool.h"
#include "services/api/IDifficultyProvider.h"
#include "services/api/IScoreProvider.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The combined meshes, as far as road objects use them: which props meshes come and go, in order.
struct CombinedMeshes final : Service, ICombinedMeshManager {
    // Reports itself ready at once, since it has nothing to load.
    void InitGameActor() override { finishInit(); }
    // Hands back no mesh: the tests look only at the names recorded in calls.
    Handle<CombinedPropsMesh> RegisterCombinedMesh(CombinedMeshId, SceneObject*, SceneObject*, bool) override {
        return nullptr;
    }
    void UnregisterCombinedMesh(CombinedMeshId) override {}
    // Records the name of the object that holds the mesh, not of the road object above it, so the
    // first mesh of MESHED_COIN shows up as "add M0".
    void AddPropsMesh(PropsMeshAbstractComponent* props) override { calls.push_back("add " + props->Owner().Name()); }
    void RemovePropsMesh(PropsMeshAbstractComponent* props) override {
        calls.push_back("remove " + props->Owner().Name());
    }
    void SetFogTransform(const TarvoTransform&) override {}
    void StartAllCombineFever() override {}
    void StartCombineFever(CombinedMeshId) override {}
    void StopAllCombineFever() override {}
    void StopCombineFever(CombinedMeshId) override {}

    // Adds and removals share one list, because their order relative to each other is what gets
    // asserted. A test clears it just before the part it watches.
    std::vector<std::string> calls;
};

/// The requests that placement and release send; the objects announced to the combined meshes, each with its frame.
struct Requests : Object {
    // Listens to the whole dispatcher but keeps two groups of types by prefix, since the tests
    // compare the exact list and other traffic would break it. "EVT_CTR_RELEASE" lets
    // EVT_CTR_RELEASE_CONTENT through, and "EVT_CTR_ON_COIN" lets EVT_CTR_ON_COIN_COLLISION
    // through. The view is copied into a string, so the entry outlives the call.
    void note(std::string_view type, IEventDispatcher&, IEventData*) {
        if (type.starts_with("EVT_CTR_RELEASE") || type.starts_with("EVT_CTR_ON_COIN"))
            seen.emplace_back(type);
    }
    // Runs parallel to addedAt: entry i here was announced on the frame in entry i there.
    std::vector<std::string> added;
    std::vector<std::int64_t> addedAt;
    std::vector<std::string> seen;
};

/// Notes each announced object before the combined meshes take it.
struct CmdNoteAddedObject final : CoreGameCommand {
    // An event of another type, or one without a road object, is recorded as "none" instead of
    // being skipped, so an unexpected announcement still makes the list comparison fail. The
    // object is dereferenced inside typeid to get its derived type, such as the coin component,
    // and not the base.
    void HandleEvent(std::string_view, IEventData* data) override {
        const auto* event = dynamic_cast<GraphicsEvent*>(data);
        const RoadObjectComponent* object = event ? event->RoadObject.Get() : nullptr;
        // The pointer is used without a check, so the fixture has to set it before this command
        // can run.
        Requests& requests = *The<Requests*>();
        requests.added.push_back(object ? TypeName(typeid(*object)) : "none");
        requests.addedAt.push_back(Time().frame);
    }
};

/// A record of one fragment: a decor, a jumpable trap over the three lanes, a coin in the centre and a speeder on the
/// right.
constexpr std::string_view FRAGMENT_LEVEL = R"({"segmentContents": [{"dbId": "start", "difficulty": 0,
    "contentType": 1, "isRoadInitSegment": true, "segment": {"sections": [{"type": 1, "geometry": 1, "topology": 1,
    "length": 24}]}, "fragments": []}, {"dbId": "gauntlet", "difficulty": 0, "contentType": 0, "canMirror": false,
    "segment": {"sections": [{"type": 1, "geometry": 1, "topology": 1, "length": 24}]},
    "fragments": [{"fragmentIndex": 0, "sectionIndex": 0, "sectionRatio": 0.5, "fragmentLength": 4.5,
        "subdivisions": [{"corridor": 2, "coinType": 1, "speederType": 0, "path": 0},
                         {"corridor": 3, "coinType": 0, "speederType": 1, "path": 0}],
        "traps": [{"level": 1, "size": 3, "modelId": 0, "type": 1, "collision": 1, "corridors": [1, 2, 3]}],
        "decor": [{"level": 1, "modelId": 4, "name": "arch", "xFromAnchor": 7, "yFromAnchor": 0,
            "xRotFromForward": 0, "yRotFromForward": 0, "zRotFromForward": 0}]}]}]})";

/// A template: a root road object with one prop of one box that runners touch.
std::string objectTemplate(std::string_view component, std::string_view feedback, int props = 1) {
    // Builds the children and the list of their names side by side, because the root component
    // refers to its props by name and both must agree.
    std::string children;
    std::string names;
    for (int i = 0; i < props; ++i) {
        // The separator is empty for the first entry, which keeps the JSON valid for one prop as
        // well as for several. Three props give "P0", "P1", "P2".
        names += fmt::format(R"({}"P{}")", i ? ", " : "", i);
        // Doubled braces come out of the formatter as single ones. The props stand half a unit
        // apart along x, at 0, 0.5 and 1 for three of them, and each box names its own prop, so a
        // touch on one box is counted for that prop alone.
        children += fmt::format(R"({}{{"name": "P{}", "position": [{}, 0, 0], "components": {{"SegmentContentProps":
            {{"runnerColliders": ["Box"]}}}}, "children": [{{"name": "Box", "components": {{"BoxCollider":
            {{"size": [1, 1, 1]}}, "RunnerCollider": {{"props": "P{}", "feedback": "{}"}}}}}}]}})",
                                i ? ", " : "", i, i * 0.5f, i, feedback);
    }
    return fmt::format(R"({{"components": {{"{}": {{"props": [{}]}}}}, "children": [{}]}})", component, names,
                       children);
}

/// A coin that falls from the sky, over a blob shadow.
constexpr std::string_view FALLING_COIN = R"({"components": {"SegmentCoinComponent": {"props": ["P0"],
    "shadowBlobs": ["Blob"], "fallFromTheSkyComponents": ["Fall"]}}, "children": [
    {"name": "P0", "components": {"SegmentContentProps": {"runnerColliders": ["Box"]}}, "children": [
        {"name": "Box", "components": {"BoxCollider": {"size": [1, 1, 1]}, "RunnerCollider": {"props": "P0",
            "feedback": "NONE"}}}]},
    {"name": "Blob", "position": [0, 0.1, 0], "components": {"PropsMeshComponent": {}}},
    {"name": "Fall", "components": {"FallFromTheSky": {"objects": ["P0"]}}}]})";

/// A coin of three meshes, one a prop.
constexpr std::string_view MESHED_COIN = R"({"components": {"SegmentCoinComponent": {"props": ["C0", "C1", "C2"]}},
    "children": [
    {"name": "C0", "components": {"SegmentContentProps": {"meshes": ["C0/M0"]}}, "children": [
        {"name": "M0", "components": {"PropsMeshComponent": {"isCombinable": true}}}]},
    {"name": "C1", "components": {"SegmentContentProps": {"meshes": ["C1/M1"]}}, "children": [
        {"name": "M1", "components": {"PropsMeshComponent": {"isCombinable": true}}}]},
    {"name": "C2", "components": {"SegmentContentProps": {"meshes": ["C2/M2"]}}, "children": [
        {"name": "M2", "components": {"PropsMeshComponent": {"isCombinable": true}}}]}]})";

// The test framework builds a new fixture for each test, so pools, game and recorders start afresh
// and no test sees objects that another one left behind.
struct Placement : testing::Test {
    Placement() {
        // The JSON templates name their components by string, so the component types are
        // registered before anything is instantiated from them.
        RegisterPhysicsComponents(The<Registry>());
        RegisterContentComponents(The<Registry>());
        RegisterRoadsComponents(The<Registry>());
        RegisterRenderComponents(The<Registry>());
        // The flag is off, yet the wiring below registers the natural road actors itself, so the
        // tests still get a NaturalRoadsManager.
        boot.test.config->isNaturalRoadsEnabled = false;
        // Comes before Boot, so that the pool files and the settings that point to them are there
        // when the managers start.
        writePools();
        // These hooks are only stored here and run later with the game, init or table they are
        // given, which is why they capture nothing from the fixture.
        boot.test.wiring.registerNaturalRoadsActors = [](CoreGame& game) {
            InstallRunnableSegmentPool();
            game.RegisterActor<NaturalRoadsFactory>();
            game.RegisterActor<NaturalRoadsManager>();
        };
        boot.registerMore = [](CoreGame& game) {
            game.RegisterActor<SegmentContentManager>();
            game.RegisterActor<SegmentTrapManager>();
            game.RegisterActor<SegmentCoinsManager>();
            game.RegisterActor<SegmentSpeedManager>();
            game.RegisterActor<SegmentDecorManager>();
            game.RegisterActor<ChallengeStandIn>();
            game.RegisterActor<CombinedMeshes>();
        };
        // The first type is the actor that receives, the ones after it are the interfaces handed
        // to it.
        boot.test.wiring.injectProviders = [](ActorInit& init) {
            init.Inject<NaturalRoadsManager, INaturalRoadsFactory>();
            init.Inject<SegmentContentManager, INaturalRoadsProvider, ISegmentTrapManager, IDifficultyProvider>();
        };
        // Each binding names a command, the interfaces it works with and the events that start it.
        // The tests drive the game through these events rather than by calling the commands.
        boot.bindMore = [](CommandTable& table) {
            table.Bind<CmdComputeNewSegments, ISegmentContentDbManager, INaturalRoadsManager, IGameModeProvider,
                       ISegmentContentManager, IRunnerChallengeManager>({RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS});
            table.Bind<CmdInitRoad, NaturalRoadsManager, ISegmentContentDbManager, IGameModeManager>(
                {RoadEvent::EVT_CTR_INIT_ROAD});
            table.Bind<CmdOnRoadGeneratorDidWork, IRunnerChallengeManager>(
                {RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK});
            table.Bind<CmdGenerateSegmentContent, ISegmentContentManager, INaturalRoadsProvider,
                       ISegmentContentDbManager, IGameModeManager>(
                {SegmentContentEvent::EVT_CTR_GENERATE_SEGMENT_CONTENT});
            // One command serves starting, enabling and stopping a placement as well as placing a
            // single fragment, so all four events have to reach it.
            table.Bind<CmdPlaceContentOnSegment, ISegmentTrapManager, ISegmentMeshManager, ISegmentCoinsManager,
                       ISegmentSpeedManager, ISegmentDecorManager>(
                {SegmentContentEvent::EVT_CTR_PLACE_CONTENT_ON_SEGMENT,
                 SegmentContentEvent::EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT,
                 SegmentContentEvent::EVT_CTR_STOP_PLACING_CONTENT_ON_SEGMENT,
                 SegmentContentEvent::EVT_CTR_PLACE_CONTENT_ON_FRAGMENT});
            // A whole segment's release and that of a single coin end in the same command; the
            // event's type and fields tell them apart.
            table.Bind<CmdReleaseSegmentContent, ISegmentCoinsManager, ISegmentMeshManager, ISegmentSpeedManager,
                       INaturalRoadsProvider>(
                {SegmentContentEvent::EVT_CTR_RELEASE_SUBDIVISIONS, SegmentContentEvent::EVT_CTR_RELEASE_CONTENT});
            table.Bind<CmdHandleCoinCollision, ISegmentCoinsManager, IRunnersManager, IGameModeProvider, IScoreManager>(
                {SegmentCoinEvent::EVT_CTR_HANDLE_COIN_COLLISION});
            // Answers the same add event as CmdUpdateRoadObjectMeshes and is bound ahead of it, in
            // keeping with the order described at its declaration.
            table.Bind<CmdNoteAddedObject>({GraphicsEvent::EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH});
            table.Bind<CmdUpdateRoadObjectMeshes, ICombinedMeshManager>(
                {GraphicsEvent::EVT_CTR_REMOVE_OBJECT_FROM_COMBINED_MESH,
                 GraphicsEvent::EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH});
        };
        SceneObject::Create("[CURVES]");
        // Set before Boot, so that an add event sent while the game starts already finds a
        // recorder.
        The<Requests*>() = &requests;
        boot.Boot();
        boot.Settle();
        // The managers are fetched once the boot has settled, because they are actors that the
        // boot creates.
        roads = boot.test.Get<NaturalRoadsManager>();
        traps = boot.test.Get<SegmentTrapManager>();
        coins = boot.test.Get<SegmentCoinsManager>();
        speeders = boot.test.Get<SegmentSpeedManager>();
        decor = boot.test.Get<SegmentDecorManager>();
        // The four handles yield pointers of different types, so the list's element type is
        // spelled out for the loop to accept them as one family type. The objects have to be
        // loaded before gauntlet() asks for a placement.
        for (IRoadObjectGenericManager* family :
             std::initializer_list<IRoadObjectGenericManager*>{traps.Get(), coins.Get(), speeders.Get(), decor.Get()})
            family->LoadObjects(1, false);
        // Added last, so requests sent during the boot are not recorded. The dispatcher gets the
        // address of the member, which therefore has to stay where it is while events are sent.
        boot.test.game->CoreGameCommandDispatcher()->AddListener({&requests, &Requests::note});
    }

    void writePools() {
        // Writes one file per template and then the pool file that lists them. The call for
        // "traps" writes test_pools/traps/JUMPABLE_GAMEOVER_1_3_0.json, then test_pools/traps.json
        // with one stock entry.
        const auto pool = [&](std::string_view name, std::vector<std::pair<std::string, std::string>> templates) {
            std::string stocks;
            for (const auto& [file, text] : templates) {
                boot.test.WriteAsset(fmt::format("test_pools/{}/{}.json", name, file), text);
                // The reference leaves out the ".json" that the written file carries.
                stocks += fmt::format(R"({}{{"template": "test_pools/{}/{}", "preload": 1}})",
                                      stocks.empty() ? "" : ", ", name, file);
            }
            boot.test.WriteAsset(
                fmt::format("test_pools/{}.json", name),
                fmt::format(R"({{"components": {{"ObjectPool": {{"poolName": "{}", "templates": [{}]}}}}}})", name,
                            stocks));
        };
        // The name has to match the id of the trap in FRAGMENT_LEVEL: level 1, three lanes and
        // model 0 give the ending 1_3_0.
        pool("traps", {{"JUMPABLE_GAMEOVER_1_3_0", objectTemplate("SegmentTrapComponent", "FAILURE")}});
        // SIMPLE_COIN is the name the coin settings below refer to; the other three are asked for
        // by their CoinType in single tests.
        pool("coins", {{"SIMPLE_COIN", objectTemplate("SegmentCoinComponent", "NONE")},
                       {"COIN_ARC", std::string(FALLING_COIN)},
                       {"DOUBLE_COIN_HORIZONTAL", std::string(MESHED_COIN)},
                       {"TRIPLE_COIN_HORIZONTAL", objectTemplate("SegmentCoinComponent", "NONE", 3)}});
        pool("speeders", {{"SPEEDER", objectTemplate("SegmentSpeederComponent", "NONE")}});
        pool("decor", {{"DE_1_4", objectTemplate("SegmentDecorComponent", "NONE")}});
        auto settings = std::make_unique<SegmentContentSettings>();
        // The last string is the template a family falls back to when a record's own id has none;
        // the test of the template names relies on this one.
        settings->trapsSettings = {{true, "test_pools/traps", "traps", "JUMPABLE_GAMEOVER_1_3_0"}};
        settings->coinsSettings = {{true, "test_pools/coins", "coins", "SIMPLE_COIN"}};
        settings->speedSettings = {{true, "test_pools/speeders", "speeders", "SPEEDER"}};
        settings->decorSettings = {{true, "test_pools/decor", "decor", "DE_1_4"}};
        // The config keeps a plain pointer, so the object must stay alive elsewhere. Moving the
        // unique_ptr into the member afterwards changes the owner but not the address, and the
        // pointer stays good.
        boot.test.config->defaultSegmentContentSettings = settings.get();
        contentSettings = std::move(settings);
    }

    // Waits for the road generator and the content database to go idle. The limit of 600 frames
    // makes a job that never ends show up as a failed assertion later, not as a test that hangs.
    void settle() {
        for (int frames = 0; frames < 600 && (roads->IsGeneratorWorking() || boot.db->IsLoading()); ++frames)
            boot.test.RunFrames();
        // An idle generator does not mean that the objects are placed, as they come one a frame.
        // The gauntlet record has four of them, so twelve further frames leave room to spare.
        boot.test.RunFrames(12);
    }

    /// The road, whose start is the record "start" and whose next segment is "gauntlet".
    Handle<Segment> gauntlet() {
        // The data already loaded for the mode is dropped and the path changed before anything is
        // loaded, so the road is made from FRAGMENT_LEVEL and not from records that came with the
        // boot.
        boot.db->UnloadGameModeData(TarvoGameMode::NORMAL);
        boot.db->dbPath = "scratch_db";
        boot.test.WriteAsset("scratch_db/1/TEST_SEGMENTS_LEVEL_1.kesg", FRAGMENT_LEVEL);
        boot.db->LoadCollection(TarvoGameMode::NORMAL, 1);
        settle();
        RoadEvent init;
        init.Count = -1;
        boot.test.Request(RoadEvent::EVT_CTR_INIT_ROAD, &init);
        // The road is built over several frames after the request, so the loop waits for it under
        // the same limit as settle().
        for (int frames = 0; frames < 600 && !roads->DidInitRoad(); ++frames)
            boot.test.RunFrames();
        settle();
        // Forgets what the starting road caused. It has to stand after settle() and before the
        // next request, so that the lists describe the gauntlet segment alone.
        requests.added.clear();
        requests.addedAt.clear();
        requests.seen.clear();
        RoadEvent more;
        more.Force = true;
        boot.test.Request(RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS, &more);
        settle();
        // The segment computed last is the gauntlet. A caller that can't rely on this checks the
        // handle and its SegmentDbId first, as the first test does.
        return roads->LastSegmentMutable();
    }

    // Declared first and so destroyed last, after the handles and the recorder below that belong
    // to its game.
    ContentTestBoot boot;
    std::unique_ptr<SegmentContentSettings> contentSettings;
    Handle<NaturalRoadsManager> roads;
    Handle<SegmentTrapManager> traps;
    Handle<SegmentCoinsManager> coins;
    Handle<SegmentSpeedManager> speeders;
    Handle<SegmentDecorManager> decor;
    Requests requests;
};

// The record lists its trap under three corridors and its coin under the middle one. That makes it
// possible to check in one go that the trap isn't repeated per lane and that the coin takes
// account of it.
TEST_F(Placement, AFragmentsDecorTrapCoinAndSpeederComeOnePerFrameInThatOrderTheWideTrapOnce) {
    const Handle<Segment> segment = gauntlet();
    ASSERT_TRUE(segment);
    ASSERT_EQ(segment->SegmentDbId(), "gauntlet");
    const std::int64_t id = segment->UniqueId();

    // The managers answer with an optional that is empty when a segment has no objects of the
    // family. Turning that into an empty list makes a missing family fail on its size instead of
    // throwing.
    const auto placed = [&](auto& family) {
        return family->GetRegisteredObjects(id).value_or(decltype(family->GetRegisteredObjects(id).value()){});
    };
    ASSERT_EQ(placed(decor).size(), 1);
    ASSERT_EQ(placed(traps).size(), 1) << "one trap over the three lanes";
    ASSERT_EQ(placed(coins).size(), 1);
    ASSERT_EQ(placed(speeders).size(), 1);

    EXPECT_THAT(requests.added, ElementsAre(HasSubstr("SegmentDecorComponent"), HasSubstr("SegmentTrapComponent"),
                                            HasSubstr("SegmentCoinComponent"), HasSubstr("SegmentSpeederComponent")));
    // Sorted frames may still repeat, as in 7, 7, 8, so the search for equal neighbours is needed
    // too. Together the two conditions mean strictly rising frames.
    const std::vector<std::int64_t>& frames = requests.addedAt;
    ASSERT_EQ(frames.size(), 4);
    EXPECT_TRUE(std::ranges::is_sorted(frames) && std::ranges::adjacent_find(frames) == frames.end())
        << "each on a frame of its own";
    const Handle<SegmentCoinComponent> coin = placed(coins)[0];
    const Handle<SegmentTrapComponent> trap = placed(traps)[0];
    // The height is measured from the lane's own central position, so it doesn't depend on where
    // the segment lies in the world.
    EXPECT_NEAR(coin->Owner().Position().y - coin->Subdivision()->CentralPosition().y, 5.5f, 0.001f)
        << "over a jumpable trap";
    // Both must refer to the same record, not to two that look alike: the coin sits in corridor 2,
    // one of the three the trap covers.
    EXPECT_EQ(coin->TrapData(), trap->TrapData()) << "the coin's lane holds the trap";
    EXPECT_EQ(trap->TrapData()->FullId(), "JUMPABLE_GAMEOVER_1_3_0");
    EXPECT_EQ(placed(decor)[0]->DecorData()->FullId(), "DE_1_4");
}

TEST_F(Placement, ATripleCoinCountsEachPropOnceAndAsksForItsReleaseOnce) {
    const Handle<Segment> segment = gauntlet();
    const Handle<SegmentContentData> content =
        boot.test.Get<SegmentContentManager>()->GetContentDataMutable(segment->UniqueId());
    ASSERT_TRUE(content);
    // Taken straight from the manager and not through a placement, so the test itself has to
    // supply the lane and the dispatcher that follow.
    const Handle<SegmentCoinComponent> coin =
        coins->GetPooledCoin(segment->UniqueId(), SegmentType::ROAD, CoinType::TRIPLE_COIN_HORIZONTAL, -1);
    ASSERT_TRUE(coin);
    boot.test.RunFrames();
    coin->SetSubdivision(
        content->GetFragmentMutable(0)->GetSubdivisionMutable(SubdivisionCorridor::CENTER, SubdivisionPath::NONE));
    // The coin sends its requests through this dispatcher, which is also the one that Requests
    // listens to.
    coin->SetCommandDispatcher(boot.test.game->CoreGameCommandDispatcher());
    requests.seen.clear();
    // The count is compared as a difference, so coins counted earlier don't matter.
    const int before = coins->RunningCoinsCount();

    // The boxes are collected before the first touch, while the coin is still in use, since the
    // touches end with it going back to its pool.
    std::vector<Handle<RunnerCollider>> boxes;
    const auto props = coin->Props();
    for (const Handle<SegmentContentProps>& prop : *props)
        boxes.push_back(prop->Owner().GetInChildren<RunnerCollider>());
    ASSERT_EQ(boxes.size(), 3);
    // The first prop twice: it is on its way already, and counts once.
    for (const int touched : {0, 0, 1, 2, 0})
        boxes[touched]->CollisionEnter(*boxes[touched]);
    // The touches only start the props on their way; the requests and the release follow over
    // these frames.
    boot.test.RunFrames(30);

    // Five touches on three different props give three collisions: the second and the last touch
    // hit the first prop, which is already counted. The release comes once, after the third
    // collision, because the coin is used up only when all its props are.
    EXPECT_THAT(requests.seen, ElementsAre("EVT_CTR_ON_COIN_COLLISION", "EVT_CTR_ON_COIN_COLLISION",
                                           "EVT_CTR_ON_COIN_COLLISION", "EVT_CTR_RELEASE_CONTENT"));
    EXPECT_EQ(coins->RunningCoinsCount() - before, 3);
    EXPECT_FALSE(coin->Owner().IsActiveSelf()) << "back in its pool";
    // The optional is empty if the segment has no coins left, which is as good a result as a list
    // without this coin.
    const auto left = coins->GetRegisteredObjects(segment->UniqueId());
    EXPECT_FALSE(left && std::ranges::find(*left, coin) != left->end());
}

TEST_F(Placement, APartialReleaseHandsBackCoinsAndSpeedersAndKeepsTheRecordsThatTrapsAndDecorShow) {
    const Handle<Segment> segment = gauntlet();
    const std::int64_t id = segment->UniqueId();
    const Handle<SegmentContentManager> content = boot.test.Get<SegmentContentManager>();
    // Both handles are taken before the release, so the same objects can be examined after the
    // managers have let them go.
    const Handle<SegmentTrapComponent> trap = traps->GetRegisteredObjects(id).value().at(0);
    const Handle<SegmentDecorComponent> item = decor->GetRegisteredObjects(id).value().at(0);

    RoadEvent leave;
    leave.SegmentMutable = segment;
    // Limits the release to coins and speeders. The segment's content data has to survive it,
    // because the trap and the decor left on the road still read their records from it.
    leave.PartialContent = true;
    boot.test.Request(SegmentContentEvent::EVT_CTR_RELEASE_SUBDIVISIONS, &leave);
    boot.test.RunFrames(20);
    EXPECT_FALSE(coins->GetRegisteredObjects(id));
    EXPECT_FALSE(speeders->GetRegisteredObjects(id));
    EXPECT_TRUE(content->GetContentDataMutable(id)) << "its traps and decor still show its records";
    // Stops the test here if a record is missing, as the next two lines go through these pointers.
    ASSERT_TRUE(trap->TrapData() && item->DecorData());
    EXPECT_TRUE(trap->TrapData()->IsInit());
    EXPECT_TRUE(item->DecorData()->IsInit());

    // A second request without the partial flag asks for everything that is left.
    RoadEvent remove;
    remove.SegmentMutable = segment;
    boot.test.Request(SegmentContentEvent::EVT_CTR_RELEASE_SUBDIVISIONS, &remove);
    // The objects go back over several frames, and the content data goes only after them. Looking
    // once after 3 frames and again after 20 more pins down that order; records freed at once
    // would fail the first look.
    boot.test.RunFrames(3);
    EXPECT_TRUE(content->GetContentDataMutable(id)) << "not before its objects are back";
    boot.test.RunFrames(20);
    EXPECT_FALSE(traps->GetRegisteredObjects(id));
    EXPECT_FALSE(decor->GetRegisteredObjects(id));
    // The component can still be reached because a pooled object is put away, not destroyed. It
    // has dropped its pointer, so it can't reach a record that is freed or reused later.
    EXPECT_FALSE(trap->TrapData()) << "let go of its record as it went back";
    EXPECT_FALSE(content->GetContentDataMutable(id));
}

TEST_F(Placement, AReleaseStopsItsSegmentsPlacementSoThatNothingIsLeftOnTheRoad) {
    const Handle<Segment> segment = gauntlet();
    const std::int64_t id = segment->UniqueId();
    // A second placement of the same content spawns its coin and speeder again; the segment goes in the same frame.
    SegmentContentEvent place;
    // Uses the content that gauntlet() has placed already, so the managers hold a first set of
    // objects while a second one is under way.
    place.ContentData = boot.test.Get<SegmentContentManager>()->GetContentDataMutable(id);
    boot.test.Request(SegmentContentEvent::EVT_CTR_PLACE_CONTENT_ON_SEGMENT, &place);
    RoadEvent remove;
    remove.SegmentMutable = segment;
    // No frame runs between the two requests, so the release meets a placement that has barely
    // begun and must cancel what is still waiting.
    boot.test.Request(SegmentContentEvent::EVT_CTR_RELEASE_SUBDIVISIONS, &remove);
    // Cleared after both requests, so the check covers what the following 40 frames announce.
    requests.added.clear();
    boot.test.RunFrames(40);

    EXPECT_THAT(requests.added, ElementsAre()) << "nothing placed after the release";
    // The managers should have no entry at all for the segment. Their lists alone don't prove that
    // the objects returned, which is why the pools are asked as well.
    for (IRoadObjectGenericManager* family :
         std::initializer_list<IRoadObjectGenericManager*>{traps.Get(), coins.Get(), speeders.Get(), decor.Get()})
        EXPECT_FALSE(family->TakeRegisteredObjects(id));
    // An object could be struck off its manager's list and still be out of its pool. An empty
    // Spawned() list rules that out for both the first and the second placement.
    for (const Handle<ObjectPool>& pool :
         {traps->CurrentPool(), coins->CurrentPool(), speeders->CurrentPool(), decor->CurrentPool()})
        EXPECT_THAT(pool->Spawned(), ElementsAre()) << pool->PoolName() << ": every spawn is back";
    EXPECT_FALSE(boot.test.Get<SegmentContentManager>()->GetContentDataMutable(id));
}

TEST_F(Placement, ACoinRaisedAfterItsSegmentWasEnteredFallsAtOnceAndItsBlobStaysOnTheGround) {
    const Handle<Segment> segment = gauntlet();
    const std::int64_t id = segment->UniqueId();
    const Handle<FragmentSubdivision> lane =
        boot.test.Get<SegmentContentManager>()->GetContentDataMutable(id)->GetFragmentMutable(0)->GetSubdivisionMutable(
            SubdivisionCorridor::CENTER, SubdivisionPath::NONE);
    // The runner enters the reward segment: its coins fall, and so does one placed there afterwards.
    coins->StartFallFromTheSky(id);
    // Lent after the fall was started for the segment, so it missed that call and has to learn
    // from its manager that the fall is already on.
    const Handle<SegmentCoinComponent> coin = coins->GetPooledCoin(id, SegmentType::ROAD, CoinType::COIN_ARC, -1);
    ASSERT_TRUE(coin);
    boot.test.RunFrames();
    coin->SetSubdivision(lane);
    SceneObject& blob = *coin->Owner().FindChild("Blob");
    // Read after the lane is set and before the fall begins, so it is the height that a fresh
    // placement gives.
    const float blobHeight = blob.Position().y;
    coin->InitFallFromTheSky();
    // The fall is not started again for this coin. If it were still waiting for the segment to be
    // entered, the prop would not be down after this time.
    boot.test.RunSeconds(1.2f);
    // P0 has no position in its template, so a local height of 0 is its resting place.
    EXPECT_NEAR((*coin->Props())[0]->Owner().LocalPosition().y, 0, 0.001f) << "landed";

    // Placed again, as a pooled coin is: its blob starts from the template's place each time.
    coin->Reset();
    coin->SetSubdivision(lane);
    // An offset that was added to the blob's current place, and not to the template's, would grow
    // with each use and show here as a different height.
    EXPECT_NEAR(blob.Position().y, blobHeight, 0.001f);
}

TEST_F(Placement, AnObjectAddedAgainFirstFinishesTheRemovalOfItsMeshesThatIsStillPending) {
    const Handle<Segment> segment = gauntlet();
    const std::int64_t id = segment->UniqueId();
    const Handle<CombinedMeshes> meshes = boot.test.Get<CombinedMeshes>();
    const Handle<SegmentCoinComponent> coin =
        coins->GetPooledCoin(id, SegmentType::ROAD, CoinType::DOUBLE_COIN_HORIZONTAL, -1);
    ASSERT_TRUE(coin);
    boot.test.RunFrames();
    // Drops what the earlier placement left in the list, so that it starts with this coin's
    // removals.
    meshes->calls.clear();

    // Caught whole: it goes back to its pool, and its meshes leave the combined meshes one a frame.
    SegmentContentEvent caught;
    caught.SegmentUID = id;
    caught.CoinComponent = coin.Get();
    boot.test.Request(SegmentContentEvent::EVT_CTR_RELEASE_CONTENT, &caught);
    // Comparing with the first handle makes sure that it is the very same object, lent again while
    // its removals are still queued. With another coin the rest of the test would prove nothing.
    ASSERT_EQ(coins->GetPooledCoin(id, SegmentType::ROAD, CoinType::DOUBLE_COIN_HORIZONTAL, -1), coin)
        << "the pool lends it again at once";
    GraphicsEvent added;
    added.RoadObject = coin.Get();
    boot.test.Request(GraphicsEvent::EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH, &added);
    boot.test.RunFrames(5);
    // The add has to complete the queued removals before it adds anything. If they kept their pace
    // of one a frame, "remove M1" or "remove M2" could come after the matching add and take a mesh
    // of the new use out of the combined meshes.
    EXPECT_THAT(meshes->calls, ElementsAre("remove M0", "remove M1", "remove M2", "add M0", "add M1", "add M2"))
        << "nothing of the new use taken out";
}

TEST_F(Placement, TheFamiliesNameTheirTemplatesAndModelsFromTheLevelOneTables) {
    // Makes a record with model 0. The id is put together from type, collision, level, number of
    // lanes and model, so a glidable slow-down trap at level 1 over two lanes becomes
    // GLIDABLE_SPEEDDOWN_1_2_0.
    const auto trap = [](SegmentTrapType type, SegmentTrapCollisionType collision, int level,
                         std::initializer_list<SubdivisionCorridor> lanes) {
        const Handle<SegmentTrapData> record = TrapDataPool::GetPooledObject();
        record->InitGameElement(type, collision, level, 0, lanes);
        return record;
    };
    using enum SubdivisionCorridor;
    EXPECT_EQ(
        traps->GetTemplateName(trap(SegmentTrapType::GLIDABLE, SegmentTrapCollisionType::SPEEDDOWN, 1, {LEFT, CENTER})),
        "GLIDABLE_SPEEDDOWN_1_1_0")
        << "a two-lane id that wears its one-lane template";
    EXPECT_EQ(traps->GetTemplateName(
                  trap(SegmentTrapType::JUMPABLE, SegmentTrapCollisionType::SPEEDDOWN, 1, {CENTER, RIGHT})),
              "JUMPABLE_SPEEDDOWN_1_1_0");
    EXPECT_EQ(
        traps->GetTemplateName(trap(SegmentTrapType::BOTH, SegmentTrapCollisionType::SPEEDDOWN, 1, {CENTER, RIGHT})),
        "JUMPABLE_GAMEOVER_1_3_0")
        << "an id the table lacks gets the family's default";
    // Exactly one error is expected, so the two lookups before it found their ids in the table
    // without complaint.
    EXPECT_THAT(boot.test.log.TakeErrors(),
                ElementsAre("BOTH_SPEEDDOWN_1_2_0 is not a member of the rowIds enumeration."));
    EXPECT_EQ(traps->GetTemplateName(trap(SegmentTrapType::BLOCKER, SegmentTrapCollisionType::GAMEOVER, 2, {LEFT})),
              "JUMPABLE_GAMEOVER_1_3_0");
    boot.test.log.TakeWarnings();

    // These ids stop before the model number, as the question is how many models an id has. A
    // level without such an id gives 0 and not an error.
    EXPECT_EQ(traps->GetModelCount("BLOCKER_GAMEOVER_1_1", 1), 5);
    EXPECT_EQ(traps->GetModelCount("BOTH_SPEEDDOWN_1_3", 1), 2);
    EXPECT_EQ(traps->GetModelCount("BLOCKER_GAMEOVER_1_1", 2), 0);
    // A fixed seed keeps the draw the same from run to run.
    Random random(3);
    EXPECT_EQ(traps->GetRandomModelId("GLIDABLE_GAMEOVER_1_1", 1, &random), 0);
    // The sum has six terms, one for each id, and comes to 15. The two calls after it find nothing
    // and return an empty list instead of failing.
    EXPECT_EQ(traps->GetLongIdList(1, 0).size(), 15) << "the one-lane full ids, 3 + 4 + 1 + 1 + 5 + 1";
    EXPECT_TRUE(traps->GetLongIdList(2, 1).empty());
    EXPECT_TRUE(traps->GetLongIdList(0, 1).empty());
    EXPECT_EQ(traps->GetShortIdArray(1)->size(), 18);

    const Handle<SegmentDecorData> decorRecord = DecorDataPool::GetPooledObject();
    decorRecord->InitGameElement(2, 3, "", 0, 0, 0, 0, 0);
    // The decor id is made of level and model: 2 and 3 give DE_2_3, just as level 1 and model 4 in
    // FRAGMENT_LEVEL give DE_1_4.
    EXPECT_EQ(decorRecord->FullId(), "DE_2_3");
    EXPECT_EQ(decorRecord->Name(), "DE_2_3");
    EXPECT_EQ(decor->GetTemplateName(decorRecord.Get()), "DE_1_4") << "level 2 has no table";
    EXPECT_EQ(decor->GetNamesList(5)->at(7), "shubek_green");
    boot.test.log.TakeWarnings();
}

} // namespace

// Follows one character and one crowd on a shared clock given in seconds. Each call is a touch,
// and the answer says whether it counts.
TEST(CollisionGuards, EachRunnerHasItsOwnSoThatTheCrowdCannotOpenTheCharactersAgain) {
    CollisionGuards guards;
    // Made-up addresses that serve as identities only. Nothing lies behind them, so the guard may
    // compare these pointers but not read through them.
    const auto* trap = reinterpret_cast<const RoadObjectComponent*>(0x10);
    const auto* other = reinterpret_cast<const RoadObjectComponent*>(0x20);
    EXPECT_TRUE(guards.Accept(1, RunnerType::CHARACTER, trap, 0));
    // The crowd touches another object: the character's guard does not move.
    EXPECT_TRUE(guards.Accept(2, RunnerType::ASSAILANTS_GROUP, other, 0.2f));
    // The crowd touched the other object at 0.2 in between. A guard shared by all runners would
    // have forgotten the trap by now and let this touch count.
    EXPECT_FALSE(guards.Accept(1, RunnerType::CHARACTER, trap, 0.4f)) << "hit once by one trap";
    // The crowd touches the same object again after only 0.3 seconds and still counts: the wait
    // that holds back the character isn't applied to this runner type.
    EXPECT_TRUE(guards.Accept(2, RunnerType::ASSAILANTS_GROUP, other, 0.5f)) << "others go on";
    EXPECT_TRUE(guards.Accept(1, RunnerType::CHARACTER, other, 0.6f));
    // The touch at 0.6 made the other object the last one for this character, so the trap counts
    // again although less than a second has gone by since it was first hit.
    EXPECT_TRUE(guards.Accept(1, RunnerType::CHARACTER, trap, 0.7f)) << "another object came between";
    // The wait runs from the last touch that counted, at 0.7: after 0.9 seconds it is refused,
    // after 1.0 it is accepted. The refused touch at 1.6 does not start the wait anew, or the one
    // at 1.7 would fail too.
    EXPECT_FALSE(guards.Accept(1, RunnerType::CHARACTER, trap, 1.6f));
    EXPECT_TRUE(guards.Accept(1, RunnerType::CHARACTER, trap, 1.7f)) << "a second after";
}

/// A two-lane wall, placed on the right and then, as a pooled trap, on the left.
TEST(TrapModels, ATwoLaneWallStartsFromItsTemplatesAnchorAtEachPlacement) {
    TestEngine test;
    RegisterPhysicsComponents(The<Registry>());
    RegisterContentComponents(The<Registry>());
    const auto wall = test.Instantiate(R"({"components": {"BLOCKER_GAMEOVER_1_2_0_Component": {"wallAnchor": "Anchor"}},
        "children": [{"name": "Anchor", "position": [0, 0, 0.5]}]})")
                          ->Get<BLOCKER_GAMEOVER_1_2_0_Component>();
    test.RunFrames();
    // Makes a record for a road with lanes at -4, 0 and 4. The anchors are, in order, the left
    // outer border, the two borders between lanes, the right outer border, and the centres of the
    // middle, left and right lanes.
    const auto record = [](std::initializer_list<SubdivisionCorridor> lanes) {
        const Handle<SegmentTrapData> trap = TrapDataPool::GetPooledObject();
        trap->InitGameElement(SegmentTrapType::BLOCKER, SegmentTrapCollisionType::GAMEOVER, 1, 0, lanes);
        // The position has x 0 for both placements, so the sideways place of the wall can come
        // only from the anchors.
        trap->SetTrapPosition({0, 0, 20}, Axis::FORWARD);
        trap->SetAlignmentAnchors({-6, 0, 20}, {-2, 0, 20}, {2, 0, 20}, {6, 0, 20}, {0, 0, 20}, {-4, 0, 20}, {4, 0, 20},
                                  false);
        return trap;
    };
    wall->SetTrapData(record({SubdivisionCorridor::CENTER, SubdivisionCorridor::RIGHT}));
    // Centre and right lanes meet at x 2, halfway between 0 and 4, and the wall stands there.
    EXPECT_EQ(wall->Owner().Position(), Vec3(2, 0, 20));
    // Stands for the return to the pool: the same component is used for the second placement, with
    // whatever the first one changed.
    wall->Reset();
    wall->SetTrapData(record({SubdivisionCorridor::LEFT, SubdivisionCorridor::CENTER}));
    // Left and centre lanes meet at -2. An offset kept from the first placement would put the wall
    // somewhere else.
    EXPECT_EQ(wall->Owner().Position(), Vec3(-2, 0, 20));
    EXPECT_EQ(wall->Owner().FindChild("Anchor")->LocalPosition(), Vec3(0, 0, 0.5f))
        << "the right lane's offset is gone";
}

/// A ministry trap at z 20 of a straight road heading +z, as a fragment's record gives it: facing the runner, lanes
/// at -4, 0 and 4, their outer borders at nine tenths of the road's half width.
struct MinistryTrap {
    // Differs from id where a two-lane trap uses a one-lane template: GLIDABLE_SPEEDDOWN_1_2_0 is
    // shown with GLIDABLE_SPEEDDOWN_1_1_0.
    std::string templateName;
    std::string id;
    // The number of lanes has to agree with the lane count in the id, the number before the last:
    // two lanes for an id ending in 2_0.
    std::vector<SubdivisionCorridor> lanes;
};

// The test framework finds this function by its name and the argument's namespace, and
// PrintToString below uses it to say which row failed.
void PrintTo(const MinistryTrap& trap, std::ostream* out) {
    *out << trap.id << " on " << trap.lanes.size() << " lanes";
}

// Places one trap after another at the same spot and compares three things: the lanes in its
// record, the boxes that stop runners and the meshes that are drawn. A lane of the trap must be
// blocked, any other lane must leave a runner room, and what blocks must be visible.
TEST(TrapModels, EachMinistryTrapWearsItsModelsComponentAndIsDrawnWhereItsBoxesStand) {
    using enum SubdivisionCorridor;
    const std::vector<MinistryTrap> traps = {
        {"BLOCKER_GAMEOVER_1_1_0", "BLOCKER_GAMEOVER_1_1_0", {CENTER}},
        {"BLOCKER_GAMEOVER_1_1_1", "BLOCKER_GAMEOVER_1_1_1", {LEFT}},
        {"BLOCKER_GAMEOVER_1_1_2", "BLOCKER_GAMEOVER_1_1_2", {RIGHT}},
        {"BLOCKER_GAMEOVER_1_2_0", "BLOCKER_GAMEOVER_1_2_0", {LEFT, CENTER}},
        {"BLOCKER_GAMEOVER_1_2_0", "BLOCKER_GAMEOVER_1_2_0", {CENTER, RIGHT}},
        {"BLOCKER_SPEEDDOWN_1_1_0", "BLOCKER_SPEEDDOWN_1_1_0", {CENTER}},
        {"BOTH_SPEEDDOWN_1_3_0", "BOTH_SPEEDDOWN_1_3_0", {LEFT, CENTER, RIGHT}},
        {"BOTH_SPEEDDOWN_1_3_1", "BOTH_SPEEDDOWN_1_3_1", {LEFT, CENTER, RIGHT}},
        {"GLIDABLE_GAMEOVER_1_1_0", "GLIDABLE_GAMEOVER_1_1_0", {CENTER}},
        {"GLIDABLE_GAMEOVER_1_3_0", "GLIDABLE_GAMEOVER_1_3_0", {LEFT, CENTER, RIGHT}},
        {"GLIDABLE_SPEEDDOWN_1_1_0", "GLIDABLE_SPEEDDOWN_1_1_0", {LEFT}},
        {"GLIDABLE_SPEEDDOWN_1_1_0", "GLIDABLE_SPEEDDOWN_1_2_0", {CENTER, RIGHT}},
        {"GLIDABLE_SPEEDDOWN_1_3_0", "GLIDABLE_SPEEDDOWN_1_3_0", {LEFT, CENTER, RIGHT}},
        {"JUMPABLE_GAMEOVER_1_1_0", "JUMPABLE_GAMEOVER_1_1_0", {CENTER}},
        {"JUMPABLE_SPEEDDOWN_1_1_0", "JUMPABLE_SPEEDDOWN_1_1_0", {RIGHT}},
        {"JUMPABLE_SPEEDDOWN_1_1_0", "JUMPABLE_SPEEDDOWN_1_2_0", {LEFT, CENTER}},
        {"JUMPABLE_SPEEDDOWN_1_1_2", "JUMPABLE_SPEEDDOWN_1_1_2", {CENTER}},
    };
    // Kept in the order of the enumeration, because the single-lane case below uses the lane's
    // value minus one as an index: LEFT is 1 and finds entry 0, at -4.
    const std::pair<SubdivisionCorridor, float> laneCentres[] = {{LEFT, -4}, {CENTER, 0}, {RIGHT, 4}};
    /// The citizen's radius: a box nearer than that to a free lane's centre would stop a runner there.
    constexpr float RUNNER_RADIUS = 0.7f;
    constexpr float Z = 20;

    TestEngine test;
    RegisterPhysicsComponents(The<Registry>());
    RegisterContentComponents(The<Registry>());
    RegisterRoadsComponents(The<Registry>());
    RegisterRenderComponents(The<Registry>());
    for (const MinistryTrap& row : traps) {
        SCOPED_TRACE(testing::PrintToString(row));
        const Handle<SceneObject> object =
            test.Instantiate(fmt::format(R"({{"template": "templates/ministry/traps/{}"}})", row.templateName));
        const Handle<SegmentTrapComponent> trap = object->Get<SegmentTrapComponent>();
        ASSERT_TRUE(trap);
        // typeid gives the derived type only for the object itself; applied to the handle it would
        // name the handle's type. The name is compared by its ending, so a namespace in front of
        // it doesn't matter.
        const SegmentTrapComponent& component = *trap;
        const std::string type = TypeName(typeid(component));
        EXPECT_TRUE(type.ends_with(row.templateName + "_Component")) << type;
        test.RunFrames();

        const Handle<SegmentTrapData> record = TrapDataPool::GetPooledObject();
        record->InitGameElement(row.id, std::span<const SubdivisionCorridor>(row.lanes));
        const auto has = [&](SubdivisionCorridor lane) {
            return std::ranges::find(row.lanes, lane) != row.lanes.end();
        };
        // One lane uses its own centre, two lanes the border between them and three lanes the
        // middle of the road. LEFT alone gives -4, LEFT with CENTER gives -2, and CENTER with
        // RIGHT gives 2.
        const float x = row.lanes.size() == 1   ? laneCentres[static_cast<int>(row.lanes[0]) - 1].second
                        : row.lanes.size() == 2 ? (has(LEFT) ? -2.f : 2.f)
                                                : 0.f;
        record->SetTrapPosition({x, 0, Z}, -Axis::FORWARD);
        record->SetAlignmentAnchors({-5.4f, 0, Z}, {-2, 0, Z}, {2, 0, Z}, {5.4f, 0, Z}, {0, 0, Z}, {-4, 0, Z},
                                    {4, 0, Z}, false);
        // The record comes after the first frame, so the component is running when it is placed; a
        // second frame then passes before anything is measured.
        trap->SetTrapData(record);
        test.RunFrames();
        // Taking the errors also empties the log, so an error is reported under the row that
        // caused it.
        EXPECT_THAT(test.log.TakeErrors(), testing::IsEmpty());

        std::vector<Box> boxes;
        // Keeps only boxes with a RunnerCollider on the same object, since those are the ones that
        // act on runners.
        for (const Handle<BoxCollider>& box : object->GetAllInChildren<BoxCollider>())
            if (box->Owner().Get<RunnerCollider>())
                boxes.push_back(box->Bounds());
        std::vector<Box> drawn;
        for (const Handle<MeshRenderer>& mesh : object->GetAllInChildren<MeshRenderer>())
            drawn.push_back(mesh->Bounds());
        // Without this stop, a trap that has no boxes would pass the free-lane checks and the
        // check of drawn points without testing anything.
        ASSERT_FALSE(boxes.empty());
        for (const auto& [lane, centre] : laneCentres) {
            // True if the box, widened by the margin on both sides, spans the lane's centre and
            // also reaches the trap's line at z 20. With the centre at 4 and a margin of 0.7, a
            // box ending at x 3.4 reaches it (4.1), while one ending at 3.2 does not (3.9).
            const auto reaches = [&, centre](const Box& box, float margin) {
                return box.Min().x - margin <= centre && centre <= box.Max().x + margin && box.Min().z <= Z &&
                       Z <= box.Max().z;
            };
            // A barred lane is tested without a margin, so a box must really cover its centre. A
            // free lane is tested with the runner's radius, as a near miss would still stop him.
            if (has(lane))
                EXPECT_TRUE(std::ranges::any_of(boxes, [&](const Box& box) { return reaches(box, 0); }))
                    << NameOf(lane) << " is barred";
            else
                EXPECT_FALSE(std::ranges::any_of(boxes, [&](const Box& box) { return reaches(box, RUNNER_RADIUS); }))
                    << NameOf(lane) << " is free";
        }
        // What stops a runner is what it sees: the middle of each box and the points most of the way to its sides.
        for (const Box& box : boxes)
            for (const float side : {-0.8f, 0.f, 0.8f}) {
                // For a box 4 wide the points lie 1.6 to the left, in the middle and 1.6 to the
                // right, at the height of its centre. The outermost fifth on each side is left
                // out, so a drawn shape may be slightly narrower than its box.
                const Vec3 point = box.center + Vec3(side * box.extents.x, 0, 0);
                EXPECT_TRUE(std::ranges::any_of(drawn, [&](const Box& mesh) { return mesh.Contains(point); }))
                    << "nothing drawn at " << point.x << ", " << point.y << ", " << point.z;
            }
        // Removed before the next row is placed, since all rows use the same engine and the same
        // spot on the road.
        object->Destroy();
        test.RunFrames();
    }
}

} // namespace Tarvo

namespace Tarvo {

TEST(PropAnimations, AnExplosionThrowsItsObjectsAwayFromTheRunnerOnceAtATimeAndAScaleDownHalvesOnAsked) {
    TestCoreGame test;
    RegisterContentComponents(The<Registry>());
    test.Boot();
    // A starts at the origin without a scale of its own and B starts at scale 2, and the expected
    // values below build on that.
    const auto prop = test.Instantiate(R"({"components": {"ExplodeRandom": {"objects": ["A"]},
        "ScaleDown": {"obj": "B"}}, "children": [{"name": "A"}, {"name": "B", "scale": [2, 2, 2]}]})");
    test.RunFrames();
    SceneObject& a = *prop->FindChild("A");
    SceneObject& b = *prop->FindChild("B");
    prop->Get<ExplodeRandom>()->Play(Axis::FORWARD);
    test.RunSeconds(0.25f);
    // Asked while the first explosion is still running and with a direction at right angles to it,
    // so that a second play, if it took effect, would show up in x.
    prop->Get<ExplodeRandom>()->Play(Axis::RIGHT);
    EXPECT_GT(a.Position().y, 4.f) << "up, on its way";
    test.RunSeconds(0.35f);
    // 0.6 seconds have passed since the first play, enough for the flight to end. The runner's way
    // is +z, so the object lands at -10 on that axis.
    EXPECT_NEAR(a.Position().z, -10, 0.1f) << "10 back along the runner's way, the second play ignored";
    EXPECT_NEAR(a.Position().x, 0, 0.01f);
    EXPECT_NEAR(a.Position().y, 0, 0.2f) << "and down again, to within its last frame";

    prop->Get<ScaleDown>()->PlayScale(0.5f, 0.1f, true);
    test.RunSeconds(0.2f);
    // B began at 2, so 1 shows that 0.5 is applied as a share of the scale it had. Taken as the
    // new scale itself, it would have left 0.5.
    EXPECT_EQ(b.LocalScale(), Vec3(1, 1, 1));
}

} // namespace Tarvo

namespace Tarvo {

TEST(CoinComponents, AMagnetPullsEachPropOnceAndTheCoinMeshDrawsOnlyAfterARemoval) {
    TestEngine test;
    RegisterRenderComponents(The<Registry>());
    RegisterContentComponents(The<Registry>());
    // The magnet stands at z 10 and the coin at the origin, so the pull is visible as a growing z.
    const auto magnet = test.Instantiate(R"({"position": [0, 0, 10], "components": {"CoinMagnetComponent": {}}})")
                            ->Get<CoinMagnetComponent>();
    const auto coin = test.Instantiate(R"({"components": {"SegmentContentProps": {}}})")->Get<SegmentContentProps>();
    magnet->RegisterProps(coin);
    // Registering the same prop again must leave a single entry, or it would be pulled twice in
    // each frame.
    magnet->RegisterProps(coin);
    EXPECT_EQ(magnet->RegisteredCount(), 1);
    test.RunFrames();
    const float first = coin->Owner().Position().z;
    EXPECT_GT(first, 0);
    test.RunFrames();
    // The first frame covered first / 10 of the way. At the same share, the second would cover
    // that part of the remaining 10 - first: for a first step of 1 that is 0.9. Moving further
    // than this proves that the share itself grew, even though the distance shrank.
    EXPECT_GT(coin->Owner().Position().z - first, first * (10 - first) / 10) << "faster in the second frame";

    const auto mesh = test.Instantiate(R"({"components": {"CoinMesh": {}}})")->Get<CoinMesh>();
    test.RunFrames();
    ASSERT_EQ(mesh->LivingCount(), 6);
    const auto renderer = mesh->Owner().Get<MeshRenderer>();
    // The six coins exist already, but the mesh stays empty until a removal makes it rebuild.
    EXPECT_TRUE(renderer->IsEmpty()) << "adding never rebuilds";
    mesh->RemoveCoin(-12345);
    // The id matches no coin, so all six stay, and the rebuilt mesh has four corners for each: 6 x
    // 4 = 24.
    EXPECT_EQ(renderer->GetMesh()->GetData().positions.size(), 24) << "an unknown id only rebuilds";
    mesh->RemoveCoin(mesh->LivingIds().front());
    // With one coin gone, five are left: 5 x 4 = 20 corners, and 5 x 6 = 30 indices for two
    // triangles each.
    EXPECT_EQ(renderer->GetMesh()->GetData().positions.size(), 20);
    EXPECT_EQ(renderer->GetMesh()->GetData().indices.size(), 30);
}

} // namespace Tarvo
