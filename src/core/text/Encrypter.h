#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Tarvo {

class Fields;

/// A text can only be read back with the values that it was written with. Never log them.
struct CipherSettings {
    std::string PasswordHash;
    std::string SaltKey;
    /// The initialisation vector: 16 characters.
    std::string VIKey;

    void Describe(Fields& fields);
};

/// AES-256 in CBC mode, for packaged data. Its fixed IV and zero padding are the files' format: it keeps casual readers
/// out, and must not be used for secrets. Any thread may use it.
class Encrypter {
public:
    /// Throws std::invalid_argument for an IV of the wrong length.
    explicit Encrypter(const CipherSettings& settings);

    /// Answers Base64.
    std::string Encrypt(std::string_view plainText) const;
    /// Trailing NULs are lost. Throws std::invalid_argument for what is not Base64 of whole blocks.
    std::string Decrypt(std::string_view encryptedText) const;

private:
    static constexpr size_t BLOCK_SIZE = 16;

    std::string run(const std::string& blocks, bool encrypt) const;

    std::array<unsigned char, 32> key{};
    std::array<unsigned char, BLOCK_SIZE> iv{};
};

} // namespace Tarvo
