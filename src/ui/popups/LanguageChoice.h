#pragma once

#include <string_view>

namespace Tarvo {

class IEventDispatcher;

/// Applies the language that the player picked. True when it went through the language command, which also stores it;
/// before the game has started there is no command yet.
bool ChooseLanguage(std::string_view languageName, IEventDispatcher* commandDispatcher);

} // namespace Tarvo
