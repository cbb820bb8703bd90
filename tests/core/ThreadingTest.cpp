/*
 * Checks routines that move between the main thread and pooled workers, and collections shared by
 * jobs. The main thread must run frames for a worker's step to come back to it, so the tests pump
 * frames until a condition holds, and use latches where a worker has to be held inside a step.
 */
#include "core/threading/ConcurrentDictionary.h"
#include "core/threading/ConcurrentList.h"
#include "core/threading/PooledTaskPool.h"
#include "core/threading/ThreadedJob.h"
#include "support/TestCoreGame.h"

#include <latch>

namespace Tarvo {

namespace {

struct Threading : testing::Test {
    template <class Condition>
    void runUntil(Condition isMet) {
        // The deadline turns a hang into a failure. ASSERT_TRUE below returns from this method
        // only, so the calling test goes on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isMet() && std::chrono::steady_clock::now() < deadline) {
            test.RunFrames();
            std::this_thread::yield();
        }
        ASSERT_TRUE(isMet());
    }

    /// Notes which thread each of its steps runs on.
    Routine hop(std::vector<Wait> waits, bool fail = false) {
        const auto note = [this] { threads += std::this_thread::get_id() == mainThread ? 'm' : 'w'; };
        note();
        // waits is taken by value because a coroutine keeps its own copy of such an argument,
        // while a reference could outlive the caller's list.
        for (const Wait& wait : waits) {
            co_await wait;
            note();
        }
        if (fail)
            throw std::runtime_error("broken");
    }

