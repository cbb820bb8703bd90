/*
 * Checks how cameras are registered, switched, shaken and moved, mostly through the CameraManager
 * and two rigs, a SHOP rig as the active one and a GAME_MAIN rig as the usual target. The tests
 * send requests or camera events, run frames and compare the recorded event order, the active type
 * or the camera's pose. Later tests work on a CameraRootComponent directly, with rigs written out
 * as JSON, and the last one uses the stand-alone MainCameraComponent.
 */
#include "engine/render/Letterbox.h"
#include "flow/api/IStepScene.h"
#include "flow/api/SceneFlowSetting.h"
#include "presentation/PresentationGame.h"
#include "presentation/camera/MainCameraComponent.h"

namespace Tarvo {

namespace {

using enum GameCameraType;
using Event = GameCameraEventType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto WILL_SWITCH = CameraEvent::EVT_WILL_SWITCH_CAMERA;
constexpr auto OVER = CameraEvent::EVT_TRANSITION_OVER;
constexpr auto FADE = TransitionEffect::CROSS_FADE;

struct Cameras : testing::Test {
    Cameras() {
        cameras.RegisterCamera(hub, nullptr, true);
        cameras.RegisterCamera(world, nullptr, false);
        // Drops whatever the registrations have logged, so that a test sees only its own events.
        events.Take();
    }

    /// A rig whose camera is 10 away and 30 degrees up.
    Handle<CameraRootComponent> makeOrbitingRig() {
        // 5 and 8.660254 squared add up to 100, hence the distance of 10, and 5 / 10 is the sine
        // of 30 degrees.
        return test
            .Instantiate(R"({"components": {"CameraRootComponent": {}}, "children": [
            {"components": {"CameraRotationRootComponent": {}}, "children": [
                {"position": [0, 5, -8.660254], "components": {"Camera": {}, "CameraSphericalController": {}}}]}]})")
            ->Get<CameraRootComponent>();
    }

    PresentationGame test;
    CameraManager& cameras = *test.Boot().GetGameActor<CameraManager>();
    EventLog events{cameras};
    Handle<CameraRootComponent> hub = test.MakeRig(SHOP);
    Handle<CameraRootComponent> world = test.MakeRig(GAME_MAIN);
};

TEST_F(Cameras, ATransitionWaitsItsDelayAndDropsOtherRequests) {
    // None of these can start: SHOP is already active, NONE and TRANSITION are no cameras to go
    // to, and INTRO has not been registered.
    for (const GameCameraType pointless : {SHOP, NONE, TRANSITION, INTRO})
        cameras.StartTransition(pointless, 1, 0, FADE);
    EXPECT_EQ(cameras.ActiveCameraType(), SHOP);

    cameras.StartTransition(GAME_MAIN, 1, 0.5f, FADE);
    // Arrives while the first request is still in its delay and is dropped, although it would
    // finish sooner.
    cameras.StartTransition(SHOP, 0.1f, 0, FADE);
    // Delay and duration add up to 1.5, so 1.4 is just before the end and the 0.2 below goes past
    // it.
    test.RunSeconds(1.4f);
    EXPECT_EQ(cameras.ActiveCameraType(), TRANSITION);
    EXPECT_THAT(events.Take(), IsEmpty());

    test.RunSeconds(0.2f);
    // Both events come at the end, the notice of the switch first; during the transition nothing
    // was sent.
    EXPECT_THAT(events.Take(), ElementsAre(WILL_SWITCH, OVER));
    EXPECT_EQ(Camera::Main().Get(), world->EngineCamera().Get());
    EXPECT_FALSE(hub->EngineCamera()->IsEnabled());
}

TEST_F(Cameras, ASourceThatDiesDuringTheDelayStillEndsTheTransition) {
    cameras.StartTransition(GAME_MAIN, 5, 0.2f, FADE);
    cameras.UnregisterCamera(SHOP);
    // Only the delay of 0.2 has passed, not the duration of 5: without a source there is nothing
    // to fade from, so the switch follows at once.
    test.RunSeconds(0.25f);
    EXPECT_THAT(events.Take(), ElementsAre(WILL_SWITCH, OVER));
    EXPECT_EQ(cameras.ActiveCameraType(), GAME_MAIN);
}

