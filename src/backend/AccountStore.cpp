#include "backend/AccountStore.h"

#include "backend/Protocol.h"
#include "backend/Refusal.h"
#include "backend/Secrets.h"
#include "backend/SqlDatabase.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Tarvo {
namespace {

constexpr std::int64_t SessionsPerPlayer = 8;

/// The code points of UTF-8 text, which the request's parser has already checked.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

/// Controls, and the marks that turn the direction of the text around them or hide in it: another player
/// sees a name, so it may not reorder or hide what stands beside it. The joiners that scripts and emoji need stay.
bool isControl(char32_t point) {
    constexpr std::array<std::pair<char32_t, char32_t>, 8> ranges{{
        {0x00, 0x1F},     // C0
        {0x7F, 0x9F},     // DEL and C1
        {0x061C, 0x061C}, // Arabic letter mark
        {0x200B, 0x200B}, // zero-width space
        {0x200E, 0x200F}, // left-to-right and right-to-left marks
        {0x2028, 0x202E}, // line and paragraph separators, embeddings and overrides
        {0x2060, 0x2069}, // word joiner, invisible operators, isolates
        {0xFEFF, 0xFEFF}, // zero-width no-break space
    }};
    return std::ranges::any_of(ranges,
                               [&](const auto& range) { return point >= range.first && point <= range.second; });
}

/// Other players read names, so controls and the punctuation of code and markup are kept out.
bool isValidName(std::string_view name) {
    constexpr auto npos = std::string_view::npos;
    const std::vector<char32_t> points = codePoints(name);
    return points.size() <= Protocol::MaxNameCharacters && name.find_first_not_of(' ') != npos &&
           std::ranges::none_of(points, isControl) && name.find_first_of(";\"`=<>\\") == npos &&
           name.find("--") == npos && name.find("/*") == npos;
}

} // namespace

AccountStore::AccountStore(SqlDatabase& database, std::int64_t sessionLifetime)
    : database(database), sessionLifetime(sessionLifetime) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS players (
            id INTEGER PRIMARY KEY,
            device_hash TEXT UNIQUE,
            profile_key TEXT UNIQUE,
            name TEXT NOT NULL DEFAULT '',
            country TEXT NOT NULL DEFAULT '');
        CREATE TABLE IF NOT EXISTS sessions (
            id INTEGER PRIMARY KEY,
            token_hash TEXT NOT NULL UNIQUE,
            player INTEGER NOT NULL REFERENCES players,
            opened_at INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions (player);
        CREATE TABLE IF NOT EXISTS used_auth_codes (nonce TEXT PRIMARY KEY) WITHOUT ROWID;)");
    // Sessions from before they had an age have none, and end at once: their players sign in again.
    if (!database.Run("SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'opened_at'"))
        database.RunScript("ALTER TABLE sessions ADD COLUMN opened_at INTEGER NOT NULL DEFAULT 0");
    database.RunScript("CREATE INDEX IF NOT EXISTS sessions_by_age ON sessions (opened_at)");
}

AccountStore::SignIn AccountStore::SignInDevice(std::string_view secret) {
    if (!Secrets::IsToken(secret))
        throw Refusal(Protocol::Error::NotAuthorised);
    const std::string hash = Secrets::Hash(secret);
    if (const auto known = database.Run("SELECT id FROM players WHERE device_hash = ?", hash))
        return {*known, false};
    return {database.Run("INSERT INTO players (device_hash) VALUES (?) RETURNING id", hash).value(), true};
}

AccountStore::SignIn AccountStore::SignInProfile(std::string_view authCode, std::optional<AccountId> current) {
    const auto code = Secrets::VerifyAuthCode(authCode);
    if (!code || !database.Run("INSERT OR IGNORE INTO used_auth_codes VALUES (?) RETURNING 1", code->nonce))
        throw Refusal(Protocol::Error::NotAuthorised);

    const std::string& key = code->profileKey;
    if (const auto known = database.Run("SELECT id FROM players WHERE profile_key = ?", key))
        return {*known, false};
    if (current && database.Run("UPDATE players SET profile_key = ? WHERE id = ? AND profile_key IS NULL RETURNING 1",
                                key, *current))
        return {*current, false};
    return {database.Run("INSERT INTO players (profile_key) VALUES (?) RETURNING id", key).value(), true};
}

std::string AccountStore::OpenSession(AccountId player, std::int64_t now) {
    std::string token = Secrets::NewToken();
    database.Run("DELETE FROM sessions WHERE opened_at <= ?", now - sessionLifetime);
    database.Run("INSERT INTO sessions (token_hash, player, opened_at) VALUES (?, ?, ?)", Secrets::Hash(token), player,
                 now);
    database.Run("DELETE FROM sessions WHERE id IN "
                 "(SELECT id FROM sessions WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                 player, SessionsPerPlayer);
    return token;
}

std::optional<AccountId> AccountStore::FindSession(std::string_view token, std::int64_t now) {
    return database.Run("SELECT player FROM sessions WHERE token_hash = ? AND opened_at > ?", Secrets::Hash(token),
                        now - sessionLifetime);
}

std::string AccountStore::Name(AccountId player) {
    SqlRows rows = database.Query("SELECT name FROM players WHERE id = ?", player);
    return rows.Next() ? rows.Text(0) : std::string();
}

void AccountStore::Rename(AccountId player, std::string_view name) {
    if (!isValidName(name))
        throw Refusal(Protocol::Error::InvalidName);
    database.Run("UPDATE players SET name = ? WHERE id = ?", name, player);
}

void AccountStore::EnsureName(AccountId player, std::string_view wanted) {
    if (Name(player).empty())
        Rename(player, isValidName(wanted) ? std::string(wanted) : "Recruit " + std::to_string(player));
}

void AccountStore::SetCountry(AccountId player, std::string_view country) {
    if (Protocol::IsCountryCode(country))
        database.Run("UPDATE players SET country = ? WHERE id = ?", country, player);
}

} // namespace Tarvo
