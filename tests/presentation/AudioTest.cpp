/*
 * Checks music fades, sound order and the clip player against the real mixer. The fixture loads
 * the audio scene, gives it a few frames to start and then stops game time, so whatever the tests
 * hear must run on unscaled time.
 */
#include "engine/audio/SoundMixer.h"
#include "presentation/PresentationGame.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/SFXManager.h"

namespace Tarvo {

namespace {

struct Sound : testing::Test {
    Sound() {
        The<Scenes>().Load("audio", LoadMode::Additive);
        test.RunFrames(3);
        Time().scale = 0;
    }

    // Members are built in this order, before the constructor's body runs, so the game exists when
    // the two references below are looked up.
    PresentationGame test;
    SoundMixer& mixer = The<SoundMixer>();
    AudioManager& audio = *AudioManager::Instance();
};

TEST_F(Sound, MusicFadesOutAndStopsWhileTheGameIsPaused) {
    const PlaylistController& music = mixer.Controller(AudioPlaylistControllers::MUSIC);
    audio.StartPlaylist(AudioPlaylistControllers::MUSIC, AudioPlaylists::GAMEPLAY, true);
    audio.FadeCurrentPlaylistToVolume(1, -1);
    audio.FadeOutPlaylist(audio.CurrentController(), 0.5f, 0.25f, true);
    // A fade requested later must not take over from the fade-out: the volume below is still 0.5,
    // not 0.1.
    audio.FadeCurrentPlaylistToVolume(0.1f, 0);

    // At 60 frames a second this is 0.5 s: after a delay of 0.25 the fade of 0.5 is half done. It
    // ends at frame 45, so 48 frames are enough for the playlist to be gone.
    test.RunFrames(30);
    EXPECT_NEAR(music.Volume(), 0.5f, 0.07f);
    EXPECT_EQ(music.PlaylistName(), AudioPlaylists::GAMEPLAY);
    test.RunFrames(18);
    EXPECT_EQ(music.PlaylistName(), "");
}

TEST_F(Sound, ChainedAndDelayedSoundsTakeTheirTurn) {
    std::vector<std::string> played;
    mixer.played.Add({&audio, [&](std::string_view name, std::string_view) { played.emplace_back(name); }});
    audio.ChainSounds({"OPEN_POPUP", "CLOSE_POPUP"});
    audio.PlaySound(AudioGroups::RELOAD, 3, {&audio, [&] { played.emplace_back("finished"); }});
    test.RunFrames(2);
    // These two are OPEN_POPUP and RELOAD, as the final order shows. CLOSE_POPUP waits for its
    // predecessor in the chain, and the callback comes last.
    EXPECT_EQ(played.size(), 2u);
    test.RunFrames(360);
    EXPECT_THAT(played, testing::ElementsAre("OPEN_POPUP", "RELOAD", "CLOSE_POPUP", "finished"));
}

TEST_F(Sound, TheClipPlayerUsesItsSourcesInTurn) {
    const auto player = test.Instantiate(R"({"components": {"SFXManager": {"Sources": ["A", "B"]}}, "children": [
        {"name": "A", "components": {"SoundSource": {}}}, {"name": "B", "components": {"SoundSource": {}}}]})");
    // Three clips for two sources: A gets 0.25, B gets 0.5, and A is used again for 0.75. B must
    // play on undisturbed.
    for (const float volume : {0.25f, 0.5f, 0.75f})
        SFXManager::Instance()->PlayClip(The<Assets>().Load<SoundClip>("sounds/long_tone"), volume);
    EXPECT_EQ(player->Child(0)->Get<SoundSource>()->Volume(), 0.75f);
    EXPECT_TRUE(player->Child(1)->Get<SoundSource>()->IsPlaying());
}

} // namespace

} // namespace Tarvo
