/*
 * Listens to the mixer through a loopback output that hands its samples to the test, and judges
 * them by peak, frequency and largest step. Most tests start recording, which also loads the small
 * bank below, give the mixer its orders, then call Listen, which runs frames and returns what was
 * heard in them. One test leaves the output out and goes by the clock, and the last two check
 * damaged clips and the game's own bank.
 */
#include "engine/audio/SoundMixer.h"

#include "engine/audio/AudioComponents.h"
#include "engine/audio/SoundSource.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both tones are sines of 440 Hz at half of full scale. The short one, 1 s, is kept; the long one, 4 s, is streamed.
constexpr std::string_view BANK = R"({
    "buses": ["EFFECTS", "UI"], "controllers": ["MUSIC"],
    "groups": {
        "BEEP": {"bus": "EFFECTS", "voices": 2, "clips": ["sounds/short_tone"]},
        "HUM": {"bus": "EFFECTS", "loop": true, "clips": ["sounds/short_tone"]},
        "CLICK": {"bus": "UI", "clips": ["sounds/short_tone"]}},
    "playlists": {
        "THEME": {"loop": true, "clips": ["sounds/long_tone"]},
        "MEDLEY": {"clips": ["sounds/short_tone", "sounds/short_tone"]}}})";

/// One channel of some sound, in -1..1.
struct Recording {
    std::vector<float> samples;

    float Peak() const {
        float peak = 0;
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // A tone crosses zero upwards once in a cycle, so rises divided by the length in seconds is
    // its frequency: 220 rises in half a second make 440 Hz. The recording must not be empty, as
    // its size is the divisor.
    float Frequency() const {
        int rises = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            rises += samples[i - 1] < 0 && samples[i] >= 0;
        return static_cast<float>(rises) * SoundOutput::SAMPLE_RATE / static_cast<float>(samples.size());
    }

    float LargestStep() const {
        float step = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        return step;
    }
};

constexpr float SILENCE = 0.001f;
constexpr float AUDIBLE = 0.2f;

struct SoundMixerTest : testing::Test, virtual Object {
    void LoadBank() { mixer.LoadBank(Data::Parse(BANK, "bank.json")); }

    void StartRecording() {
        mixer.SetOutput(SoundOutput::OpenLoopback([this](std::span<const std::int16_t> stereo) {
            // The samples are interleaved, left and right, so a step of 2 takes one channel.
            for (size_t i = 0; i < stereo.size(); i += 2)
                heard.samples.push_back(static_cast<float>(stereo[i]) / 32768);
        }));
        LoadBank();
    }

    /// Passes over the first frames, in which a change takes hold.
    Recording Listen(float seconds) {
        game.RunFrames(3);
        heard = {};
        game.RunSeconds(seconds);
        return heard;
    }

