#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvo::IdHelper {

/// Random, and independent of the game's seed: never let its value decide anything.
std::int64_t GenerateUID();
/// Spaces become '_' and special characters go; at most 30 characters, in lower case.
std::string GetValidStringId(std::string_view text);

} // namespace Tarvo::IdHelper
