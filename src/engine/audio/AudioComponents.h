/*
 * Declares the function that adds the audio components to a registry.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterAudioComponents(Registry& registry);

} // namespace Tarvo
