/*
 * Makes and checks hexadecimal secrets with OpenSSL. `MakeAuthCode` derives a public key from the
 * secret, signs a fresh nonce and joins key, nonce and signature into one text; `VerifyAuthCode`
 * cuts that text at the same fixed offsets and checks the signature against the key it carries.
 * Success therefore shows possession of that key's secret, while recognising a repeated nonce is
 * left to the caller.
 */
#include "backend/Secrets.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace Tarvo::Secrets {
namespace {

// Shared by tokens, SHA-256 hashes, Ed25519 seeds and public keys, all 32 bytes long, so it can't
// change for tokens alone.
constexpr std::size_t TokenBytes = 32;
constexpr std::size_t TokenLength = 2 * TokenBytes;
constexpr std::size_t SignatureBytes = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Digest = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Two digits a byte, so 10 gives "0a" and the fixed offsets in an auth code hold.
std::string toHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Empty text passes, so callers check the length too.
bool isHex(std::string_view text) {
    return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Reports no errors: an odd last digit is dropped, and a pair that doesn't start with a
// hexadecimal digit leaves a zero byte.
std::vector<unsigned char> fromHex(std::string_view text) {
    std::vector<unsigned char> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, bytes[i], 16);
    return bytes;
}

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("The cryptography library failed");
}

} // namespace

std::string NewToken() {
    std::array<unsigned char, TokenBytes> bytes{};
    require(RAND_bytes(bytes.data(), bytes.size()) == 1);
    return toHex(bytes);
}

bool IsToken(std::string_view text) {
    return text.size() == TokenLength && isHex(text);
}

std::string Hash(std::string_view text) {
    std::array<unsigned char, TokenBytes> hash{};
    require(EVP_Digest(text.data(), text.size(), hash.data(), nullptr, EVP_sha256(), nullptr) == 1);
    return toHex(hash);
}

std::string MakeAuthCode(std::string_view profileSecret) {
    const auto seed = fromHex(profileSecret);
    const Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()), EVP_PKEY_free);
    std::array<unsigned char, TokenBytes> publicKey{};
    std::size_t size = publicKey.size();
    // The key is null when the seed isn't 32 bytes, so a secret of the wrong length throws here.
    require(key && EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &size) == 1);

    const std::string nonce = NewToken();
    const auto message = fromHex(nonce);
    const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, SignatureBytes> signature{};
    size = signature.size();
    // Ed25519 does its own hashing, so the digest type must stay null and the message be signed in
    // one call.
    require(digest && EVP_DigestSignInit(digest.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    require(EVP_DigestSign(digest.get(), signature.data(), &size, message.data(), message.size()) == 1);
    return toHex(publicKey) + nonce + toHex(signature);
}

std::optional<AuthCode> VerifyAuthCode(std::string_view code) {
    // 64 characters of key, 64 of nonce and 128 of signature make 256. Checking this first keeps
    // the cuts below in range.
    if (code.size() != 2 * TokenLength + 2 * SignatureBytes || !isHex(code))
        return std::nullopt;
    AuthCode parts{std::string(code.substr(0, TokenLength)), std::string(code.substr(TokenLength, TokenLength))};
    const auto publicKey = fromHex(parts.profileKey);
    const auto message = fromHex(parts.nonce);
    const auto signature = fromHex(code.substr(2 * TokenLength));

    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()),
                  EVP_PKEY_free);
    const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !digest || EVP_DigestVerifyInit(digest.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return std::nullopt;
    // A mismatch gives 0 and other failures may be negative, so only 1 counts as valid.
    if (EVP_DigestVerify(digest.get(), signature.data(), signature.size(), message.data(), message.size()) != 1)
        return std::nullopt;
    return parts;
}

} // namespace Tarvo::Secrets
