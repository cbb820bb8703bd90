/*
 * Turns the JSON text of a request into the JSON text of its answer. `answer` turns down what is
 * too long or cannot be parsed, then runs an `Exchange` in one transaction: on a pooled reader if
 * the request only reads and other connections can see the database, else on the single writer,
 * under a lock. The `Exchange` picks a handler by the request's type and fills the answer, to
 * which `finish` adds the times. A refusal leaves the transaction as an exception, so its changes
 * are dropped before `answer` makes an error text of it.
 */
#include "backend/BackendService.h"

#include "backend/Decimal.h"
#include "backend/Protocol.h"
#include "backend/Refusal.h"
#include "backend/Secrets.h"
#include "backend/private/WireJson.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Tarvo {
namespace {

namespace Error = Protocol::Error;

// The reference points into `json`, so the parsed request has to outlive whatever is found in it.
const WireJson& member(const WireJson& json, std::string_view name) {
    if (const WireJson* found = FindMember(json, name))
        return *found;
    throw Refusal(Error::BadRequest);
}

// The cap on the length bounds the work that the loops over these lists do for one request.
const WireJson& list(const WireJson& json, std::string_view name) {
    const WireJson& found = member(json, name);
    if (!found.is_array() || found.size() > Protocol::MaxListLength)
        throw Refusal(Error::BadRequest);
    return found;
}

std::string text(const WireJson& json) {
    if (!json.is_string())
        throw Refusal(Error::BadRequest);
    return json.get<std::string>();
}

/// A score or a sum of money: a number, or its decimal text, that the game's 32 bits can hold.
std::int64_t amount(const WireJson& json) {
    // Both 250 and "250" give 250. "250 " is refused because `ParseDecimal` must use up the whole
    // text, and 2147483648 because it is one more than 32 bits hold.
    const auto value = json.is_string() ? ParseDecimal(text(json)) : AsInteger(&json);
    if (!value || *value < 0 || *value > std::numeric_limits<std::int32_t>::max())
        throw Refusal(Error::InvalidAmount);
    return *value;
}

// 0 is allowed and gives an empty list.
std::int64_t rowCount(const WireJson& json) {
    const auto value = AsInteger(&json);
    if (!value || *value < 0 || *value > Protocol::MaxLeaderboardEntries)
        throw Refusal(Error::BadRequest);
    return *value;
}

// Ids and scores go out as decimal text but ranks as numbers. The rows keep the order in which the
// store gave them.
WireJson toJson(const std::vector<LeaderboardStore::Row>& rows) {
    WireJson json = WireJson::array();
    for (const auto& row : rows)
        json.push_back({{"rank", row.rank},
                        {"userId", std::to_string(row.player)},
                        {"userName", row.name},
                        {"country", row.country},
                        {"data", {{"SCORE", std::to_string(row.score)}}}});
    return json;
}

/// Comparing hashes keeps the time taken from telling how much of a guess was right.
bool matches(const std::string& expected, const std::string& given) {
    return expected.empty() || Secrets::Hash(expected) == Secrets::Hash(given);
}

// Days since 1970 in UTC: a day and a half after the epoch is day 1. Times before it count as day
// 0, since negative numbers are the boards that last.
std::int64_t dayOf(std::int64_t timestamp) {
    return std::max<std::int64_t>(timestamp, 0) / Protocol::MillisecondsPerDay;
}

/// Adds what every answer carries.
std::string finish(WireJson answer, const BackendServiceOptions& options, std::int64_t now) {
    const std::int64_t midnight = dayOf(now) * Protocol::MillisecondsPerDay;
    // A handler may have filled `scriptData` already. Indexing keeps its members and adds to them,
    // or makes the object if there is none.
    WireJson& data = answer["scriptData"];
    data["TIMESTAMP_UTC"] = now;
    data["YESTERDAY_UTC"] = midnight - Protocol::MillisecondsPerDay;
    data["TODAY_UTC"] = midnight;
    data["TOMORROW_UTC"] = midnight + Protocol::MillisecondsPerDay;
    if (!options.liveVersion.empty())
        data["ANDROID_LIVE_VERSION"] = options.liveVersion;
    return DumpWire(answer);
}

/// Thrown when the client has made as many players as it may for now.
struct OverLimit {};

/// Whether the request only reads, and may run beside others.
bool onlyReads(const WireJson& request) {
    namespace Type = Protocol::Type;
    namespace Event = Protocol::Event;
    // Whatever is not named here goes to the writer. A type or event may be added only if its
    // handler writes nothing, since the readers are set to `query_only`.
    const std::string type = TextMember(request, "type");
    if (type == Type::Leaderboard || type == Type::AroundMeLeaderboard)
        return true;
    const std::string key = TextMember(request, "key");
    return type == Type::Event && (key == Event::GetTimestamp || key == Event::GetEventEnd);
}

} // namespace

