#include "Platform/Sdl/SdlAudioOutput.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Log.h"
#include "Platform/Sdl/SdlPointer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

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
    SdlAudioOutput() { Mix_AllocateChannels(channelCount); }

    ~SdlAudioOutput() override {
        music_.reset();
        for (Channel& channel : channels_) channel.chunk.reset();
        Mix_CloseAudio();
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
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};
    };

    bool Stream(const Voice& voice) {
        if (music_ || voice.pitch != 1 || voice.clip->Length() < shortestStreamedSeconds) return false;
        music_.reset(Mix_LoadMUS(voice.clip->File().c_str()));
        if (!music_) return false;
        musicId_ = voice.id;
        Mix_VolumeMusic(VolumeOf(voice));
        Mix_PlayMusic(music_.get(), voice.loop ? -1 : 0);
        UpdateMusic(&voice);
        return true;
    }

    void UpdateMusic(const Voice* voice) {
        if (!voice) return music_.reset();
        Mix_VolumeMusic(VolumeOf(*voice));
        if (voice->loop && !Mix_PlayingMusic()) Mix_PlayMusic(music_.get(), -1);
        if (voice->paused != (Mix_PausedMusic() != 0)) voice->paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    // With every channel busy the sound is skipped; among so many nobody misses it.
    void PlayFromMemory(const Voice& voice) {
        int index = 0;
        while (index < channelCount && (channels_[index].id != 0 || Mix_Playing(index))) ++index;
        if (index == channelCount) return;

        Channel& channel = channels_[index];
        channel.chunk.reset();
        Samples* samples = &Decoded(*voice.clip);
        if (voice.pitch != 1) samples = &(channel.pitched = Resample(*samples, voice.pitch));
        if (samples->empty()) return;
        const auto bytes = static_cast<Uint32>(samples->size() * sizeof(Frame));
        channel.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples->data()), bytes));
        channel.id = voice.id;
        Mix_Volume(index, VolumeOf(voice));
        Mix_PlayChannel(index, channel.chunk.get(), voice.loop ? -1 : 0);
        UpdateChannel(index, &voice);
    }

    void UpdateChannel(int index, const Voice* voice) {
        if (!voice) {
            channels_[index].id = 0;
            if (Mix_Paused(index) || Mix_FadeOutChannel(index, releaseMilliseconds) == 0) Mix_HaltChannel(index);
            return;
        }
        Mix_Volume(index, VolumeOf(*voice));
        if (voice->loop && !Mix_Playing(index)) Mix_PlayChannel(index, channels_[index].chunk.get(), -1);
        if (voice->paused != (Mix_Paused(index) != 0)) voice->paused ? Mix_Pause(index) : Mix_Resume(index);
    }

    Samples& Decoded(const AudioClip& clip) {
        const auto [entry, isNew] = decoded_.try_emplace(clip.Path());
        if (!isNew) return entry->second;
        entry->second = DecodeSdlSound(clip.File());
        if (entry->second.empty()) Log::Error("The sound {} cannot be decoded: {}", clip.Path(), Mix_GetError());
        return entry->second;
    }

    std::unordered_map<std::string, Samples> decoded_;
    std::array<Channel, channelCount> channels_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, &Mix_FreeMusic};
    std::uint64_t musicId_ = 0;
    std::uint64_t newestId_ = 0;
};

/// Hands the voices on once the device is open, or says nothing when it cannot be.
class OpeningAudioOutput final : public AudioOutput {
public:
    OpeningAudioOutput() : opening_(std::async(std::launch::async, MakeSdlAudioOutput)) {}

    void Present(std::span<const Voice> voices) override {
        if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            device_ = opening_.get();
        }
        if (device_) device_->Present(voices);
    }

private:
    // Destroyed last, so that an opening still under way is waited for.
    std::future<std::shared_ptr<AudioOutput>> opening_;
    std::shared_ptr<AudioOutput> device_;
};

} // namespace

Samples DecodeSdlSound(const std::filesystem::path& file) {
    Samples samples;
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        const auto* frames = reinterpret_cast<const Frame*>(chunk->abuf);
        samples.assign(frames, frames + chunk->alen / sizeof(Frame));
        Mix_FreeChunk(chunk);
    }
    return samples;
}

std::shared_ptr<AudioOutput> OpenSdlAudioOutputSoon() {
    return std::make_shared<OpeningAudioOutput>();
}

std::shared_ptr<AudioOutput> MakeSdlAudioOutput() {
    ReleaseSdlStateWithThisThread();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) {
        return std::make_shared<SdlAudioOutput>();
    }
    Log::Info("No sound device, so the game runs silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace platform