TEST_F(Cameras, ATargetThatDiesDoesNotBlockLaterTransitions) {
    cameras.StartTransition(GAME_MAIN, 0, 0, FADE);
    world->DestroyCamera();
    test.RunSeconds(0.2f);
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre("Could not switch to camera of unregistered type GAME_MAIN"));
    cameras.StartTransition(SHOP, 1, 0, FADE);
    // The first OVER belongs to the failed transition, which never announced a switch. No frame
    // runs after the second request, so that one completes within the call in spite of its
    // duration of 1.
    EXPECT_THAT(events.Take(), ElementsAre(OVER, WILL_SWITCH, OVER));
}

TEST_F(Cameras, ASwitchOvertakesATransition) {
    cameras.StartTransition(GAME_MAIN, 0.5f, 0, FADE);
    cameras.SwitchToCamera(SHOP);
    // Runs past the 0.5 of the abandoned transition, which must not send a late OVER or move the
    // camera to GAME_MAIN.
    test.RunSeconds(1);
    EXPECT_THAT(events.Take(), ElementsAre(WILL_SWITCH));
    EXPECT_EQ(cameras.ActiveCameraType(), SHOP);
}

// A scene for the HUB step that merely keeps the camera root it is given, so that the test can see
// which one arrived.
struct HubScene : Component, IStepScene {
    SceneFlowStep GetSceneFlowStep() const override { return SceneFlowStep::HUB; }
    SceneObject& StepObject() const override { return Owner(); }
    void SetCamera(Handle<CameraRootComponent> root) override { camera = root; }

    Handle<CameraRootComponent> camera;
};

TEST_F(Cameras, AStepGetsTheFirstRootOfItsRole) {
    const auto setting = PresentationGame::MakeSettings<SceneFlowSetting>();
    setting->sceneFlowStep = SceneFlowStep::HUB;
    setting->cameraType = SHOP;
    test.config->sceneFlowSettings = {setting};
    const auto scene = test.Create<HubScene>();
    CameraEvent request;
    request.Parent = scene;

    // The settings tie the HUB step to SHOP, so a GAME_MAIN rig is reported as a mismatch.
    request.CameraComponent = world;
    test.Request(CameraEvent::EVT_CTR_REGISTER_CAMERA, &request);
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre(HasSubstr("is GAME_MAIN while type in settings is SHOP")));

    // A second rig of the right type, but hub was registered first for that role. The scene is
    // given hub, which moves under it, and the handle of the newcomer is empty after a frame.
    request.CameraComponent = test.MakeRig(SHOP);
    test.Request(CameraEvent::EVT_CTR_REGISTER_CAMERA, &request);
    test.RunFrames();
    EXPECT_FALSE(request.CameraComponent);
    EXPECT_EQ(scene->camera.Get(), hub.Get());
    EXPECT_EQ(hub->Owner().Parent().Get(), &scene->Owner());
}

// A measured shake scales strength and length by its ratio, which counts as 1 at most: 0.5 gives
// 0.025 over 6 frames, 2 still gives 0.05 over 12, and 0 gives none. The continuous shake fills
// all 60 frames of the loop, as nothing has stopped it yet.
TEST_F(Cameras, ShakesStayWithinTheirPowerAndEndAtRest) {
    const struct {
        Event event;
        float ratio, power;
        int frames;
    } CASES[]{{Event::SHAKE_TREMLO, 0, 0.05f, 12},
              {Event::MEASURED_SHAKE, 0.5f, 0.025f, 6},
              {Event::MEASURED_SHAKE, 2, 0.05f, 12},
              {Event::MEASURED_SHAKE, 0, 0, 0},
              {Event::CONTINUOUS_SHAKE_START, 0, 0.05f, 60}};
    const SceneObject& shaken = *hub->RotationRootTransform();
    for (const auto& [event, ratio, power, frames] : CASES) {
        cameras.HandleCameraEvent(event, NONE, ratio);
        int shakenFrames = 0;
        // The offset is read before the frame is run, so the first pass sees the state right after
        // the event.
        for (int frame = 0; frame < 60; ++frame, test.RunFrames()) {
            const Vec3 offset = glm::abs(shaken.LocalPosition());
            shakenFrames += offset != Vec3(0);
            EXPECT_LE(std::max({offset.x, offset.y, offset.z}), power);
        }
        // One frame of tolerance, as the start or end of a shake may fall on either side of a
        // frame.
        EXPECT_NEAR(shakenFrames, frames, 1) << NameOf(event);
        // Sent after every case, so that the next one starts from rest. The position must be zero
        // at once, without another frame.
        cameras.HandleCameraEvent(Event::CONTINUOUS_SHAKE_STOP);
        EXPECT_EQ(shaken.LocalPosition(), Vec3(0));
    }
}