/// One connection to the database, and the stores that use it.
struct BackendService::Connection {
    Connection(const std::filesystem::path& file, const BackendServiceOptions& options)
        : database(file), accounts(database, options.sessionLifetime), leaderboards(database), balances(database) {}

    // Declared before the stores, which use it: members are built in this order and destroyed in
    // the reverse one.
    SqlDatabase database;
    AccountStore accounts;
    LeaderboardStore leaderboards;
    BalanceStore balances;
};

/// One request, and its answer in the making.
class BackendService::Exchange {
public:
    // Keeps references to the request and the connection and a view of the client, so it must not
    // outlive the call that made it. The day is worked out once, so all steps of a request agree
    // on it.
    Exchange(BackendService& service, Connection& connection, const WireJson& request, std::int64_t now,
             std::string_view client)
        : service(service), connection(connection), request(request), now(now), today(dayOf(now)), client(client) {}

    // `signedInPlayer()` is evaluated as an argument, so a request without a valid session is
    // refused before its handler starts. Call it once: the answer is moved out.
    WireJson Run() {
        namespace Type = Protocol::Type;
        const std::string type = text(member(request, "type"));
        if (type == Type::DeviceAuthentication)
            authenticateDevice();
        else if (type == Type::GameServicesConnect)
            connectGameServices();
        else if (type == Type::SocialConnect || type == Type::SignedIdentityConnect)
            throw Refusal(Error::Unsupported); // Only their issuers could vouch for these credentials.
        else if (type == Type::ChangeUserDetails)
            rename(signedInPlayer());
        else if (type == Type::Leaderboard || type == Type::AroundMeLeaderboard)
            listLeaderboard(signedInPlayer(), type == Type::AroundMeLeaderboard);
        else if (type == Type::Event)
            runEvent(signedInPlayer());
        else
            throw Refusal(Error::BadRequest);
        return std::move(answer);
    }

private:
    AccountId signedInPlayer() {
        if (const auto player = connection.accounts.FindSession(TextMember(request, "session"), now))
            return *player;
        throw Refusal(Error::NotAuthorised);
    }

    void checkApplication() const {
        if (!matches(service.options.apiKey, TextMember(request, "apiKey")) ||
            !matches(service.options.apiSecret, TextMember(request, "apiSecret")))
            throw Refusal(Error::NotAuthorised);
    }

    // The application is checked before the account store is touched.
    void authenticateDevice() {
        checkApplication();
        openSession(connection.accounts.SignInDevice(TextMember(request, "secret")));
    }

    // A missing session is no error here, unlike in `signedInPlayer`: the store is given the
    // player of the current session, if there is one, along with the code. The name is seen to
    // before `openSession`, which puts it into the answer.
    void connectGameServices() {
        checkApplication();
        const auto current = connection.accounts.FindSession(TextMember(request, "session"), now);
        const auto signIn = connection.accounts.SignInProfile(TextMember(request, "code"), current);
        connection.accounts.EnsureName(signIn.player, TextMember(request, "displayName"));
        openSession(signIn);
    }

