/*
 * Checks how saves are turned into bytes and back, then how a whole platform stores them in a real
 * folder. The format tests work on strings in memory: they fix the layout, then cut, alter or
 * flood the bytes and look at what still decodes. The storage tests commit through a Platform and
 * read back through the same one or a later one on the same folder; since a live platform holds
 * its folder, the earlier one must be destroyed first. Failing system calls are set up in a child
 * process, because they cannot be undone, and the parent then inspects the files left behind.
 */
#include "PlatformFixture.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <csignal>

namespace Tarvo {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using Storage = PlatformFixture;

// One entry for each kind of value, with contents that are hard to parse. 0x7E, which is '~',
// opens an entry in the encoding and 0x7B closes it, so "name" is 200 false openings and "scores"
// holds both marks as numbers. A decoder that looks for the next entry after damage must not be
// misled by them. "words" ends with an empty string.
const SaveEntries EveryKind{{"flag", true},
                            {"count", std::int32_t(-7)},
                            {"date", std::int64_t(1) << 40},
                            {"ratio", 0.25f},
                            {"name", std::string(200, '~')},
                            {"scores", std::vector<std::int32_t>{0x7E, 0x7B}},
                            {"words", std::vector{"vache"s, ""s}}};

/// From now on, in this process, the system call fails as on a full disk.
void breakSystemCall(unsigned number) {
    // Neither branch can be undone here: an installed filter stays for the life of the process.
    // Call this in a child process, or later tests would fail too.
    if (number == SYS_write) {
        // The sanitizers need that call for themselves. A size limit also makes it fail half way.
        const rlimit limit{20, 20};
        // Writing past the size limit raises SIGXFSZ, which by default kills the process. It is
        // ignored before the limit is set, so that write returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        return;
    }
    // Loads the call's number and compares it with the wanted one. A match skips 0 instructions
    // and reaches the ENOSPC return; anything else skips 1 and reaches the allow.
    sock_filter rules[] = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                           BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 1),
                           BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSPC),
                           BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW)};
    const sock_fprog program{std::size(rules), rules};
    // The kernel lets an unprivileged process install a filter only after it has given up gaining
    // new privileges, so this must come first.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

TEST(SaveFormat, KeepsItsByteLayout) {
    // Numbers are stored lowest byte first, so 258 becomes 2 1 0 0. The length after the name
    // counts all that follows it, closing byte included: 5 for the type, 4 for the value and 1 for
    // the end give 0x0A; the list adds 1 for its mark and 4 for its count, which gives 0x0F. The s
    // suffix keeps the literal from ending at its first zero byte.
    EXPECT_EQ(SaveFormat::Encode({{"A", std::int32_t(258)}, {"B", std::vector<std::int32_t>{5}}}),
              "\x7E\1A\x0A\0\0\0\xFFin32\2\1\0\0\x7B"
              "\x7E\1B\x0F\0\0\0\x53\xFFin32\1\0\0\0\5\0\0\0\x7B"s);
}

TEST(SaveFormat, DamageCostsOnlyTheEntriesThatItTouches) {
    const std::string whole = SaveFormat::Encode(EveryKind);
    SaveEntries before;
    // Runs on across entries, so that each byte of the file is tried once. That relies on the
    // whole encoding being the encodings of the single entries, in the same order.
    std::size_t position = 0;
    for (const auto& entry : EveryKind) {
        SaveEntries others = EveryKind;
        others.erase(entry.first);
        const std::size_t start = position;
        for (; position < start + SaveFormat::Encode({entry}).size(); ++position) {
            const auto cut = SaveFormat::Decode(whole.substr(0, position));
            ASSERT_EQ(cut.entries, before) << "cut at " << position;
            // A cut exactly between two entries looks like a shorter but sound file, so damage is
            // expected only past the entry's first position.
            ASSERT_EQ(cut.isDamaged, position != start);

            std::string changed = whole;
            for (int byte = 0; byte < 256; ++byte) {
                changed[position] = char(byte);
                // The touched entry may vanish, change or come back under another name, so only
                // the others are required. The comparison needs both sides in sorted order.
                ASSERT_TRUE(std::ranges::includes(SaveFormat::Decode(changed).entries, others))
                    << "byte " << position << " set to " << byte;
            }
        }
        before.insert(entry);
    }
}

