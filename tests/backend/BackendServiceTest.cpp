#include "backend/BackendService.h"

#include "backend/Protocol.h"
#include "backend/Secrets.h"
#include "support/TestEngine.h"

#include <nlohmann/json.hpp>

namespace Tarvo {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

constexpr std::int64_t Day = Protocol::MillisecondsPerDay;

Json event(std::string_view key, Json attributes = Json::object()) {
    return {{"type", "event"}, {"key", key}, {"attributes", attributes}};
}

Json score(std::string mode, Json points) {
    return event("SUBMIT_SCORE_" + mode, {{"SCORE", points}});
}

Json update(Json debit, Json credit, std::string_view currency = "MEDALS") {
    return event("UPDATE_CURRENCY_REQUEST", {{"DEBIT", debit}, {"CREDIT", credit}, {"KEY", currency}});
}

Json updateAll(Json keys, Json debits, Json credits) {
    return event("UPDATE_ALL_CURRENCIES_REQUEST",
                 {{"DEBIT", {{"DEBITS", debits}}}, {"CREDIT", {{"CREDITS", credits}}}, {"KEY", {{"KEYS", keys}}}});
}

Json collect(int medals) {
    return event("COLLECT_REWARD_REQUEST", {{"KEY", {{"KEYS", {"MEDALS"}}}},
                                            {"KEY_REWARD", {{"REWARD_CURRENCY_IDS", {"REWARD_MEDALS"}}}},
                                            {"CREDIT", {{"CREDITS", {medals}}}}});
}

Json board(std::string_view type, std::string_view shortCode, int count) {
    return {{"type", type}, {"shortCode", shortCode}, {"entryCount", count}, {"includeFirst", 1}, {"includeLast", 2}};
}

Json named(std::string_view name) {
    return {{"type", "changeUserDetails"}, {"displayName", name}};
}

Json with(Json request, const Json& more) {
    request.update(more);
    return request;
}

/// Rows as "rank:player:score".
std::vector<std::string> rowsOf(const Json& rows) {
    std::vector<std::string> texts;
    for (const Json& row : rows)
        texts.push_back(fmt::format("{}:{}:{}", row["rank"].get<int>(), row["userId"].get<std::string>(),
                                    row["data"]["SCORE"].get<std::string>()));
    return texts;
}

class Backend : public testing::Test {
protected:
    Json ask(const std::string& session, const Json& request) {
        return Json::parse(service.Answer(with(request, {{"session", session}}).dump(), ++now));
    }

    Json signIn(const std::string& secret) { return ask("", {{"type", "deviceAuthentication"}, {"secret", secret}}); }
    std::string newPlayer() { return signIn(Secrets::NewToken())["session"]; }

    /// Medals, then reward medals.
    std::vector<int> balances(const std::string& session) {
        return ask(session,
                   updateAll(Json::array({"MEDALS", "REWARD_MEDALS"}), {0, 0}, {0, 0}))["scriptData"]["BALANCE"];
    }

