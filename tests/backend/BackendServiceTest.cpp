/*
 * Puts JSON requests straight to BackendService, without a socket, and checks the answers and
 * sometimes the database behind them. Small builders make the requests, with() adds a session or
 * other fields, and the Backend fixture sends them while moving a clock of its own. Time is an
 * argument of every call to the service, so tests cross midnights, session ends and refills by
 * changing a number. Tests that need other options, an older database or a second opening build
 * their own service. Some open a second SqlDatabase on the same file to see what was really
 * stored.
 */
#include "backend/BackendService.h"

#include "backend/Protocol.h"
#include "backend/Secrets.h"
#include "support/TestEngine.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace Tarvo {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

constexpr std::int64_t Day = Protocol::MillisecondsPerDay;

Json event(std::string_view key, Json attributes = Json::object()) {
    return {{"type", "event"}, {"key", key}, {"attributes", attributes}};
}

// Points are Json rather than a number so that a test can also send text, such as "-5" or "12
// monkeys".
Json score(std::string mode, Json points) {
    return event("SUBMIT_SCORE_" + mode, {{"SCORE", points}});
}

// The amounts are Json for the same reason as in score(): the cases send text, integers, a
// fraction and UINT64_MAX through here.
Json update(Json debit, Json credit, std::string_view currency = "MEDALS") {
    return event("UPDATE_CURRENCY_REQUEST", {{"DEBIT", debit}, {"CREDIT", credit}, {"KEY", currency}});
}

// The three lists run in parallel: the first debit and the first credit belong to the first key,
// and so on.
Json updateAll(Json keys, Json debits, Json credits) {
    return event("UPDATE_ALL_CURRENCIES_REQUEST",
                 {{"DEBIT", {{"DEBITS", debits}}}, {"CREDIT", {{"CREDITS", credits}}}, {"KEY", {{"KEYS", keys}}}});
}

// Asks to turn reward medals into the given number of medals. The amount is the client's claim,
// which the service checks against what the player has earned.
Json collect(int medals) {
    return event("COLLECT_REWARD_REQUEST", {{"KEY", {{"KEYS", {"MEDALS"}}}},
                                            {"KEY_REWARD", {{"REWARD_CURRENCY_IDS", {"REWARD_MEDALS"}}}},
                                            {"CREDIT", {{"CREDITS", {medals}}}}});
}

// Besides the entries, asks for one row from the top of the board and two from its bottom, which
// come back as "first" and "last".
Json board(std::string_view type, std::string_view shortCode, int count) {
    return {{"type", type}, {"shortCode", shortCode}, {"entryCount", count}, {"includeFirst", 1}, {"includeLast", 2}};
}

Json named(std::string_view name) {
    return {{"type", "changeUserDetails"}, {"displayName", name}};
}

// Fields in more replace those of the same name in request. The request is taken as a copy, so the
// caller's own can be sent again with another session.
Json with(Json request, const Json& more) {
    request.update(more);
    return request;
}

/// Rows as "rank:player:score".
std::vector<std::string> rowsOf(const Json& rows) {
    // The typed gets throw when a value has another type, so this also holds the service to a
    // number for the rank and to text for the player and the score.
    std::vector<std::string> texts;
    for (const Json& row : rows)
        texts.push_back(fmt::format("{}:{}:{}", row["rank"].get<int>(), row["userId"].get<std::string>(),
                                    row["data"]["SCORE"].get<std::string>()));
    return texts;
}

// Gives each test a fresh database and a service on it. Requests sent through ask() carry strictly
// rising times, which the tests on ties rely on.
class Backend : public testing::Test {
protected:
    // Moves the clock on by one millisecond before sending, so no two requests share a time and
    // now is afterwards the time of the latest one. It writes now without a lock, so it is for one
    // thread at a time.
    Json ask(const std::string& session, const Json& request) {
        return Json::parse(service.Answer(with(request, {{"session", session}}).dump(), ++now));
    }

    Json signIn(const std::string& secret) { return ask("", {{"type", "deviceAuthentication"}, {"secret", secret}}); }
    std::string newPlayer() { return signIn(Secrets::NewToken())["session"]; }

