/*
 * Plays clips on the engine's test fixture and checks what reaches the sound output. Most timing
 * is simulated: frames are run for a given number of seconds, so a clip ends without being waited
 * for. Outputs are swapped through Provide, either with a recorder that keeps the last voices or
 * with SDL, steered by environment variables. Whoever provides an output or sets such a variable
 * here takes it back where later tests could be affected.
 */
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Core/Service.h"
#include "Platform/Navigation/SoundManager.h"
#include "Platform/Sdl/SdlAudioOutput.h"
#include "Tests/Support/Fixtures.h"

#include <algorithm>
#include <fstream>
#include <thread>

namespace platform {
namespace {

using AudioTest = EngineTest;

// The span is only a view, so its voices are copied. Each call replaces the last, which leaves the
// list empty once nothing sounds.
struct RecordedOutput final : AudioOutput {
    void Present(std::span<const Voice> now) override { voices.assign(now.begin(), now.end()); }
    std::vector<Voice> voices;
};

TEST_F(AudioTest, ASourceLoopsPausesAndFinishesItsPass) {
    const auto source =
        Build(R"({"components": {"AudioSource": {"clip": "sounds/sfx_button", "loop": true}}})")->Get<AudioSource>();
    const double length = source->Clip()->Length();
    // The run times below are multiples of this length, so a zero or very long clip must stop the
    // test here.
    ASSERT_THAT(length, testing::AllOf(testing::Gt(0.02), testing::Lt(2)));
    source->Play();
    RunSeconds(length * 3);
    source->SetLoop(false);
    Audio::SetPaused(true);
    // With looping off, two lengths would end the sound if the pause did not hold it.
    RunSeconds(length * 2);
    EXPECT_TRUE(source->IsPlaying());
    Audio::SetPaused(false);
    // At most one pass is left; the 0.05 covers the last frame steps.
    RunSeconds(length + 0.05);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ADamagedClipNamesItsFile) {
    WriteResource("sounds/broken.ogg", std::string(100, 'x'));
    EXPECT_THAT(ErrorOf<DataError>([] { Resources::Load<AudioClip>("sounds/broken"); }), testing::HasSubstr("broken"));
}

TEST_F(AudioTest, ManagedSoundsGoThroughTheMixerAndReportTheirEndOnce) {
    const auto output = std::make_shared<RecordedOutput>();
    Provide<AudioOutput>(output);
    Resources::Load<AudioMixer>("audio/MainMixer")->SetParameter("sfx", -20);
    const auto controller = SoundManager::Play("General", "Click");
    int stops = 0;
    controller->onStop = {NoOwner, [&] { ++stops; }};
    RunFrames();
    ASSERT_EQ(output->voices.size(), 1);
    // Minus 20 decibels is a factor of 0.1, so 0.08 leaves 0.8 for the sound's other volumes.
    EXPECT_NEAR(output->voices[0].gain, 0.08, 1e-4);
    RunSeconds(2);
    EXPECT_FALSE(controller);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(output->voices.empty());
}

TEST_F(AudioTest, TheDeviceGetsSoundAndItsAbsenceIsNoError) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    EXPECT_FALSE(MakeSdlAudioOutput());

    const TemporaryFolder folder;
    // SDL's disk driver writes its samples to the file in SDL_DISKAUDIOFILE, where they can be
    // read back.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    for (const auto& [clip, pitch] : {std::pair{"sounds/sfx_button", 1.5f}, {"music/bg_ingame_level04_loop", 1.0f}}) {
        // The pitch names the file, 1.500000 or 1.000000, so the second round cannot pass on the
        // first one's samples.
        const auto recording = folder.Path() / std::to_string(pitch);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        // The sound starts before the device is open, and reaches it once it is.
        Provide<AudioOutput>(OpenSdlAudioOutputSoon());
        const auto sound = SoundManager::Play(Resources::Load<AudioClip>(clip), {}, {.pitch = pitch, .loop = true});
        // Opening runs in the background, so real time must pass. Silence is zero bytes, and a
        // file not yet there reads as empty.
        EXPECT_TRUE(RunUntilInRealTime([&] {
            std::ifstream file(recording, std::ios::binary);
            return std::any_of(std::istreambuf_iterator<char>(file), {}, [](char byte) { return byte != 0; });
        })) << clip;
        sound->Stop();
        RunFrames();
        Provide<AudioOutput>(nullptr);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(AudioTest, AMissingDeviceIsToldOnceInTheLogInAFrameAndNotByTheSystemLibrary) {
    // Without a sound card the system's library would write its search to the standard error stream.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    const auto output = MakeSdlAudioOutput();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("ALSA lib")));
    // Holds with and without a sound card: the line is logged exactly when no output came back.
    EXPECT_EQ(Logged("No sound device"), output == nullptr);

    // Opened in the background, the failure waits for a frame, whose log rules then apply.
    setenv("SDL_AUDIODRIVER", "missing", 1);
    Provide<AudioOutput>(OpenSdlAudioOutputSoon());
    // Gives the background attempt time to fail before the first frame, which runs with the log
    // off.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Log::SetEnabled(false);
    RunFrames();
    Log::SetEnabled(true);
    RunFrames();
    // Without a card the direct attempt above logged one line. A second would mean that the muted
    // failure was kept and told later.
    EXPECT_EQ(
        std::ranges::count_if(
            LogLines(), [](const std::string& line) { return line.find("No sound device") != std::string::npos; }),
        output == nullptr ? 1 : 0);
    Provide<AudioOutput>(nullptr);
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace platform
