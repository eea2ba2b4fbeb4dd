/*
 * Keeps one application-wide list of running playbacks and moves it on by the clock, whether or
 * not an output exists. Sources add to the list or erase from it. Each frame, Step copies gain,
 * looping and pause state from the sources into the voices, advances the positions, drops the
 * sounds that have ended and presents the rest. Pitch is the exception: it is fixed when a sound
 * begins.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Audio/AudioOutput.h"
#include "Platform/Core/Service.h"
#include "Platform/Scene/Application.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Playback {
    Ref<AudioSource> source;
    Voice voice;
    float volumeScale = 1;
    bool oneShot = false;
    std::int64_t startFrame = 0;
    // How far into the clip the sound is, in the unit of the clip's Length. Half a second of real
    // time at pitch 2 adds 1.
    double position = 0;
};

struct AudioState {
    std::vector<Playback> playbacks;
    std::vector<Voice> voices; // kept for its capacity
    std::uint64_t lastId = 0;
    bool paused = false;
};

AppStatic<AudioState> audio;

void Begin(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale, bool oneShot) {
    if (!clip || !source.IsLive()) return;
    // The id is incremented before use, so the first voice gets 1 and 0 stays free. The source
    // stores its pitch unchecked, so it is clamped here: at pitch 0 the position would never reach
    // the end and the playback would stay in the list.
    const Voice voice{.id = ++audio->lastId, .clip = clip, .pitch = Clamp(source.Pitch(), 0.1f, 3.0f)};
    audio->playbacks.push_back({source, voice, volumeScale, oneShot, Time::FrameCount()});
}

// One-shots carry a clip of their own, so they play on when the source restarts or changes its
// clip.
void EndClipOf(const AudioSource* source) {
    std::erase_if(audio->playbacks, [source](const Playback& it) { return it.source == source && !it.oneShot; });
}

void FollowSources() {
    // This has to come first, because the loop below dereferences every source.
    std::erase_if(audio->playbacks, [](const Playback& playback) { return !playback.source; });
    for (Playback& playback : audio->playbacks) {
        const AudioSource& source = *playback.source;
        playback.voice.gain = source.Volume() * playback.volumeScale * source.Output().Gain();
        playback.voice.loop = source.Loop() && !playback.oneShot;
        playback.voice.paused = source.IsPaused() || audio->paused || Application::Current().IsPaused();
    }
}

} // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != clip_) EndClipOf(this);
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    EndClipOf(this);
    paused_ = false;
    Begin(*this, clip_, 1, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    Begin(*this, clip, volumeScale, true);
}

void AudioSource::Stop() {
    paused_ = false;
    std::erase_if(audio->playbacks, [this](const Playback& playback) { return playback.source == this; });
}

bool AudioSource::IsPlaying() const {
    return !paused_ && std::ranges::any_of(audio->playbacks, [this](const Playback& it) { return it.source == this; });
}

void AudioSource::WhenEnabled() {
    if (playOnEnable_) Play();
}

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("clip", clip_);
    fields("volume", volume_);
    fields("pitch", pitch_);
    fields("loop", loop_);
    fields("output", output_);
    fields("playOnEnable", playOnEnable_);
    fields.Operation("Play", this, &AudioSource::Play);
    fields.Operation("Stop", this, &AudioSource::Stop);
}

namespace Audio {

void SetPaused(bool paused) {
    audio->paused = paused;
}

bool IsPaused() {
    return audio->paused;
}

void Step() {
    FollowSources();
    for (Playback& playback : audio->playbacks) {
        if (playback.voice.paused || playback.startFrame == Time::FrameCount()) continue;
        playback.position += Time::RealDelta() * playback.voice.pitch;
        // Wraps before the erase below looks at the position: with a length of 2, a position of
        // 2.1 becomes 0.1, so a looping sound is not taken for one that has ended.
        if (playback.voice.loop) playback.position = std::fmod(playback.position, playback.voice.clip->Length());
    }
    std::erase_if(audio->playbacks, [](const Playback& it) { return it.position >= it.voice.clip->Length(); });
    Present();
}

void Present() {
    auto* output = FindService<AudioOutput>();
    if (!output) return;
    // Repeated here for callers that come from outside Step, whose changes to volume or pause
    // would otherwise wait for the next frame.
    FollowSources();
    audio->voices.clear();
    for (const Playback& playback : audio->playbacks) audio->voices.push_back(playback.voice);
    output->Present(audio->voices);
}

} // namespace Audio
} // namespace platform