    /// Medals, then reward medals.
    std::vector<int> balances(const std::string& session) {
        // An update that debits and credits nothing serves as a read, since its answer holds the
        // balances in the order of the keys.
        return ask(session,
                   updateAll(Json::array({"MEDALS", "REWARD_MEDALS"}), {0, 0}, {0, 0}))["scriptData"]["BALANCE"];
    }

    // The order of these members matters: the service's path comes from the folder, so the folder
    // has to be built first, and it is then destroyed last, after the service.
    ScratchFolder folder;
    BackendService service{folder.Path() / "test.db"};
    std::int64_t now = TestEngine::START_TIME;
};

TEST_F(Backend, RefusesBadRequestsAndChangesNothing) {
    const std::string player = newPlayer();
    // A new player has 3 medals and no reward medals, which some cases depend on. Crediting
    // 2147483647 would make 2147483650, beyond 32 bits, and collecting 1 fails as there is nothing
    // to collect. In the request that names MEDALS twice the first entry is fine and the second is
    // not, so it must be refused as a whole.
    const std::vector<std::pair<Json, std::string_view>> cases{
        {named("x'; DROP TABLE a;--"), "invalidName"},
        {named("x' OR '1'='1"), "invalidName"},
        {named("two\nlines"), "invalidName"},
        {named("  "), "invalidName"},
        {named(std::string(21, 'a')), "invalidName"},
        // Controls, and the marks that reorder or hide what stands beside a name.
        {named("tab\there"), "invalidName"},
        {named("del\x7F"), "invalidName"},
        {named("c1\u0085"), "invalidName"},
        {named("\u202Eevil"), "invalidName"},
        {named("a\u2066b\u2069"), "invalidName"},
        {named("lr\u200Emark"), "invalidName"},
        {named("zero\u200Bwidth"), "invalidName"},
        {named("\uFEFFbom"), "invalidName"},
        {named("e" + std::string(20, 'x') + "\u0301"), "invalidName"}, // Marks count as characters.
        {named(std::string(Protocol::MaxRequestBytes, 'a')), "tooLarge"},
        {update("-1", "0"), "invalidAmount"},
        {update("0", "2147483648"), "invalidAmount"},
        {update("0", "2147483647"), "invalidAmount"}, // Fits, but the balance would not.
        {update(0, UINT64_MAX), "invalidAmount"},
        {update(0, 1.5), "invalidAmount"},
        {update("0", "1", "REWARD_MEDALS"), "invalidAmount"},
        {update("0", "1", "GOLD"), "badRequest"},
        {updateAll(Json::array({"MEDALS", "MEDALS"}), {0, -1}, {9, 0}), "invalidAmount"},
        {updateAll({"MEDALS"}, Json::array(), {9}), "badRequest"},
        {with(update("0", "9"), {{"change", "not an id"}}), "badRequest"}, // Found out after the balance is stored.
        {collect(1), "invalidAmount"},
        {score("NORMAL", "-5"), "invalidAmount"},
        {score("NORMAL", "12 monkeys"), "invalidAmount"},
        {score("NONE", "5"), "badRequest"},
        {board("leaderboard", "NORMAL", 101), "badRequest"},
        {board("leaderboard", "SPECIAL_0_2026-02-30", 5), "badRequest"},
        {event("UNHEARD_OF"), "badRequest"},
        {{{"type", "deviceAuthentication"}, {"secret", "guessable"}}, "notAuthorised"},
        {{{"type", "socialConnect"}}, "unsupported"},
    };
    // SQLite's data_version changes on a connection when another connection commits, not for its
    // own commits. The observer therefore has to be a connection apart from the service's, and its
    // first reading has to come after the player is stored.
    SqlDatabase observer(folder.Path() / "test.db");
    const auto version = observer.Run("PRAGMA data_version");

    for (const auto& [request, error] : cases)
        EXPECT_EQ(ask(player, request)["error"], error) << request.dump().substr(0, 200);
    // The last of these is the hash of a real session, which is what the database holds. Knowing
    // the stored value must not be enough to act as the player.
    for (const std::string& forged : {std::string(), Secrets::NewToken(), Secrets::Hash(player)})
        EXPECT_EQ(ask(forged, update("0", "9"))["error"], "notAuthorised");
    // Empty text, JSON that is not an object, and 9000 arrays opened inside each other and never
    // closed. All have to come back as an ordinary answer instead of an exception or an exhausted
    // stack.
    for (const std::string& text : {std::string(), std::string("[]"), "{\"a\":" + std::string(9000, '[')})
        EXPECT_EQ(Json::parse(service.Answer(text, now))["error"], "badRequest");

    EXPECT_EQ(observer.Run("PRAGMA data_version"), version);
    // Names come back exactly as sent. The joiner U+200D is allowed, as emoji sequences need it,
    // although U+200B is refused above, and an accent sent as a separate mark is not merged into
    // its letter.
    for (const std::string_view name :
         {"O'Brien", "Zoé la Vache!", "مدافع عن الأبقار", "\U0001F469\u200D\U0001F680 Ann", "Ze\u0301ro"})
        EXPECT_EQ(ask(player, named(name))["scriptData"]["DISPLAY_NAME"], name);
    // Shows that the observer does notice a commit, without which the equality before the names
    // would prove nothing.
    EXPECT_NE(observer.Run("PRAGMA data_version"), version);
}

