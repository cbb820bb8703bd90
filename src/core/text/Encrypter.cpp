/*
 * Enciphers text with AES-256 in CBC mode and writes it as Base64, and does the reverse. The
 * constructor derives the key once, and Encrypt and Decrypt share it and the initialisation vector
 * without changing either. Both pass through run, which handles whole blocks only, so padding and
 * trimming are left to them. Bad input and library failures are thrown as exceptions.
 */
#include "core/text/Encrypter.h"

#include "engine/assets/Fields.h"

#include <openssl/evp.h>

namespace Tarvo {

namespace {

constexpr int KEY_ITERATIONS = 1000;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int SizeOf(std::string_view text) {
    // Half, to leave room for Base64's growth.
    if (text.size() > std::numeric_limits<int>::max() / 2)
        throw std::invalid_argument("The text is too long for the cipher");
    return static_cast<int>(text.size());
}

void Require(int status) {
    if (status != 1)
        throw std::runtime_error("The cryptography library failed");
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes or part of them, plus one for the terminating zero
    // that EVP_EncodeBlock writes. Five bytes need 8 + 1, and the resize drops the extra one.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), SizeOf(bytes))));
    return text;
}

std::string FromBase64(std::string text) {
    // Must precede the padding count, which expects any '=' at the very end.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), SizeOf(text));
    // A failed decode answers -1, which is below any padding count. The other tests refuse more
    // than two '=' and any that stand before the end.
    if (size < static_cast<int>(padding) || padding > 2 || text.find('=') < text.size() - padding)
        throw std::invalid_argument("The enciphered text is not Base64");
    // EVP_DecodeBlock counts padding as zero bytes: eight characters ending in one '=' give 6, of
    // which 5 are real.
    bytes.resize(static_cast<size_t>(size) - padding);
    return bytes;
}

} // namespace

void CipherSettings::Describe(Fields& fields) {
    fields("PasswordHash", PasswordHash);
    fields("SaltKey", SaltKey);
    fields("VIKey", VIKey);
}

Encrypter::Encrypter(const CipherSettings& settings) {
    // Checked before the copy, which would otherwise overrun the array or leave part of it unset.
    if (settings.VIKey.size() != iv.size())
        throw std::invalid_argument("The cipher's VIKey must be 16 characters long");
    std::ranges::copy(settings.VIKey, iv.begin());
    Require(PKCS5_PBKDF2_HMAC_SHA1(settings.PasswordHash.data(), SizeOf(settings.PasswordHash), Bytes(settings.SaltKey),
                                   SizeOf(settings.SaltKey), KEY_ITERATIONS, static_cast<int>(key.size()), key.data()));
}

std::string Encrypter::Encrypt(std::string_view plainText) const {
    std::string blocks(plainText);
    // Rounds up to whole blocks: 20 bytes become 32, 16 stay 16, and an empty text stays empty.
    blocks.resize((blocks.size() + BLOCK_SIZE - 1) / BLOCK_SIZE * BLOCK_SIZE, '\0');
    return ToBase64(run(blocks, true));
}

std::string Encrypter::Decrypt(std::string_view encryptedText) const {
    const std::string blocks = FromBase64(std::string(encryptedText));
    if (blocks.size() % BLOCK_SIZE != 0)
        throw std::invalid_argument("The enciphered text is not made of whole blocks");
    std::string text = run(blocks, false);
    // Removes the zeros that Encrypt added. The length is not stored, so zeros that ended the
    // original text go too.
    text.resize(text.find_last_not_of('\0') + 1);
    return text;
}

std::string Encrypter::run(const std::string& blocks, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context != nullptr);
    Require(EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt));
    // The library's own padding is off because Encrypt has already filled the last block.
    // EVP_CipherUpdate therefore puts out every block, and no final call is needed.
    Require(EVP_CIPHER_CTX_set_padding(context.get(), 0));
    // One block more than the input, the room EVP_CipherUpdate may ask for; size then gives the
    // true length.
    std::string result(blocks.size() + BLOCK_SIZE, '\0');
    int size = 0;
    Require(EVP_CipherUpdate(context.get(), WritableBytes(result), &size, Bytes(blocks), SizeOf(blocks)));
    result.resize(static_cast<size_t>(size));
    return result;
}

} // namespace Tarvo
