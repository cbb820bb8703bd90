#pragma once

#include "playtest/Script.h"

namespace Tarvo {

/// Turns one line of a script into what it does. Throws a BadScript.
Action ParseCommand(std::string_view name, Arguments& arguments);

/// The form of each command, one a line.
std::string DescribeCommands();

} // namespace Tarvo
