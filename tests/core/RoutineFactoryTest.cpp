/*
 * Checks the order in which stacked routines start and end, and what becomes of their hosts. The
 * tests stack coroutines from one helper that writes a letter at its start and the capital at its
 * end, run frames by hand and read the order from the notes.
 */
#include "core/routines/RoutineFactory.h"

#include "support/TestCoreGame.h"

namespace Tarvo {

namespace {

constexpr RoutineChannel ONE_AT_A_TIME = RoutineChannel::SERVER_CALLS;

struct Routines : testing::Test {
    Routines() {
        test.wiring.registerBasicActors = [](CoreGame& game) { game.RegisterActor<RoutineFactory>(); };
        routiner = test.Boot().GetGameActor<RoutineFactory>();
    }

    /// Notes its letter when it starts, and in capitals when it ends.
    Routine work(char letter, int frames = 1, std::function<void()> last = [] {}) {
        notes += letter;
        for (int i = 0; i < frames; ++i)
            co_await NextFrame{};
        last();
        notes += static_cast<char>(std::toupper(letter));
    }

    TestCoreGame test;
    Handle<RoutineFactory> routiner;
    std::string notes;
};

TEST_F(Routines, AFullChannelStartsTheNewestWhenAPlaceIsFreedInAnyWay) {
    const std::string endless = routiner->StackRoutine(work('a', 1000), ONE_AT_A_TIME);
    routiner->StackRoutine(work('b'), ONE_AT_A_TIME);
    routiner->StackRoutine(work('c'), ONE_AT_A_TIME);
    routiner->StackRoutine(work('d', 1, [] { throw std::runtime_error("broken"); }), ONE_AT_A_TIME);
    const std::string waiting = routiner->StackRoutine(work('e'), ONE_AT_A_TIME);
    EXPECT_EQ(waiting, "Routine.SERVER_CALLS_5");
    EXPECT_TRUE(routiner->UnstackRoutine(waiting));
    EXPECT_FALSE(routiner->UnstackRoutine(waiting));
    EXPECT_TRUE(routiner->UnstackRoutine(endless));
    // Ending a frees the place for d, the newest, which throws before it can write its capital.
    // Its place goes to c and then to b, while e was withdrawn before it could start.
    test.RunFrames(5);
    EXPECT_EQ(notes, "adcCbB");
    EXPECT_THAT(test.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));

    for (int i = 0; i < 5; ++i)
        routiner->StackRoutine(work('f'));
    EXPECT_EQ(routiner->Owner().ChildCount(), 5) << "every host came back to the pool";
}

TEST_F(Routines, OneThatUnstacksItselfLeavesItsHostToItsSuccessor) {
    std::string id;
    id = routiner->StackRoutine(work('a', 1, [&] {
        routiner->UnstackRoutine(id);
        routiner->StackRoutine(work('b', 2));
    }));
    test.RunFrames(4);
    // Unstacking itself does not cut the step short: b starts inside a, and a still writes its
    // capital.
    EXPECT_EQ(notes, "abAB");
}

TEST_F(Routines, ALoopBeginsAtMostOneCycleAFrameUntilItIsEnded) {
    // With no frames to wait for, a cycle ends in the step that began it. One runs on stacking and
    // one in each of the two frames, so three are noted.
    const std::string id = routiner->StackLoopingRoutine([this] { return work('a', 0); });
    test.RunFrames(2);
    routiner->UnstackRoutine(id);
    test.RunFrames(2);
    EXPECT_EQ(notes, "aAaAaA");

    EXPECT_FALSE(routiner->UnstackRoutine(routiner->StackLoopingRoutine([] { return Routine(); })));
    routiner->Dispose();
    EXPECT_EQ(routiner->StackRoutine(work('b')), "");
}

} // namespace

} // namespace Tarvo
