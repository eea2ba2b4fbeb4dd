#include "Platform/Sdl/SdlAudioOutput.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SharedLibrary.h"
#include "Platform/Sdl/SdlPointer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

/// The sound mixer, opened with the device on the thread that opens it: it brings the decoders of a dozen formats,
/// which the first frame need not wait for.
struct Mixer {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_FadeOutChannel) FadeOutChannel = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&::Mix_Paused) Paused = nullptr;
    decltype(&::Mix_PausedMusic) PausedMusic = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;

    Mixer() {
        library.Find(AllocateChannels, "Mix_AllocateChannels");
        library.Find(CloseAudio, "Mix_CloseAudio");
        library.Find(FadeOutChannel, "Mix_FadeOutChannel");
        library.Find(FreeChunk, "Mix_FreeChunk");
        library.Find(FreeMusic, "Mix_FreeMusic");
        library.Find(HaltChannel, "Mix_HaltChannel");
        library.Find(LoadMUS, "Mix_LoadMUS");
        library.Find(LoadWAV, "Mix_LoadWAV");
        library.Find(OpenAudioDevice, "Mix_OpenAudioDevice");
        library.Find(Pause, "Mix_Pause");
        library.Find(PauseMusic, "Mix_PauseMusic");
        library.Find(Paused, "Mix_Paused");
        library.Find(PausedMusic, "Mix_PausedMusic");
        library.Find(PlayChannel, "Mix_PlayChannel");
        library.Find(PlayMusic, "Mix_PlayMusic");
        library.Find(Playing, "Mix_Playing");
        library.Find(PlayingMusic, "Mix_PlayingMusic");
        library.Find(QuickLoad_RAW, "Mix_QuickLoad_RAW");
        library.Find(Resume, "Mix_Resume");
        library.Find(ResumeMusic, "Mix_ResumeMusic");
        library.Find(Volume, "Mix_Volume");
        library.Find(VolumeMusic, "Mix_VolumeMusic");
    }

    /// Opened on first use; its library may have failed.
    static const Mixer& Loaded() {
        static const Mixer mixer;
        return mixer;
    }

    /// Null if the library cannot be had.
    static const Mixer* Get() { return Loaded().library.Failure().empty() ? &Loaded() : nullptr; }

    /// For what runs only once the device is open, which took the library.
    static const Mixer& Opened() { return Deref(Get()); }
};

constexpr int channelCount = 32;
constexpr double shortestStreamedSeconds = 8;
// The device runs a buffer or two behind the application's clock, so a voice is let go gently.
constexpr int releaseMilliseconds = 60;

using Frame = std::array<std::int16_t, 2>;
using Samples = std::vector<Frame>;

int VolumeOf(const Voice& voice) {
    return RoundToEven(Clamp01(voice.gain) * MIX_MAX_VOLUME);
}

const Voice* Find(std::span<const Voice> voices, std::uint64_t id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found == voices.end() ? nullptr : &*found;
}

Samples Resample(const Samples& samples, double speed) {
    Samples result(static_cast<std::size_t>(static_cast<double>(samples.size()) / speed));
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double at = static_cast<double>(i) * speed;
        const std::size_t left = std::min(static_cast<std::size_t>(at), samples.size() - 1);
        const std::size_t right = std::min(left + 1, samples.size() - 1);
        const auto between = static_cast<float>(at - static_cast<double>(left));
        for (const int side : {0, 1}) {
            result[i][side] =
                static_cast<std::int16_t>(Lerp<float>(samples[left][side], samples[right][side], between));
        }
    }
    return result;
}

