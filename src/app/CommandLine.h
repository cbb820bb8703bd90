#pragma once

#include "app/Game.h"

namespace CLI {
class App;
}

namespace Tarvo {

/// From "540x960". Nothing when it is not a size that can be drawn.
std::optional<glm::ivec2> ParseSize(std::string_view text);

/// Adds the options that the game and the scripted player share. Parsing fills in `options` and `size`.
void AddGameOptions(CLI::App& commandLine, GameOptions& options, std::optional<glm::ivec2>& size);

} // namespace Tarvo
