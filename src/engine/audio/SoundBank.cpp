/*
 * Reads the JSON file of the named bank on waking and hands it to the mixer.
 */
#include "engine/audio/SoundBank.h"

#include "engine/assets/Fields.h"
#include "engine/audio/SoundMixer.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

void SoundBank::Describe(Fields& fields) {
    fields("bank", bank);
}

void SoundBank::onWake() {
    The<SoundMixer>().LoadBank(The<Assets>().ReadJson(bank + ".json"));
}

} // namespace Tarvo
