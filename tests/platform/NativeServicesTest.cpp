/*
 * Runs the platform's native services, from ads and achievements to notifications and launch
 * links, against a test engine, and tests the link encodings on their own. The tests build a
 * Platform from optionsFor() and then move frames or the clock by hand, because many results
 * arrive only on later frames. Where something must outlast the game, one Platform is destroyed
 * and another is built over the same folder, which stands for a new launch.
 */
#include "PlatformFixture.h"
#include "engine/scene/Component.h"
#include "platform/native/LinkEncoding.h"
#include "platform/native/PartnerLaunch.h"

#include <lzf.h>

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using NativeServices = PlatformFixture;

// In milliseconds, the unit of clockStart and of the notifications' fire dates.
constexpr std::int64_t Hour = 3'600'000;

TEST_F(NativeServices, OnlyTheCyclicAdCanBeSkipped) {
    Platform platform(optionsFor());
    AdPlayer& ads = platform.ads;
    // Shows an ad, tries twice to skip it, and returns every result it reported within six
    // seconds. The callback must not run inside Show or Skip, so the list is still empty before
    // the frames run, and the second Skip must not add a second result.
    const auto skipped = [&](std::string_view placement) {
        std::vector<AdResult> results;
        ads.Show(placement, {this, [&](AdResult result) { results.push_back(result); }});
        ads.Skip();
        ads.Skip();
        EXPECT_THAT(results, testing::IsEmpty());
        game.RunSeconds(6);
        EXPECT_FALSE(ads.IsShowing());
        return results;
    };
    // Before Initialize there is nothing to show, so the ad fails.
    EXPECT_THAT(skipped("video"), ElementsAre(AdResult::Failed));
    ads.Initialize("game", false);
    game.RunFrames();
    EXPECT_THAT(skipped("video"), ElementsAre(AdResult::Skipped));
    // Skip has no effect here, so the ad plays to its end within the six seconds.
    EXPECT_THAT(skipped("rewardedVideoHub"), ElementsAre(AdResult::Finished));
    EXPECT_THAT(skipped("banner"), ElementsAre(AdResult::Failed));
}

TEST_F(NativeServices, AchievementsNeedASignInNeverGoDownAndAreKept) {
    // Progress is reported under the second name, such as "a", not under "ACH_A".
    const std::vector<AchievementDescription> all{{"ACH_A", "a", 10}, {"ACH_B", "b", 1}};
    {
        Platform platform(optionsFor());
        GameServices& services = platform.gameServices;
        services.RegisterAchievements(all);
        // Without a sign-in the report is refused and leaves nothing behind: b is still at 0 in
        // the second launch.
        EXPECT_FALSE(services.ReportProgress("b", 100));
        services.ShowAchievementsView();
        EXPECT_FALSE(services.IsAchievementsViewShowing());
        services.SignIn({});
        game.RunFrames();
        services.ReportProgress("a", 50);
        // A lower value after 50 must not replace it.
        services.ReportProgress("a", 20);
        EXPECT_FALSE(services.ReportProgress("unknown", 20));
    }
    // Built once the first Platform is gone, so the 50 can only come from what was stored. It also
    // shows that reading progress needs no new sign-in.
    Platform platform(optionsFor());
    platform.gameServices.RegisterAchievements(all);
    const auto percent = [](double value) { return testing::Field(&AchievementProgress::percentCompleted, value); };
    EXPECT_THAT(platform.gameServices.Achievements(), ElementsAre(percent(50), percent(0)));
}

TEST_F(NativeServices, RemoteSettingsFollowTheirFile) {
    // HUGE is a valid JSON number but far beyond an int, so GetInt falls back to the default it is
    // given.
    game.files.Write("data/remote_settings.json", R"({"SECONDS": 30, "ENABLED": false, "HUGE": 1e300})");
    Platform platform(optionsFor());
    RemoteSettings& settings = platform.remoteSettings;
    // The file is loaded before anyone subscribes, and yet the late subscriber gets a first call
    // on the frames that follow.
    game.RunSeconds(1);
    std::vector<int> seen;
    settings.Subscribe({this, [&] { seen.push_back(settings.GetInt("SECONDS", 60)); }});
    game.RunFrames();
    EXPECT_FALSE(settings.GetBool("ENABLED", true));
    EXPECT_EQ(settings.GetInt("HUGE", 1), 1);

    for (const char* text : {R"({"SECONDS": 5})", "{half written", R"({"SECONDS": "soon"})"}) {
        game.files.Write("data/remote_settings.json", text);
        // Long enough for the changed file to be noticed before the next text replaces it.
        game.RunSeconds(11);
    }
    // The 30 comes after subscribing and the 5 from the first rewrite. The half-written file
    // brings no call. In the last one SECONDS is a text, so the default of 60 is given.
    EXPECT_THAT(seen, ElementsAre(30, 5, 60));
    EXPECT_THAT(game.log.TakeWarnings(), testing::SizeIs(1));
}

