#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/scene/Component.h"

namespace Tarvo {

/// A small player of plain clips, apart from the sound groups. It uses its sources in turn, so a new clip cuts off
/// the oldest. A second one destroys its own object.
class SFXManager final : public Component {
public:
    /// Empty while no scene holds one.
    static Handle<SFXManager> Instance();

    void Describe(Fields& fields) override;

    void PlayClip(Handle<SoundClip> clip, float volume = 1);
    void Mute(bool mute);
    bool Muted() const { return muted; }

private:
    void onWake() override;

    std::vector<Handle<SoundSource>> sources;
    bool keepAcrossSceneLoads = false;
    bool muted = false;
    size_t curAS = 0;
};

} // namespace Tarvo
