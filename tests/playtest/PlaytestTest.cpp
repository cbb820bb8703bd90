/*
 * Checks the playtest harness from outside: scripts of short lines drive a running game, and the
 * tests then look at the engine, the screen dumps, the summary, the trace or a picture. Most tests
 * build a Playtest on the showcase scene, feed it lines through Run, and read live objects through
 * The<...>() while that Playtest exists. A line that cannot be carried out comes back as an
 * exception, so a bare Run is itself a check.
 */
#include "playtest/Playtest.h"

#include "core/events/EventDispatcher.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LineLayout.h"
#include "engine/canvas/TextInput.h"
#include "engine/render/CameraTransition.h"
#include "engine/render/Graphics.h"
#include "playtest/ScreenDump.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The test folder goes in ahead of the asset roots already there, and the offline backend is
// chosen for every test that starts from these options.
PlaytestOptions showcase() {
    PlaytestOptions options;
    auto& roots = options.game.engine.assetRoots;
    roots.emplace(roots.begin(), TestAssetFolder());
    options.game.startScene = "showcase";
    options.game.platform.backend = BackendKind::Offline;
    return options;
}

template <class T>
Handle<T> find(std::string_view name) {
    return The<Scenes>().FindObject(name)->Get<T>();
}

/// Turns every button's click into an event of the button's name.
struct ClickAnnouncer : EventDispatcher {
    // The wait comes first because buttons are looked up just once: one that appears later is not
    // announced. Make the announcer after its playtest, so that it is also destroyed before it.
    explicit ClickAnnouncer(Playtest& playtest) {
        playtest.Wait(0.1f);
        for (const Handle<Button>& button : The<Scenes>().FindComponents<Button>())
            button->clicked.Add({this, [this, name = button->Owner().Name()] { DispatchEvent(name); }});
    }
};

TEST(Playtest, ABadScriptIsRefusedWithItsLine) {
    const ScratchFolder folder;
    // A script that includes itself has to be refused, not followed round for ever.
    folder.Write("loop.play", "include loop.play");
    for (const std::string line :
         {"dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "drag 0 0 2 0 1", "focus maybe", "key Any",
          "resize 0x0", "include nothing.play", "include loop.play", "restart --bogus", "restart --backend ftp://farm",
          "restart --assets nothing", "restart --keep-data --data-dir saves", "restart --live-version 2.0"})
        EXPECT_THAT([&] { ParseScript("# fine\nwait 1 # fine too\n" + line, folder.Path() / "bad.play"); },
                    ThrowsMessage<BadScript>(HasSubstr("bad.play:3: " + line)));
}

TEST(Playtest, TapsAndTypingReachControlsAndUntilLooksBackOneLine) {
    Playtest playtest(showcase());
    const ClickAnnouncer announcer(playtest);
    // The # inside the typed text is not the start of a comment, and backspace takes the 2 off
    // "Daisy#12". With a patience of 0, until can only pass on the click that the line before it
    // caused.
    playtest.Run("tap Name\ntype Daisy#12\nkey backspace\ntap Sheet/PlayButton\nuntil PlayButton 0");
    EXPECT_EQ(find<TextInput>("Name")->Text(), "Daisy#1");
    // Here "wait 0" stands between, so the earlier click no longer counts. Line numbers start
    // again with each Run, hence script:2.
    EXPECT_THAT([&] { playtest.Run("wait 0\nuntil PlayButton 1"); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("script:2: until PlayButton 1")));

    EXPECT_THAT(DumpScreen(), AllOf(HasSubstr("Sheet/PlayButton"), HasSubstr("\"Daisy#1\"")));
    playtest.Run("tap Mode");
    EXPECT_THROW(playtest.Run("tap PlayButton 2"), PlaytestFailure) << "the open list covers it";
}

TEST(Playtest, TellsWhichTextsRunIntoEachOther) {
    Playtest playtest(showcase());
    playtest.Wait(0.5f);
    // With no overlap to begin with, the one pair found later must come from the label moved
    // below.
    EXPECT_EQ(DumpOverlaps(), "no texts overlap\n");
    std::vector<Label*> shown;
    for (const Handle<Label>& label : The<Scenes>().FindComponents<Label>())
        // One that a layout places would not stay where it is put.
        if (The<CanvasSystem>().IsShown(*label) && !label->Text().empty() &&
            !label->Owner().Parent()->Get<LineLayout>())
            shown.push_back(label.Get());
    // Guards the indexing of the first two labels that follows.
    ASSERT_GE(shown.size(), 2u);
    shown[1]->Owner().SetPosition(shown[0]->Owner().Position());
    playtest.Wait(0.1f);
    EXPECT_THAT(DumpOverlaps(), AllOf(HasSubstr(shown[0]->Owner().Path()), HasSubstr(shown[1]->Owner().Path()),
                                      HasSubstr("1 pairs of texts overlap")));
}

