/*
 * Searches and compares text, ignoring case for A to Z only; other bytes, such as those of
 * accented letters in UTF-8, must match exactly.
 */
#pragma once

#include <algorithm>
#include <string_view>

namespace Tarvo {

/// npos when it is not there.
inline size_t FindIgnoringCase(std::string_view text, std::string_view wanted, size_t from = 0) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const auto found = std::ranges::search(text.substr(std::min(from, text.size())), wanted, {}, lower, lower);
    // Counted from the start of the whole text, not from the offset.
    return found.empty() ? std::string_view::npos : static_cast<size_t>(found.begin() - text.begin());
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && FindIgnoringCase(a, b) == 0;
}

} // namespace Tarvo
