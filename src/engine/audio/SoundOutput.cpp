#include "engine/audio/SoundOutput.h"

#include "engine/audio/private/ClipReader.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

namespace Tarvo {
namespace {

/// A stream is decoded this far ahead of what is heard: more than the longest scene load.
constexpr double STREAM_AHEAD_SECONDS = 1;
/// Starting a stream decodes no more than this; the rest follows a frame at a time.
constexpr double FIRST_STREAM_SECONDS = 0.35;
constexpr size_t STREAM_PIECE_FRAMES = 8192;
/// A change of gain or pan glides over this long, so that it does not click.
constexpr double GLIDE_SECONDS = 0.02;
/// A stopped channel fades out over this long, and then ends.
constexpr float RELEASE_SECONDS = 0.06f;
/// Frames that the sound card asks for at a time: about 23 ms.
constexpr int DEVICE_FRAMES = 1024;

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
    QuietDrivers(const QuietDrivers&) = delete;
    QuietDrivers& operator=(const QuietDrivers&) = delete;

private:
    int saved;
};

/// Left and right for a mono channel: equal power, fully to one side at a pan of 1.
std::array<float, 2> panned(float pan) {
    const float angle = (Clamp(pan, -1.0f, 1.0f) + 1) * PI / 4;
    return {std::cos(angle), std::sin(angle)};
}

/// One channel: a kept clip or a stream, with the tone it glides to.
class Channel {
public:
    Channel(const SoundClip& clip, bool loop, std::shared_ptr<const std::vector<std::int16_t>> kept)
        : clip(&clip), channels(clip.Channels()), loop(loop),
          step(static_cast<double>(clip.SampleRate()) / SoundOutput::SAMPLE_RATE), kept(std::move(kept)) {
        if (!this->kept) {
            reader.emplace(clip);
            decodeAhead(FIRST_STREAM_SECONDS);
        }
    }

    const SoundClip* Clip() const { return clip.Get(); }

    void Adjust(const SoundOutput::Tone& next) {
        target = next;
        if (!hasStarted) {
            gains = targetGains();
            hasStarted = true;
        }
    }

    void Release() {
        target.gain = 0;
        releaseLeft = RELEASE_SECONDS;
    }

    /// On the game's thread. False once it has ended.
    bool Advance(float seconds) {
        if (releaseLeft && (*releaseLeft -= seconds) <= 0)
            return false;
        if (reader)
            decodeAhead(STREAM_AHEAD_SECONDS);
        return !hasEnded;
    }

    /// On the mixing thread: adds its sound to `mixed`, interleaved stereo.
    void MixInto(std::span<float> mixed) {
        if (hasEnded || target.isPaused)
            return;
        const std::lock_guard lock(streamLock);
        const size_t frames = mixed.size() / 2;
        const std::array<float, 2> wanted = targetGains();
        const auto glideFrames = static_cast<float>(GLIDE_SECONDS * SoundOutput::SAMPLE_RATE);
        const double pitchedStep = step * target.pitch;
        for (size_t frame = 0; frame < frames; ++frame) {
            for (int side = 0; side < 2; ++side)
                gains[side] += Clamp(wanted[side] - gains[side], -1 / glideFrames, 1 / glideFrames);
            const auto whole = static_cast<std::int64_t>(position);
            if (!kept && !isStreamDone && whole + 1 >= length())
                break; // Not decoded yet: silence, and the stream goes on from here.
            if (!has(whole)) {
                hasEnded = true;
                break;
            }
            const auto fraction = static_cast<float>(position - static_cast<double>(whole));
            for (int side = 0; side < 2; ++side) {
                const int source = std::min(side, channels - 1);
                const float sample = Lerp(at(whole, source), at(whole + 1, source), fraction);
                mixed[2 * frame + side] += sample * gains[side];
            }
            position += pitchedStep;
        }
        dropHeard();
    }

private:
    std::array<float, 2> targetGains() const {
        if (channels == 2)
            return {target.gain, target.gain};
        const std::array<float, 2> sides = panned(target.pan);
        return {sides[0] * target.gain, sides[1] * target.gain};
    }

    std::int64_t length() const {
        return kept ? static_cast<std::int64_t>(kept->size()) / channels
                    : static_cast<std::int64_t>(stream.size()) / channels;
    }

    /// Whether the frame is still to be heard: a kept loop goes round.
    bool has(std::int64_t frame) const { return (kept && loop) || frame < length(); }

    float at(std::int64_t frame, int channel) const {
        const std::int64_t frames = length();
        if (kept && loop && frames > 0)
            frame %= frames;
        if (frame >= frames)
            return 0;
        const std::vector<std::int16_t>& samples = kept ? *kept : stream;
        return static_cast<float>(samples[static_cast<size_t>(frame * channels + channel)]) / 32768;
    }

    /// A stream forgets what has been heard; a kept loop keeps its place within one round.
    void dropHeard() {
        const auto heard = static_cast<std::int64_t>(position);
        if (kept) {
            if (loop && length() > 0 && heard >= length())
                position -= static_cast<double>(heard / length() * length());
            return;
        }
        const std::int64_t dropped = std::min(heard, length());
        stream.erase(stream.begin(), stream.begin() + dropped * channels);
        position -= static_cast<double>(dropped);
    }

    void decodeAhead(double seconds) {
        const auto wanted = static_cast<std::int64_t>(seconds * clip->SampleRate());
        std::int64_t have = 0;
        {
            const std::lock_guard lock(streamLock);
            have = length() - static_cast<std::int64_t>(position);
        }
        if (isStreamDone || have >= wanted)
            return;
        std::vector<std::int16_t> piece(STREAM_PIECE_FRAMES * channels);
        piece.resize(reader->Read(piece, loop));
        const std::lock_guard lock(streamLock);
        isStreamDone = piece.empty();
        stream.insert(stream.end(), piece.begin(), piece.end());
    }