    // The store has already signed the player in when the limit is checked, as only then is it
    // known whether the player is new. Throwing undoes that with the transaction. Returning
    // players use up none of the allowance.
    void openSession(AccountStore::SignIn signIn) {
        if (signIn.isNew && !client.empty() && !service.newPlayerLimit.Take(client, now))
            throw OverLimit();
        AccountStore& accounts = connection.accounts;
        accounts.SetCountry(signIn.player, TextMember(request, "country"));
        answer["session"] = accounts.OpenSession(signIn.player, now);
        answer["userId"] = std::to_string(signIn.player);
        answer["displayName"] = accounts.Name(signIn.player);
        answer["newPlayer"] = signIn.isNew;
    }

    void rename(AccountId player) {
        const std::string name = text(member(request, "displayName"));
        connection.accounts.Rename(player, name);
        answer["scriptData"] = {{"USER_ID", std::to_string(player)}, {"DISPLAY_NAME", name}};
    }

    // The three lists are independent and may overlap: on a board of 3 players, asking for 3 first
    // and 3 last gives the same rows twice.
    void listLeaderboard(AccountId player, bool aroundPlayer) {
        LeaderboardStore& boards = connection.leaderboards;
        const std::string shortCode = text(member(request, "shortCode"));
        const auto board = LeaderboardStore::BoardOfShortCode(shortCode, today);
        const std::int64_t count = rowCount(member(request, "entryCount"));
        answer["shortCode"] = shortCode;
        answer["entries"] = toJson(aroundPlayer ? boards.Around(board, player, count) : boards.Top(board, count));
        answer["first"] = toJson(boards.Top(board, rowCount(member(request, "includeFirst"))));
        answer["last"] = toJson(boards.Bottom(board, rowCount(member(request, "includeLast"))));
    }

    void runEvent(AccountId player) {
        namespace Event = Protocol::Event;
        const std::string key = text(member(request, "key"));
        if (key.starts_with(Event::SubmitScorePrefix)) {
            // What follows the prefix is the mode: "NORMAL" leads to the lasting board -1,
            // "SPECIAL_0" to the board of today.
            const auto board = LeaderboardStore::BoardOfMode(key.substr(Event::SubmitScorePrefix.size()), today);
            connection.leaderboards.Submit(board, player, amount(attribute("SCORE")), now);
        } else if (key == Event::UpdateCurrency) {
            updateCurrency(player);
        } else if (key == Event::UpdateAllCurrencies) {
            updateAllCurrencies(player);
        } else if (key == Event::CollectReward) {
            collectReward(player);
        } else if (key == Event::GetEventEnd) {
            // Without a set end the request still succeeds, and the answer just has no END_DATE.
            if (service.options.eventEnd)
                answer["scriptData"]["END_DATE"] = *service.options.eventEnd;
        } else if (key != Event::GetTimestamp) {
            // `GetTimestamp` passes without a branch of its own, because the times that `finish`
            // adds are its whole answer.
            throw Refusal(Error::BadRequest);
        }
    }

    const WireJson& attribute(std::string_view name) const { return member(member(request, "attributes"), name); }

    void updateCurrency(AccountId player) {
        const std::string currency = text(attribute("KEY"));
        Balances result = changeBalances(
            player, [&](Balances& owned) { applyDeltas(owned, currency, attribute("DEBIT"), attribute("CREDIT")); });
        // The balance comes from what was stored, so it includes voided changes and the cut at 0.
        answer["scriptData"] = {{"KEY", currency}, {"BALANCE", result.Of(currency)}};
    }

    void updateAllCurrencies(AccountId player) {
        const WireJson& currencies = list(attribute("KEY"), "KEYS");
        const WireJson& debits = list(attribute("DEBIT"), "DEBITS");
        const WireJson& credits = list(attribute("CREDIT"), "CREDITS");
        // The loop below reads all three lists with one index, so they must be equally long.
        if (debits.size() != currencies.size() || credits.size() != currencies.size())
            throw Refusal(Error::BadRequest);
        // All entries make up one change with one id, and one bad entry refuses them all. A
        // currency may be listed twice: 100 medals with debits 5 and 0 and credits 0 and 20 end at
        // 115, and the answer shows 115 for both entries.
        answerBalances(currencies, changeBalances(player, [&](Balances& owned) {
                           for (std::size_t i = 0; i < currencies.size(); ++i)
                               applyDeltas(owned, text(currencies[i]), debits[i], credits[i]);
                       }));
    }

