/*
 * Plays whole exchanges between a Platform and its backend: a real server process that can be
 * frozen, killed and restarted, the embedded and offline kinds, and local servers that misbehave.
 * In the fixture, signIn() connects and authenticates a player, and ask() sends one request and
 * runs frames until it is answered. Answers are delivered only while frames run, so a test that
 * stops running them leaves a request open. The last tests call HttpEndpoint and WebRequest
 * directly.
 */
#include "PlatformFixture.h"
#include "platform/online/HttpEndpoint.h"
#include "platform/online/WebRequest.h"
#include "support/BackendProcess.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Tarvo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Numbers = BackendData::Numbers;
using Texts = BackendData::Texts;

// The points travel as text and come back as text in a leaderboard row, as in {"SCORE":"3400"}.
BackendRequest score(const std::string& mode, int points) {
    return BackendRequest::Event("SUBMIT_SCORE_" + mode, BackendData().Set("SCORE", std::to_string(points)));
}

/// Answered with the medals, then the reward medals.
BackendRequest sync(int debit, int credit) {
    // The lists run in parallel: the first number of DEBITS and of CREDITS belongs to MEDALS and
    // the second, here 0, to REWARD_MEDALS.
    return BackendRequest::Event("UPDATE_ALL_CURRENCIES_REQUEST",
                                 BackendData()
                                     .Set("DEBIT", BackendData().Set("DEBITS", Numbers{debit, 0}))
                                     .Set("CREDIT", BackendData().Set("CREDITS", Numbers{credit, 0}))
                                     .Set("KEY", BackendData().Set("KEYS", Texts{"MEDALS", "REWARD_MEDALS"})));
}

BackendRequest collect(int medals) {
    // KEYS names the currency that grows, and REWARD_CURRENCY_IDS the one that the medals are
    // taken from.
    return BackendRequest::Event(
        "COLLECT_REWARD_REQUEST",
        BackendData()
            .Set("KEY", BackendData().Set("KEYS", Texts{"MEDALS"}))
            .Set("KEY_REWARD", BackendData().Set("REWARD_CURRENCY_IDS", Texts{"REWARD_MEDALS"}))
            .Set("CREDIT", BackendData().Set("CREDITS", Numbers{medals})));
}

// An answer without balances, such as an error, gives an empty list, so a comparison fails instead
// of following a null pointer.
Numbers balancesOf(const BackendResponse& response) {
    const auto* balances = response.scriptData.Find<Numbers>("BALANCE");
    return balances ? *balances : Numbers();
}

/// Runs a server that the test has given its handlers, for as long as this lives.
class Serving {
public:
    // Binds the port first, so that it is known and open before the thread starts. The wait lets
    // the constructor return only once the server is running, which stop() relies on.
    explicit Serving(httplib::Server& server) : server(server), port(server.bind_to_any_port("127.0.0.1")) {
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Makes listen_after_bind() return; the thread is then joined as the members are destroyed.
    ~Serving() { server.stop(); }

    std::string Url(std::string_view scheme = "http") const { return fmt::format("{}://127.0.0.1:{}", scheme, port); }

private:
    httplib::Server& server;
    int port;
    // Has to stay the last member: it starts after the port is bound, and it is joined before the
    // members above it go.
    std::jthread listener{[this] { server.listen_after_bind(); }};
};

class Online : public PlatformFixture {
protected:
    // Each install name has a folder of its own, so two players can run side by side in one test.
    PlatformOptions remote(const std::string& url, std::string_view install = "data") {
        PlatformOptions options = optionsFor(install);
        options.backend = BackendKind::Remote;
        options.backendUrl = url;
        options.deterministic = false;
        return options;
    }

    // Runs a frame between checks, since the condition usually waits for a callback that a frame
    // delivers. After 30 seconds it throws, so a lost answer fails the test instead of hanging it.
    void runUntil(const std::function<bool()>& condition) {
        for (const auto deadline = std::chrono::steady_clock::now() + 30s; !condition(); game.RunFrames()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("Waited in vain");
            std::this_thread::sleep_for(100us);
        }
    }

    /// `meanwhile` runs once the request has left.
    BackendResponse ask(Platform& player, BackendRequest request, const std::function<void()>& meanwhile = [] {}) {
        std::optional<BackendResponse> answer;
        // The same callback takes successes and errors, so the caller reads either from the
        // returned answer.
        const BackendClient::AnswerCallback keep{this, [&](const BackendResponse& response) { answer = response; }};
        player.backend.Send(std::move(request), keep, keep);
        // One frame sends the request on its way before `meanwhile` interferes.
        game.RunFrames();
        meanwhile();
        runUntil([&] { return answer.has_value(); });
        return *answer;
    }