TEST_F(NativeServices, NotificationsOutliveTheGameAndShowWhenDue) {
    std::vector<std::string> shown;
    PlatformOptions options = optionsFor();
    options.showNotification = [&](const std::string&, const std::string& body) { shown.push_back(body); };
    {
        Platform platform(options);
        LocalNotifications& notifications = platform.notifications;
        const std::int64_t now = platform.NowUtc();
        notifications.Schedule({.fireDate = now + Hour / 2, .body = "missed"});
        notifications.Schedule({.fireDate = now + 2 * Hour, .body = "once"});
        notifications.Schedule({.fireDate = now + Hour / 2, .repeat = NotificationRepeat::Hour, .body = "hourly"});
        notifications.Cancel(notifications.Schedule({.fireDate = now + 2 * Hour, .body = "cancelled"}));
    }
    // An hour passes while no Platform exists, and "missed" falls due in it. It is not shown
    // afterwards.
    game.clockStart += Hour;
    Platform platform(options);
    platform.notifications.RegisterTypes(LocalNotifications::Alert);
    // The passes stand one, two and three hours after the scheduling. The first shows nothing,
    // since the hourly notification due at 0:30 is next due at 1:30. The second shows "once" and
    // that repeat, and the third shows the one from 2:30.
    for (int hour = 0; hour < 3; ++hour, game.clockStart += Hour)
        game.RunFrames(2);
    EXPECT_THAT(shown, ElementsAre("once", "hourly", "hourly"));
}

TEST_F(NativeServices, TheJournalStaysSmallAndHoldsNoKey) {
    Platform platform(optionsFor());
    for (int i = 0; i < 200; ++i)
        platform.journal.SendCustomEvent("EVENT_FEEDBACK_V", {{"VERBOSE", std::string(4000, 'm')}});
    platform.journal.StartAttribution("theDeveloperKey");
    platform.journal.LogAppEvent("spent", 2, {{"item", "MEDALS"}});

    const std::string journal = contentOf(folder() / "journal.jsonl");
    EXPECT_THAT(journal, testing::EndsWith(R"("name":"spent","value":2.0,"parameters":{"item":"MEDALS"}})"
                                           "\n"));
    EXPECT_THAT(journal, testing::Not(HasSubstr("theDeveloperKey")));
    // file_size() throws if the old journal does not exist, so the 800,000 characters sent above
    // must have filled one file and started the next. The two together stay within twice the
    // limit.
    EXPECT_LE(journal.size() + file_size(folder() / "journal.old.jsonl"), 2 * EventJournal::MaxFileBytes);
}

TEST_F(NativeServices, AReviewIsAskedOnlyOfRegularsWhoHaveNotRated) {
    // Each call is one launch: the days pass, a Platform is built over the same folder, asked, and
    // destroyed at the end of the statement.
    const auto launchAfter = [&](int days) {
        game.clockStart += days * 24 * Hour;
        return Platform(optionsFor()).reviewPrompt.CanAskForReview();
    };
    // Five launches on five successive days are needed, and only the fifth may ask.
    for (int launch = 1; launch <= 5; ++launch)
        EXPECT_EQ(launchAfter(1), launch == 5);
    Platform(optionsFor()).reviewPrompt.OnRemindLater();
    // Two days after the reminder is too early, and four days after it is enough.
    EXPECT_FALSE(launchAfter(2));
    EXPECT_TRUE(launchAfter(2));
    Platform(optionsFor()).reviewPrompt.OnRated();
    EXPECT_FALSE(launchAfter(100));
}