    void collectReward(AccountId player) {
        const WireJson currency = WireJson::array({Protocol::Medals});
        const WireJson rewardCurrency = WireJson::array({Protocol::RewardMedals});
        const WireJson& credits = list(attribute("CREDIT"), "CREDITS");
        // Only one shape is accepted: medals as the target, reward medals as the source, and a
        // single credit that says how many to move.
        if (list(attribute("KEY"), "KEYS") != currency ||
            list(attribute("KEY_REWARD"), "REWARD_CURRENCY_IDS") != rewardCurrency || credits.size() != 1)
            throw Refusal(Error::BadRequest);

        const std::int64_t collected = amount(credits[0]);
        answerBalances(WireJson::array({Protocol::Medals, Protocol::RewardMedals}),
                       changeBalances(player, [&](Balances& owned) {
                           // `owned` already includes the rewards granted by this very request:
                           // with 3 held and 5 due, 8 can be collected and 9 is refused. Without
                           // this check `Store` would raise the negative rest to 0 while `medals`
                           // kept the full gain.
                           if (collected > owned.rewardMedals)
                               throw Refusal(Error::InvalidAmount);
                           owned.rewardMedals -= collected;
                           owned.medals += collected;
                       }));
    }

    static void applyDeltas(Balances& owned, std::string_view currency, const WireJson& debit, const WireJson& credit) {
        // A credit of 0 passes, so a client can list this currency among others, and debits of it
        // are allowed.
        if (currency == Protocol::RewardMedals && amount(credit) > 0)
            throw Refusal(Error::InvalidAmount); // Rewards are ours to grant.
        // The sum may drop below 0 or pass 32 bits for a while, as `Store` judges only the final
        // balance.
        owned.Of(currency) += amount(credit) - amount(debit);
    }

    /// Voids the changes that the client is in doubt about and grants the rewards that are due, then
    /// makes and records `change`.
    template <class Change>
    Balances changeBalances(AccountId player, Change change) {
        BalanceStore& store = connection.balances;
        // The voids work on the loaded balances, before the new change, so a change sent again
        // after a lost answer starts from where the first one did.
        Balances before = store.Load(player);
        if (FindMember(request, "void"))
            for (const WireJson& id : list(request, "void"))
                store.Void(player, text(id), before, now);
        // Rewards go into `before` so that the recorded difference covers the change alone, and
        // voiding it later does not take them back. With 10 held and 5 due, collecting 15 is
        // recorded as -15 reward medals.
        before.rewardMedals += connection.leaderboards.ClaimDailyRewards(player, today);

        Balances after = before;
        change(after);
        // `Record` needs the balances as stored. A debit of 150 from 100 medals is stored as 0 and
        // recorded as -100, so voiding it returns 100 and not 150.
        after = store.Store(player, after);
        // A change sent without an id is made but not recorded, so it cannot be voided later.
        if (const WireJson* id = FindMember(request, "change"))
            store.Record(player, text(*id), before, after, now);
        // Comes after the voids and the new record, so that they count towards the number kept.
        store.ForgetOldChanges(player);
        return after;
    }

    // Takes a copy because `Of` needs an object that it may change. The amounts stand in the order
    // of `currencies`.
    void answerBalances(const WireJson& currencies, Balances owned) {
        WireJson amounts = WireJson::array();
        for (const WireJson& currency : currencies)
            amounts.push_back(owned.Of(text(currency)));
        answer["scriptData"] = {{"KEY", currencies}, {"BALANCE", amounts}};
    }

    BackendService& service;
    Connection& connection;
    const WireJson& request;
    const std::int64_t now;
    const std::int64_t today;
    const std::string_view client; ///< Empty: not limited.
    WireJson answer = WireJson::object();
};