// Each case starts from a fresh rig at radius 10, elevation 30 and a field of view of 60.
// MACHINE_GUN_SHOT expects these same values, so it must leave the camera where it was.
TEST_F(Cameras, EventsMoveAnOrbitingCameraToTheirShots) {
    const struct {
        Event event;
        float radius, elevation, fieldOfView;
    } CASES[]{{Event::SEGMENT_ARRIVAL, 20, 60, 60},
              {Event::SHOW_ASSAILANTS_DANGER, 12.5f, 27.5f, 60},
              {Event::SHOW_ASSAILANTS_GAME_OVER_IMMINENT, 22, 23, 60},
              {Event::ENTER_CHALLENGE_ARRIVAL, 15, 38, 60},
              {Event::FALL_IN_VOID, 16, 60, 30},
              {Event::BUMP_ON_TRAP, 16, 17, 30},
              {Event::MACHINE_GUN_SHOT, 10, 30, 60}};
    for (const auto& [event, radius, elevation, fieldOfView] : CASES) {
        SCOPED_TRACE(NameOf(event));
        const auto rig = makeOrbitingRig();
        rig->HandleCameraEvent(event);
        // Long enough for the slowest of these moves to finish, since the values are compared
        // almost exactly.
        test.RunSeconds(3.2f);
        EXPECT_NEAR(Length(rig->CameraTransform()->LocalPosition()), radius, 0.01f);
        EXPECT_NEAR(rig->Spherical()->Elevation() * RAD_TO_DEG, elevation, 0.01f);
        EXPECT_NEAR(rig->GetFieldOfView(), fieldOfView, 0.01f);

        // Reset must undo the whole move, not just stop it; the pose is compared after one more
        // frame.
        rig->Reset();
        test.RunFrames();
        EXPECT_THAT(rig->CameraTransform()->Position(), IsNear(Vec3(0, 5, -8.66f)));
    }
}

TEST_F(Cameras, ANarrowWindowSeesAsFarAcrossAsTheNarrowestAspectAndItsShotsKeepTheirAngles) {
    // 0.5625 is 540 / 960. With 70 degrees from top to bottom this aspect sees 2 * atan(tan(35) *
    // 0.5625), about 43 degrees across.
    const auto rig =
        test.Instantiate(R"({"components": {"CameraRootComponent": {"narrowestAspect": 0.5625}}, "children": [
        {"components": {"CameraRotationRootComponent": {}}, "children": [
            {"position": [0, 5, -8.660254], "components": {"Camera": {"fieldOfView": 70}, "CameraSphericalController": {}}}]}]})")
            ->Get<CameraRootComponent>();
    const Screen before = Engine::Current().screen;
    // Degrees across the lens's view, and its angle from top to bottom.
    const auto view = [&](int width, int height) {
        Engine::Current().screen = ScreenOn(Letterbox(width, height), width, height);
        test.RunFrames();
        const float high = rig->EngineCamera()->DrawnFieldOfView();
        // Works out the horizontal angle from the drawn vertical one and the aspect. The half
        // angle's tangent scales with the aspect, the angle itself does not.
        const float across = 2 * std::atan(std::tan(high * DEG_TO_RAD / 2) * width / height) / DEG_TO_RAD;
        return std::pair(across, high);
    };
    const struct {
        int width, height;
        // Below 540 the view across stays at 43 and the height grows instead: at 360 the aspect is
        // 0.375, and 2 * atan(0.394 / 0.375) is about 92.9. At 600 the height stays at 70 and the
        // view gets wider.
        float across, high;
    } CASES[]{{540, 960, 43.0f, 70}, {444, 960, 43.0f, 80.9f}, {360, 960, 43.0f, 92.9f}, {600, 960, 47.3f, 70}};
    for (const auto& [width, height, across, high] : CASES) {
        const auto [seenAcross, seenHigh] = view(width, height);
        EXPECT_NEAR(seenAcross, across, 0.1f) << width << "x" << height;
        EXPECT_NEAR(seenHigh, high, 0.1f) << width << "x" << height;
        // The rig keeps answering with the angle that was asked for; only the drawn one is
        // widened.
        EXPECT_NEAR(rig->GetFieldOfView(), 70, 0.01f) << width << "x" << height;
    }
    // A shot that narrows the view narrows it from what was asked, and the narrow window widens what it comes to.
    rig->HandleCameraEvent(Event::FALL_IN_VOID);
    test.RunSeconds(3.2f);
    EXPECT_NEAR(rig->GetFieldOfView(), 30, 0.01f);
    // With 30 degrees asked for, both windows see about 17 degrees across. Each call sets its own
    // screen, so the order in which the two are evaluated does not matter.
    EXPECT_NEAR(view(360, 960).first, view(540, 960).first, 0.1f);
    // The screen belongs to the current engine and not to the rig, so it is put back.
    Engine::Current().screen = before;
}

