/*
 * Plays many games on end and under bad conditions, and checks that nothing piles up, that runs
 * can be repeated and that saved scores last. The first test takes a Census after each round of
 * three modes and compares the last one with a round in the middle. The second compares whole
 * traces by seed. The typed test runs once with FullDisk and once with ReadOnlyFolder, each of
 * which spoils writing for as long as it lives, and shares one data folder among several
 * playtests, as if they ran on one device.
 */
#include "core/events/EventMonitor.h"
#include "core/game/CoreGame.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenDump.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"
#include "support/TestEngine.h"
#include "targets/aliens/SlingshotTarget.h"

#include <linux/capability.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#define TARVO_SANITIZED_HEAP
#endif

namespace Tarvo {
namespace {

namespace fs = std::filesystem;
using enum TarvoGameMode;

constexpr std::string_view SHORT_GAME = "hub\ntap PlayButton\nstep WORLD\nbot 1 40\nlose";

// Playtests given the same folder find each other's saves.
PlaytestOptions deviceWith(const fs::path& dataFolder) {
    PlaytestOptions options;
    options.game.platform.dataFolder = dataFolder;
    return options;
}

int highScore() {
    return CoreGame::Instance()->GetGameActor<IScoreProvider>()->GetHighScore(NORMAL);
}

std::int64_t heapBytes() {
#ifdef TARVO_SANITIZED_HEAP
    // Under a sanitizer the allocator is replaced, so glibc's own figures would not show what the
    // game holds.
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // Blocks in use within the heap, plus the large ones that glibc maps separately. Memory that
    // is freed but kept by the allocator is not counted.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

/// Those on pooled things depend on which of them the last game used.
int countLastingListeners() {
    int count = The<EventMonitor>().CountListeners();
    for (const auto& target : The<Scenes>().FindComponents<SlingshotTarget>(Search::All))
        count -= target->CountListeners();
    for (const auto& projectile : The<Scenes>().FindComponents<SlingshotProjectileBase>(Search::All))
        count -= projectile->CountListeners();
    return count;
}

// Counts at construction, in the order of the members. The descriptor that lists /proc/self/fd
// counts itself, but it does so in every census, so comparisons are not affected.
struct Census {
    std::int64_t objects = The<Scenes>().CountObjects();
    std::int64_t listeners = countLastingListeners();
    std::int64_t threads = std::ranges::distance(fs::directory_iterator("/proc/self/task"));
    std::int64_t files = std::ranges::distance(fs::directory_iterator("/proc/self/fd"));
    std::int64_t kibibytes = heapBytes() / 1024;
};

// Turns right at most twice and then insists on the mode. A failed assertion leaves only this
// function, so the caller wraps the call in ASSERT_NO_FATAL_FAILURE to stop as well.
void turnCarouselTo(Playtest& playtest, TarvoGameMode mode) {
    const auto modes = CoreGame::Instance()->GetGameActor<IGameModeProvider>();
    for (int turns = 0; turns < 2 && modes->CurrentGameMode() != mode; ++turns)
        playtest.Run("tap RightButton\nwait 2");
    ASSERT_EQ(modes->CurrentGameMode(), mode);
}

TEST(Endurance, ThirtyGamesInARowLeaveNothingBehind) {
    Playtest playtest;
    playtest.Run("hub");
    std::vector<Census> rounds;
    for (int round = 0; round < 10; ++round) {
        // Or the playtest's own record of frame times would grow.
        playtest.StartMeasuring();
        for (const TarvoGameMode mode : {NORMAL, CHALLENGE, SPECIAL_0}) {
            ASSERT_NO_FATAL_FAILURE(turnCarouselTo(playtest, mode));
            playtest.Run("tap PlayButton\nstep WORLD\nbot 1 10");
            // Every other round is given up from the pause menu.
            playtest.Run(round % 2 == 0 ? "lose\nhub" : "hub");
        }
        // The reference is good only until the next round is added, since the vector may then move
        // its elements.
        const Census& now = rounds.emplace_back();
        fmt::print("{} games: {} objects, {} listeners, {} threads, {} files, {} KiB\n", 3 * rounds.size(), now.objects,
                   now.listeners, now.threads, now.files, now.kibibytes);
    }
    // The first rounds fill pools and caches. Later, a rare crowd or bonus still adds a few things to a pool.
    const Census& settled = rounds[5];
    const Census& last = rounds.back();
    // The settled round ends after 18 games, so the remaining 12 may add at most 150 objects and
    // 512 KiB, but no listener, thread or open file.
    EXPECT_LE(last.objects, settled.objects + 150);
    EXPECT_LE(last.listeners, settled.listeners);
    EXPECT_LE(last.threads, settled.threads);
    EXPECT_LE(last.files, settled.files);
    EXPECT_LE(last.kibibytes, settled.kibibytes + 512);
}

TEST(Endurance, TheSameSeedDateAndScriptGiveTheSameTrace) {
    const auto traceOf = [](int seed) {
        const TemporaryFolder folder;
        PlaytestOptions options;
        options.game.engine.seed = seed;
        options.traceFile = folder.Path() / "trace";
        // The playtest is a temporary and ends with this statement, so the trace is finished
        // before the next one reads it.
        Playtest(std::move(options)).Run(fmt::format("{}\nmonkey 60", SHORT_GAME));
        return Assets({folder.Path()}).ReadFile("trace");
    };
    const std::string trace = traceOf(1);
    // Each kind must occur, or the equality below might say little about it.
    for (const char* kind : {"event", "step", "sound", "request"})
        EXPECT_TRUE(trace.find(fmt::format(R"("kind":"{}")", kind)) != std::string::npos) << kind;
    // Not EXPECT_EQ, which would print both.
    EXPECT_TRUE(traceOf(1) == trace);
    // Another seed must change the trace, which shows that the equality above is not a matter of
    // course.
    EXPECT_FALSE(traceOf(2) == trace);
}

/// While it lives, no file of this process can grow: writes fail as on a full disk.
class FullDisk {
public:
    // The path is not used; it is there so that the typed test can construct both troubles alike.
    explicit FullDisk(const fs::path&) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. The hard limit stays, so that the destructor can
        // raise the soft one again without privilege.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back before the signal handler does. The other way round, a write in
        // between could raise SIGXFSZ, which ends the process by default.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Member initialisers run before the constructor's body, so the signal is already ignored when
    // the limit falls, and a write returns an error instead of killing the process.
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, the folder is read-only. Even for root, whose privilege to ignore that is dropped in this thread
/// and in those that it starts.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder(std::move(folder)) { allowWriting(false); }
    ~ReadOnlyFolder() { allowWriting(true); }

private:
    void allowWriting(bool isAllowed) const {
        const auto change = isAllowed ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(folder, fs::perms::owner_write, change);
        // The entries need it as well: a read-only folder stops files from being created or
        // removed, but not existing ones from being written.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            fs::permissions(entry, fs::perms::owner_write, change);

        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, sets);
        // Only the effective set loses the privilege. It stays in the permitted set, from which
        // the destructor's call takes it back.
        sets[0].effective = sets[0].permitted & ~(isAllowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &header, sets);
    }

    const fs::path folder;
};

template <class Trouble>
struct UnwritableFolder : testing::Test {};
using Troubles = testing::Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(UnwritableFolder, Troubles);

TYPED_TEST(UnwritableFolder, GivesAMessageAndTheGameGoesOnAndNothingSavedIsLost) {
    const TemporaryFolder data;
    const auto playInTrouble = [&] {
        // Declared before the playtest and so destroyed after it: the trouble lasts from the
        // game's start to the end of its shutdown.
        const TypeParam trouble(data.Path());
        Playtest playtest(deviceWith(data.Path()));
        playtest.WaitUntil([] { return DumpScreen().find("cannot be saved") != std::string::npos; }, 10, "a message");
        playtest.Run(SHORT_GAME);
        playtest.Run("tap LeaderboardButton\nwait 3\nhub");
        playtest.Quit();
    };
    // The first time there is nothing saved yet; the second time, below, there is a high score to
    // lose.
    playInTrouble();

    int saved = 0;
    {
        Playtest playtest(deviceWith(data.Path()));
        playtest.Run(SHORT_GAME);
        saved = highScore();
    }
    // A lost save could show as zero, so the score must be above zero for the last comparison to
    // mean anything.
    EXPECT_GT(saved, 0);
    playInTrouble();

    // Starts once more with writing allowed, so the score can only come from the folder.
    Playtest playtest(deviceWith(data.Path()));
    playtest.Run("step HUB");
    EXPECT_EQ(highScore(), saved);
}

} // namespace
} // namespace Tarvo