TEST_F(Backend, EveryAnswerCarriesTheTimeAndWhatTheOperatorSet) {
    // Integer division drops the time of day. The loop then tries the first and the last
    // millisecond of that day, which must give the same three dates, even though the request is
    // not JSON at all.
    const std::int64_t midnight = now / Day * Day;
    for (const std::int64_t time : {midnight, midnight + Day - 1})
        EXPECT_EQ(Json::parse(service.Answer("nonsense", time))["scriptData"],
                  Json({{"TIMESTAMP_UTC", time},
                        {"YESTERDAY_UTC", midnight - Day},
                        {"TODAY_UTC", midnight},
                        {"TOMORROW_UTC", midnight + Day}}));

    // A database in memory, with every answer expected to carry the options set here. The key is
    // needed to sign in; the request after that carries the session alone and is answered.
    BackendService strict(":memory:", {.liveVersion = "1.2", .eventEnd = 77, .apiKey = "key"});
    const auto askStrict = [&](const Json& request) { return Json::parse(strict.Answer(request.dump(), now)); };
    const Json request = {{"type", "deviceAuthentication"}, {"secret", Secrets::NewToken()}};
    EXPECT_EQ(askStrict(request)["error"], "notAuthorised");
    const Json session = askStrict(with(request, {{"apiKey", "key"}}))["session"];
    Json data = askStrict(with(event("GET_END_EVENT_ZOLBRIX"), {{"session", session}}))["scriptData"];
    EXPECT_EQ(data["END_DATE"], 77);
    EXPECT_EQ(data["ANDROID_LIVE_VERSION"], "1.2");
    EXPECT_EQ(data["TODAY_UTC"], midnight);
}

TEST_F(Backend, ADeviceAndItsProfileLeadToOnePlayer) {
    const std::string secret = Secrets::NewToken();
    const std::string profile = Secrets::NewToken();
    const auto connect = [&](const std::string& session, const std::string& code, const char* name) {
        return ask(session, {{"type", "gameServicesConnect"}, {"code", code}, {"displayName", name}});
    };
    Json device = signIn(secret);
    EXPECT_EQ(device["newPlayer"], true);
    EXPECT_EQ(signIn(secret)["newPlayer"], false);

    const std::string code = Secrets::MakeAuthCode(profile);
    EXPECT_EQ(connect(device["session"], code, "Ann")["userId"], device["userId"]);
    // Another device with the same profile is led to the first player, and that player's name
    // stays "Ann" although "Bob" was sent.
    Json later = connect(newPlayer(), Secrets::MakeAuthCode(profile), "Bob");
    EXPECT_EQ(later["userId"], device["userId"]);
    EXPECT_EQ(later["displayName"], "Ann");
    // The device's secret, used as if it were a profile, leads to another player: the two kinds of
    // identity are kept apart even when their secrets are equal.
    EXPECT_NE(connect(device["session"], Secrets::MakeAuthCode(secret), "")["userId"], device["userId"]);

    // Three codes that must fail: one that has already been used, the first 64 characters of a
    // real code joined to the rest of a code from another secret, and plain text. The second shows
    // that the two parts have to belong together.
    const std::string stolenKey = code.substr(0, 64) + Secrets::MakeAuthCode(Secrets::NewToken()).substr(64);
    for (const std::string& bad : {code, stolenKey, std::string("code")})
        EXPECT_EQ(connect("", bad, "Eve")["error"], "notAuthorised");

    SqlDatabase stored(folder.Path() / "test.db");
    // The first player of a fresh database has id 1, and is found by the hash of the device's
    // secret.
    EXPECT_EQ(stored.Run("SELECT id FROM players WHERE device_hash = ?", Secrets::Hash(secret)), 1);
}