    // Holds its worker inside one step: entered tells the test that the step has begun, and
    // mayLeave lets it go on. The latches must live until then.
    Routine block(std::latch* entered, std::latch* mayLeave) {
        entered->count_down();
        mayLeave->wait();
        co_await ThreadHop::JumpToMain;
        ADD_FAILURE() << "stepped after its end";
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::string threads;
    TestCoreGame test;
    Handle<Component> host = test.Create<ComponentBase>();
    PooledTaskPool& pool = The<PooledTaskPool>();
    std::shared_ptr<Task> task;
};

TEST_F(Threading, ATaskHopsAndGivesItsWorkerBackHoweverItEnds) {
    using namespace ThreadHop;
    // The second case starts on a worker and stays there for two waits, since JumpBack changes
    // nothing on a worker. JumpToMain gives m, twice, Seconds resumes on the same main thread, and
    // the last JumpBack returns to a worker: wwwmmmw.
    const struct {
        std::vector<Wait> waits;
        bool fails;
        std::string_view threads;
    } cases[] = {
        {{}, false, "w"},
        {{NextFrame{}, JumpBack, JumpToMain, JumpToMain, Seconds{0.05f}, JumpBack}, false, "wwwmmmw"},
        {{}, true, "w"},
        {{JumpToMain}, true, "wm"},
    };
    for (const auto& each : cases) {
        StartRoutineAsync(*host, hop(each.waits, each.fails), &task);
        const RoutineHandle waiter = host->StartRoutine(task->Wait());
        runUntil([&] { return !waiter.IsRunning(); });
        EXPECT_EQ(std::exchange(threads, ""), each.threads);
        EXPECT_EQ(task->State(), each.fails ? TaskState::Error : TaskState::Done);
        EXPECT_EQ(test.log.TakeErrors().size(), each.fails ? 1 : 0);
        EXPECT_EQ(pool.GetUsedCount(), 0);
    }
    EXPECT_EQ(pool.GetTotalCount(), 1);
}

TEST_F(Threading, AWorkerStepLandsOnTheNextFrameWhenTheTimingAsksForIt) {
    The<BackgroundStepTiming>().landsOnNextPoll = true;
    std::vector<std::int64_t> frames;
    // The list comes as an argument, since a coroutine keeps its arguments but not its lambda's
    // captures.
    const auto slowSteps = [](std::vector<std::int64_t>* frames) -> Routine {
        for (int step = 0; step < 2; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            co_await ThreadHop::JumpToMain;
            frames->push_back(Time().frame);
            co_await ThreadHop::JumpBack;
        }
    };
    const std::int64_t start = Time().frame;
    StartRoutineAsync(*host, slowSteps(&frames), &task);
    test.RunFrames(3);
    EXPECT_THAT(frames, testing::ElementsAre(start + 1, start + 2));
    runUntil([&] { return pool.GetUsedCount() == 0; });
}

TEST_F(Threading, ATaskThatIsEndedInMidStepKeepsItsWorkerUntilTheStepIsOver) {
    // Destroying the host's owner comes last, as the other endings still need the host.
    const std::function<void()> endings[] = {[&] { task->Cancel(); }, [&] { host->StopAllRoutines(); },
                                             [&] { host->Owner().Destroy(); }};
    for (const auto& end : endings) {
        std::latch entered(1), mayLeave(1);
        StartRoutineAsync(*host, block(&entered, &mayLeave), &task);
        entered.wait();
        end();
        test.RunFrames(2);
        // The task already counts as cancelled, but its thread is still inside the step and cannot
        // be lent again.
        EXPECT_EQ(task->State(), TaskState::Cancelled);
        EXPECT_EQ(pool.GetUsedCount(), 1);
        mayLeave.count_down();
        runUntil([&] { return pool.GetUsedCount() == 0; });
    }
}

TEST_F(Threading, QuittingJoinsTheWorkers) {
    test.Boot();
    std::latch entered(1), mayLeave(1);
    StartRoutineAsync(*host, block(&entered, &mayLeave), &task);
    entered.wait();
    // Quit waits for the worker, which waits for mayLeave, so another thread has to release it.
    const std::jthread releaser([&] { mayLeave.count_down(); });
    test.engine.Quit();
    EXPECT_EQ(task->State(), TaskState::Cancelled);
    EXPECT_EQ(pool.GetTotalCount(), 0);
}

TEST_F(Threading, JobsShareTheCollectionsWithoutLosingAnything) {
    struct Shared {
        ConcurrentList<int> list;
        ConcurrentDictionary<int, int> totals;
    } shared;
    struct Filler : ThreadedJob {
        void threadedFunction() override {
            for (int i = 0; i < 500; ++i) {
                shared->list.Add(i);
                // Reading the total and writing it back must be one step under the lock; otherwise
                // two jobs could read the same total and a count would be lost. Four jobs of 500
                // rounds give 2000.
                const LockCookie lock(shared->totals);
                shared->totals.SetItem(0, shared->totals.TryGetValue(0).value_or(0) + 1);
            }
        }
        Shared* shared = nullptr;
    } jobs[4];
    int completed = 0;
    for (Filler& job : jobs) {
        job.shared = &shared;
        job.AddEventListener(BasicEventTypes::COMPLETE, host, [&] { ++completed; });
        host->StartRoutine(job.Run());
    }
    runUntil([&] { return completed == 4; });
    for (Filler& job : jobs)
        job.Dispose();
    EXPECT_EQ(shared.list.Count(), 2000);
    EXPECT_EQ(shared.totals.Item(0), 2000);
    EXPECT_THROW(shared.totals.Add(0, 1), std::invalid_argument);
    EXPECT_THROW(shared.list.RemoveRange(1999, 2), std::out_of_range);

    // Resize empties the list and gives its array 3 places; RefreshArray puts 7 in the first and
    // -1 in the two left over.
    shared.list.Resize(3, true);
    shared.list.Add(7);
    shared.list.RefreshArray(-1);
    EXPECT_THAT(shared.list.NoHeapArray(), testing::ElementsAre(7, -1, -1));
}

TEST_F(Threading, ADictionaryKeepsTheOrderInWhichItsKeysCameIn) {
    ConcurrentDictionary<int, std::string> dictionary;
    for (const int key : {5, 1, 9, 3})
        dictionary.Add(key, std::to_string(key));
    // Setting a known key keeps its place, removing 9 closes the gap, and 0, being new, goes to
    // the end.
    dictionary.SetItem(1, "one");
    EXPECT_TRUE(dictionary.Remove(9));
    dictionary.SetItem(0, "zero");
    EXPECT_THAT(dictionary.Keys(), testing::ElementsAre(5, 1, 3, 0));
    EXPECT_THAT(dictionary.Values(), testing::ElementsAre("5", "one", "3", "zero"));
    std::vector<int> walked;
    for (const auto& [key, value] : dictionary)
        walked.push_back(key);
    EXPECT_EQ(walked, dictionary.Keys());
    EXPECT_EQ(dictionary.Item(3), "3");
    EXPECT_FALSE(dictionary.Contains(1, "1"));
}

} // namespace

} // namespace Tarvo
