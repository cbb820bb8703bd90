#pragma once

#include <string>

namespace Tarvo {

/// The controls that a touch would reach and the labels that can be seen, one a line, with their places as fractions
/// of the screen.
std::string DumpScreen();
/// Each pair of seen texts whose letters run into each other, one a line, or a line that says there is none.
std::string DumpOverlaps();

} // namespace Tarvo