TEST_F(Cameras, TheSideViewTurnsAndFlattensAndComesBack) {
    const Mat4 perspective = hub->EngineCamera()->Projection();
    hub->HandleCameraEvent(Event::CAMERA_2D);
    test.RunSeconds(0.3f);
    // The same event again in the middle of the turn must not upset it: the camera still ends up
    // facing left.
    hub->HandleCameraEvent(Event::CAMERA_2D);
    test.RunSeconds(0.7f);
    EXPECT_THAT(hub->CameraTransform()->Forward(), IsNear(Axis::LEFT));
    // This element is 0 in a perspective matrix and 1 in an orthographic one, so 0.945 is an
    // almost flat view.
    EXPECT_NEAR(hub->EngineCamera()->Projection()[3][3], 0.945f, 0.005f);

    hub->HandleCameraEvent(Event::LEAVE_CAMERA_2D);
    test.RunSeconds(0.6f);
    EXPECT_THAT(hub->CameraTransform()->Forward(), IsNear(Axis::FORWARD));
    // Compared without tolerance: the projection has to be restored itself, not just approached.
    EXPECT_EQ(hub->EngineCamera()->Projection(), perspective);
}

TEST_F(Cameras, ARigIsCompletedOrRefused) {
    const auto bare = test.Instantiate(
        R"({"components": {"CameraRootComponent": {}}, "children": [{"components": {"Camera": {}}}]})");
    // The JSON puts the camera right under the root, yet it is found one level deeper: the rig has
    // been given the missing object between them, before a single frame has run.
    EXPECT_TRUE(bare->Child(0)->Child(0)->Get<Camera>());

    const auto flat = test.Instantiate(R"({"components": {"CameraRootComponent": {}, "Camera": {}}})");
    // The refused rig is gone only after a frame, so the handle is tested afterwards.
    test.RunFrames();
    EXPECT_FALSE(flat);
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre(HasSubstr("cannot be attached to root")));
}

TEST_F(Cameras, TheStandAloneSwitcherNeedsAnActiveCamera) {
    const auto main = test.Instantiate(R"({"components": {"MainCameraComponent": {"mainGameCamera": "Game",
        "topOrthoCamera": "Top", "mainGameCameraRoot": ".", "mainGameCameraRotationRoot": "Game"}}, "children": [
        {"name": "Game", "components": {"Camera": {}}}, {"name": "Top", "components": {"Camera": {}}}]})")
                          ->Get<MainCameraComponent>();
    EventLog notices(*main);
    // No camera is active yet, so there is nothing to leave: the request is ignored and sends no
    // event.
    main->StartTransition(TOP_ORTHO, 0.2f, 0, FADE);
    EXPECT_EQ(main->ActiveCameraType(), NONE);

    main->EnableCamera(GAME_MAIN);
    main->StartTransition(TOP_ORTHO, 0.2f, 0.2f, FADE);
    // Delay and duration add up to 0.4. Unlike the manager, this switcher sends only OVER, and the
    // ignored request has left nothing in the log.
    test.RunSeconds(0.5f);
    EXPECT_THAT(notices.Take(), ElementsAre(OVER));
    EXPECT_TRUE(main->GetCamera(TOP_ORTHO)->IsEnabled());
    EXPECT_FALSE(main->GetCamera(GAME_MAIN)->IsEnabled());
}

} // namespace

} // namespace Tarvo
