/*
 * Checks when routines resume, what ends them, and how delayed calls differ from them. Small
 * coroutines wait and then write a line, so the diary shows both the order of resuming and which
 * ones never got that far.
 */
#include "Probe.h"
#include "engine/scene/RealTimer.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Routines = ProbeTest;

// Parameters are taken by value because the coroutine outlives the call, and references to
// temporaries would dangle.
Routine noteAfter(Wait wait, std::string line) {
    co_await wait;
    The<Diary>().Note(line);
}

Routine noteAfterNested(Routine nested, std::string line) {
    co_await std::move(nested);
    The<Diary>().Note(line);
}

Routine interrupted(std::function<void()> interruption) {
    // On the heap, so that the sanitizer sees a frame that is freed too early.
    const auto line = std::make_unique<std::string>("ran on");
    co_await NextFrame{};
    interruption();
    The<Diary>().Note(*line);
    co_await NextFrame{};
    The<Diary>().Note("resumed");
}

TEST_F(Routines, OneThatEndsItselfInMidStepRunsOnToItsNextWaitAndNoFurther) {
    Handle<Component> owner;
    RoutineHandle self;
    // Each entry ends the routine from inside its own step, by a different road: its handle, its
    // component, its object's activity, or the destruction of either.
    const std::function<void()> interruptions[] = {
        [&] { self.Stop(); },
        [&] { owner->StopAllRoutines(); },
        [&] { owner->Owner().SetActive(false); },
        [&] { owner->Owner().Destroy(); },
        [&] { owner->DestroyComponent(); },
    };
    for (const auto& interruption : interruptions) {
        owner = Create<Component>();
        self = owner->StartRoutine(noteAfterNested(interrupted(interruption), "parent resumed"));
        RunFrames(4);
        EXPECT_THAT(diary.Take(), ElementsAre("ran on"));
        EXPECT_FALSE(self.IsRunning());
        // Stopping a routine that has already ended must do no harm.
        self.Stop();
    }
}

TEST_F(Routines, WaitersResumeInTheFrameInWhichWhatTheyWaitForEnds) {
    const auto owner = Create<Component>();
    owner->StartRoutine(noteAfterNested(noteAfter(EndOfFrame{}, "end 1"), "end 1's parent"));
    owner->StartRoutine(noteAfter(EndOfFrame{}, "end 2"));
    // The inner routine is started first and its handle is what the outer one waits for. Both
    // lines must come in the same frame, just as a parent resumes straight after its nested
    // routine and before "end 2".
    owner->StartRoutine(noteAfter(owner->StartRoutine(noteAfter(NextFrame{}, "watched")), "watcher"));
    EXPECT_THAT(diary.lines, IsEmpty());

    RunFrames();
    EXPECT_THAT(diary.Take(), ElementsAre("watched", "watcher", "end 1", "end 1's parent", "end 2"));
}

TEST_F(Routines, OnlyRealTimeGoesOnAtTimeScaleZero) {
    const auto owner = Create<Component>();
    owner->StartRoutine(noteAfter(Seconds{0.5f}, "scaled"));
    owner->StartRoutine(noteAfter(RealSeconds{0.5f}, "real"));
    RealTimer::CallAfter(0.6f, {owner, [&] { diary.Note("timer"); }});
    Time().scale = 0;
    RunSeconds(1);
    EXPECT_THAT(diary.Take(), ElementsAre("real", "timer"));

    // At double speed the half second takes a quarter of a second of real time, which falls due on
    // the fifteenth frame. The second spent at scale 0 must count for nothing.
    Time().scale = 2;
    RunFrames(14);
    EXPECT_THAT(diary.lines, IsEmpty());
    RunFrames();
    EXPECT_THAT(diary.Take(), ElementsAre("scaled"));
}

TEST_F(Routines, AFailureEndsTheRoutineWithItsParentsAndIsLogged) {
    const auto fail = [] { throw std::runtime_error("out of hay"); };
    // The throw comes in the nested routine, and the parent must end with it rather than resume.
    const RoutineHandle routine = Create<Component>("Barn")->StartRoutine(noteAfterNested(interrupted(fail), "parent"));
    RunFrames(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(diary.lines, IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Barn failed in a routine: out of hay")));
}

TEST_F(Routines, DelayedCallsKeepFiringWhileInactiveAndDieWithTheirOwner) {
    const auto probe = Create<Probe>("A");
    probe->Owner().SetActive(false);
    EXPECT_FALSE(probe->StartRoutine(noteAfter(NextFrame{}, "routine")).IsRunning());
    diary.Take();

    // Fires at 0.1 and 0.3, so twice in 0.4 seconds. The next would be at 0.5, after the
    // cancelling.
    probe->CallRepeating(0.1f, 0.2f, {probe, &Probe::Ring});
    RunSeconds(0.4f);
    EXPECT_THAT(diary.Take(), ElementsAre("A.ring", "A.ring"));

    // A newly built delegate cancels the call, so the two are matched by object and method.
    probe->CancelCall({probe, &Probe::Ring});
    RunSeconds(0.4f);
    // The callback's own object stays alive, so only the end of the probe that holds the call can
    // silence it.
    const Object outsider;
    probe->CallAfter(0.1f, {&outsider, [&] { diary.Note("orphan"); }});
    probe->Owner().Destroy();
    RunSeconds(0.4f);
    EXPECT_THAT(diary.Take(), ElementsAre("A.destroy"));
}

} // namespace
} // namespace Tarvo