TEST(SaveFormat, DamageMadeToRunToTheEndStillLetsTheFileBeRead) {
    // Each block of 16 bytes claims a list of numbers that runs to the end of the file, so each try reads the rest of
    // it.
    std::string file = SaveFormat::Encode({{"kept", std::int32_t(7)}});
    // 4 MiB; read try by try, it would take many minutes.
    const std::size_t blocks = 256 * 1024 - 64;
    for (std::size_t block = 0; block < blocks; ++block) {
        const std::uint32_t rest = std::uint32_t((blocks - block) * 16 - 7);
        file += "\x7E\1L"s;
        file.append(reinterpret_cast<const char*>(&rest), 4);
        // The claimed count is 0x7FFFFFFF, or 2147483647 numbers, far more than the file holds, so
        // no block can yield an entry and "kept" must be the sole survivor.
        file += "\x53\xFFin32\xFF\xFF\xFF\x7F"s;
    }
    const auto decoded = SaveFormat::Decode(file);
    EXPECT_TRUE(decoded.isDamaged);
    EXPECT_EQ(decoded.entries, (SaveEntries{{"kept", std::int32_t(7)}}));
}

TEST_F(Storage, ValuesOutliveTheGameAndKeepTheirKinds) {
    {
        Platform first(optionsFor());
        ASSERT_TRUE(first.saveFiles.Commit("user/a.kesh", EveryKind));
        // A commit merges into the file: only "count" is replaced, and the entries it does not
        // name must still be there after the restart.
        ASSERT_TRUE(first.saveFiles.Commit("user/a.kesh", {{"count", 9}}));
        ASSERT_TRUE(first.saveFiles.Commit("user/empty.kesh", {}));
        // Save is not called, so the value has to reach the disk by the time the platform is
        // destroyed.
        first.preferences.SetInt("muted", 1);
        EXPECT_THROW(Platform second(optionsFor()), DataFolderInUse);

        EXPECT_FALSE(first.saveFiles.Commit("../outside.kesh", EveryKind));
        EXPECT_THAT(game.log.TakeErrors(), testing::SizeIs(1));
    }
    Platform platform(optionsFor());
    SaveEntries expected = EveryKind;
    expected["count"] = 9;
    EXPECT_EQ(platform.saveFiles.LoadAll("user/a.kesh"), expected);
    EXPECT_EQ(platform.saveFiles.Load<std::int64_t>("user/a.kesh?tag=date"), std::int64_t(1) << 40);
    // The stored kind must match the requested one; a 64-bit value is not narrowed to 32 bits.
    EXPECT_EQ(platform.saveFiles.Load<std::int32_t>("user/a.kesh?tag=date"), std::nullopt);
    EXPECT_TRUE(platform.saveFiles.FileExists("user/empty.kesh"));
    EXPECT_FALSE(platform.saveFiles.Exists("user/missing.kesh?tag=date"));
    EXPECT_EQ(platform.preferences.GetInt("muted"), 1);
    EXPECT_EQ(platform.preferences.GetString("muted", "fallback"), "fallback");
}

TEST_F(Storage, ASaveOfManyMegabytesIsWrittenAndReadBack) {
    const SaveEntries large{{"scores", std::string(5 * 1024 * 1024, 'x')}, {"count", 3}};
    {
        Platform first(optionsFor());
        ASSERT_TRUE(first.saveFiles.Commit("user/large.kesh", large));
        // This small change has to keep the 5 MiB entry beside it, so the merge is tried at full
        // size too.
        ASSERT_TRUE(first.saveFiles.Commit("user/large.kesh", {{"count", 4}}));
        EXPECT_FALSE(first.dataFolder.TakeNotice());
    }
    SaveEntries expected = large;
    expected["count"] = 4;
    EXPECT_EQ(Platform(optionsFor()).saveFiles.LoadAll("user/large.kesh"), expected);
}