    ScratchFolder folder;
    BackendService service{folder.Path() / "test.db"};
    std::int64_t now = TestEngine::START_TIME;
};

TEST_F(Backend, RefusesBadRequestsAndChangesNothing) {
    const std::string player = newPlayer();
    const std::vector<std::pair<Json, std::string_view>> cases{
        {named("x'; DROP TABLE a;--"), "invalidName"},
        {named("x' OR '1'='1"), "invalidName"},
        {named("two\nlines"), "invalidName"},
        {named("  "), "invalidName"},
        {named(std::string(21, 'a')), "invalidName"},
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
    SqlDatabase observer(folder.Path() / "test.db");
    const auto version = observer.Run("PRAGMA data_version");

    for (const auto& [request, error] : cases)
        EXPECT_EQ(ask(player, request)["error"], error) << request.dump().substr(0, 200);
    for (const std::string& forged : {std::string(), Secrets::NewToken(), Secrets::Hash(player)})
        EXPECT_EQ(ask(forged, update("0", "9"))["error"], "notAuthorised");
    for (const std::string& text : {std::string(), std::string("[]"), "{\"a\":" + std::string(9000, '[')})
        EXPECT_EQ(Json::parse(service.Answer(text, now))["error"], "badRequest");

    EXPECT_EQ(observer.Run("PRAGMA data_version"), version);
    for (const std::string_view name : {"O'Brien", "Zoé la Vache!", "مدافع عن الأبقار"})
        EXPECT_EQ(ask(player, named(name))["scriptData"]["DISPLAY_NAME"], name);
    EXPECT_NE(observer.Run("PRAGMA data_version"), version);
}

TEST_F(Backend, EveryAnswerCarriesTheTimeAndWhatTheOperatorSet) {
    const std::int64_t midnight = now / Day * Day;
    for (const std::int64_t time : {midnight, midnight + Day - 1})
        EXPECT_EQ(Json::parse(service.Answer("nonsense", time))["scriptData"],
                  Json({{"TIMESTAMP_UTC", time},
                        {"YESTERDAY_UTC", midnight - Day},
                        {"TODAY_UTC", midnight},
                        {"TOMORROW_UTC", midnight + Day}}));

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
    Json later = connect(newPlayer(), Secrets::MakeAuthCode(profile), "Bob");
    EXPECT_EQ(later["userId"], device["userId"]);
    EXPECT_EQ(later["displayName"], "Ann");
    EXPECT_NE(connect(device["session"], Secrets::MakeAuthCode(secret), "")["userId"], device["userId"]);

    const std::string stolenKey = code.substr(0, 64) + Secrets::MakeAuthCode(Secrets::NewToken()).substr(64);
    for (const std::string& bad : {code, stolenKey, std::string("code")})
        EXPECT_EQ(connect("", bad, "Eve")["error"], "notAuthorised");

    SqlDatabase stored(folder.Path() / "test.db");
    EXPECT_EQ(stored.Run("SELECT id FROM players WHERE device_hash = ?", Secrets::Hash(secret)), 1);
}

TEST_F(Backend, RanksBestScoresAndBreaksTiesByWhoCameFirst) {
    std::vector<std::string> players;
    for (const int points : {10, 70, 30, 50, 50, 20, 60}) {
        players.push_back(newPlayer());
        ask(players.back(), score("NORMAL", points));
    }
    ask(players[0], score("NORMAL", 80));
    ask(players[3], score("NORMAL", 50));
    ask(players[1], score("NORMAL", 5));
    ask(players[5], score("CHALLENGE", 999));

    Json top = ask(players[5], board("leaderboard", "BEST_NORMAL", 3));
    EXPECT_THAT(rowsOf(top["entries"]), ElementsAre("1:1:80", "2:2:70", "3:7:60"));
    EXPECT_THAT(rowsOf(top["first"]), ElementsAre("1:1:80"));
    EXPECT_THAT(rowsOf(top["last"]), ElementsAre("6:3:30", "7:6:20"));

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

    const std::string byTimestamp = fmt::format("SPECIAL_0_{}", now / Day * Day);
    now += Day;
    ask(second, score("SPECIAL_0", 99));
    for (const std::string& code : {byTimestamp, std::string("SPECIAL_0_2026-06-15")})
        EXPECT_THAT(rowsOf(ask(idle, board("leaderboard", code, 50))["entries"]), ElementsAre("1:1:20", "2:2:10"));
    EXPECT_THAT(rowsOf(ask(idle, board("leaderboard", "SPECIAL_0_2026-06-16", 50))["entries"]), ElementsAre("1:2:99"));

    EXPECT_THAT(balances(second), ElementsAre(3, 4));
    EXPECT_THAT(balances(idle), ElementsAre(3, 0));
    EXPECT_EQ(ask(winner, collect(5))["scriptData"]["BALANCE"], Json({8, 0}));
    EXPECT_EQ(ask(winner, collect(5))["error"], "invalidAmount");
    EXPECT_EQ(ask(winner, update("100", "0"))["scriptData"]["BALANCE"], 0);
}

TEST_F(Backend, AVoidedChangeCountsForNothingWheneverItArrives) {
    const std::string player = newPlayer();
    const std::string early = Secrets::NewToken(), late = Secrets::NewToken();
    ask(player, with(update("2", "0"), {{"change", early}}));
    for (int repeat = 0; repeat < 2; ++repeat)
        ask(player, with(update("0", "0"), {{"void", Json::array({early, late})}}));
    EXPECT_EQ(ask(player, with(update("0", "7"), {{"change", late}}))["error"], "badRequest");
    EXPECT_THAT(balances(player), ElementsAre(3, 0));
}

} // namespace
} // namespace Tarvo
