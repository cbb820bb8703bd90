/*
 * Plays sounds and playlists as voices and works out how loud each one is. LoadBank fills the
 * named buses, controllers, playlists and groups; Play, PlayClip and playNextTrack add voices that
 * refer to them. Most other calls only set flags and levels. The update in the Present phase then
 * moves time on, starts the next tracks, passes the state of the voices to the output and drops
 * those that are over. Without an output the voices still keep time and report their end. Groups,
 * buses and controllers are held by address, so their entries must stay in place.
 */
#include "engine/audio/SoundMixer.h"

#include "engine/assets/Fields.h"
#include "engine/audio/private/Voice.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace Tarvo {
namespace {

struct PlaylistRecord {
    std::vector<std::string> clips;
    float volume = 1;
    bool loop = false;

    void Describe(Fields& fields) {
        fields("clips", clips);
        fields("volume", volume);
        fields("loop", loop);
    }

    /// Leaves out the clips that are missing or damaged, which have been logged.
    std::vector<Handle<SoundClip>> LoadClips(const Data& bank) const {
        std::vector<Handle<SoundClip>> loaded;
        for (std::string_view file : clips) {
            // Asset paths leave out the extension: "door.ogg" is looked up as "door".
            if (file.ends_with(SoundClip::EXTENSION))
                file.remove_suffix(SoundClip::EXTENSION.size());
            // LoadField logs a missing file, which Load would pass over in silence.
            if (const auto clip = The<Assets>().LoadField<SoundClip>(Data(file).At(bank)))
                loaded.push_back(clip);
        }
        return loaded;
    }
};

struct GroupRecord : PlaylistRecord {
    std::string bus;
    int voices = 1;

    void Describe(Fields& fields) {
        PlaylistRecord::Describe(fields);
        fields("bus", bus);
        fields("voices", voices);
    }
};

} // namespace

SoundMixer::SoundMixer() : random(Engine::Current().Options().seed) {
    Engine::Current().On(Phase::Present).Add({this, &SoundMixer::update});
}

SoundMixer::~SoundMixer() = default;

void SoundMixer::SetSuspended(bool suspended) {
    if (output)
        output->SetSuspended(suspended);
}

void SoundMixer::LoadBank(const Data& bank) {
    std::vector<std::string> busNames;
    std::vector<std::string> controllerNames;
    ByName<GroupRecord> groupRecords;
    ByName<PlaylistRecord> playlistRecords;
    // The bank is read into local lists first, so that a malformed field throws before the mixer
    // has changed.
    Fields::Read(bank, {The<Assets>()}, [&](Fields& fields) {
        fields("buses", busNames);
        fields("controllers", controllerNames);
        fields("groups", groupRecords);
        fields("playlists", playlistRecords);
    });

    // An entry that exists keeps its state, so a level set before the bank was loaded, or by way
    // of an earlier bank, survives. Playlists and groups, in contrast, get their contents
    // replaced.
    for (const std::string& name : busNames)
        buses.try_emplace(name);
    for (const std::string& name : controllerNames)
        controllers.try_emplace(name);
    for (const auto& [name, record] : playlistRecords)
        playlists[name] = {record.LoadClips(bank), record.volume, record.loop};
    for (const auto& [name, record] : groupRecords) {
        // Checked before the lookup below, which would quietly create a missing bus.
        if (!buses.contains(record.bus))
            bank["groups"][name].Fail("its bus is not one of the bank's buses");
        SoundGroup& group = groups[name];
        group.busName = record.bus;
        group.bus = &buses[record.bus];
        group.clips = record.LoadClips(bank);
        group.loops = record.loop;
        group.voiceLimit = record.voices;
        group.SetVolume(record.volume);
        if (output)
            for (const Handle<SoundClip>& clip : group.clips)
                output->Prepare(*clip);
    }
    // Until now unknown names were accepted without a warning, because a bank could still supply
    // them. LoadBank fills the same entries, so references handed out earlier stay good.
    isLoaded = true;
}

// An unknown name gets an entry that plays nothing, so it is reported only once.
template <class T>
T& SoundMixer::named(ByName<T>& entries, std::string_view kind, std::string_view name) {
    if (const auto found = entries.find(name); found != entries.end())
        return found->second;
    if (isLoaded)
        Log::Warning("The sound bank has no {} named \"{}\".", kind, name);
    return entries[std::string(name)];
}

const SoundGroup* SoundMixer::FindGroup(std::string_view name) const {
    const auto found = groups.find(name);
    // Only LoadBank sets the bus, so a null one marks an entry that was made for an unknown name.
    return found != groups.end() && found->second.bus ? &found->second : nullptr;
}

MixLevel& SoundMixer::Group(std::string_view name) {
    return named(groups, "group", name);
}

MixLevel& SoundMixer::Bus(std::string_view name) {
    return named(buses, "bus", name);
}

PlaylistController& SoundMixer::Controller(std::string_view name) {
    return named(controllers, "playlist controller", name);
}

