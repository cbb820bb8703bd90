#pragma once

#include <string>
#include <string_view>

/// The encodings that the partner link's result is made of.
namespace Tarvo::LinkEncoding {

/// One raw LZF block, with no header. Nothing compresses to nothing.
std::string CompressLzf(std::string_view bytes);

/// The standard alphabet, padded with "=".
std::string Base64(std::string_view bytes);

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

} // namespace Tarvo::LinkEncoding
