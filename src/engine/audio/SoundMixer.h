#pragma once

#include "engine/audio/PlayingSound.h"
#include "engine/audio/Ramp.h"
#include "engine/audio/SoundOutput.h"
#include "engine/base/Signal.h"
#include "engine/math/Random.h"

namespace Tarvo {

/// The level controls of a group, a bus or a playlist controller.
class MixLevel {
public:
    float Volume() const { return volume.Value(); }
    /// Volumes are clamped to 0..1. Setting one ends a fade.
    void SetVolume(float value) { FadeTo(value, 0); }
    void FadeTo(float value, float realSeconds) { volume.MoveTo(Clamp01(value), realSeconds); }

    bool isMuted = false;
    /// While any group or bus is soloed, the other effects are silent. Music takes no part in this.
    bool isSoloed = false;

private:
    friend class SoundMixer;

    float gain() const { return isMuted ? 0 : Volume(); }

    Ramp volume{1};
};

/// One effect, with the clips that are its variations.
class SoundGroup : public MixLevel {
public:
    const std::string& BusName() const { return busName; }
    std::span<const Handle<SoundClip>> Clips() const { return clips; }

private:
    friend class SoundMixer;

    std::string busName;
    MixLevel* bus = nullptr;
    std::vector<Handle<SoundClip>> clips;
    bool loops = false;
    /// One more cuts off the oldest.
    int voiceLimit = 1;
    int lastClip = -1;
};

struct Playlist {
    std::vector<Handle<SoundClip>> clips;
    float volume = 1;
    bool loops = true;
};

/// Plays one playlist at a time. Its volume stays as it is from one to the next.
class PlaylistController : public MixLevel {
public:
    /// Empty while it is stopped.
    std::string_view PlaylistName() const { return playlist ? std::string_view(playlistName) : std::string_view(); }

private:
    friend class SoundMixer;

    void stop() {
        track.Stop();
        playlist = nullptr;
    }

    const Playlist* playlist = nullptr;
    std::string playlistName;
    size_t nextClip = 0;
    PlayingSound track;
};

struct PlayOptions {
    /// A factor on the group's volume.
    float volume = 1;
    /// Clamped to 0.2..3.
    std::optional<float> pitch;
    /// Real seconds.
    float delay = 0;
    /// A clip's name, such as "impact_alien_2". When empty: any but the one played last.
    std::string variation;
    /// From -1, left, to 1, right.
    float pan = 0;
};

/// Sound groups on buses, and music. All its timing follows the game's real clock, so a game runs the same with any
/// output or with none. Until the bank is loaded every call is harmless and plays nothing, though mutes and volumes
/// are remembered; after that, an unknown name gets a warning.
class SoundMixer final : public virtual Object {
public:
    SoundMixer();
    ~SoundMixer() override;

    /// Before anything is played. Null for silence.
    void SetOutput(std::unique_ptr<SoundOutput> value) { output = std::move(value); }
    /// Holds the output while the game runs no frames.
    void SetSuspended(bool suspended);

    /// Adds what a bank file lists; see docs/sound.md. Throws a ContentError.
    void LoadBank(const Data& bank);
    bool IsLoaded() const { return isLoaded; }

    PlayingSound Play(std::string_view group, const PlayOptions& options = {});
    /// Outside all groups and buses.
    PlayingSound PlayClip(SoundClip& clip, float volume = 1, bool loop = false);

    /// Null, without a warning, when the bank has none of that name.
    const SoundGroup* FindGroup(std::string_view name) const;
    MixLevel& Group(std::string_view name);
    MixLevel& Bus(std::string_view name);
    PlaylistController& Controller(std::string_view name);

    bool IsPlaying(std::string_view group) const;
    void StopGroup(std::string_view group) { FadeOutGroup(group, 0); }
    void FadeOutGroup(std::string_view group, float seconds);
    /// These hold or release the sounds that are there now. One call releases however many held them.
    void SetGroupPaused(std::string_view group, bool paused);
    void SetBusPaused(std::string_view bus, bool paused);

    /// From its beginning.
    void StartPlaylist(std::string_view controller, std::string_view playlist);
    void StopPlaylist(std::string_view controller);
    /// Stops the controller that was started last.
    void StopPlaylist();
    void StopAllPlaylists();
    void FadeAllPlaylists(float volume, float seconds);

    /// Over everything.
    MixLevel master;
    /// Over all playlists.
    MixLevel music;

    /// The name of each group, playlist or clip as it is asked for, and the group's bus, the controller, or nothing.
    Signal<std::string_view, std::string_view> played;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    template <class T>
    T& named(ByName<T>& entries, std::string_view kind, std::string_view name);
    Handle<SoundClip> pickClip(SoundGroup& group, std::string_view variation);
    Voice& addVoice(SoundClip& clip, bool loop);
    void playNextTrack(PlaylistController& controller);
    void update();
    void advance(Voice& voice, float seconds);
    void sound(Voice& voice, bool isAnySoloed);

    std::unique_ptr<SoundOutput> output;
    ByName<SoundGroup> groups;
    ByName<MixLevel> buses;
    ByName<Playlist> playlists;
    ByName<PlaylistController> controllers;
    PlaylistController* lastStarted = nullptr;
    /// Oldest first.
    std::vector<std::unique_ptr<Voice>> voices;
    Random random;
    bool isLoaded = false;
};

} // namespace Tarvo