    /// As the game does it: the device, then the profile.
    void signIn(Platform& player, std::string_view name) {
        player.backend.Connect();
        runUntil([&] { return player.backend.IsAvailable(); });
        EXPECT_EQ(ask(player, BackendRequest::DeviceAuthentication()).error, "");
        std::optional<std::string> code;
        player.gameServices.SignIn({});
        // The code arrives through the callback while frames run. If none has come after one
        // frame, code.value() throws below.
        player.gameServices.RequestAuthCode({this, [&](const std::optional<std::string>& given) { code = given; }});
        game.RunFrames();
        EXPECT_EQ(ask(player, BackendRequest::GameServicesConnect(code.value(), name, "")).displayName, name);
    }
};

TEST_F(Online, TwoPlayersShareARealServer) {
    BackendProcess server(game.files.Path() / "server.db");
    // To noon, so that the day does not end in mid-test.
    const int shift = 12 - int(SystemUtcNow() / 3'600'000 % 24);
    // The shift can be negative: at 15:20 UTC it is 12 - 15 = -3 hours, which sets the server's
    // clock to 12:20.
    server.Restart(shift);
    // Bob's address ends in a slash, which must make no difference to the requests.
    Platform ann(remote(server.Url(), "ann")), bob(remote(server.Url() + "/", "bob"));
    signIn(ann, "Ann");
    signIn(bob, "Bob");

    ask(ann, score("SPECIAL_0", 1200));
    ask(bob, score("SPECIAL_0", 3400));
    for (Platform* player : {&ann, &bob}) {
        Texts rows;
        const auto answer = ask(*player, BackendRequest::AroundMeLeaderboard("SPECIAL_0", 50, 5, 5));
        for (const auto& row : answer.entries.value())
            rows.push_back(fmt::format("{} {} {} {}", row.rank, row.userName, row.country, row.data.ToJson()));
        EXPECT_THAT(rows, ElementsAre(R"(1 Bob FR {"SCORE":"3400"})", R"(2 Ann FR {"SCORE":"1200"})"));
    }
    // Both start with 3 medals: Ann spends 2 and has 1, Bob gains 1 and has 4.
    EXPECT_THAT(balancesOf(ask(ann, sync(2, 0))), ElementsAre(1, 0));
    EXPECT_THAT(balancesOf(ask(bob, sync(0, 1))), ElementsAre(4, 0));

    server.Restart(shift + 24);
    // A day later the leaderboard has paid out. Ann, in second place, finds 4 reward medals beside
    // her 1. Bob, in first, collects his 5 and reaches 4 + 5 = 9.
    EXPECT_THAT(balancesOf(ask(ann, sync(0, 0))), ElementsAre(1, 4));
    EXPECT_THAT(balancesOf(ask(bob, collect(5))), ElementsAre(9, 0));
    // The reward medals are used up, so collecting again is refused, and the next line shows that
    // the balance did not move.
    EXPECT_EQ(ask(bob, collect(5)).error, "invalidAmount");
    EXPECT_THAT(balancesOf(ask(bob, sync(0, 0))), ElementsAre(9, 0));

    EXPECT_EQ(ask(bob, BackendRequest::ChangeUserDetails(std::string(100'000, 'b'))).error, "tooLarge");
    bob.backend.ResetLogin();
    // ResetLogin() gives up the session, so the same request that worked before is turned down.
    EXPECT_EQ(ask(bob, sync(0, 1)).error, "notAuthorised");
}

TEST_F(Online, CatchesUpExactlyWhenTheServerIsKilledInMidRequest) {
    BackendProcess server(game.files.Path() / "server.db");
    Platform player(remote(server.Url()));
    signIn(player, "Ann");

    int medals = Protocol::StartingMedals;
    // Frozen first, then killed ever later: before, during and after the commit.
    for (int round = 0; round < 12; ++round) {
        // A frozen server cannot answer, so the first round is certain to time out. In later
        // rounds the answer may or may not get through, and the checks allow for both.
        if (round == 0)
            server.Freeze();
        BackendResponse answer = ask(player, sync(0, 1), [&] {
            // Waits from 0 up to 11 * 250 = 2750 microseconds, so that the kill lands at a
            // different point of the request each time.
            std::this_thread::sleep_for(round * 250us);
            server.Kill();
        });
        EXPECT_TRUE(round > 0 || answer.TimedOut());
        // A timeout marks the backend as unavailable until it has been reached again.
        EXPECT_EQ(player.backend.IsAvailable(), !answer.TimedOut());
        server.Restart();
        runUntil([&] { return player.backend.IsAvailable(); });
        // Without an answer the player cannot know whether the change was stored, so the same
        // change is asked for again. It must count once either way.
        if (answer.HasErrors())
            answer = ask(player, sync(0, 1));
        // Exactly one more medal in each round: a lost change would show one too few, a repeated
        // one too many.
        EXPECT_THAT(balancesOf(answer), ElementsAre(++medals, 0));
    }
}

TEST_F(Online, AChangeWhoseAnswerTheGameDidNotLiveToSeeCountsOnce) {
    {
        Platform player(optionsFor());
        signIn(player, "Ann");
        ask(player, sync(0, 10));
        // Sent without callbacks, and the Platform is destroyed after a single frame, before any
        // answer has been looked at.
        player.backend.Send(sync(2, 0), {}, {});
        game.RunFrames();
    }
    Platform player(optionsFor());
    signIn(player, "Ann");
    // 3 + 10 - 2 = 11. If the debit sent before the restart and this one both counted, it would be
    // 9.
    EXPECT_THAT(balancesOf(ask(player, sync(2, 0))), ElementsAre(11, 0));
    using std::filesystem::perms;
    EXPECT_EQ(status(folder() / "install.secret").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Online, AnswersComeOnceInOrderAndOnFixedFrames) {
    const std::vector<std::pair<BackendKind, Texts>> cases{
        {BackendKind::Embedded, {"2 available", "4 ok 1", "5 badRequest 2", "6 ok 3"}},
        {BackendKind::Offline, {"3 timeout 1", "3 timeout 2", "3 timeout 3"}}};
    // Each expected entry starts with the number of frames since Connect(). The embedded backend
    // is available after 2, and then gives one answer per frame in the order of the requests, an
    // error included. Offline, it is never available and all three time out on the same frame.
    for (const auto& [kind, expected] : cases) {
        PlatformOptions options = optionsFor();
        options.backend = kind;
        Platform player(options);
        Texts seen;
        std::int64_t start = 0;
        const auto note = [&](const std::string& what) {
            seen.push_back(fmt::format("{} {}", Time().frame - start, what));
        };
        player.backend.availabilityChanged.Add({this, [&](bool available) { note(available ? "available" : "lost"); }});
        // Nothing may be reported before Connect(); an early entry would show up in the
        // comparison.
        game.RunFrames(10);

        start = Time().frame;
        player.backend.Connect();
        game.RunFrames(2);
        for (const auto& request : {BackendRequest::DeviceAuthentication(), score("NONE", 1), score("NORMAL", 1)})
            player.backend.Send(request, {this, [&](const BackendResponse& r) { note("ok " + r.requestId); }},
                                {this, [&](const BackendResponse& r) { note(r.error + " " + r.requestId); }});
        game.RunSeconds(5);
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(Online, ADamagedEmbeddedDatabaseIsSetAside) {
    // Bytes that are no database. Signing in must still work on a new one, while the old file is
    // kept under another name.
    game.files.Write("data/backend.db", std::string(4096, 'x'));
    Platform player(optionsFor());
    signIn(player, "Ann");
    EXPECT_EQ(contentOf(folder() / "backend.db.damaged"), std::string(4096, 'x'));
}

TEST_F(Online, AHostileServerGetsNothingEarlyAndItsAnswersAreErrors) {
    // In turn: no JSON, no timestamp, a timestamp out of range, nesting 100,000 levels deep, which
    // must not exhaust the stack, and a body of twice the permitted size.
    const std::vector<std::pair<std::string, std::string_view>> cases{
        {"<html>", "badAnswer"},
        {"{}", "badAnswer"},
        {R"({"scriptData":{"TIMESTAMP_UTC":9000000000000000000}})", "badAnswer"},
        {"{\"scriptData\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "badAnswer"},
        {std::string(2 * Protocol::MaxAnswerBytes, ' '), "timeout"}};
    std::atomic<std::size_t> requests = 0;
    httplib::Server hostile;
    // Hands out the cases by counting requests, so the bodies match the loop below only if each
    // request is sent exactly once.
    const auto answer = [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(cases[requests++ % cases.size()].first, "application/json");
    };
    hostile.Get(".*", answer).Post(".*", answer);
    const Serving serving(hostile);

    Platform player(remote(serving.Url()));
    player.backend.Connect();
    runUntil([&] { return player.backend.IsAvailable(); });
    // The backend became available without a single request reaching the server, so nothing is
    // sent before the game asks.
    EXPECT_EQ(requests, 0u);
    for (const auto& [body, error] : cases)
        EXPECT_EQ(ask(player, BackendRequest::DeviceAuthentication()).error, error) << body.substr(0, 60);
}

TEST_F(Online, AnAnswerWhoseHeadersNeverEndIsCutOff) {
    // A plain socket, because the test has to send a header block that never ends.
    const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    // Port 0 lets the system choose a free one, and getsockname() then writes it back into the
    // address for the endpoint to use. Listening starts before the thread accepts, so an early
    // connection just waits.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(listening, 1), 0);
    ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);

    // Header lines that each pass the library's own limit, for as long as the game takes them.
    constexpr std::size_t offeredBytes = 64 * 1024 * 1024;
    std::size_t sent = 0;
    std::jthread hostile([&] {
        const int connection = ::accept(listening, nullptr, nullptr);
        const std::string line = "X-Filler: " + std::string(8000, 'a') + "\r\n";
        std::string answer = "HTTP/1.1 200 OK\r\n";
        // One line is 8,012 bytes, so this builds about 33 million bytes of headers without the
        // blank line that would end them.
        while (answer.size() < 4096 * line.size())
            answer += line;
        while (sent < offeredBytes) {
            // With MSG_NOSIGNAL a connection closed by the other side makes send() fail, where a
            // SIGPIPE would end the whole test program.
            const ssize_t count = ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            if (count <= 0)
                break;
            sent += std::size_t(count);
        }
        ::close(connection);
    });

    HttpEndpoint endpoint(fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)));
    EXPECT_EQ(endpoint.PostJson("/v1/request", "{}").status, 0);
    // The thread writes `sent`, so it may be read only after the join.
    hostile.join();
    ::close(listening);
    // The limit is 16 MiB. It leaves room for bytes that the socket buffers took in but the
    // endpoint never read.
    EXPECT_LT(sent, offeredBytes / 4);
}

TEST_F(Online, AWebRequestGivesFieldsOrAnError) {
    httplib::Server web;
    web.Get("/json", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"countryCode":"FR","lat":48.5})", "application/json");
    });
    const Serving serving(web);
    // Values are given as text, so the number 48.5 arrives as "48.5".
    EXPECT_THAT(WebRequest(serving.Url() + "/json").GetResult().fields,
                ElementsAre(testing::Pair("countryCode", "FR"), testing::Pair("lat", "48.5")));
    EXPECT_THAT(WebRequest(serving.Url() + "/missing").GetResult().error, HasSubstr("404"));
    EXPECT_THAT(WebRequest("file:///etc/passwd").GetResult().error, HasSubstr("not an address"));
}

TEST_F(Online, HttpsTrustsOnlyKnownCertificatesAndTakesNoEndlessHeaders) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_set_pubkey(made, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(made, X509_get_subject_name(made));
    X509_sign(made, key.get(), EVP_sha256());

    httplib::SSLServer web(made, key.get());
    web.Get("/", [](const httplib::Request&, httplib::Response& response) { response.body = "{}"; });
    // Headers beyond an answer of the largest size.
    web.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
        // The headers may repeat a name, so the count does reach 100, which makes about 800,000
        // bytes.
        for (const std::string filler(8000, 'a'); response.headers.size() < 100;)
            response.headers.emplace("X-Filler", filler);
    });
    const Serving serving(web);
    HttpEndpoint endpoint(serving.Url("https"));
    // Nobody vouches for the certificate yet, so the request ends without a status.
    EXPECT_EQ(endpoint.Get().status, 0);

    const std::filesystem::path trusted = game.files.Path() / "trusted.pem";
    FILE* file = std::fopen(trusted.c_str(), "w");
    PEM_write_X509(file, made);
    std::fclose(file);
    // OpenSSL takes its trusted certificates from the file named here. The endpoint made earlier
    // then gets its 200, so trust is not settled when it is created.
    setenv("SSL_CERT_FILE", trusted.c_str(), 1);
    EXPECT_EQ(endpoint.Get().status, 200);
    // The certificate was accepted a line earlier, so this failure is due to the headers alone.
    EXPECT_EQ(endpoint.Get("/endless").status, 0);
    // The environment belongs to the whole process, so later tests would otherwise trust this
    // certificate too.
    unsetenv("SSL_CERT_FILE");
}

} // namespace
} // namespace Tarvo