PlayingSound SoundMixer::Play(std::string_view name, const PlayOptions& options) {
    SoundGroup& group = named(groups, "group", name);
    // Picked before the voice limit is applied, so that a request with nothing to play does not
    // cut off a sound.
    const Handle<SoundClip> clip = pickClip(group, options.variation);
    if (!clip)
        return {};

    // Counts the new sound as the first and walks from the newest voice to the oldest. With a
    // limit of 2 and two live voices, the newest compares 1 and stays, and the older compares 2
    // and ends, which leaves room for the new one.
    int newer = 1;
    for (auto voice = voices.rbegin(); voice != voices.rend(); ++voice)
        if ((*voice)->group == &group && !(*voice)->isOver && newer++ >= group.voiceLimit)
            (*voice)->isOver = true;

    Voice& voice = addVoice(*clip, group.loops);
    voice.group = &group;
    voice.volume = Ramp(Clamp01(options.volume));
    voice.pitch = Ramp(Clamp(options.pitch.value_or(1), Voice::LOWEST_PITCH, Voice::HIGHEST_PITCH));
    voice.pan = Clamp(options.pan, -1, 1);
    voice.delayLeft = options.delay;
    // Called once the voice is complete. A handler may play more sounds: voices are allocated one
    // by one, so this reference holds while the list grows.
    played.CallGuarded(name, group.busName);
    return PlayingSound(voice);
}

// The voice gets no group or controller, so only the master level and its own volume shape it, and
// a solo does not silence it.
PlayingSound SoundMixer::PlayClip(SoundClip& clip, float volume, bool loop) {
    Voice& voice = addVoice(clip, loop);
    voice.volume = Ramp(Clamp01(volume));
    played.CallGuarded(clip.Name(), {});
    return PlayingSound(voice);
}

Handle<SoundClip> SoundMixer::pickClip(SoundGroup& group, std::string_view variation) {
    const int count = static_cast<int>(group.clips.size());
    if (count == 0)
        return nullptr;
    if (variation.empty()) {
        // Steps on from the last clip so that it does not come twice running: with three clips and
        // the last one 2, a step of 1 or 2 leads to 0 or 1. The first pick starts from -1 and may
        // step by 3 as well, to reach clip 2. The remainder keeps a lone clip at 0.
        group.lastClip = (group.lastClip + random.Range(1, group.lastClip < 0 ? count + 1 : count)) % count;
        return group.clips[group.lastClip];
    }
    // A clip chosen by name leaves lastClip alone, so it does not affect the next random pick.
    for (const Handle<SoundClip>& clip : group.clips)
        if (clip && clip->Name() == variation)
            return clip;
    Log::Warning("The sound group has no variation named \"{}\".", variation);
    return nullptr;
}

Voice& SoundMixer::addVoice(SoundClip& clip, bool loop) {
    // Voices are added at the end, which keeps them in order of age; the voice limit in Play
    // relies on that.
    Voice& voice = *voices.emplace_back(std::make_unique<Voice>());
    voice.clip = &clip;
    voice.loops = loop;
    return voice;
}

bool SoundMixer::IsPlaying(std::string_view name) const {
    // Uses FindGroup so that a mere question neither logs a warning nor adds an entry. Delayed and
    // paused sounds count as playing.
    const SoundGroup* group = FindGroup(name);
    return group && std::ranges::any_of(voices, [&](auto& voice) { return voice->group == group && !voice->isOver; });
}

void SoundMixer::FadeOutGroup(std::string_view name, float seconds) {
    const MixLevel& group = Group(name);
    for (const auto& voice : voices)
        if (voice->group == &group)
            PlayingSound(*voice).FadeOut(seconds);
}

void SoundMixer::SetGroupPaused(std::string_view name, bool paused) {
    const MixLevel& group = Group(name);
    // Only the voices that exist now are paused; a sound played later in this group starts as
    // usual.
    for (const auto& voice : voices)
        if (voice->group == &group)
            voice->isPaused = paused;
}

void SoundMixer::SetBusPaused(std::string_view name, bool paused) {
    const MixLevel& bus = Bus(name);
    for (const auto& voice : voices)
        if (voice->group && voice->group->bus == &bus)
            voice->isPaused = paused;
}

void SoundMixer::StartPlaylist(std::string_view controllerName, std::string_view playlistName) {
    PlaylistController& controller = Controller(controllerName);
    const Playlist& playlist = named(playlists, "playlist", playlistName);
    // An unknown or empty playlist leaves the controller's current track playing.
    if (playlist.clips.empty())
        return;
    // The old track must stop here, since playNextTrack replaces the only handle the controller
    // has to it.
    controller.track.Stop();
    controller.playlist = &playlist;
    controller.playlistName = playlistName;
    controller.nextClip = 0;
    lastStarted = &controller;
    playNextTrack(controller);
    played.CallGuarded(playlistName, controllerName);
}

