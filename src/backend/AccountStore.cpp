#include "backend/AccountStore.h"

#include "backend/Protocol.h"
#include "backend/Refusal.h"
#include "backend/Secrets.h"
#include "backend/SqlDatabase.h"

#include <algorithm>

namespace Tarvo {
namespace {

constexpr std::int64_t SessionsPerPlayer = 8;

/// Other players read names, so controls and the punctuation of code and markup are kept out.
/// The request's parser has already made sure that the text is UTF-8.
bool isValidName(std::string_view name) {
    constexpr auto npos = std::string_view::npos;
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
    return std::size_t(std::ranges::count_if(name, startsCharacter)) <= Protocol::MaxNameCharacters &&
           name.find_first_not_of(' ') != npos && std::ranges::none_of(name, isControl) &&
           name.find_first_of(";\"`=<>\\") == npos && name.find("--") == npos && name.find("/*") == npos;
}

} // namespace

AccountStore::AccountStore(SqlDatabase& database) : database(database) {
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
            player INTEGER NOT NULL REFERENCES players);
        CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions (player);
        CREATE TABLE IF NOT EXISTS used_auth_codes (nonce TEXT PRIMARY KEY) WITHOUT ROWID;)");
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

std::string AccountStore::OpenSession(AccountId player) {
    std::string token = Secrets::NewToken();
    database.Run("INSERT INTO sessions (token_hash, player) VALUES (?, ?)", Secrets::Hash(token), player);
    database.Run("DELETE FROM sessions WHERE id IN "
                 "(SELECT id FROM sessions WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                 player, SessionsPerPlayer);
    return token;
}

std::optional<AccountId> AccountStore::FindSession(std::string_view token) {
    return database.Run("SELECT player FROM sessions WHERE token_hash = ?", Secrets::Hash(token));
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