    // Declared before game and so destroyed after it, since the loopback output writes here.
    Recording heard;
    TestEngine game;
    SoundMixer& mixer = The<SoundMixer>();
};

TEST_F(SoundMixerTest, PitchIsHeardClampedAndGlides) {
    StartRecording();
    // A pitch multiplies the 440 Hz; 9 is held at 3, hence 1320.
    for (const auto [pitch, frequency] : {std::pair{1.0f, 440}, {0.5f, 220}, {2.0f, 880}, {9.0f, 1320}}) {
        mixer.Play("HUM", {.pitch = pitch});
        EXPECT_NEAR(Listen(0.5f).Frequency(), frequency, 4);
    }
    mixer.Play("HUM").GlidePitchBy(1, 1);
    // Over one second the pitch goes from 1 to 2. Its mean is about 1.5, or 660 Hz, and once the
    // glide is over it stays at 880.
    EXPECT_NEAR(Listen(0.9f).Frequency(), 660, 20);
    EXPECT_NEAR(Listen(0.5f).Frequency(), 880, 4);
}

TEST_F(SoundMixerTest, FadesRunOnRealTimeAndAFadeOutEndsTheSound) {
    StartRecording();
    Time().scale = 0;
    const PlayingSound hum = mixer.Play("HUM");
    const float full = Listen(0.2f).Peak();
    hum.FadeOut(1);
    game.RunSeconds(0.45f);
    // 0.45 s and the three frames that Listen passes over make 0.5 s, half of the fade.
    EXPECT_NEAR(Listen(0.1f).Peak() / full, 0.5f, 0.05f);
    game.RunSeconds(0.45f);
    EXPECT_FALSE(hum);
    EXPECT_LT(Listen(0.1f).Peak(), SILENCE);

    mixer.StartPlaylist("MUSIC", "THEME");
    mixer.Controller("MUSIC").FadeTo(0.25f, 0.5f);
    game.RunSeconds(0.5f);
    EXPECT_NEAR(Listen(0.2f).Peak() / full, 0.25f, 0.02f);
}

TEST_F(SoundMixerTest, MuteAndSoloSilenceOnlyWhatTheyShould) {
    mixer.Bus("EFFECTS").isMuted = true;
    StartRecording();
    mixer.Play("HUM");
    EXPECT_LT(Listen(0.1f).Peak(), SILENCE) << "a mute from before the bank holds";
    const PlayingSound click = mixer.Play("CLICK");
    EXPECT_GT(Listen(0.1f).Peak(), AUDIBLE);
    click.Stop();
    mixer.Bus("EFFECTS").isMuted = false;
    // The hum went on while muted, so it is heard again without a new Play.
    EXPECT_GT(Listen(0.1f).Peak(), AUDIBLE);
    // A solo on a group silences the other groups even though its own sound has stopped, but
    // leaves playlists alone; those follow mixer.music.
    mixer.Group("CLICK").isSoloed = true;
    EXPECT_LT(Listen(0.1f).Peak(), SILENCE);
    mixer.StartPlaylist("MUSIC", "THEME");
    EXPECT_GT(Listen(0.1f).Peak(), AUDIBLE);
    mixer.music.isMuted = true;
    EXPECT_LT(Listen(0.1f).Peak(), SILENCE);
}

TEST_F(SoundMixerTest, KeptAndStreamedLoopsHaveNoSeam) {
    StartRecording();
    const auto expectUnbrokenTone = [&] {
        const Recording tone = Listen(9);
        // Peak * 2 * PI * frequency / rate is the steepest a sine gets between two samples; a
        // click at a seam would go well beyond it.
        const float steepestOfSine = tone.Peak() * 2 * PI * 440 / SoundOutput::SAMPLE_RATE;
        EXPECT_NEAR(tone.Frequency(), 440, 0.25f);
        EXPECT_LT(tone.LargestStep(), 1.5f * steepestOfSine);
    };
    mixer.Play("HUM");
    expectUnbrokenTone();
    mixer.StopGroup("HUM");
    mixer.StartPlaylist("MUSIC", "THEME");
    expectUnbrokenTone();
}

TEST_F(SoundMixerTest, APausedBusIsSilentAndGoesOnWhereItWas) {
    StartRecording();
    const PlayingSound beep = mixer.Play("BEEP");
    game.RunSeconds(0.5f);
    mixer.SetBusPaused("EFFECTS", true);
    // Pausing twice needs just one release. The beep lasts 1 s: 0.5 before the pause, 0.45 in
    // Listen after it, and it ends within the last 0.1.
    mixer.SetBusPaused("EFFECTS", true);
    EXPECT_LT(Listen(2).Peak(), SILENCE);
    mixer.SetBusPaused("EFFECTS", false);
    EXPECT_GT(Listen(0.4f).Peak(), AUDIBLE);
    EXPECT_TRUE(beep);
    game.RunSeconds(0.1f);
    EXPECT_FALSE(beep);
}

TEST_F(SoundMixerTest, WithNoOutputSoundsEndOnTimeAndOnlyANaturalEndIsAnnounced) {
    EXPECT_FALSE(mixer.Play("BEEP"));
    mixer.StartPlaylist("MUSIC", "THEME");
    LoadBank();

    std::vector<double> ends;
    const Callback<> noteEnd{this, [&] { ends.push_back(Time().realNow); }};
    mixer.Play("BEEP").AddFinished(noteEnd);
    mixer.Play("BEEP", {.pitch = 2}).AddFinished(noteEnd);
    mixer.Play("BEEP", {.delay = 0.3f}).AddFinished(noteEnd);
    const PlayingSound faded = mixer.Play("CLICK");
    faded.AddFinished(noteEnd);
    faded.FadeOut(0.2f);
    mixer.StartPlaylist("MUSIC", "MEDLEY");
    // BEEP has two voices, so the third beep pushes out the first, whose end is not announced, nor
    // is that of the faded click. Pitch 2 ends the 1 s clip at 0.5 s, and a delay of 0.3 s ends it
    // at 1.3.
    game.RunSeconds(1.9f);
    EXPECT_THAT(ends, ElementsAre(testing::DoubleNear(0.5, 0.04), testing::DoubleNear(1.3, 0.04)));
    EXPECT_EQ(mixer.Controller("MUSIC").PlaylistName(), "MEDLEY");
    game.RunSeconds(0.2f);
    EXPECT_EQ(mixer.Controller("MUSIC").PlaylistName(), "");

    // The first Play gives an empty sound, so || goes on to the second; the warning still comes
    // once.
    EXPECT_FALSE(mixer.Play("MOO") || mixer.Play("MOO"));
    EXPECT_THAT(game.log.TakeWarnings(), ElementsAre(HasSubstr("MOO")));
}

TEST_F(SoundMixerTest, ASourcePlaysItsClipUntilItIsMutedOrDeactivated) {
    StartRecording();
    RegisterAudioComponents(The<Registry>());
    const auto source =
        game.Instantiate(R"({"components": {"SoundSource": {"clip": "sounds/long_tone"}}})")->Get<SoundSource>();
    source->Play();
    EXPECT_GT(Listen(0.1f).Peak(), AUDIBLE);
    source->SetMuted(true);
    EXPECT_LT(Listen(0.1f).Peak(), SILENCE);
    // Unmuted first, so that the silence can come only from the deactivation.
    source->SetMuted(false);
    source->Owner().SetActive(false);
    EXPECT_LT(Listen(0.1f).Peak(), SILENCE);
}

TEST_F(SoundMixerTest, ADamagedClipGivesOneErrorThatNamesIt) {
    StartRecording();
    const std::string good = The<Assets>().ReadFile("sounds/long_tone.ogg");
    const std::pair<std::string, std::string> damages[] = {
        {"text", "no sound at all"},
        {"cut", good.substr(0, good.size() / 2)},
        {"scrambled", std::string(good).replace(200, 2000, 2000, 'x')},
    };
    for (const auto& [name, bytes] : damages) {
        game.WriteAsset(name + ".ogg", bytes);
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (const auto clip = The<Assets>().Load<SoundClip>(name))
                mixer.PlayClip(*clip);
            game.RunFrames(2);
        }
        EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr(name + ".ogg")));
    }
}

