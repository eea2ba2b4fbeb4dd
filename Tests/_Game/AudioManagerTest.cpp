/*
 * Drives the one AudioManager and reads the outcome from the scene: music from the AudioSource on
 * the manager's own object, sounds from the SFXPlayer children that are still busy. A sound ends
 * or a fade advances while a test runs the engine forward, so each wait is measured against the
 * length of a clip or of the fade.
 */
#include "_Game/Scripts/Audio/AudioManager.h"

#include "Platform/Storage/Preferences.h"
#include "Tests/Support/Fixtures.h"
#include "_Game/Scripts/Audio/SFXPlayer.h"

namespace {

using platform::AudioSource;
using testing::ElementsAre;
using testing::IsEmpty;

class GameAudio : public EngineTest {
protected:
    // Looked up anew on each call, so a test may go on using the helpers after Restart().
    static AudioManager& Manager() { return *AudioManager::Instance(); }
    static AudioSource& Source() { return *Manager().Object().Get<AudioSource>(); }
    // The clip is read only while the source plays, since after Release() there is none.
    static std::string Music() { return Source().IsPlaying() ? Source().Clip()->ResourceName() : "silence"; }

    static std::vector<std::string> BusyPlayers() {
        std::vector<std::string> names;
        for (const auto& player : Manager().Object().FindAllInChildren<SFXPlayer>()) {
            names.push_back(player->Object().Name());
        }
        return names;
    }
};

TEST_F(GameAudio, OverlappingSoundsGrowThePoolAndTheLastFreePlayerIsReused) {
    for (int i = 0; i < 3; ++i) Manager().PlayInterfaceSound();
    EXPECT_THAT(BusyPlayers(), ElementsAre("SFXPlayer_0", "SFXPlayer_1", "SFXPlayer_2"));
    EXPECT_FLOAT_EQ(Manager().Object().Child(0).Get<AudioSource>()->Volume(), 0.8f);
    // Two seconds outlast the three sounds, so all the players are free again and the next sound
    // takes SFXPlayer_2 instead of adding a fourth.
    RunSeconds(2);
    Manager().PlayInterfaceSound();
    EXPECT_THAT(BusyPlayers(), ElementsAre("SFXPlayer_2"));
}

TEST_F(GameAudio, ASoundRepeatsAsOftenAsAskedAndAnEndlessOneUntilItIsLetGo) {
    const auto clip = platform::Resources::Load<platform::AudioClip>("sounds/snd_ingame_anim_new_evo_discovered");
    Manager().PlaySfx(clip, 2);
    Manager().PlaySfx(clip, -1);
    // At 1.5 lengths the first sound is in its second pass; at 2.5 both its passes are over and
    // the endless one remains.
    RunSeconds(clip->Length() * 1.5);
    EXPECT_EQ(BusyPlayers().size(), 2);
    RunSeconds(clip->Length());
    EXPECT_THAT(BusyPlayers(), ElementsAre("SFXPlayer_1"));
    Manager().OnNextStateCallback();
    RunSeconds(clip->Length());
    EXPECT_THAT(BusyPlayers(), IsEmpty());
}

TEST_F(GameAudio, MissingClipsAreLoggedUnlessSoundsAreOff) {
    Manager().PlayInterfaceSound("roar");
    EXPECT_TRUE(Logged("_interfaceSounds roar not extis"));
    Manager().PlayMusic(AudioManager::FieldMusic);
    Manager().PlayMusic("anthem");
    // Two requests but one error: the field music is found, and the unknown name leaves the source
    // silent.
    EXPECT_EQ(TakeErrors("Music clip is null"), 1);
    EXPECT_EQ(Music(), "silence");

    Manager().SetEnabledSfx(false);
    Restart();
    Manager().PlayInterfaceSound("purr");
    Manager().PlayInterfaceSound();
    EXPECT_FALSE(Logged("purr"));
    EXPECT_THAT(BusyPlayers(), IsEmpty());
}

TEST_F(GameAudio, MusicAskedForWhileOffStartsLaterButAHeldClipComesFirst) {
    platform::Preferences::SetText("Music", "on");
    Manager().PlayMusic(AudioManager::FieldMusic);
    EXPECT_EQ(Music(), "silence");
    Manager().SetEnabledMusic(true);
    Manager().ContinuePlay();
    EXPECT_EQ(Music(), AudioManager::FieldMusic);

    Manager().StopMusic();
    Manager().PlayMusic(AudioManager::FieldMusic);
    EXPECT_EQ(Music(), "silence");
    // The stopped field music is still held, so shop music asked for now does not replace it.
    Manager().SetEnabledMusic(false);
    Manager().PlayMusic(AudioManager::ShopMusic);
    Manager().ContinuePlay();
    EXPECT_EQ(Music(), AudioManager::FieldMusic);
}

TEST_F(GameAudio, AFadeSwapsTheMusicAtItsQuietestAndRestoresTheVolume) {
    Manager().PlayMusic(AudioManager::FieldMusic);
    Manager().SetLocalVol(0.5f);
    Manager().FadeMusic(AudioManager::ShopMusic);
    ASSERT_TRUE(RunUntil([] { return Music() == AudioManager::ShopMusic; }, 0.6));
    EXPECT_LT(Source().Volume(), 0.01f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Source().Volume(), 0.5f);
}

TEST_F(GameAudio, GlobalVolumesScaleWhatPlaysAndAReleaseEndsTheMusic) {
    Manager().PlayMusic(AudioManager::FieldMusic);
    Manager().SetLocalVol(80);
    Manager().PlayInterfaceSound();
    Manager().SetGlobalSfxVolume(50);
    Manager().SetGlobalMusicVolume(50);
    // The sound's own 0.8 times the global 0.5 gives 0.4. The music's 80 counts as a percentage,
    // so it comes to 0.4 too; after the release the global 0.5 alone is left.
    EXPECT_FLOAT_EQ(Manager().Object().Child(0).Get<AudioSource>()->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(Source().Volume(), 0.4f);

    Manager().Release();
    EXPECT_EQ(Music(), "silence");
    EXPECT_FALSE(Source().Clip());
    EXPECT_FLOAT_EQ(Source().Volume(), 0.5f);
}

} // namespace
