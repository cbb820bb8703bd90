#pragma once

#include <string>
#include <string_view>

namespace Tarvo {

/// How long the lines of a story toast may be in a right-to-left language.
namespace ArabicToastFixer {

/// In characters; 0 for a key that has no limit.
int GetMaxLineLength(std::string_view key);

/// Turns spaces of a UTF-8 text into line breaks so that no line exceeds the limit, unless it is one long word.
std::string BreakLines(std::string text, int maxLineLength);

} // namespace ArabicToastFixer

} // namespace Tarvo
