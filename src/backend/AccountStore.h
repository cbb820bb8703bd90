#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo {

class SqlDatabase;

using AccountId = std::int64_t;

/// Players, the credentials that lead to them, and their sessions. Secrets are stored only as hashes.
class AccountStore {
public:
    struct SignIn {
        AccountId player = 0;
        bool isNew = false;
    };

    /// A session lasts `sessionLifetime` milliseconds from its opening.
    AccountStore(SqlDatabase& database, std::int64_t sessionLifetime);

    SignIn SignInDevice(std::string_view secret);

    /// Signs in the player that the code's profile belongs to. A profile seen for the first time joins
    /// `current` if that player has none yet, and gets a new player otherwise.
    SignIn SignInProfile(std::string_view authCode, std::optional<AccountId> current);

    /// Gives the new session's token. A player's oldest sessions end as new ones open.
    std::string OpenSession(AccountId player, std::int64_t now);
    /// The player whose session it is, while it lasts.
    std::optional<AccountId> FindSession(std::string_view token, std::int64_t now);

    /// Empty for a player who has no name yet.
    std::string Name(AccountId player);
    void Rename(AccountId player, std::string_view name);

    /// Gives a player without a name `wanted`, or a made-up one when that cannot be used.
    void EnsureName(AccountId player, std::string_view wanted);

    /// Anything but two capital letters is ignored.
    void SetCountry(AccountId player, std::string_view country);

private:
    SqlDatabase& database;
    const std::int64_t sessionLifetime;
};

} // namespace Tarvo
