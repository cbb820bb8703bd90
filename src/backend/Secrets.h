#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Random tokens, their hashes, and the one-use codes by which a game-services profile proves
/// who it is. Everything is lower-case hexadecimal text.
namespace Tarvo::Secrets {

/// 256 bits from the system's generator.
std::string NewToken();
bool IsToken(std::string_view text);

/// SHA-256. Tokens are random, so they need neither salt nor stretching.
std::string Hash(std::string_view text);

/// Signs a fresh nonce with the Ed25519 key whose seed is the token `profileSecret`.
std::string MakeAuthCode(std::string_view profileSecret);

struct AuthCode {
    std::string profileKey; ///< The public key, which identifies the profile.
    std::string nonce;
};

/// Nothing when the code is malformed or its signature is wrong.
std::optional<AuthCode> VerifyAuthCode(std::string_view code);

} // namespace Tarvo::Secrets