// Members are initialised in the order of the header, so `this->options` is ready for the limits
// and the writer, while the parameter of that name has been moved from. A name starting with
// "file:" is an SQLite URI, which can stand for a database in memory too, so it gets no readers.
BackendService::BackendService(const std::filesystem::path& file, BackendServiceOptions options)
    : options(std::move(options)), file(file),
      canReadAside(!file.empty() && file != ":memory:" && !file.string().starts_with("file:")),
      requestLimit(this->options.requests), newPlayerLimit(this->options.newPlayers),
      writer(std::make_unique<Connection>(file, this->options)) {}

// Defined here, where `Connection` is complete, as the `unique_ptr` members need for deleting it.
BackendService::~BackendService() = default;

// `value()` holds because only `OverLimit` leads to no answer, and that is not thrown for an empty
// client.
std::string BackendService::Answer(std::string_view request, std::int64_t now) {
    return answer(request, now, {}).value();
}

std::optional<std::string> BackendService::AnswerFrom(std::string_view client, std::string_view request,
                                                      std::int64_t now) {
    // Taken before parsing, so a request over the limit costs neither that nor a database
    // connection.
    if (!requestLimit.Take(client, now))
        return std::nullopt;
    return answer(request, now, client);
}

std::optional<std::string> BackendService::answer(std::string_view request, std::int64_t now, std::string_view client) {
    if (request.size() > Protocol::MaxRequestBytes)
        return Refuse(Error::TooLarge, now);
    const auto parsed = ParseWireObject(request);
    if (!parsed)
        return Refuse(Error::BadRequest, now);

    try {
        WireJson answer;
        if (canReadAside && onlyReads(*parsed)) {
            std::unique_ptr<Connection> reader = takeReader();
            reader->database.Read([&] { answer = Exchange(*this, *reader, *parsed, now, client).Run(); });
            // Reached only if the request did not throw. Otherwise the `unique_ptr` closes this
            // connection, and a later request opens another.
            giveBack(std::move(reader));
        } else {
            // Held for the whole transaction, so requests that write run one after another. The
            // answer is turned into text after the lock is released.
            const std::scoped_lock lock(writing);
            writer->database.Transact([&] { answer = Exchange(*this, *writer, *parsed, now, client).Run(); });
        }
        return finish(std::move(answer), options, now);
    } catch (const Refusal& refusal) {
        return Refuse(refusal.what(), now);
    } catch (const OverLimit&) {
        return std::nullopt;
    } catch (const SqlError& error) {
        // The details go to the log alone, and the client learns only that storage failed.
        Log::Warning("The backend could not use its database: {}", error.what());
        hasFoundDamage = hasFoundDamage || error.IsDamaged();
        return Refuse(Error::Storage, now);
    }
}

// Requests that need the writer wait until the check is done.
bool BackendService::IsWhole() {
    const std::scoped_lock lock(writing);
    return writer->database.IsWhole();
}

std::unique_ptr<BackendService::Connection> BackendService::takeReader() {
    {
        const std::scoped_lock lock(reading);
        if (!readers.empty()) {
            std::unique_ptr<Connection> reader = std::move(readers.back());
            readers.pop_back();
            return reader;
        }
    }
    // Opened outside the lock, so that other threads can take and return readers meanwhile. The
    // pool grows to as many connections as were reading at once.
    auto reader = std::make_unique<Connection>(file, options);
    // Must follow the construction, in which the stores run scripts that may create tables and
    // fill them.
    reader->database.RunScript("PRAGMA query_only = ON");
    return reader;
}

void BackendService::giveBack(std::unique_ptr<Connection> reader) {
    const std::scoped_lock lock(reading);
    readers.push_back(std::move(reader));
}

// Reads nothing but the options, so it needs no lock. Errors carry the times as well.
std::string BackendService::Refuse(std::string_view error, std::int64_t now) const {
    return finish({{"error", error}}, options, now);
}

} // namespace Tarvo
