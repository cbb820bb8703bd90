/*
 * Adds the sound bank and sound source components to a scene's registry.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Registry.h"

namespace Tarvo {

void RegisterAudioComponents(Registry& registry) {
    registry.Add<SoundBank, SoundSource>();
}

} // namespace Tarvo