TEST_F(Backend, RanksBestScoresAndBreaksTiesByWhoCameFirst) {
    std::vector<std::string> players;
    for (const int points : {10, 70, 30, 50, 50, 20, 60}) {
        players.push_back(newPlayer());
        ask(players.back(), score("NORMAL", points));
    }
    // Only a better score counts. Player 1 rises from 10 to 80, and player 2 keeps 70 despite the
    // 5. Player 4 repeats 50 and keeps the time of the first one, so it stays ahead of player 5.
    // The 999 goes to another board and must not show in this one.
    ask(players[0], score("NORMAL", 80));
    ask(players[3], score("NORMAL", 50));
    ask(players[1], score("NORMAL", 5));
    ask(players[5], score("CHALLENGE", 999));

    Json top = ask(players[5], board("leaderboard", "BEST_NORMAL", 3));
    EXPECT_THAT(rowsOf(top["entries"]), ElementsAre("1:1:80", "2:2:70", "3:7:60"));
    EXPECT_THAT(rowsOf(top["first"]), ElementsAre("1:1:80"));
    EXPECT_THAT(rowsOf(top["last"]), ElementsAre("6:3:30", "7:6:20"));

    // The window of three has the player in the middle where it can. At rank 5 it is 4 to 6, at
    // the last rank 7 it shifts to 5 to 7, and at rank 1 it is the top three, as it is for a
    // player without a score.
    const auto around = [&](const std::string& player, const char* code = "NORMAL") {
        return rowsOf(ask(player, board("aroundMeLeaderboard", code, 3))["entries"]);
    };
    EXPECT_THAT(around(players[4]), ElementsAre("4:4:50", "5:5:50", "6:3:30"));
    EXPECT_THAT(around(players[5]), ElementsAre("5:5:50", "6:3:30", "7:6:20"));
    EXPECT_EQ(around(players[0]), rowsOf(top["entries"]));
    EXPECT_EQ(around(newPlayer()), rowsOf(top["entries"]));
    EXPECT_THAT(around(players[5], "CHALLENGE"), ElementsAre("1:6:999"));
}

TEST_F(Backend, TheDailyBoardClosesAtMidnightAndRewardsOnce) {
    const std::string winner = newPlayer(), second = newPlayer(), idle = newPlayer();
    ask(second, score("SPECIAL_0", 10));
    ask(winner, score("SPECIAL_0", 20));
    ask(idle, score("NORMAL", 30));
    EXPECT_THAT(balances(winner), ElementsAre(3, 0));

    // Taken before the clock moves on, so it names the day that is about to close. The loop below
    // asks for that day both by this timestamp and by its date.
    const std::string byTimestamp = fmt::format("SPECIAL_0_{}", now / Day * Day);
    now += Day;
    // A score sent after midnight belongs to the new day's board and leaves the 10 on the closed
    // one as it was.
    ask(second, score("SPECIAL_0", 99));
    for (const std::string& code : {byTimestamp, std::string("SPECIAL_0_2026-06-15")})
        EXPECT_THAT(rowsOf(ask(idle, board("leaderboard", code, 50))["entries"]), ElementsAre("1:1:20", "2:2:10"));
    EXPECT_THAT(rowsOf(ask(idle, board("leaderboard", "SPECIAL_0_2026-06-16", 50))["entries"]), ElementsAre("1:2:99"));

    // Second place earned 4 reward medals, and the idle player none, having scored on another
    // board. The winner turns 5 into medals, 3 + 5 = 8, and has nothing left for a second try. A
    // debit of 100 from those 8 stops at 0 and is not refused.
    EXPECT_THAT(balances(second), ElementsAre(3, 4));
    EXPECT_THAT(balances(idle), ElementsAre(3, 0));
    EXPECT_EQ(ask(winner, collect(5))["scriptData"]["BALANCE"], Json({8, 0}));
    EXPECT_EQ(ask(winner, collect(5))["error"], "invalidAmount");
    EXPECT_EQ(ask(winner, update("100", "0"))["scriptData"]["BALANCE"], 0);
}

