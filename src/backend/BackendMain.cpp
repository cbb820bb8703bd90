/*
 * Starts the backend as a command-line program and keeps it up until it is told to stop.
 * Command-line options are read over the defaults of the two option structs, then the environment
 * adds the API key and secret. The listening address is parsed before the database is opened, and
 * a service and a server are then built on that service. The main thread only waits for a signal
 * after that, and leaving the scope shuts everything down. A failure to start is printed to stderr
 * and gives a failing exit code.
 */
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/Decimal.h"
#include "backend/Protocol.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

namespace {

struct Address {
    std::string host;
    int port;
};

// Splits at the last colon, so an IPv6 host keeps its own: "[::1]:8470" gives host "::1" and port
// 8470. A missing colon, an empty host before it or a port outside 0 to 65535 throws, and the
// range is checked before the port is narrowed to int.
Address parseAddress(const std::string& text) {
    constexpr int highestPort = 65535;
    const std::size_t colon = text.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : Tarvo::ParseDecimal(text.substr(colon + 1));
    if (!port || colon == 0 || *port < 0 || *port > highestPort)
        throw std::runtime_error(fmt::format("--listen takes HOST:PORT, not \"{}\"", text));
    std::string host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    return {host, int(*port)};
}

void serve(const std::string& databaseFile, const Address& address, const Tarvo::BackendServiceOptions& options,
           const Tarvo::BackendServerOptions& serverOptions, std::chrono::hours clockShift) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask. A thread that left these signals unblocked could receive one, and
    // its default action would end the process without running the destructors below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the server, which keeps using it: destruction runs in reverse, so the
    // server's threads have ended before the service goes.
    Tarvo::BackendService service(databaseFile, options);
    const Tarvo::BackendServer server(
        service, address.host, address.port,
        [clockShift] { return Tarvo::SystemUtcNow() + std::chrono::milliseconds(clockShift).count(); }, serverOptions);
    // A URL needs brackets around an IPv6 host, and parsing took them off. The port printed is the
    // server's own, which differs from the wanted one when that was 0.
    const bool isIpv6 = address.host.find(':') != std::string::npos;
    fmt::print("Listening on http://{}:{}\n", isIpv6 ? "[" + address.host + "]" : address.host, server.Port());
    // Output to a pipe or file is buffered, and the wait below would hold this line back until the
    // program ends.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    std::string databaseFile;
    std::string address = "127.0.0.1:8470";
    std::int64_t eventEnd = 0;
    int clockShift = 0;
    Tarvo::BackendServiceOptions options;
    Tarvo::BackendServerOptions serverOptions;
    // Taken from the struct's default before the options are declared, so that the help shows it
    // in days.
    double sessionDays = double(options.sessionLifetime) / double(Tarvo::Protocol::MillisecondsPerDay);
    double requestSeconds = double(serverOptions.requestTime.count()) / 1000;

    CLI::App app("Accounts, leaderboards and medals for the players of Tarvo.");
    app.add_option("--db", databaseFile, "The database; created if it is missing")->type_name("FILE")->required();
    app.add_option("--listen", address, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--live-version", options.liveVersion, "Ask games older than this to update")->type_name("VERSION");
    app.add_option("--event-end", eventEnd, "When the timed event ends, in UTC milliseconds")->type_name("TIME");
    app.add_option("--shift-clock", clockShift, "Run the clock ahead or behind, to try out the daily board")
        ->type_name("HOURS");
    app.add_option("--session-days", sessionDays, "How long a sign-in lasts")->capture_default_str();
    app.add_option("--requests-per-hour", options.requests.perHour,
                   "What one client address may send, after a burst; 0: no limit")
        ->capture_default_str();
    app.add_option("--request-burst", options.requests.burst, "Requests that one address may send at once")
        ->capture_default_str();
    app.add_option("--new-players-per-hour", options.newPlayers.perHour,
                   "Players that one address may make, after a burst; 0: no limit")
        ->capture_default_str();
    app.add_option("--new-player-burst", options.newPlayers.burst, "Players that one address may make at once")
        ->capture_default_str();
    app.add_option("--request-seconds", requestSeconds, "How long a connection may take to send its request")
        ->capture_default_str();
    app.add_option("--connections", serverOptions.maxConnections, "Connections open at once; more wait")
        ->capture_default_str();
    app.footer("If TARVO_API_KEY or TARVO_API_SECRET is set, only games that carry the same can sign in.");
    CLI11_PARSE(app, argc, argv);

    // Fractions count, and what is left below a millisecond is cut off: 0.5 days become 43,200,000
    // ms.
    options.sessionLifetime = std::int64_t(sessionDays * double(Tarvo::Protocol::MillisecondsPerDay));
    serverOptions.requestTime = std::chrono::milliseconds(std::int64_t(requestSeconds * 1000));
    // Asks whether the option was given, not what it holds, so an explicit 0 still counts as a
    // time.
    if (app.count("--event-end") > 0)
        options.eventEnd = eventEnd;
    if (const char* key = std::getenv("TARVO_API_KEY"))
        options.apiKey = key;
    if (const char* secret = std::getenv("TARVO_API_SECRET"))
        options.apiSecret = secret;

    try {
        // The address is parsed inside the try, so a malformed one is reported like any other
        // failure to start.
        serve(databaseFile, parseAddress(address), options, serverOptions, std::chrono::hours(clockShift));
        return EXIT_SUCCESS;
    } catch (const Tarvo::SqlError& error) {
        fmt::print(stderr, "Cannot use the database {}: {}\n", databaseFile, error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return EXIT_FAILURE;
}
