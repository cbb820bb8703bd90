/*
 * Hands libFuzzer's input to the one Fuzz each fuzzer defines, and turns a broken requirement into
 * an abort it reports.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace Tarvo {

/// Each fuzzer defines this.
void Fuzz(std::string_view input);

inline void Require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace Tarvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tarvo::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
