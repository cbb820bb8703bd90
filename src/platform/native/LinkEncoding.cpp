#include "platform/native/LinkEncoding.h"

#include <fmt/format.h>
#include <lzf.h>
#include <openssl/evp.h>

namespace Tarvo::LinkEncoding {

std::string CompressLzf(std::string_view bytes) {
    // What does not compress grows by one byte in 32, and the library wants a few to spare.
    std::string packed(bytes.size() + bytes.size() / 16 + 16, '\0');
    packed.resize(lzf_compress(bytes.data(), unsigned(bytes.size()), packed.data(), unsigned(packed.size())));
    return packed;
}

std::string Base64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0'); // The library adds a terminator.
    text.resize(std::size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                            reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()))));
    return text;
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (unreserved.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace Tarvo::LinkEncoding