void SoundMixer::playNextTrack(PlaylistController& controller) {
    const Playlist& playlist = *controller.playlist;
    // With two looping clips the index runs 0, 1, and at 2 goes back to 0. Without looping, the
    // null playlist tells update that there is nothing more to start.
    if (controller.nextClip >= playlist.clips.size() && playlist.loops)
        controller.nextClip = 0;
    if (controller.nextClip >= playlist.clips.size()) {
        controller.playlist = nullptr;
        return;
    }
    // A lone clip loops within its voice, which leaves no gap.
    Voice& voice = addVoice(*playlist.clips[controller.nextClip++], playlist.loops && playlist.clips.size() == 1);
    voice.controller = &controller;
    voice.volume = Ramp(playlist.volume);
    controller.track = PlayingSound(voice);
}

void SoundMixer::StopPlaylist(std::string_view name) {
    Controller(name).stop();
}

void SoundMixer::StopPlaylist() {
    if (lastStarted)
        lastStarted->stop();
}

void SoundMixer::StopAllPlaylists() {
    for (auto& [name, controller] : controllers)
        controller.stop();
}

void SoundMixer::FadeAllPlaylists(float volume, float seconds) {
    for (auto& [name, controller] : controllers)
        controller.FadeTo(volume, seconds);
}

void SoundMixer::update() {
    const float seconds = Time().realDelta;
    if (output)
        output->Advance(seconds);

    // Has to be complete before the voices are sounded, because one soloed fader changes the gain
    // of voices elsewhere.
    bool isAnySoloed = false;
    const auto advanceFaders = [&](auto& faders) {
        for (auto& [name, fader] : faders) {
            fader.volume.Advance(seconds);
            isAnySoloed |= fader.isSoloed;
        }
    };
    master.volume.Advance(seconds);
    music.volume.Advance(seconds);
    advanceFaders(groups);
    advanceFaders(buses);
    advanceFaders(controllers);

    // By index: a handler of a sound's end may play others.
    for (size_t i = 0, count = voices.size(); i < count; ++i)
        advance(*voices[i], seconds);
    // Follows the advance of the voices, so a track that ended in this update is replaced at once,
    // and the new one starts in the loop below.
    for (auto& [name, controller] : controllers)
        if (controller.playlist && !controller.track)
            playNextTrack(controller);
    for (const auto& voice : voices)
        sound(*voice, isAnySoloed);
    // Comes last, because the loop above still has to stop the channels of the voices that are
    // over.
    std::erase_if(voices, [](const auto& voice) { return voice->isOver; });
}

void SoundMixer::advance(Voice& voice, float seconds) {
    // A fade goes on under a pause, so a sound that is faded out there does not come back with the others.
    voice.volume.Advance(seconds);
    // A voice is created with a clip, so an empty handle means that the clip has been destroyed
    // since.
    if (!voice.clip || (voice.stopsAfterFade && !voice.volume.IsMoving()))
        voice.isOver = true;
    if (voice.isOver || voice.isPaused)
        return;
    // The delay stands still under a pause. With 0.05 seconds to wait and updates of 0.02, it
    // falls to 0.03, 0.01 and -0.01, and sound starts the voice in that third update. Its position
    // first moves in the update after.
    if (!voice.hasStarted) {
        voice.delayLeft -= seconds;
        return;
    }
    // Position is measured in the clip's own time: half a second at pitch 2 covers one second of
    // it.
    voice.position += seconds * voice.pitch.Value();
    voice.pitch.Advance(seconds);
    if (!voice.loops && voice.position >= voice.clip->Duration()) {
        voice.isOver = true;
        // A sound card lags a little behind the game: the channel is left to play its tail.
        voice.channel = 0;
        // The voice is already marked as over, so a handler sees the sound as ended. Stopped and
        // faded voices return further up and do not get here.
        voice.finished.CallGuarded();
    }
}

void SoundMixer::sound(Voice& voice, bool isAnySoloed) {
    const bool isStarting = !voice.hasStarted && !voice.isOver && !voice.isPaused && voice.delayLeft <= 0;
    // Set even without an output, since the voice's clock runs only once it has started.
    voice.hasStarted |= isStarting;
    if (!output)
        return;
    if (voice.isOver)
        return output->Stop(voice.channel);

    float gain = master.gain() * voice.volume.Value();
    // Levels multiply: a voice at 0.5 in a group at 0.8 on a bus at 0.5 comes to 0.2 of the
    // master. While something is soloed, a grouped voice is heard only if its group or bus is;
    // tracks and single clips keep their gain. The bus is not null here, because a group without
    // one has no clips to play.
    if (const SoundGroup* group = voice.group)
        gain *= !isAnySoloed || group->isSoloed || group->bus->isSoloed ? group->gain() * group->bus->gain() : 0;
    else if (voice.controller)
        gain *= voice.controller->gain() * music.gain();

    const SoundOutput::Tone tone{gain, voice.pitch.Value(), voice.pan, voice.isPaused};
    // The channel returned here is what later updates use to adjust or stop the sound.
    if (isStarting)
        voice.channel = output->Start(*voice.clip, voice.loops, tone);
    else
        output->Adjust(voice.channel, tone);
}

} // namespace Tarvo
