#include "engine/audio/SoundOutput.h"

#include "engine/audio/private/ClipReader.h"
#include "engine/base/Callback.h"
#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <set>

namespace Tarvo {
namespace {

/// The library sets memory aside for each channel and effect send, used or not.
constexpr int MOST_CHANNELS = 96;
/// Together about a second, which bridges the longest scene load.
constexpr int STREAM_BUFFERS = 6;
/// A stream starts on these and adds one a frame, so that starting a sound decodes no more than a third of a second.
constexpr int FIRST_STREAM_BUFFERS = 2;
constexpr size_t STREAM_BUFFER_FRAMES = 8192;
/// A stopped channel runs on this long at gain 0, because the library smooths a change of gain but not a stop.
constexpr float RELEASE_SECONDS = 0.06f;

/// Drivers chatter on standard error about every device that they try. This holds it shut while it lives.
class QuietDrivers {
public:
    QuietDrivers() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietDrivers() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

void fillBuffer(ALuint buffer, const SoundClip& clip, std::span<const std::int16_t> samples) {
    alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
}

/// One source of the library, playing a kept buffer or a stream.
class Channel {
public:
    Channel(const SoundClip& clip, bool loop) : clip(&clip), loop(loop) {
        alGenSources(1, &source);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    ~Channel() {
        alDeleteSources(1, &source);
        alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    const SoundClip* Clip() const { return clip; }

    void UseBuffer(ALuint buffer) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, loop);
    }

    void UseStream() {
        reader.emplace(*clip);
        for (int i = 0; i < FIRST_STREAM_BUFFERS; ++i)
            queue(newBuffer());
    }

    void Adjust(const SoundOutput::Tone& next) {
        if (tone == next)
            return;
        alSourcef(source, AL_GAIN, next.gain);
        alSourcef(source, AL_PITCH, next.pitch);
        alSource3f(source, AL_POSITION, next.pan / 2, 0, -std::sqrt(1 - next.pan * next.pan / 4));
        if (next.isPaused)
            alSourcePause(source);
        else if (!tone || (tone->isPaused && property(AL_SOURCE_STATE) != AL_STOPPED))
            alSourcePlay(source);
        tone = next;
    }

    void Release() {
        alSourcef(source, AL_GAIN, 0);
        releaseLeft = RELEASE_SECONDS;
    }

    /// False once it has ended.
    bool Advance(float seconds) {
        if (releaseLeft)
            return (*releaseLeft -= seconds) > 0;
        const bool hasRunDry = property(AL_SOURCE_STATE) == AL_STOPPED;
        if (!reader)
            return !hasRunDry;
        for (int spent = property(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            queue(buffer);
        }
        if (buffers.size() < STREAM_BUFFERS)
            queue(newBuffer());
        if (hasRunDry && !tone->isPaused)
            alSourcePlay(source);
        return property(AL_BUFFERS_QUEUED) > 0;
    }

private:
    int property(ALenum name) const {
        ALint value = 0;
        alGetSourcei(source, name, &value);
        return value;
    }

    ALuint newBuffer() {
        alGenBuffers(1, &buffers.emplace_back());
        return buffers.back();
    }

    void queue(ALuint buffer) {
        std::array<std::int16_t, 2 * STREAM_BUFFER_FRAMES> storage;
        const auto samples = std::span(storage).first(STREAM_BUFFER_FRAMES * clip->Channels());
        if (const size_t count = reader->Read(samples, loop)) {
            fillBuffer(buffer, *clip, samples.first(count));
            alSourceQueueBuffers(source, 1, &buffer);
        }
    }

    Handle<const SoundClip> clip;
    bool loop;
    ALuint source = 0;
    std::vector<ALuint> buffers;
    std::optional<ClipReader> reader;
    std::optional<SoundOutput::Tone> tone;
    std::optional<float> releaseLeft;
};

class OpenAlOutput final : public SoundOutput {
public:
    /// Takes over both.
    OpenAlOutput(ALCdevice* device, ALCcontext* context, Recorder recorder)
        : device(device), context(context), recorder(std::move(recorder)) {
        alcMakeContextCurrent(context);
    }