TEST_F(Backend, AVoidedChangeCountsForNothingWheneverItArrives) {
    const std::string player = newPlayer();
    const std::string early = Secrets::NewToken(), late = Secrets::NewToken();
    // The balance goes from 3 to 1, and voiding this change brings it back to 3. Voiding it again
    // must not add another 2. The late id is voided before its change arrives, so the credit of 7
    // is refused when it comes.
    ask(player, with(update("2", "0"), {{"change", early}}));
    for (int repeat = 0; repeat < 2; ++repeat)
        ask(player, with(update("0", "0"), {{"void", Json::array({early, late})}}));
    EXPECT_EQ(ask(player, with(update("0", "7"), {{"change", late}}))["error"], "badRequest");
    EXPECT_THAT(balances(player), ElementsAre(3, 0));
}

TEST_F(Backend, RanksAgreeWithTheBoardsOrderAcrossEveryRunOfScores) {
    // Scores on both sides of the tallies' runs of 2^8, 2^16 and 2^24, with ties and raised scores.
    const std::vector<std::int64_t> scores{0,      1,          255,        256,           257, 65'535, 65'536,
                                           70'000, 16'777'215, 16'777'216, 2'147'483'647, 256, 65'536, 1};
    // What the test knows of a player, kept apart from the service so that the expected order is
    // worked out independently.
    struct Entry {
        std::int64_t score, reachedAt;
        int id;
        std::string session;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < 3 * scores.size(); ++i) {
        const Json signedIn = signIn(Secrets::NewToken());
        entries.push_back(
            {scores[i % scores.size()], 0, std::stoi(signedIn["userId"].get<std::string>()), signedIn["session"]});
        ask(entries.back().session, score("NORMAL", entries.back().score));
        // Has to follow ask() directly: now is then the very time the score was sent with, and the
        // next sign-in would move it.
        entries.back().reachedAt = now;
    }
    // These go from 255 to 65'791, from 16'777'216 to 16'842'752 and from 65'536 to 131'072. The
    // old score has to leave the tallies as the new one enters, or later ranks would be off by
    // one.
    for (const std::size_t raised : {2, 9, 20}) {
        entries[raised].score += 65'536;
        ask(entries[raised].session, score("NORMAL", entries[raised].score));
        entries[raised].reachedAt = now;
    }
    // Higher scores first, then the earlier time. The times all differ here, so the id never has
    // to decide.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return std::tuple(-a.score, a.reachedAt, a.id) < std::tuple(-b.score, b.reachedAt, b.id);
    });
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < entries.size(); ++i)
        expected.push_back(fmt::format("{}:{}:{}", i + 1, entries[i].id, entries[i].score));

    // Takes the service as an argument so that the same check runs on the reopened database. It
    // uses now without moving it.
    const auto checkEveryPlayer = [&](BackendService& backend) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Json request = with(board("aroundMeLeaderboard", "NORMAL", 5), {{"session", entries[i].session}});
            const auto rows = rowsOf(Json::parse(backend.Answer(request.dump(), now))["entries"]);
            // Two rows stand above the player, except near the ends. With 42 entries the start is
            // kept within 0 to 37, so the last player, at index 41, gets 37 and sees ranks 38 to
            // 42. The arithmetic is signed because 0 - 2 would wrap around in std::size_t.
            const std::size_t first =
                std::clamp<std::ptrdiff_t>(std::ptrdiff_t(i) - 2, 0, std::ptrdiff_t(entries.size()) - 5);
            EXPECT_EQ(rows, std::vector(expected.begin() + std::ptrdiff_t(first),
                                        expected.begin() + std::ptrdiff_t(first) + 5))
                << "around rank " << i + 1;
        }
    };
    checkEveryPlayer(service);

    // A database from before the tallies gets them when it is opened.
    {
        // The block closes this connection before the database is opened again.
        SqlDatabase older(folder.Path() / "test.db");
        older.RunScript("DROP TABLE score_tallies");
    }
    BackendService reopened(folder.Path() / "test.db");
    checkEveryPlayer(reopened);
}