TEST_F(Storage, ADamagedFileIsCopiedAsideAndReportedOnce) {
    // Three bytes off the front remove the opening mark, the name's length and its first letter.
    // That costs the first entry alone, so 6 of the 7 remain.
    const std::string damaged = SaveFormat::Encode(EveryKind).substr(3);
    game.files.Write("data/a.kesh", damaged);
    // Each platform is a temporary that ends with its statement, which frees the folder for the
    // next launch. The second launch must add no warning.
    for (int launch = 0; launch < 2; ++launch)
        EXPECT_EQ(Platform(optionsFor()).saveFiles.LoadAll("a.kesh").size(), EveryKind.size() - 1);
    EXPECT_THAT(game.log.TakeWarnings(), testing::ElementsAre(HasSubstr("a.kesh is damaged")));
    EXPECT_EQ(contentOf(folder() / "a.kesh.damaged"), damaged);
}

TEST_F(Storage, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
    Platform platform(optionsFor());
    ASSERT_TRUE(platform.saveFiles.Commit("a.kesh", EveryKind));
#ifdef SYS_rename
    // Some architectures have no rename call, and there the C library goes through renameat.
    constexpr int renameCall = SYS_rename;
#else
    constexpr int renameCall = SYS_renameat;
#endif
    for (const int call : {SYS_openat, SYS_write, SYS_read, SYS_fsync, renameCall}) {
        const auto failsCleanly = [&] {
            breakSystemCall(call);
            // With openat failing, the file cannot be opened anew, so LoadAll must answer from
            // what the platform already holds, untouched by the failed commit.
            return !platform.saveFiles.Commit("a.kesh", {{"count", 1}}) &&
                   platform.saveFiles.LoadAll("a.kesh") == EveryKind;
        };
        // The statement runs in a child, so the broken call never reaches this process. _exit
        // skips the destructors of the objects that the child inherited.
        EXPECT_EXIT(_exit(failsCleanly() ? 0 : 1), testing::ExitedWithCode(0), "") << "system call " << call;
        // Parent and child share the disk, so whatever the child left half done would show here.
        EXPECT_EQ(contentOf(folder() / "a.kesh"), SaveFormat::Encode(EveryKind));
        EXPECT_FALSE(std::filesystem::exists(folder() / "a.kesh.tmp"));
    }
}

TEST_F(Storage, AFolderThatCannotBeWrittenGivesOneNoticeAndTheGameGoesOn) {
    // A plain file stands where a parent folder is needed, so the data folder cannot be created,
    // whatever the user's rights.
    game.files.Write("file", "in the way");
    Platform platform(optionsFor("file/data"));
    int notices = 0;
    // Empty until the callback runs, so the check against false below also fails if sign-in never
    // answers.
    std::optional<bool> signedIn;
    platform.dataFolder.noticeRaised.Add({this, [&] { ++notices; }});
    platform.backend.Connect();
    platform.gameServices.SignIn({this, [&](bool success, const std::string&) { signedIn = success; }});
    platform.journal.ActivateApp();
    platform.preferences.SetInt("muted", 1);
    EXPECT_FALSE(platform.preferences.Save());
    game.RunSeconds(5);

    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(platform.dataFolder.TakeNotice());
    // Taking the notice clears it, so it cannot be shown twice.
    EXPECT_FALSE(platform.dataFolder.TakeNotice());
    EXPECT_EQ(signedIn, false);
    EXPECT_FALSE(platform.backend.IsAvailable());
    EXPECT_EQ(platform.preferences.GetInt("muted"), 1);
    EXPECT_THAT(game.log.TakeWarnings(), testing::ElementsAre(HasSubstr("Cannot write"), HasSubstr("offline")));
}

} // namespace
} // namespace Tarvo