    Handle<const SoundClip> clip;
    int channels;
    bool loop;
    double step;
    std::shared_ptr<const std::vector<std::int16_t>> kept;
    std::optional<ClipReader> reader;
    std::vector<std::int16_t> stream;
    /// Holds the stream and the place in it, which the game's thread fills and the mixing thread plays.
    std::mutex streamLock;
    bool isStreamDone = false;
    double position = 0;
    SoundOutput::Tone target;
    std::array<float, 2> gains{};
    bool hasStarted = false;
    /// Set by the mixing thread, read by the game's.
    std::atomic<bool> hasEnded = false;
    std::optional<float> releaseLeft;
};

/// Mixes every channel in software, for the sound card or into memory.
class MixingOutput final : public SoundOutput {
public:
    explicit MixingOutput(Recorder recorder) : recorder(std::move(recorder)) {}

    ~MixingOutput() override {
        if (device)
            SDL_CloseAudioDevice(device);
    }

    /// False when there is no sound card.
    bool OpenDevice() {
        const QuietDrivers quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        SDL_AudioSpec wanted{};
        wanted.freq = SAMPLE_RATE;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = DEVICE_FRAMES;
        wanted.callback = [](void* output, Uint8* bytes, int length) {
            static_cast<MixingOutput*>(output)->mix(
                {reinterpret_cast<std::int16_t*>(bytes), static_cast<size_t>(length) / sizeof(std::int16_t)});
        };
        wanted.userdata = this;
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0)
            return false;
        SDL_PauseAudioDevice(device, 0);
        return true;
    }

    void Prepare(const SoundClip& clip) override {
        if (clip.IsKept())
            unprepared.emplace_back(&clip);
    }

    int Start(const SoundClip& clip, bool loop, const Tone& tone) override {
        decoding(&clip, [&] {
            auto channel = std::make_unique<Channel>(clip, loop, clip.IsKept() ? keptSamples(clip) : nullptr);
            channel->Adjust(tone);
            const std::lock_guard lock(channelsLock);
            channels[lastChannel + 1] = std::move(channel);
        });
        return ++lastChannel;
    }

    void Adjust(int channel, const Tone& tone) override {
        const std::lock_guard lock(channelsLock);
        if (const auto found = channels.find(channel); found != channels.end())
            found->second->Adjust(tone);
    }

    void Stop(int channel) override {
        const std::lock_guard lock(channelsLock);
        if (const auto found = channels.find(channel); found != channels.end())
            found->second->Release();
    }

    void Advance(float seconds) override {
        if (recorder)
            record(seconds);
        // Streams decode outside the lock, so that the sound card never waits for them.
        std::vector<std::pair<int, Channel*>> playing;
        {
            const std::lock_guard lock(channelsLock);
            for (const auto& [number, channel] : channels)
                playing.emplace_back(number, channel.get());
        }
        std::vector<int> ended;
        for (const auto& [number, channel] : playing) {
            bool isPlaying = false;
            decoding(channel->Clip(), [&] { isPlaying = channel->Advance(seconds); });
            if (!isPlaying)
                ended.push_back(number);
        }
        {
            const std::lock_guard lock(channelsLock);
            for (const int number : ended)
                channels.erase(number);
        }
        if (!unprepared.empty()) {
            const SoundClip* clip = unprepared.back();
            unprepared.pop_back();
            decoding(clip, [&] { keptSamples(*clip); });
        }
    }

    void SetSuspended(bool suspended) override {
        if (device && suspended != std::exchange(isSuspended, suspended))
            SDL_PauseAudioDevice(device, suspended ? 1 : 0);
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

    std::shared_ptr<const std::vector<std::int16_t>> keptSamples(const SoundClip& clip) {
        std::shared_ptr<const std::vector<std::int16_t>>& samples = kept[clip.Path()];
        if (!samples)
            samples = std::make_shared<const std::vector<std::int16_t>>(clip.Decode());
        return samples;
    }

    void mix(std::span<std::int16_t> stereo) {
        mixed.assign(stereo.size(), 0);
        {
            const std::lock_guard lock(channelsLock);
            for (const auto& [number, channel] : channels)
                channel->MixInto(mixed);
        }
        for (size_t i = 0; i < stereo.size(); ++i)
            stereo[i] = static_cast<std::int16_t>(std::lround(Clamp(mixed[i], -1.0f, 1.0f) * 32767));
    }

    void record(float seconds) {
        framesOwed += static_cast<double>(seconds) * SAMPLE_RATE;
        const auto frames = static_cast<size_t>(framesOwed);
        framesOwed -= static_cast<double>(frames);
        recorded.resize(2 * frames);
        if (frames > 0)
            mix(recorded);
        recorder(recorded);
    }

    Recorder recorder;
    SDL_AudioDeviceID device = 0;
    std::mutex channelsLock;
    std::map<int, std::unique_ptr<Channel>> channels;
    int lastChannel = 0;
    std::map<std::string, std::shared_ptr<const std::vector<std::int16_t>>> kept;
    std::set<std::string> damaged;
    std::vector<Handle<const SoundClip>> unprepared;
    std::vector<float> mixed;
    std::vector<std::int16_t> recorded;
    double framesOwed = 0;
    bool isSuspended = false;
};

} // namespace

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice() {
    auto output = std::make_unique<MixingOutput>(nullptr);
    if (output->OpenDevice())
        return output;
    Log::Warning("No sound device was found, so the game will be silent.");
    return nullptr;
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback(Recorder recorder) {
    return std::make_unique<MixingOutput>(std::move(recorder));
}

} // namespace Tarvo