TEST_F(Backend, ReadsAndWritesFromManyThreadsAtOnceAllSucceed) {
    std::vector<std::string> sessions;
    for (int i = 0; i < 8; ++i)
        sessions.push_back(newPlayer());
    std::atomic<int> refused = 0;
    {
        std::vector<std::jthread> threads;
        // Even indexes write scores and odd ones read the board. The index and the time are
        // captured by value, since i changes while the threads run, and ask() is avoided because
        // the threads would race on now. Leaving the block joins the threads, so refused is final
        // when it is checked.
        for (std::size_t i = 0; i < sessions.size(); ++i)
            threads.emplace_back([&, i, time = now] {
                for (int round = 1; round <= 40; ++round) {
                    const Json request =
                        i % 2 == 0 ? score("NORMAL", round * 10 + int(i)) : board("aroundMeLeaderboard", "NORMAL", 5);
                    const Json answer =
                        Json::parse(service.Answer(with(request, {{"session", sessions[i]}}).dump(), time + round));
                    refused += answer.contains("error") ? 1 : 0;
                }
            });
    }
    EXPECT_EQ(refused, 0);
    // The last round sends 400 plus the index, so the writers 6, 4, 2 and 0 end at 406, 404, 402
    // and 400, and their player ids are one higher.
    EXPECT_THAT(rowsOf(ask(sessions[1], board("leaderboard", "NORMAL", 4))["entries"]),
                ElementsAre("1:7:406", "2:5:404", "3:3:402", "4:1:400"));
}

TEST_F(Backend, ASessionEndsWithItsLifetime) {
    constexpr std::int64_t lifetime = Day;
    BackendService brief(folder.Path() / "brief.db", {.sessionLifetime = lifetime});
    const auto askBrief = [&](const Json& request, std::int64_t time) {
        return Json::parse(brief.Answer(request.dump(), time));
    };
    const Json signIn = {{"type", "deviceAuthentication"}, {"secret", Secrets::NewToken()}};
    const Json first = askBrief(signIn, now);
    const Json timestamp = with(event("GET_TIMESTAMP_UTC"), {{"session", first["session"]}});
    // The last valid millisecond is lifetime - 1; at lifetime itself the session is over. Using it
    // just before the end does not prolong it.
    EXPECT_FALSE(askBrief(timestamp, now + lifetime - 1).contains("error"));
    EXPECT_EQ(askBrief(timestamp, now + lifetime)["error"], "notAuthorised");
    EXPECT_EQ(askBrief(with(update("0", "0"), {{"session", first["session"]}}), now + lifetime)["error"],
              "notAuthorised");

    // Signing in with the same secret opens a new session for the same player, so nothing but the
    // session is lost.
    const Json again = askBrief(signIn, now + lifetime);
    EXPECT_EQ(again["userId"], first["userId"]);
    EXPECT_FALSE(
        askBrief(with(event("GET_TIMESTAMP_UTC"), {{"session", again["session"]}}), now + lifetime).contains("error"));
}

TEST_F(Backend, ASessionFromBeforeSessionsHadAnAgeHasEnded) {
    const std::string token = Secrets::NewToken();
    {
        // Builds tables in which a session has no time at all. The stored hash does match the
        // token, so the refusal below comes from the missing age and not from an unknown session.
        SqlDatabase older(folder.Path() / "older.db");
        older.RunScript(R"(
            CREATE TABLE players (id INTEGER PRIMARY KEY, device_hash TEXT UNIQUE, profile_key TEXT UNIQUE,
                                  name TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '');
            CREATE TABLE sessions (id INTEGER PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE,
                                   player INTEGER NOT NULL REFERENCES players);
            INSERT INTO players (id) VALUES (1);)");
        older.Run("INSERT INTO sessions (token_hash, player) VALUES (?, 1)", Secrets::Hash(token));
    }
    BackendService reopened(folder.Path() / "older.db");
    const auto askReopened = [&](const Json& request) { return Json::parse(reopened.Answer(request.dump(), now)); };
    EXPECT_EQ(askReopened(with(event("GET_TIMESTAMP_UTC"), {{"session", token}}))["error"], "notAuthorised");
    const Json signedIn = askReopened({{"type", "deviceAuthentication"}, {"secret", Secrets::NewToken()}});
    EXPECT_FALSE(askReopened(with(event("GET_TIMESTAMP_UTC"), {{"session", signedIn["session"]}})).contains("error"));
}

