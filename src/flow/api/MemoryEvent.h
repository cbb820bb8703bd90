/*
 * Holds the name of the request to clean memory.
 */
#pragma once

#include <string_view>

namespace Tarvo {

struct MemoryEvent {
    static constexpr std::string_view EVT_CTR_CLEAN_MEMORY = "EVT_CTR_CLEAN_MEMORY";
};

} // namespace Tarvo