    ~OpenAlOutput() override {
        channels.clear();
        for (const auto& [path, buffer] : kept)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Prepare(const SoundClip& clip) override {
        if (clip.IsKept())
            unprepared.emplace_back(&clip);
    }

    int Start(const SoundClip& clip, bool loop, const Tone& tone) override {
        auto channel = std::make_unique<Channel>(clip, loop);
        decoding(&clip, [&] {
            if (clip.IsKept())
                channel->UseBuffer(keptBuffer(clip));
            else
                channel->UseStream();
            channel->Adjust(tone);
            channels[lastChannel + 1] = std::move(channel);
        });
        return ++lastChannel;
    }

    void Adjust(int channel, const Tone& tone) override {
        if (const auto found = channels.find(channel); found != channels.end())
            found->second->Adjust(tone);
    }

    void Stop(int channel) override {
        if (const auto found = channels.find(channel); found != channels.end())
            found->second->Release();
    }

    void Advance(float seconds) override {
        if (recorder)
            record(seconds);
        std::erase_if(channels, [&](const auto& entry) {
            bool isPlaying = false;
            decoding(entry.second->Clip(), [&] { isPlaying = entry.second->Advance(seconds); });
            return !isPlaying;
        });
        if (!unprepared.empty()) {
            const SoundClip* clip = unprepared.back();
            unprepared.pop_back();
            decoding(clip, [&] { keptBuffer(*clip); });
        }
    }

    void SetSuspended(bool suspended) override {
        if (!recorder && suspended != std::exchange(isSuspended, suspended))
            (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
    }

private:
    /// Does the work unless the clip is gone or known to be damaged. Damage is logged once.
    void decoding(const SoundClip* clip, const auto& work) {
        if (!clip || damaged.contains(clip->Path()))
            return;
        try {
            work();
        } catch (const ContentError& damage) {
            Log::Error("{}", damage.what());
            damaged.insert(clip->Path());
        }
    }

    ALuint keptBuffer(const SoundClip& clip) {
        if (const auto found = kept.find(clip.Path()); found != kept.end())
            return found->second;
        const std::vector<std::int16_t> samples = clip.Decode();
        ALuint& buffer = kept[clip.Path()];
        alGenBuffers(1, &buffer);
        fillBuffer(buffer, clip, samples);
        return buffer;
    }

    void record(float seconds) {
        framesOwed += static_cast<double>(seconds) * SAMPLE_RATE;
        const auto frames = static_cast<ALCsizei>(framesOwed);
        framesOwed -= frames;
        mixed.resize(2 * static_cast<size_t>(frames));
        if (frames > 0)
            alcRenderSamplesSOFT(device, mixed.data(), frames);
        recorder(mixed);
    }

    ALCdevice* device;
    ALCcontext* context;
    Recorder recorder;
    std::map<int, std::unique_ptr<Channel>> channels;
    int lastChannel = 0;
    std::map<std::string, ALuint> kept;
    std::set<std::string> damaged;
    std::vector<Handle<const SoundClip>> unprepared;
    std::vector<std::int16_t> mixed;
    double framesOwed = 0;
    bool isSuspended = false;
};

std::unique_ptr<SoundOutput> outputOn(ALCdevice* device, std::vector<ALCint> attributes,
                                      SoundOutput::Recorder recorder) {
    if (!device)
        return nullptr;
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, ALC_MONO_SOURCES,
                                         MOST_CHANNELS, ALC_STEREO_SOURCES, 0, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data()))
        return std::make_unique<OpenAlOutput>(device, context, std::move(recorder));
    alcCloseDevice(device);
    return nullptr;
}

} // namespace

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice() {
    std::unique_ptr<SoundOutput> output;
    {
        const QuietDrivers quiet;
        output = outputOn(alcOpenDevice(nullptr), {}, nullptr);
    }
    if (!output)
        Log::Warning("No sound device was found, so the game will be silent.");
    return output;
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback(Recorder recorder) {
    const QuietDrivers quiet;
    auto output = outputOn(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, SAMPLE_RATE},
        std::move(recorder));
    if (!output)
        throw std::runtime_error("OpenAL cannot mix into memory.");
    return output;
}

} // namespace Tarvo