TEST_F(Backend, EachAddressHasItsLimitsAndTheyRefill) {
    constexpr std::int64_t minute = 60'000;
    // Requests refill at one a minute up to 4, and new players at one every ten minutes up to 2.
    BackendService limited(folder.Path() / "limited.db",
                           {.requests = {.perHour = 60, .burst = 4}, .newPlayers = {.perHour = 6, .burst = 2}});
    // An answer withheld by a limit becomes a null Json, which tells it from an answer with an
    // error in it. The clock does not move here, so refills happen only where a test adds to now.
    const auto fromAddress = [&](std::string_view address, const Json& request) {
        const auto answer = limited.AnswerFrom(address, request.dump(), now);
        return answer ? Json::parse(*answer) : Json();
    };
    const auto signIn = [](const std::string& secret) {
        return Json{{"type", "deviceAuthentication"}, {"secret", secret}};
    };
    SqlDatabase observer(folder.Path() / "limited.db");
    const auto players = [&] { return observer.Run("SELECT count(*) FROM players"); };

    // Two new players at once, and no third; an old one still signs in, and another address is not held back.
    const std::string known = Secrets::NewToken();
    EXPECT_EQ(fromAddress("10.0.0.1", signIn(known))["newPlayer"], true);
    EXPECT_EQ(fromAddress("10.0.0.1", signIn(Secrets::NewToken()))["newPlayer"], true);
    // Refused as a third new player, yet it counts as one of the address's four requests. No
    // player may be stored for it, which the count after it confirms.
    EXPECT_TRUE(fromAddress("10.0.0.1", signIn(Secrets::NewToken())).is_null());
    EXPECT_EQ(players(), 2);
    EXPECT_EQ(fromAddress("10.0.0.1", signIn(known))["newPlayer"], false);
    EXPECT_EQ(fromAddress("10.0.0.2", signIn(Secrets::NewToken()))["newPlayer"], true);

    // The first address has sent its four requests.
    EXPECT_TRUE(fromAddress("10.0.0.1", signIn(known)).is_null());
    // One minute gives back one request, so the next is answered and the one after it is not.
    now += minute;
    EXPECT_EQ(fromAddress("10.0.0.1", signIn(known))["newPlayer"], false);
    EXPECT_TRUE(fromAddress("10.0.0.1", signIn(known)).is_null());

    now += 10 * minute;
    // The eleven minutes since the start have given back one new player. The count is then 2 from
    // before, 1 from the other address and this one, 4 in all.
    EXPECT_EQ(fromAddress("10.0.0.1", signIn(Secrets::NewToken()))["newPlayer"], true);
    EXPECT_EQ(players(), 4);
    // The game's own backend has no limits.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Json::parse(limited.Answer(signIn(Secrets::NewToken()).dump(), now))["newPlayer"], true);
}

TEST_F(Backend, IdsToVoidCannotFillTheDisk) {
    const std::string player = newPlayer();
    // An id that is voided before its change arrives has to be remembered, and a client can make
    // up as many as it likes. The rows must stop at 256 however many are sent.
    for (int request = 0; request < 20; ++request) {
        Json ids = Json::array();
        for (std::size_t i = 0; i < Protocol::MaxListLength; ++i)
            ids.push_back(Secrets::NewToken());
        ask(player, with(update("0", "0"), {{"void", ids}}));
    }
    SqlDatabase stored(folder.Path() / "test.db");
    EXPECT_EQ(stored.Run("SELECT count(*) FROM balance_changes"), 256);
}

} // namespace
} // namespace Tarvo