TEST_F(SoundMixerTest, EveryGroupAndPlaylistOfTheGameDecodesAndIsNeitherSilentNorClipped) {
    RegisterAudioComponents(The<Registry>());
    The<Scenes>().Load("audio", LoadMode::Additive);
    game.RunFrames(3);
    const Data bank = The<Assets>().ReadJson("sounds/bank.json");
    for (const auto& [name, group] : bank["groups"].AsRecord())
        EXPECT_TRUE(mixer.Play(name)) << name;
    for (const auto& [name, playlist] : bank["playlists"].AsRecord()) {
        mixer.StartPlaylist("MUSIC", name);
        EXPECT_EQ(mixer.Controller("MUSIC").PlaylistName(), name);
    }

    // Full scale is 32768: 32768 * 10^(-0.5 / 20) is 30935, and -24 decibels give 2068.
    constexpr int MINUS_HALF_DECIBEL = 30935;
    constexpr int MINUS_24_DECIBELS = 2068;
    for (const auto& clip : The<Assets>().LoadFolder<SoundClip>("sounds")) {
        const auto [lowest, highest] = std::ranges::minmax(clip->Decode());
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_TRUE(peak > MINUS_24_DECIBELS && peak < MINUS_HALF_DECIBEL) << clip->Path() << " peaks at " << peak;
    }
}

} // namespace
} // namespace Tarvo