TEST(Playtest, OnlyAllowedErrorsPassAndTheClockRunsOnWithoutFocus) {
    Playtest playtest(showcase());
    const std::int64_t start = Engine::Current().DeviceTime();
    Log::Error("the cow is missing");
    // The cow error was logged before it is allowed, and still passes: errors are judged as the
    // script runs.
    playtest.Run("allow cow\nwait 1\nfocus off\nwait 10\nfocus on");
    // At 60 frames a second the 11 s waited would make 660 frames, but the count stands at 61,
    // since the 10 s without focus hardly add to it. Device time does include them: 11,000 ms and
    // about two frames more.
    EXPECT_EQ(Time().frame, 61);
    EXPECT_EQ(Engine::Current().DeviceTime() - start, 11'033);

    Log::Error("the barn is missing");
    EXPECT_THAT([&] { playtest.Run("wait 1"); }, ThrowsMessage<PlaytestFailure>(HasSubstr("barn")));
    // Two errors were logged; the allowed one is left out of the count.
    EXPECT_EQ(Data::Parse(playtest.Summary(), "summary")["errors"].AsInteger(), 1);
}

TEST(Playtest, ARestartIsANewLaunchOnTheSameDeviceWithAFreshPlayerUnlessTheDataIsKept) {
    Playtest playtest;
    // The size and the allowance are set before the restarts, to show below that both outlive one.
    playtest.Run("step INTRO\ntap SkipButton\nstep HUB\nresize 600x960\nallow the cow");
    const std::int64_t before = Engine::Current().DeviceTime();
    const std::int64_t framesBefore = Time().frame;

    playtest.Run("restart --keep-data\nstep HUB");
    EXPECT_GE(Engine::Current().DeviceTime(), before);
    EXPECT_EQ(Engine::Current().screen.Size(), Vec2(600, 960));
    Log::Error("the cow is missing");
    playtest.Run("wait 0.1");

    playtest.Run("restart --backend offline\nstep INTRO");
    const Data summary = Data::Parse(playtest.Summary(), "summary");
    // The summary adds up the frames of all launches, while Time().frame starts again with each.
    // The first and third launches together therefore stay below it by the frames of the second.
    EXPECT_GT(summary["frames"].AsInteger(), framesBefore + Time().frame);
    EXPECT_EQ(summary["step"].AsText(), "INTRO");

    playtest.Run("restart --backend served --live-version 9.0\nstep INTRO\ntap SkipButton\nstep HUB\nwait 2");
    playtest.Run("tap AcceptButton\nwait 2\ntap LeftButton\ntap UpdateButton");
}

TEST(Playtest, TheSeedAloneDecidesTheTrace) {
    const ScratchFolder folder;
    const auto traceOf = [&](int seed) {
        PlaytestOptions options = showcase();
        options.game.engine.seed = seed;
        options.traceFile = folder.Path() / "trace";
        {
            // The inner scope ends the playtest before its trace is read. Each call writes to the
            // same file, so the text has to be returned before the next call.
            Playtest playtest(std::move(options));
            const ClickAnnouncer announcer(playtest);
            playtest.Run("monkey 60");
        }
        return Assets({folder.Path()}).ReadFile("trace");
    };
    const std::string trace = traceOf(1);
    // Shows that the monkey really clicked something, so that the equality below does not compare
    // two idle traces. The source is the struct's name: renaming ClickAnnouncer breaks this.
    EXPECT_THAT(trace, HasSubstr(R"(,"kind":"event","name":"PlayButton","source":"ClickAnnouncer"})"));
    EXPECT_EQ(traceOf(1), trace);
    EXPECT_NE(traceOf(2), trace);
}

TEST(Playtest, DrawsOnlyForAPictureWhichFollowsTheScreenAndTheCameras) {
    Playtest playtest(showcase());
    playtest.Run("wait 1");
    EXPECT_FALSE(The<Graphics>().IsAttached());
    // Taken before the resize, so that the next picture has to follow a change of size with
    // graphics already attached.
    playtest.TakePicture();
    playtest.Run("resize 600x1200");

    const Handle<Camera> camera = find<Camera>("Camera");
    camera->Owner().Get<BlurEffect>()->SetEnabled(true);
    camera->Owner().Add<CameraTransition>()->Play(TransitionEffect::FADE_TO_COLOR, camera, find<Camera>("CloseUp"), 1,
                                                  Color{1, 0, 0, 1});
    // Halfway through the fade of 1 s, where the red should cover the whole picture, even its
    // corner.
    playtest.Run("wait 0.5");
    const Image picture = playtest.TakePicture();
    ASSERT_EQ(picture.height, 1200);
    const Rgba corner = picture.At(599, 0);
    EXPECT_TRUE(corner.r > 230 && corner.g < 25 && corner.b < 25);

    // A screen of another shape than a phone's gives the game its middle, as a window does, and the camera's view is
    // widened around it: the middle is as a phone's screen of that shape shows it, and the world goes on beside it.
    camera->Owner().Get<BlurEffect>()->SetEnabled(false);
    // The first wait lets the fade run out, so that both pictures show the plain scene.
    playtest.Run("wait 1\nresize 450x720");
    const Image phone = playtest.TakePicture();
    playtest.Run("resize 1280x720");
    EXPECT_EQ(Engine::Current().screen.width, 450);
    const Image landscape = playtest.TakePicture();
    ASSERT_EQ(landscape.width, 1280);
    int differing = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 450; ++x) {
            const Rgba a = phone.At(x, y);
            // The middle starts at (1280 - 450) / 2 = 415.
            const Rgba b = landscape.At(415 + x, y);
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
        }
    // Up to 1% of the pixels, 3240, may differ by more than 24 summed over the channels.
    EXPECT_LT(differing, 450 * 720 / 100);
    // Column 100 lies left of the middle, where black bars would add up to 0.
    const Rgba side = landscape.At(100, 360);
    EXPECT_GT(side.r + side.g + side.b, 30);
}

} // namespace
} // namespace Tarvo
