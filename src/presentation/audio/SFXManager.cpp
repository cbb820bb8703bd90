/*
 * Plays single clips through a fixed list of sources, with curAS pointing at the one whose turn it
 * is. The first component to wake becomes the shared instance that Instance() answers with.
 */
#include "presentation/audio/SFXManager.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

namespace {

struct SFXManagerInstance {
    Handle<SFXManager> instance;
};

} // namespace

Handle<SFXManager> SFXManager::Instance() {
    return The<SFXManagerInstance>().instance;
}

void SFXManager::Describe(Fields& fields) {
    fields("Sources", sources);
    fields("keepAcrossSceneLoads", keepAcrossSceneLoads);
    fields.Handler<bool>("Mute", {this, &SFXManager::Mute});
}

void SFXManager::onWake() {
    if (Instance())
        return Owner().Destroy();
    The<SFXManagerInstance>().instance = this;
    if (keepAcrossSceneLoads) {
        // It leaves its parent before being kept, so that its life no longer hangs on that object.
        Owner().SetParent(nullptr);
        Owner().KeepAcrossLoads();
    }
}

void SFXManager::PlayClip(Handle<SoundClip> clip, float volume) {
    if (!clip || sources.empty())
        return;
    // An empty slot drops the clip, yet the turn still moves on, so the next call tries another
    // source. With three sources the order is 0, 1, 2, 0.
    if (SoundSource* source = sources[curAS]) {
        source->Stop();
        source->SetVolume(volume);
        source->clip = std::move(clip);
        source->Play();
    }
    curAS = (curAS + 1) % sources.size();
}

void SFXManager::Mute(bool mute) {
    for (SoundSource* source : sources) {
        // The flag follows the sources: with none present, Muted() keeps its earlier answer.
        if (source) {
            source->SetMuted(mute);
            muted = mute;
        }
    }
}

} // namespace Tarvo