/// Streams one long clip at a time, and plays everything else from memory, decoded on first use.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() { mix_.AllocateChannels(channelCount); }

    ~SdlAudioOutput() override {
        music_.reset();
        for (Channel& channel : channels_) channel.chunk.reset();
        mix_.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Present(std::span<const Voice> voices) override {
        if (music_) UpdateMusic(Find(voices, musicId_));
        for (int i = 0; i < channelCount; ++i) {
            if (channels_[i].id != 0) UpdateChannel(i, Find(voices, channels_[i].id));
        }
        for (const Voice& voice : voices) {
            if (voice.id <= newestId_) continue;
            newestId_ = voice.id;
            if (!Stream(voice)) PlayFromMemory(voice);
        }
    }

private:
    struct Channel {
        std::uint64_t id = 0;
        Samples pitched;
        std::unique_ptr<Mix_Chunk, decltype(Mixer::FreeChunk)> chunk{nullptr, Mixer::Opened().FreeChunk};
    };

    bool Stream(const Voice& voice) {
        if (music_ || voice.pitch != 1 || voice.clip->Length() < shortestStreamedSeconds) return false;
        music_.reset(mix_.LoadMUS(voice.clip->File().c_str()));
        if (!music_) return false;
        musicId_ = voice.id;
        mix_.VolumeMusic(VolumeOf(voice));
        mix_.PlayMusic(music_.get(), voice.loop ? -1 : 0);
        UpdateMusic(&voice);
        return true;
    }

    void UpdateMusic(const Voice* voice) {
        if (!voice) return music_.reset();
        mix_.VolumeMusic(VolumeOf(*voice));
        if (voice->loop && !mix_.PlayingMusic()) mix_.PlayMusic(music_.get(), -1);
        if (voice->paused != (mix_.PausedMusic() != 0)) voice->paused ? mix_.PauseMusic() : mix_.ResumeMusic();
    }

    // With every channel busy the sound is skipped; among so many nobody misses it.
    void PlayFromMemory(const Voice& voice) {
        int index = 0;
        while (index < channelCount && (channels_[index].id != 0 || mix_.Playing(index))) ++index;
        if (index == channelCount) return;

        Channel& channel = channels_[index];
        channel.chunk.reset();
        Samples* samples = &Decoded(*voice.clip);
        if (voice.pitch != 1) samples = &(channel.pitched = Resample(*samples, voice.pitch));
        if (samples->empty()) return;
        const auto bytes = static_cast<Uint32>(samples->size() * sizeof(Frame));
        channel.chunk.reset(mix_.QuickLoad_RAW(reinterpret_cast<Uint8*>(samples->data()), bytes));
        channel.id = voice.id;
        mix_.Volume(index, VolumeOf(voice));
        mix_.PlayChannel(index, channel.chunk.get(), voice.loop ? -1 : 0);
        UpdateChannel(index, &voice);
    }

    void UpdateChannel(int index, const Voice* voice) {
        if (!voice) {
            channels_[index].id = 0;
            if (mix_.Paused(index) || mix_.FadeOutChannel(index, releaseMilliseconds) == 0) mix_.HaltChannel(index);
            return;
        }
        mix_.Volume(index, VolumeOf(*voice));
        if (voice->loop && !mix_.Playing(index)) mix_.PlayChannel(index, channels_[index].chunk.get(), -1);
        if (voice->paused != (mix_.Paused(index) != 0)) voice->paused ? mix_.Pause(index) : mix_.Resume(index);
    }

    Samples& Decoded(const AudioClip& clip) {
        const auto [entry, isNew] = decoded_.try_emplace(clip.Path());
        if (!isNew) return entry->second;
        entry->second = DecodeSdlSound(clip.File());
        if (entry->second.empty()) Log::Error("The sound {} cannot be decoded: {}", clip.Path(), SDL_GetError());
        return entry->second;
    }

    const Mixer& mix_ = Mixer::Opened();
    std::unordered_map<std::string, Samples> decoded_;
    std::array<Channel, channelCount> channels_;
    std::unique_ptr<Mix_Music, decltype(Mixer::FreeMusic)> music_{nullptr, mix_.FreeMusic};
    std::uint64_t musicId_ = 0;
    std::uint64_t newestId_ = 0;
};

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// The system's sound library writes every failure of SDL's search for a device to the standard error stream on its
/// own, eight lines on a machine without one. SDL's own error says what matters, so they are left unsaid. The library
/// is the one that SDL opens, and stays loaded, so the handler holds for SDL's use of it.
void QuietenAlsa() {
    SharedLibrary alsa("libasound.so.2");
    int (*setHandler)(decltype(&IgnoreAlsaError)) = nullptr;
    alsa.Find(setHandler, "snd_lib_error_set_handler");
    if (setHandler) setHandler(&IgnoreAlsaError);
}

struct Opened {
    std::shared_ptr<AudioOutput> output;
    /// Why there is none.
    std::string failure;
};

Opened OpenDevice() {
    ReleaseSdlStateWithThisThread();
    const Mixer* mixer = Mixer::Get();
    if (!mixer) return {nullptr, "No sound library, so the game runs silent: " + Mixer::Loaded().library.Failure()};
    QuietenAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && mixer->OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) {
        return {std::make_shared<SdlAudioOutput>(), {}};
    }
    Opened none{nullptr, fmt::format("No sound device, so the game runs silent: {}", SDL_GetError())};
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return none;
}

/// Hands the voices on once the device is open. Why it cannot be is logged in the frame that finds out, so that the
/// line obeys the log's rules of the moment as other lines do, rather than those of whenever the opening ended.
class OpeningAudioOutput final : public AudioOutput {
public:
    OpeningAudioOutput() : opening_(std::async(std::launch::async, OpenDevice)) {}

    void Present(std::span<const Voice> voices) override {
        if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Opened opened = opening_.get();
            if (!opened.failure.empty()) Log::Info(opened.failure);
            device_ = std::move(opened.output);
        }
        if (device_) device_->Present(voices);
    }

private:
    // Destroyed last, so that an opening still under way is waited for.
    std::future<Opened> opening_;
    std::shared_ptr<AudioOutput> device_;
};

} // namespace

Samples DecodeSdlSound(const std::filesystem::path& file) {
    Samples samples;
    const Mixer* mixer = Mixer::Get();
    if (Mix_Chunk* chunk = mixer ? mixer->LoadWAV(file.c_str()) : nullptr) {
        const auto* frames = reinterpret_cast<const Frame*>(chunk->abuf);
        samples.assign(frames, frames + chunk->alen / sizeof(Frame));
        mixer->FreeChunk(chunk);
    }
    return samples;
}

std::shared_ptr<AudioOutput> OpenSdlAudioOutputSoon() {
    return std::make_shared<OpeningAudioOutput>();
}

std::shared_ptr<AudioOutput> MakeSdlAudioOutput() {
    Opened opened = OpenDevice();
    if (!opened.failure.empty()) Log::Info(opened.failure);
    return std::move(opened.output);
}

} // namespace platform