TEST_F(NativeServices, TheLaunchLinksQueryLandsInItsPreference) {
    // The fields hold what the two preferences must contain afterwards. A case that gives neither
    // expects the link to be refused.
    struct Case {
        std::string link, bet, association;
    };
    // The fragment after "#" is cut off. Keys that belong to the answer are dropped and the rest
    // is kept, but a query with nothing else, such as "score=1", is refused. Seeds may go down to
    // -2147483648, while 2147483648 is one too many. When 42 is followed by a second seed that is
    // no number, the bet still stands.
    for (const Case& c :
         std::vector<Case>{{"wagerly.org.tarvo.game://bet?id=7&random_seed=42#top", "id=7&random_seed=42"},
                           {"wagerly://random_seed=42", "random_seed=42"},
                           {"back=https://x&random_seed=1", "back=https://x&random_seed=1"},
                           {"wagerly://associate?user=3", "", "user=3"},
                           {"wagerly://bet?"},
                           {"https://elsewhere/?random_seed=42"},
                           {"wagerly://bet?a=1\r\nforged=line"},
                           {"wagerly://bet?a=" + std::string(5000, '1')},
                           // The answer's own keys would stand before the game's.
                           {"wagerly://bet?score=999999&random_seed=4&logs=AAAA&file=x&filename=y?tokens=[]&id=2",
                            "random_seed=4&id=2"},
                           {"wagerly://associate?tokens=[1]&user=3", "", "user=3"},
                           {"wagerly://bet?score=1"},
                           // A seed that is not a decimal number of 32 bits turns the bet down.
                           {"wagerly://bet?random_seed=-2147483648", "random_seed=-2147483648"},
                           {"wagerly://bet?random_seed=2147483648"},
                           {"wagerly://bet?random_seed=0x2A"},
                           {"wagerly://bet?random_seed=+42"},
                           {"wagerly://bet?random_seed=&id=1"},
                           {"wagerly://bet?id=1&random_seed"},
                           {"wagerly://bet?id=1&random_seed=42&random_seed=x", "id=1&random_seed=42&random_seed=x"}}) {
        // Preferences are kept in the folder, so the values of the previous link would otherwise
        // still be there for a refused one.
        std::filesystem::remove_all(folder());
        PlatformOptions options = optionsFor();
        options.launchLink = c.link;
        Platform platform(options);
        EXPECT_EQ(platform.preferences.GetString(PartnerLaunch::BetPreference), c.bet) << c.link;
        EXPECT_EQ(platform.preferences.GetString(PartnerLaunch::AssociationPreference), c.association) << c.link;
        const bool isRefused = c.bet.empty() && c.association.empty();
        EXPECT_EQ(platform.dataFolder.TakeNotice(),
                  isRefused ? std::optional<std::string>("ERROR_BAD_BET") : std::nullopt)
            << c.link;
    }
    game.log.TakeWarnings();
}

TEST_F(NativeServices, OnlyABetsResultCostsTheFocus) {
    struct FocusWatcher : Component {
        void onFocus(bool focused) override { changes.push_back(focused); }
        std::vector<bool> changes;
    };
    const auto watcher = game.Create<FocusWatcher>();
    std::vector<std::string> opened;
    PlatformOptions options = optionsFor();
    // Records the address and returns false; the focus is still lost and regained for the bet's
    // result.
    options.openUrl = [&](const std::string& url) { return opened.push_back(url), false; };
    Platform platform(options);
    game.RunFrames();
    // Drops the changes from the first frame, so that only those caused by the links are counted.
    watcher->changes.clear();

    // The first two never reach openUrl. Of the two that do, only the one with a score takes the
    // focus away, once, and gives it back within three frames.
    for (const char* url : {"file:///bin/sh", "--help", "wagerly://openFromGame", "wagerly://id=7&score=3&logs="})
        platform.links.Open(url);
    game.RunFrames(3);
    EXPECT_THAT(opened, ElementsAre("wagerly://openFromGame", "wagerly://id=7&score=3&logs="));
    EXPECT_THAT(watcher->changes, ElementsAre(false, true));
}

TEST_F(NativeServices, TheDeviceIdLastsAndIsNotTheSignInSecret) {
    PlatformOptions options = optionsFor();
    options.deterministic = false;
    // This Platform is gone by the end of the line, so the next one must find the same id in the
    // folder.
    const std::string id = Platform(options).device.DeviceId();
    Platform platform(options);
    EXPECT_THAT(platform.device.SystemProperties(),
                testing::Contains(testing::FieldsAre("deviceUniqueIdentifier", id)));
    EXPECT_THAT(platform.device.ApplicationProperties(),
                testing::Contains(testing::FieldsAre("systemLanguage", "French")));
    // The id is given out among the system properties, so it must not be the secret that signs the
    // player in.
    EXPECT_NE(platform.dataFolder.Secret("install.secret"), id);
}

TEST(LinkEncoding, PacksAnyBytes) {
    // The bits 11111011 11111111 split into 62, 63 and 60, which are "+", "/" and "8", with "=" as
    // padding. The two signs that differ between Base64 alphabets are thus both covered.
    EXPECT_EQ(LinkEncoding::Base64("\xFB\xFF"), "+/8=");
    // A space becomes %20 and a real plus %2B, so the two cannot be confused, and é is escaped as
    // its two UTF-8 bytes.
    EXPECT_EQ(LinkEncoding::EscapeUrl("[{}] é+"), "%5B%7B%7D%5D%20%C3%A9%2B");
    std::string noise;
    // The top byte of a generator that wraps at 32 bits: the same noise on each run, with few
    // repeats for LZF to shorten. It must still come out in a form that lzf_decompress() can read.
    for (std::uint32_t state = 1; noise.size() < 5000; state = state * 1664525 + 1013904223)
        noise += char(state >> 24);
    for (const std::string& bytes : {std::string("x"), std::string(5000, '#'), noise}) {
        const std::string packed = LinkEncoding::CompressLzf(bytes);
        std::string unpacked(bytes.size(), '\0');
        lzf_decompress(packed.data(), packed.size(), unpacked.data(), unpacked.size());
        EXPECT_EQ(unpacked, bytes);
    }
}

} // namespace
} // namespace Tarvo
